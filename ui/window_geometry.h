#pragma once

#include <QPoint>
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

} // namespace stillwick
