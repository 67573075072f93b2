// The loan calculator: two tab pages (amortization and comparison) over a tab bar, the e-mail button,
// the start-date plate, the idle help and shake to clear on the visible page. Owns the tool's model
// (`LoanCalculator`), which registers the defaults when the tool is opened.
#pragma once

#include "Common/Keypad/ShakeDetector.hpp"
#include "Common/Navigation/ViewController.hpp"
#include "HomeScreen/RootViewController.hpp"

#include <QPointer>
#include <array>
#include <memory>

namespace vantro {
class LoanCalculator;
}

namespace vantro::ui {

class LoanCalculatorSubViewController;
class LoanDatePickerPlate;
class KeypadToolScreen;
class LoanTabBar;
class ToolScreenEffects;

class LoanCalculatorViewController : public ViewController {
    Q_OBJECT

public:
    // `rootViewController` is the launcher, the report mail's delegate (may be null); `shakeClock` times
    // the shakes (the system clock when empty).
    explicit LoanCalculatorViewController(RootViewController* rootViewController = nullptr,
                                          QWidget* parent = nullptr, ShakeDetector::Clock shakeClock = {});
    ~LoanCalculatorViewController() override;

    LoanCalculator& model() { return *m_model; }
    // The idle help's effects; each page has its own keypad piece.
    ToolScreenEffects& screenEffects() { return *m_effects; }
    RootViewController* rootViewController() const { return m_rootViewController; }
    // Null until the view is built.
    LoanCalculatorSubViewController* vc1() const { return m_pages[0]; }
    LoanCalculatorSubViewController* vc2() const { return m_pages[1]; }
    LoanCalculatorSubViewController* currentPage() const;
    LoanDatePickerPlate* datePickerPlate() const { return m_plate; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Keys go to the visible page's keypad only.
    bool handleKey(int key, const QString& text) override;
    bool copyToClipboard() override;
    bool pasteFromClipboard() override;

    // `tabBarController:didSelectViewController:` (a touch on a tab).
    void selectTab(int index);
    // `sendmailButton:`: the report screen for the current page, when the network answers.
    void sendmailButton();
    // `scheduleButton:` of the amortization page.
    void scheduleButton();

private:
    void showPage(int index);
    void followDatePicker();

    QPointer<RootViewController> m_rootViewController;
    ToolScreenEffects* m_effects;
    std::array<KeypadToolScreen*, 2> m_keypads;
    std::unique_ptr<LoanCalculator> m_model;
    std::array<LoanCalculatorSubViewController*, 2> m_pages{};
    LoanTabBar* m_tabBar = nullptr;
    LoanDatePickerPlate* m_plate = nullptr;
};

} // namespace vantro::ui
