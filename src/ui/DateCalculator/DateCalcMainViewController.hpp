// The date calculator's screen: four pages (Between, Adding, Day, Lunar) under a tab bar, the page shown
// last coming back first. The visible page listens for shakes while the screen is up; the keypad lives
// here, above the tab bar, and is lent to the Adding page.
#pragma once

#include "Common/Keypad/ShakeDetector.hpp"
#include "Common/Navigation/ViewController.hpp"

#include <array>

namespace vantro::ui {

class DateCalcViewControllers;
class MyNumPadView;
class TabBar;

class DateCalcMainViewController : public ViewController {
    Q_OBJECT

public:
    // `shakeClock` times the shakes (the system clock when empty).
    explicit DateCalcMainViewController(QWidget* parent = nullptr, ShakeDetector::Clock shakeClock = {});
    ~DateCalcMainViewController() override;

    // Null until the view is built.
    DateCalcViewControllers* page(int index) const;
    DateCalcViewControllers* visiblePage() const;
    TabBar* tabBar() const { return m_tabBar; }
    MyNumPadView* numPadView() const { return m_numPad; }

    // Shows a page as a touch on its tab does: stores it as the page shown last and makes it the shake
    // listener.
    void selectPage(int index);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Keys go to the visible page.
    bool handleKey(int key, const QString& text) override;
    bool copyToClipboard() override;
    bool pasteFromClipboard() override;

private:
    void showPage(int index);

    std::array<DateCalcViewControllers*, 4> m_pages{};
    TabBar* m_tabBar = nullptr;
    QWidget* m_numPadHost = nullptr;
    MyNumPadView* m_numPad = nullptr;
    ShakeDetector::Clock m_shakeClock;
    int m_visible = 0;
};

} // namespace vantro::ui
