/*
 * Builds the report screen for a loan page and sends the report. `viewDidLoad` places the address
 * field after the measured "To" caption and adds a Send button. On the amortization page it also
 * adds a file-type switch, and each change of that switch is written straight to the preferences.
 * `paintEvent` reads the page's inputs, outputs and pie chart from `m_vc` on every paint. The
 * field's return key and the Send button both go through `textFieldShouldReturn`, which checks the
 * address, stores it, builds and hands off the report in `sendScheduleWithEmail`, and then pops
 * the screen. `viewDidLoad` must run first, because `textFieldShouldReturn` reads `m_email`
 * directly.
 */
#include "SendMailViewController.hpp"

#include "Common/Controls/PictureButton.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Settings/SystemSettings.hpp"
#include "Common/Theme.hpp"
#include "HomeScreen/RootViewController.hpp"
#include "LoanCalculator/LCAmortizationDrawing.hpp"
#include "LoanCalculator/LoanCalculatorPage.hpp"
#include "LoanCalculator/LoanCalculatorPreferences.hpp"
#include "LoanCalculator/LoanPagePicture.hpp"
#include "LoanCalculator/LoanReport.hpp"
#include "LoanCalculator/PieChartDrawing.hpp"
#include "LoanFileTypeSwitch.hpp"
#include "LoanMailDelivery.hpp"

#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vantro::ui {
namespace {
// Used only as the field's placeholder, so it is shown while the field is empty and never reaches
// the preferences or the report.
constexpr const char* kExampleAddress = "name@example.com";
// Where the "To" caption's icon stands; the word follows it.
constexpr QPointF kCaptionOrigin(8, 14);

// The same font measures the caption in `viewDidLoad` and draws it in `paintEvent`, so the field's
// left edge matches the caption that is drawn.
QFont captionFont() {
    return theme::font(14, true);
}

// The mail's "To" ("An", "수신"), not a date range's.
QString toCaption() {
    return localized("To", {}, "mail");
}
} // namespace

SendMailViewController::SendMailViewController(const LoanCalculatorPage& vc, RootViewController* delegate,
                                               QWidget* parent)
    : ViewController(parent), m_vc(vc), m_delegate(delegate) {
    setTitle(localized("Loan"));
}

// False on the comparison page, where no switch is created, and also before `viewDidLoad` has run.
bool SendMailViewController::fileTypeCSV() const {
    return m_switch != nullptr && m_switch->fileTypeCSV();
}

void SendMailViewController::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);
    LoanCalculatorPreferences preferences(&AppServices::preferences());
    m_email = new QLineEdit(this);
    // The field starts after the "To" caption, at 52 or later where the word is longer ("수신").
    const double captionRight =
        LCAmortizationDrawing::textRight(toCaption(), kCaptionOrigin, captionFont(), true);
    // If the caption ends at 40.3, then ceil gives 41, plus 4 is 45, and 52 wins, so the field
    // spans 52..310. If it ends at 60.2, the field starts at 65 and is 245 wide.
    const int fieldLeft = std::max(52, static_cast<int>(std::ceil(captionRight)) + 4);
    m_email->setGeometry(fieldLeft, 8, 310 - fieldLeft, 31);
    m_email->setFont(theme::font(18));
    m_email->setStyleSheet(QStringLiteral(
        "QLineEdit { color: black; background: white; border: 1px solid #888; border-radius: 6px; }"));
    m_email->setClearButtonEnabled(true);
    // Prefilled with the last address that passed the check and was stored. If none is stored, the
    // placeholder shows.
    m_email->setText(QString::fromStdString(preferences.emailAddress()));
    m_email->setPlaceholderText(QString::fromLatin1(kExampleAddress));
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoPredictiveText);
    // The return key and the Send button take the same path, so both do the same checks and the
    // same sending.
    connect(m_email, &QLineEdit::returnPressed, this, [this] { textFieldShouldReturn(); });
    m_send = new PictureButton(localized("Send"), QStringLiteral("bt_output.png"), 10, 10, this);
    m_send->setGeometry(28, 86, 110, 30);
    connect(m_send, &QPushButton::clicked, this, [this] { textFieldShouldReturn(); });
    // The switch exists only on the amortization page. Elsewhere `m_switch` stays null and
    // `fileTypeCSV()` gives false.
    if (m_vc.isAmortization()) {
        m_switch = new LoanFileTypeSwitch(this);
        m_switch->move(216, 50);
        m_switch->setFileTypeCSV(preferences.fileTypeCSV());
        // Each toggle is saved at once, so the choice is kept even if no mail is sent afterwards.
        m_switch->onChange = [](bool csv) {
            LoanCalculatorPreferences(&AppServices::preferences()).setFileTypeCSV(csv);
        };
    }
}

void SendMailViewController::viewDidAppear(bool /*animated*/) {
    if (m_email != nullptr) {
        m_email->setFocus();
    }
}

