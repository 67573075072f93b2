// The colours of a Days Until count.
#pragma once

#include "DDay/DDayCount.hpp"

#include <QColor>

namespace vantro::ui {

inline QColor ddayColour(DDayTint tint) {
    return tint == DDayTint::Orange ? QColor::fromRgbF(1.0f, 0.5f, 0.0f)
                                    : QColor::fromRgbF(0.42f, 0.42f, 0.42f);
}

} // namespace vantro::ui
