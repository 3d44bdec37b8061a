// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fonts.h"

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

Q_LOGGING_CATEGORY(lcFonts, "brisolt.fonts")

const QString sansFamily = u"Liberation Sans"_s;
const QString serifFamily = u"Liberation Serif"_s;

} // namespace

QFont faceFor(std::u16string_view face)
{
    const bool serif = face == u"Times New Roman";
    QFont result(serif ? serifFamily : sansFamily);
    result.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    return result;
}

QFont fontFor(const Font &font)
{
    QFont result = faceFor(font.face);
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    return result;
}

void checkFonts()
{
    // Once per run, from the GUI thread. The font database is read at the first font the program uses
    // anyway; listing its families costs little beside that.
    static bool checked = false;
    if (checked)
        return;
    checked = true;
    const QStringList installed = QFontDatabase::families();
    QStringList missing;
    for (const QString &family : {sansFamily, serifFamily}) {
        if (!installed.contains(family))
            missing.append(family);
    }
    if (!missing.isEmpty()) {
        qCWarning(lcFonts).noquote()
            << missing.join(u", "_s)
            << u"not installed; the nearest sans-serif and serif faces stand in. Install the package"_s
            << u"fonts-liberation2 for the letters the windows are laid out for."_s;
    }
}

} // namespace ui
