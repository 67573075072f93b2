/*
 * Puts `CurrencyConverter` on a screen with a fixed layout: display panel, keypad, a two-wheel
 * picker of favourites and an update line, all placed by the constants below. The converter holds
 * the state. This class feeds it lifecycle calls, picker selections and service hooks, and
 * repaints from it through refresh(). Downloads and reachability probes go through runOnWorker,
 * and their completions call the converter's callback and then refresh(). The updating alert is
 * held in a QPointer, which reads null once the alert is deleted from either side.
 */
#include "CurrencyViewController.hpp"

#include "Common/Controls/ConverterDisplay.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Network/Reachability.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Services/Worker.hpp"
#include "Common/Settings/SystemSettings.hpp"
#include "Common/Theme.hpp"
#include "Currency/CurrencyRates.hpp"
#include "CurrencySettingViewController.hpp"
#include "CurrencyUpdatingAlert.hpp"

#include <QPainter>

namespace vantro::ui {
namespace {

constexpr int kTitleHeight = 20;
constexpr int kPanelTop = kTitleHeight;
constexpr int kPanelHeight = 82;
constexpr int kKeypadTop = kPanelTop + kPanelHeight;
// The picker starts 161 points below the keypad's top, less the 8-point overlap: 102 + 161 - 8 =
// 255.
constexpr int kPickerTop = kKeypadTop + 161 - 8; // the keypad overlaps the picker's top edge
constexpr int kUpdateLineHeight = 18;
// The picker gets whatever is left of the 416-point height after its top (255), its frame height
// and the 18-point update line.
constexpr int kPickerHeight = 416 - kPickerTop - static_cast<int>(kPickerFrameHeight) - kUpdateLineHeight;
constexpr int kComponentWidth = 138;
constexpr int kRowHeight = 36;

// Assembles the converter's hooks: the preferences store, this screen's effects, this view as the
// update view, a reachability probe and, only when a rates URL can be built, a fetch closure.
CurrencyServices servicesFor(CurrencyUpdateView* view, const ScreenEffects& effects) {
    CurrencyServices services;
    services.store = &AppServices::preferences();
    services.effects = effects;
    services.updateView = view;
    // The probe holds its own copies of the host and the connect, so it may run on a worker.
    services.isReachable = [probe = AppServices::reachability().probe()] { return probe && probe(); };
    // Without a rates server there is nothing to fetch from: the converter offers no update.
    if (const auto url = ratesURL(AppServices::settings().ratesServer)) {
        // The URL is captured by value, so the closure stays usable on a worker after this
        // function returns.
        services.fetchRates = [url = *url]() -> std::optional<PlistArray> { return fetchRates(url); };
    }
    return services;
}

} // namespace

// m_keypad is declared before m_converter, so it is built first and its effects already exist when
// servicesFor runs.
CurrencyViewController::CurrencyViewController(QWidget* parent, ShakeDetector::Clock shakeClock)
    : ViewController(parent), m_keypad(new KeypadToolScreen(this, std::move(shakeClock))),
      m_converter(std::make_unique<CurrencyConverter>(CurrencyCodesData::getDataPath(),
                                                      servicesFor(this, m_keypad->effects()))) {
    setTitle(QString::fromStdString(m_converter->title()));
    setBackButtonTitle(localized("Back"));
    m_keypad->attach(*m_converter, [this] { refresh(); });
    // The layout callback rebuilds the display layout from the current texts on every call, so the
    // described fields follow the values as they change.
    describeKeypadFields(
        this, *m_converter,
        [this] {
            const DisplayTexts texts = displayTexts();
            return displayFields(layoutDisplay(displayPanel(), texts), texts);
        },
        [this] { refresh(); });
}

// The alert's parent is the phone screen, not this view, so it would outlive this screen unless
// deleted here. The QPointer check skips an alert that is already gone.
CurrencyViewController::~CurrencyViewController() {
    if (m_alertViewForUpdate) {
        delete m_alertViewForUpdate.data();
    }
}

void CurrencyViewController::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);
    setRightBarButton(BarButton{localized("Edit"), BarButton::Style::Bordered, [this] { settingAction(); }});
    m_picker = new PickerView(this);
    // Placed at y 255, under the keypad's 8-point overlap. paintEvent draws the picker frame from
    // this same geometry.
    m_picker->setGeometry(0, kPickerTop, theme::kScreenWidth, kPickerHeight);
    m_picker->setComponentWidths({kComponentWidth, kComponentWidth});
    m_picker->setRowHeight(kRowHeight);
    m_picker->setDelegate(this);
    m_picker->show();
    // The keypad gets its own child widget, the pad's height, at y 102, directly below the display
    // panel.
    auto* keypadHost = new QWidget(this);
    keypadHost->setGeometry(0, kKeypadTop, theme::kScreenWidth, MyNumPadView::kHeight);
    keypadHost->show();
    m_numPad = m_keypad->createNumPad(keypadHost);
    m_numPad->slideIn();
}

