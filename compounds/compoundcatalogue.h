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

// The browser's slots, numbered 1 to 374, read where they stand: slots 1 to 371 are the compiled-in records in
// their order (nothing sorted, validated or merged), 372 to 374 are spare and empty in every field. The record
// is constant and valid as long as the program runs. Throws std::out_of_range outside 1 to 374.
const CompoundRecord &compoundSlot(int number);

} // namespace compounds
