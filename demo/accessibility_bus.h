#pragma once

#include <QString>

namespace stillwick::demo {

// The address of the accessibility bus of the desktop this process was
// started from, so that a screen reader there can read and drive the
// window inside the simulated Mac: AT_SPI_BUS_ADDRESS where it is set,
// else what the session bus's org.a11y.Bus answers; empty where the
// desktop has none. Call it before the toolkit's application exists.
QString desktop_accessibility_bus();

} // namespace stillwick::demo
