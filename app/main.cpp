// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <QApplication>

int main(int, char *[])
{
    // The program takes no command line, Qt's own options (-reverse, -stylesheet, ...) included.
    char name[] = "brisolt-chemie";
    char *arguments[] = {name, nullptr};
    int count = 1;
    app::startNoSessionBus();
    QApplication application(count, arguments);
    return app::runProgram(application);
}
