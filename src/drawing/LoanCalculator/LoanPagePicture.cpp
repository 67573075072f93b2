/*
 * Renders a loan page into a 320 x 367 RGB32 image and encodes that image as JPEG bytes.
 * loanPageImage needs a QGuiApplication, and OffscreenPainting supplies one on the offscreen
 * platform for programs that have none. loanPagePicture calls loanPageImage and returns an empty
 * string when the image is null or the encoding fails. The page's view mode picks one of two
 * layouts. The amortization layout has one pie and one loan's fields; the comparison layout has
 * two pies, the bar chart and both loans' fields. Each layout draws its background first, then its
 * charts, then its texts on top.
 */
#include "LoanPagePicture.hpp"

#include "BarChartDrawing.hpp"
#include "Common/CoreGeometry.hpp"
#include "Common/Theme.hpp"
#include "LCAmortizationDrawing.hpp"
#include "LCComparisonDrawing.hpp"
#include "PieChartDrawing.hpp"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <memory>

namespace vantro::ui {
namespace {

const QColor kInputColour = QColor::fromRgbF(1.0f, 0.753f, 0.0f);

// A text whose right end (or left start) is at x, vertically centred on the row of `frame`.
void drawAt(QPainter& painter, const QString& text, const Rect& frame, double x, Qt::Alignment horizontal) {
    // The box is always 300 wide, so right-aligned text ends at x and left-aligned text starts at
    // x. For example, x = 310 with AlignRight gives a box from 10 to 310.
    const QRectF box = horizontal == Qt::AlignRight ? QRectF(x - 300, frame.y, 300, frame.height)
                                                    : QRectF(x, frame.y, 300, frame.height);
    painter.drawText(box, horizontal | Qt::AlignVCenter, text);
}

} // namespace

OffscreenPainting::OffscreenPainting() {
    // An application that already exists, GUI or not, is left alone and m_application stays empty,
    // so destroying this object then does nothing.
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // A platform chosen through the environment is kept; only an unset or empty variable becomes
    // offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QGuiApplication keeps references to argc and argv, so they are static and outlive the
    // application object.
    static int argc = 1;
    static char name[] = "vantro-cli";
    static char* argv[] = {name, nullptr};
    m_application = std::make_unique<QGuiApplication>(argc, argv);
}

OffscreenPainting::~OffscreenPainting() = default;

QImage loanPageImage(const LoanCalculatorPage& page) {
    // A plain QCoreApplication also fails this cast, which gives a null image.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return {};
    }
    QImage image(320, 367, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int mode = page.viewMode();
    const auto text = [&](LoanField field) { return QString::fromStdString(page.text(field)); };
    // Index 0 to 3 picks the monthly payment, the average interest, the total interest and the
    // total amount, in that order.
    const auto output = [&](int loan, int index) {
        const LoanOutputs& o = page.outputs(loan);
        const std::string* values[] = {&o.monthlyPayment, &o.monthlyAvgInterest, &o.totalInterest,
                                       &o.totalAmount};
        return QString::fromStdString(*values[index]);
    };
    painter.setFont(theme::font(16, true));
    if (page.isAmortization()) {
        LCAmortizationDrawing::draw(painter);
        PieChartDrawing::draw(painter, toQRect(LoanCalculatorPage::pieFrame(mode, 0)), page.pie(0));
        // The font is set again after the charts, so the texts are bold 16 whatever the chart
        // drawings left on the painter.
        painter.setFont(theme::font(16, true));
        painter.setPen(kInputColour);
        for (const LoanField field :
             {LoanField::Amount, LoanField::AnnualInterestRate, LoanField::StartDate}) {
            drawAt(painter, text(field), LoanCalculatorPage::fieldFrame(mode, field), 310, Qt::AlignRight);
        }
        // The term's year and month fields end at 117 and 250, not at the right edge used by the
        // other inputs.
        drawAt(painter, text(LoanField::TermYear), LoanCalculatorPage::fieldFrame(mode, LoanField::TermYear),
               117, Qt::AlignRight);
        drawAt(painter, text(LoanField::TermMonth),
               LoanCalculatorPage::fieldFrame(mode, LoanField::TermMonth), 250, Qt::AlignRight);
        painter.setPen(theme::resultText());
        for (int i = 0; i < 4; ++i) {
            drawAt(painter, output(0, i), LoanCalculatorPage::outputFrame(mode, 0, i), 310, Qt::AlignRight);
        }
    } else {
        LCComparisonDrawing::draw(painter);
        PieChartDrawing::draw(painter, toQRect(LoanCalculatorPage::pieFrame(mode, 0)), page.pie(0));
        PieChartDrawing::draw(painter, toQRect(LoanCalculatorPage::pieFrame(mode, 1)), page.pie(1));
        BarChartDrawing::draw(painter, page.barChart());
        // The font is set again here for the same reason as in the amortization branch.
        painter.setFont(theme::font(16, true));
        painter.setPen(kInputColour);
        for (const LoanField field :
             {LoanField::Amount, LoanField::TermMonth, LoanField::AnnualInterestRate}) {
            // Loan A's inputs start at x = 10, left-aligned; Loan B's inputs end at x = 310,
            // right-aligned.
            drawAt(painter, text(field), LoanCalculatorPage::fieldFrame(mode, field), 10, Qt::AlignLeft);
        }
        for (const LoanField field :
             {LoanField::Amount2, LoanField::TermMonth2, LoanField::AnnualInterestRate2}) {
            drawAt(painter, text(field), LoanCalculatorPage::fieldFrame(mode, field), 310, Qt::AlignRight);
        }
        painter.setPen(theme::resultText());
        for (int i = 0; i < 4; ++i) {
            drawAt(painter, output(0, i), LoanCalculatorPage::outputFrame(mode, 0, i), 10, Qt::AlignLeft);
            drawAt(painter, output(1, i), LoanCalculatorPage::outputFrame(mode, 1, i), 310, Qt::AlignRight);
        }
    }
    // Painting is ended before the image is returned, so the painter no longer works on it.
    painter.end();
    return image;
}

std::string loanPagePicture(const LoanCalculatorPage& page) {
    const QImage image = loanPageImage(page);
    if (image.isNull()) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100 is the top of Qt's scale. A failed save gives the same empty string as a missing
    // application.
    if (!image.save(&buffer, "JPEG", 100)) {
        return {};
    }
    return bytes.toStdString();
}

} // namespace vantro::ui
