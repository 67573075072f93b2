// What screen readers learn of the loan calculator's own controls: its tab bar (a page tab per page) and
// the report's file type switch (two radio buttons, ".TSV" and ".TXT"). A press chooses as a touch does.
#pragma once

namespace vantro::ui {

// Called by the controls; calling it again does nothing.
void installAccessibleLoanControls();

} // namespace vantro::ui
