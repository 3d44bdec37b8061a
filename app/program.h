#pragma once

class QApplication;

namespace app {

// Sets up the look (style, palette, faces) and Qt's own texts in German, shows the start-up window and runs the program
// until no window is loaded any more. Returns the exit code.
int runProgram(QApplication &application);

} // namespace app
