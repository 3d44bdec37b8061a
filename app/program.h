// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace app {

// Before the QApplication exists: where the session has no D-Bus session bus, keeps the program from starting
// one of its own. Qt's accessibility bridge asks for the session bus while the application starts; with none
// to be found libdbus runs dbus-launch, waits for a new bus daemon and leaves it running after the program
// has ended. A session that has a bus, as every desktop does, is left as it is.
void startNoSessionBus();

// Sets up the look (style, palette, faces) and Qt's own texts in German, shows the start-up window and runs the
// program until no window is loaded any more. Returns the exit code.
int runProgram(QApplication &application);

} // namespace app
