#pragma once

#include "description.h"

#include <QFont>

namespace ui {

// Registers the bundled Liberation faces, so that every machine draws the same letters.
void registerFonts();

// The face that stands in for a face of the descriptions: Liberation Sans for MS Sans Serif, Arial and
// Tahoma, Liberation Serif for Times New Roman (metric equivalents).
QString substituteFace(std::u16string_view face);

QFont fontFor(const Font &font);

} // namespace ui
