/*
 * Hosts the loan calculator: two tab pages over a core LoanCalculator model, each page with its
 * own keypad, plus a tab bar and a date picker plate for the first page. The keypads are attached
 * to the model's pages in the constructor and the page widgets are built in viewDidLoad. Keys,
 * clipboard and listening go to the keypad of the model's selected page. Mailing checks settings
 * first, then probes reachability on a worker before the model decides whether the mail screen is
 * pushed.
 */
#include "LoanCalculatorViewController.hpp"

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Keypad/KeypadToolScreen.hpp"
#include "Common/Keypad/ToolScreenEffects.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Network/Reachability.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Services/Worker.hpp"
#include "Common/Settings/SystemSettings.hpp"
#include "Common/Theme.hpp"
#include "HomeScreen/RootViewController.hpp"
#include "LoanCalculator/LoanCalculator.hpp"
#include "LoanCalculator/LoanReport.hpp"
#include "LoanCalculatorSubViewController.hpp"
#include "LoanDatePickerPlate.hpp"
#include "LoanScheduleViewController.hpp"
#include "LoanTabBar.hpp"
#include "SendMailViewController.hpp"

namespace vantro::ui {

// Members are initialised in declaration order, so m_effects and both keypads must be declared
// before m_model, which takes their effects.
LoanCalculatorViewController::LoanCalculatorViewController(RootViewController* rootViewController,
                                                           QWidget* parent, ShakeDetector::Clock shakeClock)
    : ViewController(parent), m_rootViewController(rootViewController),
      m_effects(new ToolScreenEffects(this)), m_keypads{new KeypadToolScreen(this, shakeClock),
                                                        new KeypadToolScreen(this, shakeClock)},
      m_model(
          std::make_unique<LoanCalculator>(&AppServices::preferences(), m_effects->effects(),
                                           std::array{m_keypads[0]->effects(), m_keypads[1]->effects()})) {
    setTitle(QString::fromStdString(m_model->title()));
    setBackButtonTitle(localized("Back"));
    m_effects->onTimer = [this](ScreenTimer timer) {
        // Only the help timer is acted on.
        if (timer == ScreenTimer::Help) {
            m_model->showHelpMessage();
        }
    };
    m_effects->onAlertButton = [this](int index) { m_model->alertViewClickedButtonAtIndex(index); };
    for (std::size_t i = 0; i < 2; ++i) {
        // Keypads exist before pages, so the callback skips a page that viewDidLoad has not built
        // yet.
        m_keypads[i]->attach(m_model->page(i), [this, i] {
            if (m_pages[i] != nullptr) {
                m_pages[i]->refresh();
            }
        });
    }
}

LoanCalculatorViewController::~LoanCalculatorViewController() = default;

LoanCalculatorSubViewController* LoanCalculatorViewController::currentPage() const {
    // Before viewDidLoad there is no tab bar, and this returns the first slot, which is still
    // null.
    return m_pages[m_tabBar != nullptr ? static_cast<std::size_t>(m_tabBar->selectedIndex()) : 0];
}

void LoanCalculatorViewController::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);
    setRightBarButton(BarButton{QStringLiteral("✉"), BarButton::Style::Bordered, [this] { sendmailButton(); },
                                QStringLiteral("bt_email.png"), localized("Send by Mail")});
    for (std::size_t i = 0; i < 2; ++i) {
        auto* page = new LoanCalculatorSubViewController(m_model->page(i), *m_keypads[i], this);
        page->setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight - LoanTabBar::kHeight);
        // Loading each page now builds its charts and keypad before the tab bar and plate are
        // added above it.
        page->loadViewIfNeeded();
        page->onChanged = [this] { followDatePicker(); };
        m_pages[i] = page;
    }
    // Only the amortization page, index 0, has a schedule button.
    m_pages[0]->onSchedule = [this] { scheduleButton(); };
    m_tabBar = new LoanTabBar(
        {m_pages[0]->title(), m_pages[1]->title()},
        {QStringLiteral("tabbar_amortization.png"), QStringLiteral("tabbar_comparison.png")}, this);
    m_tabBar->setGeometry(0, theme::kContentHeight - LoanTabBar::kHeight, theme::kScreenWidth,
                          LoanTabBar::kHeight);
    m_tabBar->onSelect = [this](int index) { selectTab(index); };
    m_plate = new LoanDatePickerPlate(this);
    m_plate->onClose = [this] {
        m_model->vc1().closeDatePicker();
        m_pages[0]->refresh();
    };
    m_plate->onDateChanged = [this](QDate day) {
        m_model->vc1().dateChanged(startOfDay(makeDay(day.year(), day.month(), day.day())));
        m_pages[0]->update();
    };
    // The screen opens on the tab the model has selected.
    showPage(static_cast<int>(m_model->selectedIndex()));
}

