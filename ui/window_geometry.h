#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace stillwick {

inline constexpr int WINDOW_WIDTH = 860;
inline constexpr int WINDOW_HEIGHT = 600;

// Division rounding toward negative infinity, as Python's // does.
constexpr int floor_div(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Top-left corner that centres `window` on `screen`; a screen smaller than
// the window gives a negative offset.
constexpr QPoint centred_position(QSize screen, QSize window) {
    return {floor_div(screen.width() - window.width(), 2),
            floor_div(screen.height() - window.height(), 2)};
}

// Top-left corner that centres `window` within `available`, the part of a
// screen that windows may use (below the menu bar, beside the Dock). Where
// the window fits this is QStyle::alignedRect's centre; where it does not,
// the offset rounds toward negative infinity, as above.
constexpr QPoint centred_in(QRect available, QSize window) {
    return available.topLeft() + centred_position(available.size(), window);
}

} // namespace stillwick
