// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace reference {

// One glossary entry: the term is the list text and the lookup key; the explanation is the three
// segments joined with nothing between them.
struct GlossaryRecord
{
    std::u16string_view term;
    std::u16string_view part1;
    std::u16string_view part2;
    std::u16string_view part3;
};

} // namespace reference
