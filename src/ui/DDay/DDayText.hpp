// Text helpers of the Days Until screens: the black shadow under the plate's and the editor's date
// texts, and a label's text shrunk to fit.
#pragma once

#include <QLabel>
#include <QString>

namespace vantro::ui {

// A hard black shadow one point below the widget's text.
void addBlackTextShadow(QWidget* widget);
// The text in the system font of `size`, shrunk by half points down to `minimum` to fit the label's width.
void setFittedText(QLabel* label, const QString& text, double size, double minimum);

} // namespace vantro::ui
