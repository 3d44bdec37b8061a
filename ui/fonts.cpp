#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace ui {

void registerFonts()
{
    // Debian's fonts-liberation2 normally provides the faces already; the compiled-in copies stand in where
    // it is missing, so that every machine draws the same letters. Registering a face the system has would
    // only cost start-up time.
    static const bool registered = [] {
        struct Face
        {
            const char16_t *family;
            const char16_t *file;
        };
        static constexpr std::array faces{
            Face{u"Liberation Sans", u":/fonts/LiberationSans-Regular.ttf"},
            Face{u"Liberation Sans", u":/fonts/LiberationSans-Bold.ttf"},
            Face{u"Liberation Serif", u":/fonts/LiberationSerif-Regular.ttf"},
            Face{u"Liberation Serif", u":/fonts/LiberationSerif-Bold.ttf"},
        };
        const QStringList installed = QFontDatabase::families();
        for (const Face &face : faces) {
            if (!installed.contains(QString::fromUtf16(face.family)))
                QFontDatabase::addApplicationFont(QString::fromUtf16(face.file));
        }
        return true;
    }();
    Q_UNUSED(registered);
}

QString substituteFace(std::u16string_view face)
{
    if (face == u"Times New Roman")
        return u"Liberation Serif"_s;
    return u"Liberation Sans"_s;
}

QFont fontFor(const Font &font)
{
    QFont result(substituteFace(font.face));
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    result.setStyleHint(font.face == u"Times New Roman" ? QFont::Serif : QFont::SansSerif);
    return result;
}

} // namespace ui