void LoanCalculatorViewController::showPage(int index) {
    m_tabBar->setSelectedIndex(index);
    for (int i = 0; i < 2; ++i) {
        m_pages[static_cast<std::size_t>(i)]->setVisible(i == index);
    }
    followDatePicker();
}

void LoanCalculatorViewController::followDatePicker() {
    if (m_plate == nullptr || m_tabBar == nullptr) {
        return;
    }
    // The plate is open only on the first tab while that page asks for the picker. Switching to
    // tab 1 slides it out, and returning slides it back in.
    const bool open = m_tabBar->selectedIndex() == 0 && m_model->vc1().datePickerShown();
    // The date is loaded from the model only on opening, so later refreshes do not reset an open
    // plate.
    if (open && !m_plate->isOpen()) {
        const DayFields f = fieldsOf(dayOf(m_model->vc1().startDate()));
        m_plate->setDate(QDate(f.year, f.month, f.day));
    }
    if (open != m_plate->isOpen()) {
        m_plate->slide(open);
    }
}

void LoanCalculatorViewController::viewWillAppear(bool /*animated*/) {
    // Only the selected page's keypad starts listening.
    m_keypads[m_model->selectedIndex()]->startListening();
}

void LoanCalculatorViewController::viewWillDisappear(bool /*animated*/) {
    for (KeypadToolScreen* keypad : m_keypads) {
        keypad->stopListening();
    }
    // All keypads stop before the model is told the screen is going.
    m_model->viewWillDisappear();
}

bool LoanCalculatorViewController::copyToClipboard() {
    // Before the view loads these return false; afterwards they go to the selected page's keypad.
    return isViewLoaded() && m_keypads[m_model->selectedIndex()]->copyToClipboard();
}

bool LoanCalculatorViewController::pasteFromClipboard() {
    return isViewLoaded() && m_keypads[m_model->selectedIndex()]->pasteFromClipboard();
}

bool LoanCalculatorViewController::handleKey(int key, const QString& text) {
    return isViewLoaded() && m_keypads[m_model->selectedIndex()]->handleKey(key, text);
}

void LoanCalculatorViewController::selectTab(int index) {
    showPage(index);
    // The tab bar already shows the new page before the model records the choice. The keypad is
    // then picked from the model's index.
    m_model->didSelectViewController(static_cast<std::size_t>(index));
    m_keypads[m_model->selectedIndex()]->startListening();
}

void LoanCalculatorViewController::sendmailButton() {
    if (currentPage() == nullptr) {
        return;
    }
    // Without a relay (or a sender) in the settings no mail can leave: said at once, no probe.
    const SystemSettings& settings = AppServices::settings();
    // An empty relay, or no sender from the pattern for the current time, skips the probe; the
    // model is called with false, false.
    if (settings.smtpRelay.empty() || !loanReportSender(settings.senderAddressPattern, now())) {
        m_model->sendmailButton(false, false);
        return;
    }
    // The probe runs on a worker, and a missing probe counts as unreachable.
    auto probe = AppServices::reachability().probe();
    runOnWorker<bool>(
        this, [probe = std::move(probe)] { return probe ? probe() : false; },
        [this](bool reachable) {
            // The mail screen is pushed only if the model accepts and there is a navigation
            // controller. currentPage is read at that moment, so it is the tab shown when the
            // probe ends.
            if (!m_model->sendmailButton(reachable) || navigationController() == nullptr) {
                return;
            }
            navigationController()->pushViewController(
                new SendMailViewController(currentPage()->page(), m_rootViewController), true);
        });
}

void LoanCalculatorViewController::scheduleButton() {
    if (navigationController() == nullptr) {
        return;
    }
    // The schedule screen is built from the first page's schedule data, and its mail action reuses
    // this screen's mail path.
    auto* schedule = new LoanScheduleViewController(m_model->vc1().scheduleButton());
    schedule->onMail = [this] { sendmailButton(); };
    navigationController()->pushViewController(schedule, true);
}

} // namespace vantro::ui
