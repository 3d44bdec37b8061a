#include "program.h"

#include "appearance.h"
#include "form.h"
#include "language.h"
#include "mainwindow.h"
#include "splashwindow.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>

namespace app {
namespace {

// The program's one reference to the main window.
QPointer<MainWindow> mainForm;

void showMainForm()
{
    if (!mainForm)
        mainForm = new MainWindow;
    mainForm->showModeless();
}

} // namespace

int runProgram(QApplication &application)
{
    Q_UNUSED(application);
    // The program ends by its own rule (no window loaded after a handler has returned), not by Qt's.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Ties the windows to the installed desktop entry and its icon (Wayland desktops go by this name).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.BrisoltChemie"));
    ui::Form::setEndProgramWhenNoWindowLoaded(true);
    ui::applyAppearance();
    ui::useGermanQtTexts();

    try {
        auto *splash = new SplashWindow(&showMainForm);
        splash->showModeless();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "brisolt-chemie: cannot start: %s\n", error.what());
        return 1;
    }
    const int code = QApplication::exec();
    delete mainForm;
    return code;
}

} // namespace app
