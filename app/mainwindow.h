#pragma once

#include "form.h"

namespace app {

// The periodic table window, the program's main window.
class MainWindow : public ui::Form
{
    Q_OBJECT
public:
    MainWindow();
};

} // namespace app