void CurrencyViewController::viewWillAppear(bool /*animated*/) {
    // The picker is reloaded before refresh selects rows, so the row counts match a favourite list
    // changed by the arrange or add screens.
    m_picker->reloadAllComponents();
    m_converter->viewWillAppear();
    refresh();
}

void CurrencyViewController::viewDidAppear(bool /*animated*/) {
    m_converter->viewDidAppear();
    // Listening starts here and stops in viewWillDisappear, so the keypad only listens while the
    // screen is visible.
    m_keypad->startListening();
    update();
}

void CurrencyViewController::viewWillDisappear(bool /*animated*/) {
    m_converter->viewWillDisappear();
    m_keypad->stopListening();
}

void CurrencyViewController::settingAction() {
    // Outside a navigation stack the Edit button does nothing.
    if (navigationController() != nullptr) {
        navigationController()->pushViewController(
            new CurrencySettingViewController(m_converter->myFavoriteCodes()), true);
    }
}

void CurrencyViewController::refresh() {
    // Before viewDidLoad m_picker is null and only the repaint is requested.
    if (m_picker != nullptr) {
        // Selection is set without animation; this is how the converter's from and to rows reach
        // the two wheels.
        m_picker->selectRow(static_cast<int>(m_converter->rowFrom()), 0, false);
        m_picker->selectRow(static_cast<int>(m_converter->rowTo()), 1, false);
    }
    update();
}

// --- picker ---

int CurrencyViewController::numberOfComponentsInPickerView(PickerView& /*picker*/) {
    return CurrencyConverter::numberOfComponentsInPickerView();
}

int CurrencyViewController::numberOfRowsInComponent(PickerView& /*picker*/, int component) {
    return static_cast<int>(m_converter->numberOfRowsInComponent(component));
}

QString CurrencyViewController::titleForRow(PickerView& /*picker*/, int row, int component) {
    return QString::fromStdString(m_converter->titleForRow(static_cast<std::size_t>(row), component));
}

bool CurrencyViewController::drawRow(PickerView& /*picker*/, QPainter& painter, const QRectF& cell, int row,
                                     int /*component*/) {
    const auto index = static_cast<std::size_t>(row);
    // Rows past the end of the favourites draw nothing but still return true.
    if (index >= m_converter->myFavoriteCodes().size()) {
        return true;
    }
    // The row's view: 120 x 30 points, centred in the cell.
    const QRectF view(cell.center().x() - 60, cell.center().y() - 15, 120, 30);
    const QPixmap flag = imageNamed(QString::fromStdString(m_converter->flagImageForRow(index)));
    // The flag is 30 x 20, placed 10 points in and 5 down inside the 120 x 30 view. The code fills
    // the remaining 80 points to the view's right edge.
    const QRectF flagRect(view.left() + 10, view.top() + 5, 30, 20);
    if (!flag.isNull()) {
        painter.drawPixmap(flagRect, flag, flag.rect());
    }
    const QString code = QString::fromStdString(m_converter->myFavoriteCodes()[index].code());
    const QRectF codeRect(flagRect.right(), view.top(), view.right() - flagRect.right(), view.height());
    const FittedLine line = fitLine(code, codeRect.width(), 20, 10, true);
    painter.setFont(line.font);
    painter.setPen(theme::primaryText());
    painter.drawText(codeRect, Qt::AlignCenter, line.text);
    return true;
}

