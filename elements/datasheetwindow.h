// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "elements/elementcatalogue.h"
#include "ui/form.h"

namespace elements {

// The element data sheet `Ele`: shows one element, the current element as the program opens it, and copies its
// data to the clipboard.
class DataSheetWindow : public ui::Form
{
    Q_OBJECT
public:
    // The record is read at every load and copy, as the program's current element is; it outlives the window.
    explicit DataSheetWindow(const ElementRecord &element = currentElement());

    // The text the copy button puts on the clipboard, built from the element and the description box.
    QString copyText() const;

protected:
    void load() override;

private:
    void cmd_druck_Click();
    const ElementRecord &m_element;
};

} // namespace elements
