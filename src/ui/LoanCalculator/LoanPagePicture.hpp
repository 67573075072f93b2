// The picture of a loan page that the report attaches (`getImageData`): the page's background, its
// charts and its field texts in bold 16 points (inputs orange-yellow, outputs light green), 320 x 367
// points, as JPEG of quality 1.0.
//
// Works without a running application too (the command line's `loan mail`): a GUI application on the
// offscreen platform is made then, for the fonts.
#pragma once

#include "LoanCalculator/LoanCalculatorPage.hpp"

#include <QImage>
#include <string>

namespace vantro::ui {

QImage loanPageImage(const LoanCalculatorPage& page);
// The JPEG bytes; empty only when encoding fails.
std::string loanPagePicture(const LoanCalculatorPage& page);

} // namespace vantro::ui
