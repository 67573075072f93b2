/*
 * Owns the tip calculator and the keypad tool screen that feeds it, and builds the view and the
 * numeric keypad. attach routes keypad input to the calculator with refresh as its callback.
 * refresh slides the keypad in or out to match numPadShown and then repaints the view. Appearing
 * and disappearing start and stop the keypad's listening. The Settings button pushes the options
 * table.
 */
#include "TipsViewController.hpp"

#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Tips/TipsCalculator.hpp"
#include "TipsSettingTableViewController.hpp"
#include "TipsView.hpp"

namespace vantro::ui {

TipsViewController::TipsViewController(QWidget* parent, ShakeDetector::Clock shakeClock)
    : ViewController(parent), m_keypad(new KeypadToolScreen(this, std::move(shakeClock))),
      m_calculator(std::make_unique<TipsCalculator>(&AppServices::preferences(), m_keypad->effects())) {
    setTitle(QString::fromStdString(m_calculator->title()));
    // Every keypad change made through the tool screen ends in refresh, so the keypad and the view
    // stay in step.
    m_keypad->attach(*m_calculator, [this] { refresh(); });
}

TipsViewController::~TipsViewController() = default;

bool TipsViewController::useTax() const {
    return m_calculator->useTax();
}

bool TipsViewController::useSplit() const {
    return m_calculator->useSplit();
}

void TipsViewController::viewDidLoad() {
    // The calculator's loadView runs before the view exists; the refresh at the end draws its
    // result.
    m_calculator->loadView();
    m_view = new TipsView(this);
    m_view->show();
    // The keypad is placed on the view. Until this line m_numPad is null and refresh skips the
    // slide.
    m_numPad = m_keypad->createNumPad(m_view);
    setRightBarButton(
        BarButton{localized("Settings"), BarButton::Style::Bordered, [this] { settingAction(); }});
    refresh();
}

void TipsViewController::viewWillAppear(bool /*animated*/) {
    m_calculator->viewWillAppear();
    m_keypad->startListening();
    refresh();
}

void TipsViewController::viewWillDisappear(bool /*animated*/) {
    m_calculator->viewWillDisappear();
    m_keypad->stopListening();
}

void TipsViewController::refresh() {
    // The keypad slides only when its shown state differs from what the calculator wants, so a
    // refresh that changes nothing leaves it alone.
    if (m_numPad != nullptr && m_numPad->isShown() != m_calculator->numPadShown()) {
        if (m_calculator->numPadShown()) {
            m_numPad->slideIn();
        } else {
            m_numPad->slideOut();
        }
    }
    if (m_view != nullptr) {
        m_view->update();
    }
}

void TipsViewController::settingAction() {
    // The calculator is told first and redrawn before the options screen is pushed over it;
    // without a navigation controller nothing is pushed.
    m_calculator->settingAction();
    refresh();
    if (NavigationController* navigation = navigationController()) {
        navigation->pushViewController(new TipsSettingTableViewController(this), true);
    }
}

} // namespace vantro::ui
