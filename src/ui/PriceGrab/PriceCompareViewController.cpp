/*
 * Runs the price comparison screen. The `PriceComparison` model holds the inputs and results, and
 * the keypad tool screen works on it and calls back `refresh`. This controller paints the texts
 * placed by `PriceCompareLayout` around a `PriceCheckerBarChartView`. Each `refresh` hands the
 * model's current chart to the chart view and repaints the rest. Touches go straight to the model,
 * and `accessibleFields` builds the same fields for screen readers.
 */
#include "PriceCompareViewController.hpp"

#include "Common/Controls/StretchedPixmap.hpp"
#include "Common/CoreGeometry.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Keypad/AccessibleKeypadFields.hpp"
#include "Common/Keypad/FieldArrows.hpp"
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Theme.hpp"
#include "PriceCheckerBarChartView.hpp"
#include "PriceCompareLayout.hpp"
#include "PriceGrab/PriceComparison.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace vantro::ui {
namespace {

const QColor kCaption(214, 220, 232);
const QColor kBackground(28, 30, 36);

} // namespace

PriceCompareViewController::PriceCompareViewController(QWidget* parent, ShakeDetector::Clock shakeClock)
    : ViewController(parent), m_keypad(new KeypadToolScreen(this, std::move(shakeClock))),
      m_comparison(std::make_unique<PriceComparison>(&AppServices::preferences(), m_keypad->effects())) {
    setTitle(QString::fromStdString(m_comparison->title()));
    // `refresh` is the callback the keypad gets for this model, so the chart and texts are redrawn
    // after it acts.
    m_keypad->attach(*m_comparison, [this] { refresh(); });
    describeKeypadFields(
        this, *m_comparison, [this] { return accessibleFields(); }, [this] { refresh(); });
}

PriceCompareViewController::~PriceCompareViewController() = default;

void PriceCompareViewController::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);
    // The chart view is created before the num pad, so as an earlier sibling it is painted beneath
    // the pad. It ignores mouse events, which therefore reach this controller.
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
    // A call before `viewDidLoad` finds no chart view and only schedules a repaint.
    if (m_chart != nullptr) {
        m_chart->setChart(m_comparison->chart());
    }
    update();
}

std::vector<KeypadFieldView> PriceCompareViewController::accessibleFields() const {
    const PriceComparison& price = *m_comparison;
    const std::array<PriceCompareLayout::Text, 3> rows = PriceCompareLayout::captions();
    const QString columns[] = {localized("Price A"), localized("Price B")};
    const auto name = [&](std::size_t row, std::size_t column) {
        return columns[column] + QStringLiteral(", ") + rows.at(row).text;
    };
    std::vector<KeypadFieldView> fields;
    // The inputs: the prices A and B, then the sizes A and B.
    for (std::size_t i = 0; i < PriceComparison::kInputCount; ++i) {
        const std::string shown = price.inputText(i);
        // Field names join a column with a row caption. Example: input 3 gives row 3/2 = 1 and
        // column 3%2 = 1, so "Price B, " followed by the size caption. Only inputs carry their
        // index `i` as the last member.
        fields.push_back({name(i / 2, i % 2), QString::fromStdString(shown),
                          PriceCompareLayout::fieldText(i, shown).box, i});
    }
    const std::string* outputs[] = {&price.unitPriceA(), &price.unitPriceB()};
    for (std::size_t column = 0; column < 2; ++column) {
        // Outputs 4 and 5 use row 2, the unit-price caption, for columns A and B.
        fields.push_back({name(2, column), QString::fromStdString(*outputs[column]),
                          PriceCompareLayout::fieldText(4 + column, *outputs[column]).box});
    }
    fields.push_back({localized("Verdict"), QString::fromStdString(price.resultCompare()),
                      PriceCompareLayout::fieldText(6, price.resultCompare()).box});
    return fields;
}

void PriceCompareViewController::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The background is drawn first, then the title strip, then every text, so the texts lie over
    // both pictures.
    drawPicture(painter, rect(), QStringLiteral("bg_priceChecker.png"), kBackground);
    drawPicture(painter, QRectF(0, 0, theme::kScreenWidth, PriceCompareLayout::kTitleStripHeight),
                QStringLiteral("bg_title_comparison_00.png"), kBackground.lighter(160));
    const auto draw = [&painter](const PriceCompareLayout::Text& text, const QColor& colour) {
        painter.setFont(text.font);
        drawShadowedText(painter, text.box, Qt::AlignCenter, text.text, colour);
    };
    for (const PriceCompareLayout::Text& caption : PriceCompareLayout::captions()) {
        draw(caption, kCaption);
    }
    PriceComparison& price = *m_comparison;
    for (std::size_t i = 0; i < PriceComparison::kInputCount; ++i) {
        // Only the current input takes the highlight colour; the other inputs are white.
        draw(PriceCompareLayout::fieldText(i, price.inputText(i)),
             price.currentInput() == i ? theme::fieldHighlight() : QColor(Qt::white));
    }
    draw(PriceCompareLayout::fieldText(4, price.unitPriceA()), theme::resultText());
    draw(PriceCompareLayout::fieldText(5, price.unitPriceB()), theme::resultText());
    draw(PriceCompareLayout::fieldText(6, price.resultCompare()), theme::resultText());
    // The arrows use the very box the current text was drawn in, so they follow its shrinking and
    // eliding.
    if (price.indicatorVisible()) {
        // The arrows sit just before and 15 points after the current field's text, on its middle line.
        const PriceCompareLayout::Text current =
            PriceCompareLayout::fieldText(price.currentInput(), price.inputText(price.currentInput()));
        drawFieldArrows(painter, current.box);
    }
}

void PriceCompareViewController::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // Every press goes to the model as a point, and the screen refreshes whether or not the model
    // changed.
    m_comparison->touchesBegan(toPoint(p));
    refresh();
}

} // namespace vantro::ui
