// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of a Qt program that does nothing of its own: one QLabel in a window, with Qt's defaults for
// style, faces and everything else. bench/compare_startup.sh launches it beside gperiodic and brisolt-chemie,
// to tell what of a start-up is Qt's and what is the program's.
#include <QApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel label(u"Periodensystem der Elemente"_s);
    label.show();
    return QApplication::exec();
}
