#include "TipsViewController.hpp"

#include "Common/NavigationController.hpp"
#include "Common/PreferenceStore.hpp"
#include "Common/ToolScreenEffects.hpp"
#include "Tips/TipsCalculator.hpp"
#include "TipsSettingTableViewController.hpp"
#include "TipsView.hpp"

namespace vantro::ui {

TipsViewController::TipsViewController(QWidget* parent)
    : ViewController(parent), m_effects(new ToolScreenEffects(this)),
      m_calculator(std::make_unique<TipsCalculator>(&PreferenceStore::standard(), m_effects->effects())) {
    setTitle(QString::fromStdString(m_calculator->title()));
    m_effects->onTimer = [this](ScreenTimer timer) {
        if (timer == ScreenTimer::Help) {
            m_calculator->showHelpMessage();
        } else {
            m_calculator->animateIndicator();
        }
        if (m_view != nullptr) {
            m_view->update();
        }
    };
    m_effects->onAlertButton = [this](int index) { m_calculator->alertViewClickedButtonAtIndex(index); };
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
    setRightBarButton(BarButton{tr("Settings"), BarButton::Style::Bordered, [this] { settingAction(); }});
}

void TipsViewController::viewWillAppear(bool /*animated*/) {
    m_calculator->viewWillAppear();
    if (m_view != nullptr) {
        m_view->update();
    }
}

void TipsViewController::viewWillDisappear(bool /*animated*/) {
    m_calculator->viewWillDisappear();
}

bool TipsViewController::handleKey(int key, const QString& text) {
    const auto pad = keypadKeyFor(key, text);
    if (!pad) {
        return false;
    }
    m_calculator->pressKey(*pad);
    if (m_view != nullptr) {
        m_view->update();
    }
    return true;
}

void TipsViewController::settingAction() {
    m_calculator->settingAction();
    if (NavigationController* navigation = navigationController()) {
        navigation->pushViewController(new TipsSettingTableViewController(this), true);
    }
}

} // namespace vantro::ui
