#include "fonts.h"

#include <QFontDatabase>

#include <array>

using namespace Qt::StringLiterals;

namespace ui {

void registerFonts()
{
    static const bool registered = [] {
        static constexpr std::array files{u":/fonts/LiberationSans-Regular.ttf", u":/fonts/LiberationSans-Bold.ttf",
                                          u":/fonts/LiberationSerif-Regular.ttf",
                                          u":/fonts/LiberationSerif-Bold.ttf"};
        for (const char16_t *file : files)
            QFontDatabase::addApplicationFont(QString::fromUtf16(file));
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
