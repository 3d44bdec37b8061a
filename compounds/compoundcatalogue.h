// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "compounds/compoundrecord.h"

#include <array>
#include <span>

namespace compounds {

inline constexpr int compoundCount = 371;
inline constexpr int slotCount = 374;

// The compiled-in catalogue, slot 1 first.
std::span<const CompoundRecord, compoundCount> compoundData();

// The browser's table of 374 slots, numbered 1 to 374. Slots 372 to 374 are never filled.
class CompoundTable
{
public:
    const CompoundRecord &slot(int number) const;
    CompoundRecord &slot(int number);

private:
    std::array<CompoundRecord, slotCount> m_slots{};
};

// Writes slots 1 to 371 in slot order; nothing is sorted, validated or merged.
void buildCompoundTable(CompoundTable &table);

} // namespace compounds
