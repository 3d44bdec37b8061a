// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

#include <QString>

#include <array>

namespace reference {

struct HelpTopicRecord
{
    QString title;
    QString part1;
    QString part2;
};

inline constexpr int helpTopics = 7;
inline constexpr int helpSlots = 30;

// The help window `Hilfe`: seven topics in a list, the chosen one's text beside it.
class HelpWindow : public ui::Form
{
    Q_OBJECT
public:
    HelpWindow();

protected:
    void load() override;

private:
    void List1_Click();

    // Slots 1 to 30 at indexes 0 to 29; the load fills 1 to 7.
    std::array<HelpTopicRecord, helpSlots> m_helpTable;
};

} // namespace reference
