// The desk window shows the phone screen through a graphics view, where Qt's accessibility would see
// only an empty viewport: for screen readers the window holds the phone screen, and through it every
// control. Called by the window; calling it again does nothing.
#pragma once

namespace vantro::ui {

void installAccessibleDeskWindow();

} // namespace vantro::ui
