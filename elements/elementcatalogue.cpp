#include "elementcatalogue.h"

#include <QString>

#include <stdexcept>

namespace elements {
namespace {

std::array<ElementRecord, elementCount> catalogue;
ElementRecord current;

QString text(std::u16string_view view)
{
    return QString::fromUtf16(view.data(), qsizetype(view.size()));
}

} // namespace

const ElementRecord &catalogueRecord(int atomicNumber)
{
    if (atomicNumber < 1 || atomicNumber > elementCount)
        throw std::out_of_range("atomic number outside 1 to 109");
    return catalogue[size_t(atomicNumber - 1)];
}

void fillElementCatalogue()
{
    const auto data = elementData();
    std::copy(data.begin(), data.end(), catalogue.begin());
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
    return text(record.descriptionPart1) + text(record.descriptionPart2) + text(record.descriptionPart3) +
           text(record.descriptionPart4) + text(record.descriptionPart5);
}

} // namespace elements
