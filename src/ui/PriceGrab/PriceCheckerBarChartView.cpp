/*
 * Paints a copy of the last chart given to `setChart`: the two column captions on the title strip,
 * up to three bars per offer and one disc per offer. Nothing is painted until a chart has been
 * set. Mouse events pass through to the widgets beneath.
 */
#include "PriceCheckerBarChartView.hpp"

#include "Common/Text/StringTable.hpp"
#include "Common/Theme.hpp"
#include "PriceCompareLayout.hpp"
#include "PriceGrab/PriceComparison.hpp"

#include <QPainter>

namespace vantro::ui {
namespace {

const QColor kColourA = QColor::fromRgbF(0.588f, 0.847f, 0.949f);
const QColor kColourB = QColor::fromRgbF(0.98f, 0.565f, 0.749f);

} // namespace

PriceCheckerBarChartView::PriceCheckerBarChartView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight);
}

PriceCheckerBarChartView::~PriceCheckerBarChartView() = default;

void PriceCheckerBarChartView::setChart(const PriceCheckerBarChart& chart) {
    // The chart is copied, so the caller's object need not outlive this view; `update` schedules
    // the repaint.
    m_chart = std::make_unique<PriceCheckerBarChart>(chart);
    update();
}

void PriceCheckerBarChartView::paintEvent(QPaintEvent* /*event*/) {
    if (!m_chart) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(theme::font(12, true));
    painter.setPen(Qt::white);
    // On the title strip, over the middles of the two halves.
    const double w = width();
    painter.drawText(QRectF(0, 0, w / 2, PriceCompareLayout::kTitleStripHeight), Qt::AlignCenter,
                     QString::fromStdString(StringTable::lookup("Price A")));
    painter.drawText(QRectF(w / 2, 0, w / 2, PriceCompareLayout::kTitleStripHeight), Qt::AlignCenter,
                     QString::fromStdString(StringTable::lookup("Price B")));
    // A bar the chart leaves empty is skipped, so a row may show two bars, one or none.
    const auto drawBar = [&](const std::optional<Rect>& bar, const QColor& colour) {
        if (bar) {
            painter.setPen(Qt::white);
            painter.setBrush(colour);
            painter.drawRect(QRectF(bar->x, bar->y, bar->width, bar->height));
        }
    };
    for (std::size_t row = 0; row < 3; ++row) {
        drawBar(m_chart->barsA[row], kColourA);
        drawBar(m_chart->barsB[row], kColourB);
    }
    // Disc centres and radii come from the chart, and each disc gets a one-pixel white outline.
    for (const auto& [disc, colour] :
         {std::pair{m_chart->discA, kColourA}, std::pair{m_chart->discB, kColourB}}) {
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(disc.centre.x, disc.centre.y), disc.radius, disc.radius);
    }
}

} // namespace vantro::ui