void CurrencyViewController::didSelectRow(PickerView& picker, int /*row*/, int /*component*/) {
    // Both wheels are read again whichever one moved. max(0, ...) turns a negative selection into
    // row 0 before the cast to size_t.
    m_converter->pickerDidSelectRow(static_cast<std::size_t>(std::max(0, picker.selectedRowInComponent(0))),
                                    0);
    m_converter->pickerDidSelectRow(static_cast<std::size_t>(std::max(0, picker.selectedRowInComponent(1))),
                                    1);
    update();
}

// --- download ---

void CurrencyViewController::showUpdating(const std::string& message) {
    // A second call while an alert is up keeps the existing alert and its first message.
    if (!m_alertViewForUpdate) {
        m_alertViewForUpdate = new CurrencyUpdatingAlert(QString::fromStdString(message));
    }
}

void CurrencyViewController::dismissUpdating() {
    // After delete the QPointer reads null, so a later showUpdating creates a fresh alert.
    if (m_alertViewForUpdate) {
        delete m_alertViewForUpdate.data();
    }
    update();
}

void CurrencyViewController::runDownload(RatesFetch fetch,
                                         std::function<void(std::optional<PlistArray>)> done) {
    // The fetch holds its own copies (server address, limits).
    runOnWorker<std::optional<PlistArray>>(this, std::move(fetch),
                                           [this, done = std::move(done)](std::optional<PlistArray> rows) {
                                               // done runs before refresh, so the wheels are set
                                               // from whatever state the converter's callback
                                               // leaves.
                                               done(std::move(rows));
                                               refresh();
                                           });
}

void CurrencyViewController::checkReachability(std::function<bool()> probe,
                                               std::function<void(bool)> answer) {
    // The connect can take up to its time-out.
    runOnWorker<bool>(this, std::move(probe), [this, answer = std::move(answer)](bool isReachable) {
        // The answer reaches the converter before refresh, as in runDownload.
        answer(isReachable);
        refresh();
    });
}

// --- drawing ---

QRectF CurrencyViewController::displayPanel() {
    return {0, kPanelTop, theme::kScreenWidth, kPanelHeight};
}

// The order is amount, from code, result, to code. layoutDisplay receives these texts here and in
// the accessibility callback set up in the constructor.
DisplayTexts CurrencyViewController::displayTexts() const {
    const CurrencyConverter& c = *m_converter;
    return {QString::fromStdString(c.numberField()), QString::fromStdString(c.fromCurrency()),
            QString::fromStdString(c.resultField()), QString::fromStdString(c.toCurrency())};
}

void CurrencyViewController::paintEvent(QPaintEvent* /*event*/) {
    const CurrencyConverter& c = *m_converter;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Black first, so any area the background picture does not cover stays dark.
    painter.fillRect(rect(), Qt::black);
    drawPicture(painter, QRectF(0, kTitleHeight, theme::kScreenWidth, theme::kContentHeight - kTitleHeight),
                QStringLiteral("bg_currency.png"));
    drawTitleStrip(painter, QRectF(0, 0, theme::kScreenWidth, kTitleHeight),
                   QString::fromStdString(c.currencyTitle()));
    drawDisplay(painter, layoutDisplay(displayPanel(), displayTexts()));
    if (m_picker != nullptr) {
        drawPickerFrame(painter, m_picker->geometry());
    }

    // The last-update line along the picker's lower edge.
    const QString updated = QString::fromStdString(c.updateDateLabel());
    // The line sits in the last 18 points of the content height, 4 points in from the left and 312
    // wide.
    const QRectF line(4, theme::kContentHeight - kUpdateLineHeight, 312, kUpdateLineHeight);
    const FittedLine fitted = fitLine(updated, line.width(), 13, 6, false);
    painter.setFont(fitted.font);
    painter.setPen(Qt::white);
    painter.drawText(line, Qt::AlignCenter, fitted.text);
}

} // namespace vantro::ui
