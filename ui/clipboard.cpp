#include "clipboard.h"

#include "appinfo.h"
#include "text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>

namespace ui {

bool putOnClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->clear();
    clipboard->setText(text);
    // Reading back shows whether the text arrived: where the program cannot own the clipboard, it reads
    // what another owner holds.
    return clipboard->text() == text;
}

void showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, toQString(appinfo::title), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("message"));
    box.exec();
}

} // namespace ui
