#include "PriceCompareViewController.hpp"

#include "Common/AppServices.hpp"
#include "Common/MyNumPadView.hpp"
#include "Common/PreferenceStore.hpp"
#include "Common/StringTable.hpp"
#include "Common/Theme.hpp"
#include "PriceCheckerBarChartView.hpp"
#include "PriceGrab/PriceComparison.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace vantro::ui {
namespace {

const QColor kHighlight = QColor::fromRgbF(0.992f, 0.737f, 0.353f);
const QColor kOutput = QColor::fromRgbF(0.753f, 1.0f, 0.478f);

QRectF toQRect(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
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
    painter.fillRect(rect(), QColor(28, 30, 36));
    PriceComparison& price = *m_comparison;
    painter.setFont(theme::font(11));
    painter.setPen(theme::secondaryText());
    const char* captions[] = {"Price", "Size/Quantity/Count", "Unit Price"};
    for (int row = 0; row < 3; ++row) {
        painter.drawText(QRectF(0, PriceCheckerBarChart::bottom(row) - 50, 320, 14), Qt::AlignCenter,
                         QString::fromStdString(StringTable::lookup(captions[row])));
    }
    painter.setFont(theme::font(20));
    for (std::size_t i = 0; i < PriceComparison::kInputCount; ++i) {
        painter.setPen(price.currentInput() == i ? kHighlight : Qt::white);
        painter.drawText(toQRect(PriceComparison::fieldFrame(i)), Qt::AlignCenter,
                         QString::fromStdString(price.inputText(i)));
    }
    painter.setFont(theme::font(14, true));
    painter.setPen(kOutput);
    painter.drawText(toQRect(PriceComparison::fieldFrame(4)), Qt::AlignCenter,
                     QString::fromStdString(price.unitPriceA()));
    painter.drawText(toQRect(PriceComparison::fieldFrame(5)), Qt::AlignCenter,
                     QString::fromStdString(price.unitPriceB()));
    painter.setFont(theme::font(18, true));
    painter.drawText(toQRect(PriceComparison::fieldFrame(6)), Qt::AlignCenter,
                     QString::fromStdString(price.resultCompare()));
    if (price.indicatorVisible()) {
        // The arrows sit just before and 15 points after the field's text, which is centred in the field.
        const QRectF box = toQRect(price.indicatorFrame());
        painter.setFont(theme::font(20));
        const double textWidth = painter.fontMetrics().horizontalAdvance(
            QString::fromStdString(price.inputText(price.currentInput())));
        const double centre = box.center().x();
        const double y = box.top() - 10;
        painter.setPen(kHighlight);
        painter.setFont(theme::font(11));
        drawFieldArrow(painter, QRectF(centre - textWidth / 2 - 15, y, 13, box.height()), true);
        drawFieldArrow(painter, QRectF(centre + textWidth / 2 + 2, y, 13, box.height()), false);
    }
}

void PriceCompareViewController::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    m_comparison->touchesBegan({static_cast<float>(p.x()), static_cast<float>(p.y())});
    refresh();
}

} // namespace vantro::ui
