#pragma once

#include <QColor>

#include <cstdint>

namespace pellix {

// A 24-bit colour with red in the low byte and blue in the high byte.
using TColor = std::uint32_t;

inline QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

} // namespace pellix