void SendMailViewController::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    LCAmortizationDrawing::drawBackground(painter, QStringLiteral("bg_loanCalculator_mail.png"),
                                          QRectF(rect()));
    // The page's summary (`imageWithSummaryForAmortization`).
    const QFont bold = captionFont();
    LCAmortizationDrawing::drawText(painter, toCaption(), kCaptionOrigin, bold,
                                    QStringLiteral("icon_input.png"), true);
    // The output mark stands before the Send button.
    LCAmortizationDrawing::drawText(painter, QString(), {8, 94}, bold, QStringLiteral("icon_output.png"),
                                    true);
    const auto years = m_vc.termValue(LoanField::TermYear);
    // The term is shown in years only on the amortization page with a nonzero year term. A term of
    // 0 years shows the month field instead.
    const bool inYears = m_vc.isAmortization() && years != 0;
    const LoanOutputs& outputs = m_vc.outputs(0);
    // Captions stay untranslated keys here and pass through `localized` when drawn.
    const std::pair<const char*, std::string> lines[] = {
        {"Loan Amount", m_vc.text(LoanField::Amount)},
        {inYears ? "Loan Term(Year)" : "Loan Term(Month)",
         m_vc.text(inYears ? LoanField::TermYear : LoanField::TermMonth)},
        {"Interest(%)", m_vc.text(LoanField::AnnualInterestRate)},
        {"Payment", outputs.monthlyPayment},
        {"Total Interest", outputs.totalInterest},
        {"Total Amount", outputs.totalAmount},
    };
    // Six rows at y 120, 148, …, 260 end at 280, above the pie chart at 300.
    double y = 120;
    for (const auto& [caption, value] : lines) {
        // The caption is drawn at x 28. The value is right-aligned in the box from 150 to 310.
        LCAmortizationDrawing::drawText(painter, localized(caption), {28, y}, bold, {}, true);
        painter.setPen(theme::resultText());
        painter.setFont(bold);
        painter.drawText(QRectF(150, y, 160, 20), Qt::AlignRight | Qt::AlignTop,
                         QString::fromStdString(value));
        y += 28;
    }
    PieChartDrawing::draw(painter, QRectF(120, 300, 80, 80), m_vc.pie(0));
    LCAmortizationDrawing::drawPieLegend(painter, {214, 320});
}

bool SendMailViewController::textFieldShouldReturn() {
    // The text is passed on exactly as typed; `checkLoanReportAddress` decides whether it is
    // acceptable.
    const std::string address = m_email->text().toStdString();
    const LoanAddressCheck check = checkLoanReportAddress(address);
    // Any result other than Valid shows the alert matching that result. The screen and the typed
    // text stay, and nothing is stored or sent.
    if (check != LoanAddressCheck::Valid) {
        AlertView::show(localized("Loan"), localized(loanAddressAlertKey(check)), {localized("OK")});
        return false;
    }
    // The address is stored before sending, so it is remembered even when the relay check below
    // fails.
    LoanCalculatorPreferences(&AppServices::preferences()).setEmailAddress(address);
    // On the amortization page the switch's CSV choice maps to ".tsv" and the other choice to
    // ".txt". The comparison page passes an empty type.
    sendScheduleWithEmail(address, m_vc.isAmortization() ? (fileTypeCSV() ? ".tsv" : ".txt") : "");
    // The screen closes only when it sits in a navigation stack; otherwise it stays open after
    // sending.
    if (navigationController() != nullptr) {
        navigationController()->popViewControllerAnimated(true);
    }
    return true;
}

// `sendScheduleWithemail:type:` of the page: composes the report and hands it to the delivery.
void SendMailViewController::sendScheduleWithEmail(const std::string& address, const std::string& type) {
    // The sender comes from the configured pattern and the current time. With no sender or an
    // empty relay, the delegate, if still alive (`QPointer` nulls itself when it is destroyed),
    // gets `messageFailed(0, …)` and nothing is sent.
    const SystemSettings& settings = AppServices::settings();
    const Instant moment = now();
    const auto sender = loanReportSender(settings.senderAddressPattern, moment);
    if (!sender || settings.smtpRelay.empty()) {
        if (m_delegate) {
            m_delegate->messageFailed(0, QStringLiteral("the mail relay is not configured"));
        }
        return;
    }
    LoanReport report;
    report.from = *sender;
    report.to = address;
    // The same instant dates both the sender and the report.
    report.now = moment;
    report.jpeg = loanPagePicture(m_vc);
    report.comparison = !m_vc.isAmortization();
    // Only the amortization report carries the schedule text and the file type. The comparison
    // report carries just the page picture.
    if (!report.comparison) {
        report.scheduleText = loanScheduleText(m_vc.scheduleButton());
        report.type = type;
    }
    // The delivery gets the composed report, the relay connection settings from the system
    // settings, and the delegate for reporting the result.
    deliverLoanReport(composeLoanReport(report),
                      {settings.smtpRelay, *sender, settings.smtpPassword, settings.smtpCAFile}, m_delegate);
}

} // namespace vantro::ui
