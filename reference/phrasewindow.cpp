// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference/phrasewindow.h"

#include <QPushButton>

#include <array>

namespace reference {
namespace {

// The R- and S-phrases of the EU dangerous-substances directive 67/548/EEC in the program's own wording,
// without the combined phrases. Where that wording differs from the directive's it is kept as the lists have
// always had it; the .inc files mark each place.
constexpr std::array<std::u16string_view, 64> hazardPhrases{{
#include "reference/hazardphrases.inc"
}};

constexpr std::array<std::u16string_view, 53> safetyPhrases{{
#include "reference/safetyphrases.inc"
}};

constexpr ui::Control phraseList(int width, std::span<const std::u16string_view> items, std::u16string_view name)
{
    return {.name = u"List1",
            .kind = ui::Kind::ListBox,
            .left = 120,
            .top = 240,
            .width = width,
            .height = 5520,
            .tabIndex = 0,
            .flags = ui::TabColumns,
            .items = items,
            .accessibleName = name};
}

constexpr ui::Control leaveButton(int left)
{
    return {.name = u"leave",
            .kind = ui::Kind::PushButton,
            .left = left,
            .top = 5880,
            .width = 2055,
            .height = 375,
            .text = u"&verlassen",
            .tabIndex = 1};
}

constexpr std::array hazardControls{phraseList(8655, hazardPhrases, u"Gefahrenhinweise"), leaveButton(6720)};
constexpr std::array safetyControls{phraseList(11295, safetyPhrases, u"Sicherheitsratschläge"), leaveButton(9360)};

constexpr ui::Window hazardWindow{
    .name = u"r_sätze",
    .caption = u"Gefahrenhinweise (R-Sätze)",
    .clientWidth = 8940,
    .clientHeight = 6360,
    .backColour = 0x000000FF,
    .boxes = ui::MinimizeBox,
    .placement = ui::Placement::CenterScreen,
    .icon = u":/icons/water.png",
    .controls = hazardControls,
};

constexpr ui::Window safetyWindow{
    .name = u"S_sätze",
    .caption = u"Sicherheitsratschläge (S-Sätze)",
    .clientWidth = 11640,
    .clientHeight = 6360,
    .backColour = 0x00FF0000,
    .boxes = ui::NoBoxes,
    .placement = ui::Placement::CenterScreen,
    .icon = u":/icons/water.png",
    .controls = safetyControls,
};
static_assert(ui::wellFormed(hazardWindow) && ui::wellFormed(safetyWindow));

constexpr auto hazardLeave = ui::button(hazardWindow, u"leave");
constexpr auto safetyLeave = ui::button(safetyWindow, u"leave");

} // namespace

PhraseWindow::PhraseWindow(PhraseList list)
    : ui::Form(list == PhraseList::Hazard ? hazardWindow : safetyWindow)
{
    closesWindow(control(list == PhraseList::Hazard ? hazardLeave : safetyLeave));
}

} // namespace reference
