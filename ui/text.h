#pragma once

#include <QString>

#include <string_view>

namespace ui {

// The compiled-in tables hold UTF-16 views; the widgets want QString.
inline QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

} // namespace ui
