// The picture of a loan page that the report attaches (`getImageData`): the page's background, its
// charts and its field texts in bold 16 points (inputs orange-yellow, outputs light green), 320 x 367
// points, as JPEG of quality 1.0.
//
// Drawing needs a GUI application (for the fonts). A program without one (the command line's `loan
// mail`) holds an OffscreenPainting while it draws; it is gone before the program ends, so that Qt is
// torn down in order, not among the static objects after main.
//
//     OffscreenPainting painting; // only where there is no application
//     std::string jpeg = loanPagePicture(page);
#pragma once

#include "LoanCalculator/LoanCalculatorPage.hpp"

#include <QImage>
#include <memory>
#include <string>

class QGuiApplication;

namespace vantro::ui {

// A GUI application on the offscreen platform for as long as this object lives; nothing when there is an
// application already.
class OffscreenPainting {
public:
    OffscreenPainting();
    ~OffscreenPainting();
    OffscreenPainting(const OffscreenPainting&) = delete;
    OffscreenPainting& operator=(const OffscreenPainting&) = delete;

private:
    std::unique_ptr<QGuiApplication> m_application;
};

// Null without an application (see above).
QImage loanPageImage(const LoanCalculatorPage& page);
// The JPEG bytes; empty when encoding fails or there is no application.
std::string loanPagePicture(const LoanCalculatorPage& page);

} // namespace vantro::ui
