#include "TipsViewController.hpp"

#include "Common/AppServices.hpp"
#include "Common/MyNumPadView.hpp"
#include "Common/NavigationController.hpp"
#include "Common/NumPadRelay.hpp"
#include "Common/PreferenceStore.hpp"
#include "Common/ShakeToClear.hpp"
#include "Common/ToolScreenEffects.hpp"
#include "Tips/TipsCalculator.hpp"
#include "TipsSettingTableViewController.hpp"
#include "TipsView.hpp"

namespace vantro::ui {

TipsViewController::TipsViewController(QWidget* parent, ShakeDetector::Clock shakeClock)
    : ViewController(parent), m_effects(new ToolScreenEffects(this)),
      m_calculator(std::make_unique<TipsCalculator>(&AppServices::preferences(), m_effects->effects())),
      m_relay(std::make_unique<NumPadRelay>(m_calculator->numPad(), [this] { refresh(); })),
      m_shake(new ShakeToClear(
          [this] {
              m_calculator->commitAllClear();
              refresh();
          },
          this, std::move(shakeClock))) {
    setTitle(QString::fromStdString(m_calculator->title()));
    m_effects->onTimer = [this](ScreenTimer timer) {
        if (timer == ScreenTimer::Help) {
            m_calculator->showHelpMessage();
        } else {
            m_calculator->animateIndicator();
        }
        refresh();
    };
    m_effects->onAlertButton = [this](int index) {
        m_calculator->alertViewClickedButtonAtIndex(index);
        refresh();
    };
}

TipsViewController::~TipsViewController() = default;

bool TipsViewController::useTax() const {
    return m_calculator->useTax();
}

bool TipsViewController::useSplit() const {
    return m_calculator->useSplit();
}

void TipsViewController::viewDidLoad() {
    m_calculator->loadView();
    m_view = new TipsView(this);
    m_view->show();
    m_numPad = new MyNumPadView({.useAllClear = true, .useDone = true, .autoDeleteDot = true}, m_view);
    m_numPad->model().setDelegate(m_relay.get());
    setRightBarButton(
        BarButton{localized("Settings"), BarButton::Style::Bordered, [this] { settingAction(); }});
    refresh();
}

void TipsViewController::viewWillAppear(bool /*animated*/) {
    m_calculator->viewWillAppear();
    m_shake->startListening();
    refresh();
}

void TipsViewController::viewWillDisappear(bool /*animated*/) {
    m_calculator->viewWillDisappear();
    m_shake->stopListening();
}

void TipsViewController::refresh() {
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
    m_calculator->settingAction();
    refresh();
    if (NavigationController* navigation = navigationController()) {
        navigation->pushViewController(new TipsSettingTableViewController(this), true);
    }
}

} // namespace vantro::ui
