// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "elements/elementrecord.h"

#include <array>
#include <span>

class QString;

namespace elements {

inline constexpr int elementCount = 109;

// The compiled-in records of the elements 1 to 109, in ascending atomic number.
std::span<const ElementRecord, elementCount> elementData();

// The compiled-in record of that atomic number, read where it stands: constant, and valid as long as the
// program runs. Throws std::out_of_range outside 1 to 109.
const ElementRecord &catalogueRecord(int atomicNumber);

// The description as the data sheet shows it: the five pieces joined with nothing between them.
QString joinedDescription(const ElementRecord &record);

} // namespace elements
