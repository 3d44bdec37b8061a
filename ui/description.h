#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ui {

// A colour as the descriptions write it: &H00BBGGRR, or &H800000nn for the system colour nn.
using Colour = std::uint32_t;
inline constexpr Colour noColour = 0xFFFFFFFFu;

struct Font
{
    std::u16string_view face = u"MS Sans Serif";
    double points = 8.25;
    bool bold = false;
};

enum class Kind : std::uint8_t { PushButton, Label, TextBox, ListBox, Line, PictureBox, Image, Frame, Timer };
enum class Align : std::uint8_t { Left, Center, Right };

enum Flag : std::uint32_t {
    AutoSize = 1u << 0,   // label takes the size of its caption
    WordWrap = 1u << 1,   // label wraps inside its box
    Opaque = 1u << 2,     // label paints its background colour (labels are transparent otherwise)
    MultiLine = 1u << 3,  // text box
    VScroll = 1u << 4,    // text box with a vertical scroll bar
    ReadOnly = 1u << 5,   // text box
    Sorted = 1u << 6,     // list box keeps its items in alphabetical order
    TabColumns = 1u << 7, // list box shows tab-separated fields as columns
    DefaultButton = 1u << 8,
    CancelButton = 1u << 9,
    Graphical = 1u << 10,   // push button shows its background colour
    Stretch = 1u << 11,     // image stretched to the control's size
    InsideSolid = 1u << 12, // line drawn inside its width
    NoBorder = 1u << 13     // picture box without its sunken 3D border
};

// One control of a window description. Positions and sizes are twips relative to the client area, or to
// the frame named in `container`; a line keeps its end points in left/top (x1, y1) and width/height (x2, y2).
struct Control
{
    std::u16string_view name;
    int index = -1; // member index of a control array, -1 for a single control
    Kind kind = Kind::Label;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::u16string_view text = {};
    Font font = {};
    Colour backColour = noColour;
    Colour foreColour = noColour;
    int tabIndex = -1; // -1: takes no focus
    std::u16string_view toolTip = {};
    Align align = Align::Left;
    std::uint32_t flags = 0;
    int lineWidth = 1;
    std::u16string_view picture = {}; // resource path of a picture or image
    std::u16string_view container = {};
    int interval = 0; // timer interval in milliseconds
    std::span<const std::u16string_view> items = {};
    std::u16string_view accessibleName = {}; // what a screen reader calls the control, where its text does not
};

// A line from (x1, y1) to (x2, y2) in twips; a colour of noColour is the window-text colour.
constexpr Control line(std::u16string_view name, int x1, int y1, int x2, int y2, Colour colour = noColour,
                       int width = 1, int index = -1, std::uint32_t flags = 0)
{
    return {.name = name,
            .index = index,
            .kind = Kind::Line,
            .left = x1,
            .top = y1,
            .width = x2,
            .height = y2,
            .foreColour = colour,
            .flags = flags,
            .lineWidth = width};
}

enum class Border : std::uint8_t { Sizable, FixedDialog, None };
enum class Placement : std::uint8_t { CenterScreen, CenterOwner, Manual, SystemDefault };

enum TitleBox : std::uint8_t { NoBoxes = 0, MinimizeBox = 1, MaximizeBox = 2, BothBoxes = 3 };

struct MenuItem
{
    int level = 1; // 1: on the menu bar; 2 and 3: in a submenu of the item above
    std::u16string_view name;
    std::u16string_view caption;
};

struct Window
{
    std::u16string_view name;
    std::u16string_view caption;
    int clientWidth = 0; // twips
    int clientHeight = 0;
    Colour backColour = noColour;
    Border border = Border::Sizable;
    TitleBox boxes = BothBoxes;
    bool controlBox = true; // a fixed dialog without caption and without control box shows no title bar
    bool taskbar = true;    // honoured for frameless windows; a dialog's entry is the window manager's choice
    Placement placement = Placement::SystemDefault;
    int left = 0; // twips from the screen's top-left, for Placement::Manual
    int top = 0;
    bool keyPreview = false;
    std::u16string_view icon = {};
    std::span<const Control> controls = {};
    std::span<const MenuItem> menu = {};
};

} // namespace ui
