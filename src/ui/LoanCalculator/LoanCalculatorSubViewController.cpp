/*
 * Shows one core loan page, amortization or comparison, as a widget. paintEvent draws the page's
 * background and then its field and result texts; chart views sit on top, and the keypad slides in
 * or out to match the page. Touches go to the page and are followed by refresh, which updates the
 * charts, the keypad and the paint, then calls onChanged. accessibleFields gives screen readers
 * the same inputs and results, with spoken names and frames. Until viewDidLoad runs, the chart and
 * keypad pointers are null and refresh skips them.
 */
#include "LoanCalculatorSubViewController.hpp"

#include "BarChartView.hpp"
#include "Common/Controls/PictureButton.hpp"
#include "Common/CoreGeometry.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Keypad/AccessibleKeypadFields.hpp"
#include "Common/Keypad/FieldArrows.hpp"
#include "Common/Keypad/KeypadToolScreen.hpp"
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"
#include "LoanCalculator/LCAmortizationDrawing.hpp"
#include "LoanCalculator/LCComparisonDrawing.hpp"
#include "LoanCalculator/LoanCalculatorPage.hpp"
#include "LoanCalculator/LoanComparisonLayout.hpp"
#include "PieChartView.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace vantro::ui {
namespace {

// The text size handed to fitLine and fitNumber for every amortization field and result.
constexpr double kAmortizationSize = 22;

} // namespace

LoanCalculatorSubViewController::LoanCalculatorSubViewController(LoanCalculatorPage& page,
                                                                 KeypadToolScreen& keypad, QWidget* parent)
    : ViewController(parent), m_page(page), m_keypad(keypad) {
    // The title is chosen once, from the page kind. The container reads it for the tab titles.
    setTitle(localized(page.isAmortization() ? "Amortization" : "Comparison"));
    // The lambdas capture this and run later, so the field list and refresh always reflect the
    // page's state at call time.
    describeKeypadFields(
        this, m_page, [this] { return accessibleFields(); }, [this] { refresh(); });
}

std::vector<KeypadFieldView> LoanCalculatorSubViewController::accessibleFields() const {
    const int mode = m_page.viewMode();
    const bool amortization = m_page.isAmortization();
    std::vector<KeypadFieldView> fields;
    // The comparison page names each field by its loan and its row's caption.
    const std::vector<LoanComparisonLayout::Caption> rows =
        amortization ? std::vector<LoanComparisonLayout::Caption>() : LoanComparisonLayout::captions();
    const auto rowCaption = [&rows](int row) {
        const auto found = std::find_if(
            rows.begin(), rows.end(), [row](const LoanComparisonLayout::Caption& c) { return c.row == row; });
        return found != rows.end() ? found->text : QString();
    };
    const auto loanName = [](int loan) { return loan == 0 ? localized("Loan A") : localized("Loan B"); };
    const std::vector<LoanField>& inputs = m_page.arrayOfInputs();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const LoanField field = inputs[i];
        const QString shown = QString::fromStdString(m_page.text(field));
        if (amortization) {
            fields.push_back({LCAmortizationDrawing::fieldCaption(field), shown,
                              toQRect(LoanCalculatorPage::fieldFrame(mode, field)), i});
            continue;
        }
        // Example: AnnualInterestRate2 is a second-loan field outside the amount and term rows. It
        // gets row 2, and its name is "Loan B, " followed by row 2's caption.
        const bool second = field == LoanField::Amount2 || field == LoanField::TermMonth2 ||
                            field == LoanField::AnnualInterestRate2;
        const int row = field == LoanField::Amount || field == LoanField::Amount2         ? 0
                        : field == LoanField::TermMonth || field == LoanField::TermMonth2 ? 1
                                                                                          : 2;
        fields.push_back({loanName(second ? 1 : 0) + QStringLiteral(", ") + rowCaption(row), shown,
                          LoanComparisonLayout::inputColumn(field), i});
    }
    // Results follow the inputs, four per loan: one loan on the amortization page, two on the
    // comparison page. They come in the order payment, average interest, total interest, total
    // amount, on comparison rows 4 to 7.
    for (int loan = 0; loan < (amortization ? 1 : 2); ++loan) {
        const LoanOutputs& o = m_page.outputs(loan);
        const std::string* values[] = {&o.monthlyPayment, &o.monthlyAvgInterest, &o.totalInterest,
                                       &o.totalAmount};
        for (int i = 0; i < 4; ++i) {
            const QString shown = QString::fromStdString(*values[i]);
            if (amortization) {
                fields.push_back({LCAmortizationDrawing::outputCaption(i), shown,
                                  toQRect(LoanCalculatorPage::outputFrame(mode, 0, i))});
            } else {
                fields.push_back({loanName(loan) + QStringLiteral(", ") + rowCaption(4 + i), shown,
                                  LoanComparisonLayout::outputColumn(loan, i)});
            }
        }
    }
    return fields;
}

