#include "PriceCompareViewController.hpp"

#include "Common/AppServices.hpp"
#include "Common/FittingFont.hpp"
#include "Common/MyNumPadView.hpp"
#include "Common/PreferenceStore.hpp"
#include "Common/Theme.hpp"
#include "PriceCheckerBarChartView.hpp"
#include "PriceCompareLayout.hpp"
#include "PriceGrab/PriceComparison.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace vantro::ui {
namespace {

const QColor kHighlight = QColor::fromRgbF(0.992f, 0.737f, 0.353f);
const QColor kOutput = QColor::fromRgbF(0.753f, 1.0f, 0.478f);
const QColor kCaption(214, 220, 232);
const QColor kBackground(28, 30, 36);

// A picture stretched over `box`; a plain fill when it is missing.
void drawPicture(QPainter& painter, const QString& name, const QRectF& box, const QColor& fill) {
    const QPixmap picture = imageNamed(name);
    if (picture.isNull()) {
        painter.fillRect(box, fill);
        return;
    }
    painter.drawPixmap(box, picture, QRectF(picture.rect()));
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

PriceCompareViewController::PriceCompareViewController(QWidget* parent, ShakeDetector::Clock shakeClock)
    : ViewController(parent), m_keypad(new KeypadToolScreen(this, std::move(shakeClock))),
      m_comparison(std::make_unique<PriceComparison>(&AppServices::preferences(), m_keypad->effects())) {
    setTitle(QString::fromStdString(m_comparison->title()));
    m_keypad->attach(*m_comparison, [this] { refresh(); });
}

PriceCompareViewController::~PriceCompareViewController() = default;

void PriceCompareViewController::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);
    m_chart = new PriceCheckerBarChartView(this);
    m_comparison->loadView();
    m_chart->show();
    m_numPad = m_keypad->createNumPad(this);
    m_numPad->slideIn();
    m_keypad->startListening();
    refresh();
}

void PriceCompareViewController::viewWillAppear(bool /*animated*/) {
    m_comparison->viewWillAppear();
    m_keypad->startListening();
    refresh();
}

void PriceCompareViewController::viewWillDisappear(bool /*animated*/) {
    m_comparison->viewWillDisappear();
    m_keypad->stopListening();
}

void PriceCompareViewController::refresh() {
    if (m_chart != nullptr) {
        m_chart->setChart(m_comparison->chart());
    }
    update();
}

void PriceCompareViewController::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPicture(painter, QStringLiteral("bg_priceChecker.png"), rect(), kBackground);
    drawPicture(painter, QStringLiteral("bg_title_comparison_00.png"),
                QRectF(0, 0, theme::kScreenWidth, PriceCompareLayout::kTitleStripHeight),
                kBackground.lighter(160));
    const auto draw = [&painter](const PriceCompareLayout::Text& text, const QColor& colour) {
        painter.setFont(text.font);
        drawShadowedText(painter, text.box, Qt::AlignCenter, text.text, colour);
    };
    for (const PriceCompareLayout::Text& caption : PriceCompareLayout::captions()) {
        draw(caption, kCaption);
    }
    PriceComparison& price = *m_comparison;
    for (std::size_t i = 0; i < PriceComparison::kInputCount; ++i) {
        draw(PriceCompareLayout::fieldText(i, price.inputText(i)),
             price.currentInput() == i ? kHighlight : QColor(Qt::white));
    }
    draw(PriceCompareLayout::fieldText(4, price.unitPriceA()), kOutput);
    draw(PriceCompareLayout::fieldText(5, price.unitPriceB()), kOutput);
    draw(PriceCompareLayout::fieldText(6, price.resultCompare()), kOutput);
    if (price.indicatorVisible()) {
        // The arrows sit just before and 15 points after the current field's text, on its middle line.
        const PriceCompareLayout::Text current =
            PriceCompareLayout::fieldText(price.currentInput(), price.inputText(price.currentInput()));
        const QRectF box = current.box;
        painter.setPen(kHighlight);
        painter.setFont(theme::font(11));
        drawFieldArrow(
            painter, QRectF(box.left() - PriceCompareLayout::kArrowRoom, box.top(), 13, box.height()), true);
        drawFieldArrow(painter, QRectF(box.right() + 2, box.top(), 13, box.height()), false);
    }
}

void PriceCompareViewController::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    m_comparison->touchesBegan({static_cast<float>(p.x()), static_cast<float>(p.y())});
    refresh();
}

} // namespace vantro::ui
