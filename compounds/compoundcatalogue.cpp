// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compounds/compoundcatalogue.h"

#include <stdexcept>

namespace compounds {

const CompoundRecord &compoundSlot(int number)
{
    static constexpr CompoundRecord spare{};
    if (number < 1 || number > slotCount)
        throw std::out_of_range("compound slot outside 1 to 374");
    return number <= compoundCount ? compoundData()[size_t(number - 1)] : spare;
}

} // namespace compounds
