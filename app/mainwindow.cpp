#include "mainwindow.h"

namespace app {
namespace {

constexpr ui::Window windowDescription{
    .name = u"mainForm",
    .caption = u"Brisolt-Chemie",
    .clientWidth = 11490,
    .clientHeight = 7740,
    .backColour = 0x00D5CCC4,
    .border = ui::Border::Sizable,
    .boxes = ui::MinimizeBox,
    .placement = ui::Placement::CenterScreen,
};

} // namespace

MainWindow::MainWindow()
    : ui::Form(windowDescription)
{
}

} // namespace app