LoanCalculatorSubViewController::~LoanCalculatorSubViewController() = default;

int LoanCalculatorSubViewController::viewMode() const {
    return m_page.viewMode();
}

void LoanCalculatorSubViewController::viewDidLoad() {
    // The page is 367 high. The bar chart spans 320 x 367 from the origin and, being transparent
    // to the mouse, lets touches reach this widget.
    resize(theme::kScreenWidth, 367);
    const int mode = m_page.viewMode();
    m_pie1 = new PieChartView(this);
    m_pie1->setGeometry(toQRect(LoanCalculatorPage::pieFrame(mode, 0)).toRect());
    // Only the comparison page has a second pie and the bars; only the amortization page has the
    // schedule button.
    if (!m_page.isAmortization()) {
        m_pie2 = new PieChartView(this);
        m_pie2->setGeometry(toQRect(LoanCalculatorPage::pieFrame(mode, 1)).toRect());
        m_bars = new BarChartView(&m_page, this);
        m_bars->setGeometry(0, 0, 320, 367);
    } else {
        auto* schedule = new PictureButton(localized("Amortization Schedule"),
                                           QStringLiteral("bt_output.png"), 10, 10, this);
        schedule->setGeometry(8, 308, 184, 38);
        connect(schedule, &QPushButton::clicked, this, [this] {
            if (onSchedule) {
                onSchedule();
            }
        });
    }
    // The page loads its own state before the keypad is made and before refresh reads that state.
    m_page.loadView();
    // Made after the charts, the keypad is stacked above them.
    m_numPad = m_keypad.createNumPad(this);
    refresh();
}

void LoanCalculatorSubViewController::refresh() {
    if (m_pie1 != nullptr) {
        m_pie1->setPie(m_page.pie(0));
    }
    if (m_pie2 != nullptr) {
        m_pie2->setPie(m_page.pie(1));
    }
    if (m_bars != nullptr) {
        m_bars->update();
    }
    // The keypad moves only when its shown state differs from the page's, so repeated refreshes do
    // not restart a slide. raise keeps it above the charts while it slides in.
    if (m_numPad != nullptr && m_numPad->isShown() != m_page.numPadShown()) {
        if (m_page.numPadShown()) {
            m_numPad->raise();
            m_numPad->slideIn();
        } else {
            m_numPad->slideOut();
        }
    }
    update();
    // Called after every refresh, whatever caused it.
    if (onChanged) {
        onChanged();
    }
}

void LoanCalculatorSubViewController::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The background view's drawing, under the field texts.
    if (m_page.isAmortization()) {
        LCAmortizationDrawing::draw(painter);
        paintAmortizationFields(painter);
    } else {
        LCComparisonDrawing::draw(painter);
        paintComparisonFields(painter);
    }
}

