/*
 * Defines the diagnostics logging category; messages below warning level stay off by default.
 */
#include "Diagnostics.hpp"

namespace vantro::ui {

Q_LOGGING_CATEGORY(diagnostics, "vantro.diagnostics", QtWarningMsg)

} // namespace vantro::ui
