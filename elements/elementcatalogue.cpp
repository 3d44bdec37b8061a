// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/elementcatalogue.h"

#include "ui/text.h"

#include <QString>

#include <stdexcept>

namespace elements {
namespace {

std::array<ElementRecord, elementCount> catalogue;
bool filled = false;
ElementRecord current;

} // namespace

const ElementRecord &catalogueRecord(int atomicNumber)
{
    if (atomicNumber < 1 || atomicNumber > elementCount)
        throw std::out_of_range("atomic number outside 1 to 109");
    if (!filled)
        fillElementCatalogue();
    return catalogue[size_t(atomicNumber - 1)];
}

void fillElementCatalogue()
{
    const auto data = elementData();
    std::copy(data.begin(), data.end(), catalogue.begin());
    filled = true;
}

bool catalogueFilled()
{
    return filled;
}

const ElementRecord &currentElement()
{
    return current;
}

void selectElement(int atomicNumber)
{
    current = catalogueRecord(atomicNumber);
}

QString joinedDescription(const ElementRecord &record)
{
    return ui::toQString(record.descriptionPart1) + ui::toQString(record.descriptionPart2) +
           ui::toQString(record.descriptionPart3) + ui::toQString(record.descriptionPart4) +
           ui::toQString(record.descriptionPart5);
}

} // namespace elements
