// The plain white of the selection screens' tables.
#pragma once

class QWidget;

namespace vantro::ui::theme {

// Fills a view (and its editable parts) with white, as the plain tables of the selection screens are.
void whiteBackground(QWidget* view);

} // namespace vantro::ui::theme
