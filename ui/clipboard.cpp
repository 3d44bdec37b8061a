// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clipboard.h"

#include "ui/appinfo.h"
#include "ui/inputpolicy.h"
#include "ui/text.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QWidget>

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

void showMessage(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, toQString(appinfo::title), text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("message"));
    InputPolicy &input = InputPolicy::instance();
    input.windowsChanged();
    // Its own wait rather than exec(): a dialog hidden for a moment (see InputPolicy) keeps waiting for OK.
    box.setWindowModality(Qt::ApplicationModal);
    QEventLoop wait;
    QObject::connect(&box, &QDialog::finished, &wait, &QEventLoop::quit);
    box.show();
    wait.exec(QEventLoop::DialogExec);
    input.windowsChanged();
    // Its window takes the keyboard back, also where no window manager hands it over.
    input.handBack(owner);
}

} // namespace ui
