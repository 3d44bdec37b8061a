// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace compounds {

// One compound of the catalogue. All fields are display text; a lone "-" marks a missing value.
struct CompoundRecord
{
    std::u16string_view name;
    std::u16string_view state;
    std::u16string_view formula;
    std::u16string_view density;
    std::u16string_view molarMass;
    std::u16string_view meltingPoint;
    std::u16string_view boilingPoint;
    std::u16string_view formationEnthalpy;
    std::u16string_view entropy;
    std::u16string_view formationFreeEnthalpy;
    std::u16string_view descriptionPart1;
    std::u16string_view descriptionPart2;
};

} // namespace compounds
