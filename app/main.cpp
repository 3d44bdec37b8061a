#include "fonts.h"
#include "form.h"
#include "mainwindow.h"
#include "splashwindow.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>

namespace {

// The program's one reference to the main window.
QPointer<app::MainWindow> mainForm;

void showMainForm()
{
    if (!mainForm)
        mainForm = new app::MainWindow;
    mainForm->showModeless();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The program ends by its own rule (no window loaded after a handler), not by Qt's.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    ui::Form::setEndProgramWhenNoWindowLoaded(true);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    ui::registerFonts();
    QApplication::setFont(ui::fontFor(ui::Font{}));

    try {
        auto *splash = new app::SplashWindow(&showMainForm);
        splash->showModeless();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "brisolt-chemie: cannot start: %s\n", error.what());
        return 1;
    }
    return QApplication::exec();
}
