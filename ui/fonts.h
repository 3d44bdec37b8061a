// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/description.h"

#include <QFont>

namespace ui {

// The one place where the faces the windows name become the faces on the screen, all from the system's
// fonts-liberation2: Liberation Sans, metrically equal to Arial, stands in for Arial, MS Sans Serif and
// Tahoma, Liberation Serif (equal to Times New Roman) for Times New Roman. Each comes with its style hint,
// so that where the Liberation faces are missing the system's nearest sans-serif or serif face is drawn.
QFont faceFor(std::u16string_view face);

// faceFor(font.face) at the font's size and weight.
QFont fontFor(const Font &font);

// Checks once per run that the system has Liberation Sans and Liberation Serif; if not, logs one warning
// (category brisolt.fonts) that names the package to install. applyAppearance calls it.
void checkFonts();

} // namespace ui
