// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compounds/compoundcatalogue.h"

#include <stdexcept>
#include <utility>

namespace compounds {

const CompoundRecord &CompoundTable::slot(int number) const
{
    if (number < 1 || number > slotCount)
        throw std::out_of_range("compound slot outside 1 to 374");
    return m_slots[size_t(number - 1)];
}

CompoundRecord &CompoundTable::slot(int number)
{
    return const_cast<CompoundRecord &>(std::as_const(*this).slot(number));
}

void buildCompoundTable(CompoundTable &table)
{
    int number = 1;
    for (const CompoundRecord &record : compoundData())
        table.slot(number++) = record;
}

} // namespace compounds
