#include "TipsView.hpp"

#include "Common/AppServices.hpp"
#include "Common/Theme.hpp"
#include "Common/ToolScreenEffects.hpp"
#include "Tips/TipsCalculator.hpp"
#include "TipsViewController.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vantro::ui {
namespace {

const QColor kHighlight = QColor::fromRgbF(0.992f, 0.737f, 0.353f);
const QColor kOutput = QColor::fromRgbF(0.753f, 1.0f, 0.478f);

QRectF toQRect(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

void drawStrip(QPainter& painter, const Rect& frame, const QStringList& labels, float markerX,
               float markerWidth) {
    const QRectF strip = toQRect(frame);
    QPainterPath background;
    background.addRoundedRect(strip, 8, 8);
    painter.fillPath(background, QColor(58, 62, 72));
    QPainterPath marker;
    marker.addRoundedRect(
        QRectF(strip.x() + markerX - markerWidth / 2, strip.y() + 3, markerWidth, strip.height() - 6), 6, 6);
    painter.fillPath(marker, QColor(0, 122, 255));
    painter.setPen(Qt::white);
    painter.setFont(theme::font(13, true));
    const double width = strip.width() / labels.size();
    for (int i = 0; i < labels.size(); ++i) {
        painter.drawText(QRectF(strip.x() + width * i, strip.y(), width, strip.height()), Qt::AlignCenter,
                         labels[i]);
    }
}

// One of the current-field arrows, 13 x 14 points, centred in `slot`; the glyph when the picture is missing.
void drawFieldArrow(QPainter& painter, const QRectF& slot, bool left) {
    const QPixmap picture =
        imageNamed(left ? QStringLiteral("icon_left_arrow.png") : QStringLiteral("icon_right_arrow.png"));
    if (picture.isNull()) {
        painter.drawText(slot, Qt::AlignCenter, left ? QStringLiteral("▶") : QStringLiteral("◀"));
        return;
    }
    painter.drawPixmap(QRectF(slot.center().x() - 6.5, slot.center().y() - 7, 13, 14), picture,
                       QRectF(picture.rect()));
}

} // namespace

TipsView::TipsView(TipsViewController* viewController)
    : QWidget(viewController), m_viewController(viewController) {
    setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight);
}

void TipsView::paintEvent(QPaintEvent* /*event*/) {
    TipsCalculator& tips = m_viewController->calculator();
    const TipsLayout& layout = tips.layout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(28, 30, 36));

    painter.setFont(theme::font(16, true));
    for (const auto& caption : layout.captions) {
        const QRectF box(14, caption.y, 140, 30);
        const QString text = QString::fromStdString(caption.text);
        painter.setPen(Qt::black);
        painter.drawText(box.translated(1, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        painter.setPen(caption.output ? kOutput : Qt::white);
        painter.drawText(box, Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    painter.setFont(theme::font(20));
    for (std::size_t i = 0; i < TipsCalculator::kInputCount; ++i) {
        if (!layout.inputVisible[i]) {
            continue;
        }
        painter.setPen(tips.currentInput() == i ? kHighlight : Qt::white);
        painter.drawText(toQRect(layout.inputs[i]), Qt::AlignVCenter | Qt::AlignRight,
                         QString::fromStdString(tips.inputText(i)));
    }
    if (const auto frame = tips.indicatorFrame(); frame && tips.indicatorVisible()) {
        const QRectF box = toQRect(*frame);
        const double textWidth = painter.fontMetrics().horizontalAdvance(
            QString::fromStdString(tips.inputText(*tips.currentInput())));
        painter.setPen(kHighlight);
        painter.setFont(theme::font(12));
        drawFieldArrow(painter, QRectF(box.right() - textWidth - 16, box.y(), 14, box.height()), true);
        drawFieldArrow(painter, QRectF(box.right() + 2, box.y(), 14, box.height()), false);
    }
    drawStrip(painter, layout.tipPercentStrip, {"10%", "15%", "20%", "Other"}, tips.tipMarkerCentreX(),
              TipsCalculator::kTipMarkerWidth);
    drawStrip(painter, layout.roundModeStrip, {"Exact", "RoundUp", "RoundDown"}, tips.roundMarkerCentreX(),
              TipsCalculator::kRoundMarkerWidth);
    painter.setFont(theme::font(22));
    painter.setPen(kOutput);
    const std::string outputs[] = {tips.tipText(), tips.totalText(), tips.personTotalText()};
    for (std::size_t i = 0; i < (layout.personTotalVisible ? 3u : 2u); ++i) {
        painter.drawText(toQRect(layout.outputs[i]), Qt::AlignVCenter | Qt::AlignRight,
                         QString::fromStdString(outputs[i]));
    }
}

void TipsView::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    m_viewController->calculator().touchesBegan({static_cast<float>(p.x()), static_cast<float>(p.y())});
    m_viewController->refresh();
}

void TipsView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    m_viewController->calculator().touchesMoved({static_cast<float>(p.x()), static_cast<float>(p.y())});
    m_viewController->refresh();
}

void TipsView::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    m_viewController->calculator().touchesEnded(Point{static_cast<float>(p.x()), static_cast<float>(p.y())});
    m_viewController->refresh();
}

} // namespace vantro::ui
