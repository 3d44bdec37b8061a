// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace elements {

// One element as the data sheet shows it. Every field is display text and is never parsed: numbers keep
// their decimal comma or point, leading blanks, brackets and any unit written into the value.
struct ElementRecord
{
    std::u16string_view name;
    std::u16string_view symbol;
    std::u16string_view atomicNumber;
    std::u16string_view atomicMass;
    std::u16string_view density;
    std::u16string_view meltingPoint;
    std::u16string_view boilingPoint;
    std::u16string_view electronegativity;
    std::u16string_view electronConfiguration;
    std::u16string_view descriptionPart1;
    std::u16string_view descriptionPart2;
    std::u16string_view descriptionPart3;
    std::u16string_view descriptionPart4;
    std::u16string_view descriptionPart5;
};

} // namespace elements
