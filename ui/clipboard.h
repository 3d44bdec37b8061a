// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace ui {

// Clears the clipboard, then puts plain text on it, byte for byte (CR LF stays CR LF). Returns whether the
// clipboard holds the text afterwards; a copy that did not happen must not be confirmed.
bool putOnClipboard(const QString &text);

// A modal message with one OK button, titled with the application title, above the window it belongs to.
void showMessage(QWidget *owner, const QString &text);

} // namespace ui