// Static, and it only reads the page, so the texts can be built without a widget. Inputs come
// first in arrayOfInputs order, then the four results.
std::vector<LoanFieldText>
LoanCalculatorSubViewController::amortizationTexts(const LoanCalculatorPage& page) {
    const int mode = page.viewMode();
    std::vector<LoanFieldText> texts;
    for (const LoanField field : page.arrayOfInputs()) {
        const QRectF box = toQRect(LoanCalculatorPage::fieldFrame(mode, field));
        texts.push_back({box,
                         fitLine(QString::fromStdString(page.text(field)), box.width(), kAmortizationSize, 8,
                                 false, {}, Qt::ElideLeft),
                         true, page.currentField() == field,
                         page.indicatorVisible() && page.indicatorField() == field});
    }
    const LoanOutputs& o = page.outputs(0);
    const std::string* values[] = {&o.monthlyPayment, &o.monthlyAvgInterest, &o.totalInterest,
                                   &o.totalAmount};
    for (int i = 0; i < 4; ++i) {
        const QRectF box = toQRect(LoanCalculatorPage::outputFrame(mode, 0, i));
        texts.push_back(
            {box, fitNumber(QString::fromStdString(*values[i]), box.width(), kAmortizationSize, 8, false),
             false, false, false});
    }
    return texts;
}

void LoanCalculatorSubViewController::paintAmortizationFields(QPainter& painter) {
    for (const LoanFieldText& text : amortizationTexts(m_page)) {
        painter.setFont(text.line.font);
        if (text.input) {
            // Inputs get white text with a black shadow one point down, or the highlight colour on
            // the field being typed into. Results are drawn plain.
            drawShadowedText(painter, text.box, Qt::AlignRight | Qt::AlignVCenter, text.line.text,
                             text.current ? theme::fieldHighlight() : QColor(Qt::white), Qt::black,
                             QPointF(0, 1));
        } else {
            painter.setPen(theme::resultText());
            painter.drawText(text.box, Qt::AlignRight | Qt::AlignVCenter, text.line.text);
        }
        if (text.indicated) {
            // The arrows hug the right-aligned text, not the whole box: for a box ending at x 300
            // with text 60 wide, they frame x 240 to 300.
            const double width = QFontMetricsF(text.line.font).horizontalAdvance(text.line.text);
            drawFieldArrows(painter,
                            QRectF(text.box.right() - width, text.box.top(), width, text.box.height()));
        }
    }
}

void LoanCalculatorSubViewController::paintComparisonFields(QPainter& painter) {
    // Comparison texts are centred in the boxes LoanComparisonLayout gives; only inputs get a
    // shadow.
    const auto draw = [&painter](const FittedText& text, const QColor& colour, bool shadow) {
        painter.setFont(text.font);
        if (shadow) {
            drawShadowedText(painter, text.box, Qt::AlignCenter, text.text, colour, Qt::black, QPointF(0, 1));
        } else {
            painter.setPen(colour);
            painter.drawText(text.box, Qt::AlignCenter, text.text);
        }
    };
    for (const LoanField field : m_page.arrayOfInputs()) {
        draw(LoanComparisonLayout::inputText(field, m_page.text(field)),
             m_page.currentField() == field ? theme::fieldHighlight() : QColor(Qt::white), true);
    }
    for (int loan = 0; loan < 2; ++loan) {
        const LoanOutputs& o = m_page.outputs(loan);
        const std::string* values[] = {&o.monthlyPayment, &o.monthlyAvgInterest, &o.totalInterest,
                                       &o.totalAmount};
        for (int i = 0; i < 4; ++i) {
            draw(LoanComparisonLayout::outputText(loan, i, *values[i]), theme::resultText(), false);
        }
    }
    // Here the arrows frame the whole input box of the indicated field, and are drawn after all
    // texts so they sit on top.
    if (m_page.indicatorVisible()) {
        const LoanField field = m_page.indicatorField();
        drawFieldArrows(painter, LoanComparisonLayout::inputText(field, m_page.text(field)).box);
    }
}

void LoanCalculatorSubViewController::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // The page handles the touch first; refresh then shows the state it left.
    m_page.touchesBegan(toPoint(p));
    refresh();
}

} // namespace vantro::ui
