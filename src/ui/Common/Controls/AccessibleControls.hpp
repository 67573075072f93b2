// Screen readers and the controls of our own layer: installs the accessibility of the pickers, switches,
// tab bars, navigation bars and alerts (each drawn by us, so Qt knows nothing of their parts). Called
// once by the phone screen; calling it again does nothing.
#pragma once

#include <functional>

class QWidget;

namespace vantro::ui {

void installAccessibleControls();

// Tells screen readers that an alert came up, so that they say it. Qt passes the event on only while
// one listens; `setAlertListener` hands in a listener of our own (tests), none to stop.
void announceAlert(QWidget* alert);
void setAlertListener(std::function<void(QWidget*)> listener);

} // namespace vantro::ui
