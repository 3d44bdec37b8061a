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

// The catalogue the windows read, by atomic number; constant once filled. The start-up fills it before any
// other window exists; a reading before that fills it first, so that no caller depends on the start-up order.
const ElementRecord &catalogueRecord(int atomicNumber);

// Fills all fields of all 109 catalogue records from the compiled-in data. Does not touch currentElement.
void fillElementCatalogue();

// Whether the catalogue has been filled; asks without filling it.
bool catalogueFilled();

// The element the data sheet shows; every field empty before the first selection.
const ElementRecord &currentElement();

// Copies all fourteen fields of the catalogue record of that atomic number into currentElement.
void selectElement(int atomicNumber);

// The description as the data sheet shows it: the five pieces joined with nothing between them.
QString joinedDescription(const ElementRecord &record);

} // namespace elements
