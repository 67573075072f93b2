#include "VantroAppDelegate.hpp"

#include "Common/Theme.hpp"

#include <QLabel>
#include <QVBoxLayout>

namespace vantro::ui {

namespace {

// Stands in for the launcher until its screen lands.
class WelcomeViewController : public ViewController {
public:
    WelcomeViewController() { setTitle(QStringLiteral("Vantro Lite")); }
    void viewDidLoad() override {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::black);
        setPalette(pal);
        auto* label = new QLabel(QStringLiteral("Vantro Lite\n\neleven everyday tools"), this);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: white"));
        label->setFont(theme::font(18, true));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
    }
};

} // namespace

VantroAppDelegate::VantroAppDelegate() = default;

void VantroAppDelegate::applicationDidFinishLaunching(bool show) {
    m_window = new PhoneScreen();
    m_navigationController = new NavigationController(new WelcomeViewController());
    m_window->setRootNavigationController(m_navigationController);
    if (show) {
        m_window->show();
    }
    m_navigationController->notifyAppearance(true);
}

} // namespace vantro::ui
