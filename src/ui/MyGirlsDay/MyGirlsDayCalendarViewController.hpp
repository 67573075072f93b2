// The period calendar's first screen: two month plates side by side that slide to earlier or later
// months, and the summary below them. It owns the tool's model (`MyGirlsDayCalendar`); the history list
// and the editor reach it through `calendarView`.
#pragma once

#include "Common/Navigation/ViewController.hpp"

#include <array>
#include <memory>
#include <vector>

namespace vantro {
class MyGirlsDayCalendar;
class MyGirlsDayCalendarPlates;
} // namespace vantro

namespace vantro::ui {

class MyGirlsDayCalendarBackgroundView;
class MyGirlsDayCalendarPlateView;
class ToolScreenEffects;

class MyGirlsDayCalendarViewController : public ViewController {
    Q_OBJECT

public:
    explicit MyGirlsDayCalendarViewController(QWidget* parent = nullptr);
    ~MyGirlsDayCalendarViewController() override;

    MyGirlsDayCalendar& calendar() { return *m_calendar; }
    // Null until the view is built.
    MyGirlsDayCalendarPlates* plates() const { return m_plates.get(); }
    const std::array<MyGirlsDayCalendarPlateView*, 6>& calendarViewArray() const { return m_plateViews; }
    ToolScreenEffects& screenEffects() { return *m_effects; }
    // The arrows over the plates' titles, left then right.
    const std::vector<QWidget*>& arrows() const { return m_arrows; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    // Redraws the plates and the summary from the model.
    void redraw();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // `setEditing:animated:`: pushes the history list.
    void setEditing();
    // Places and shows the plates as the slide state says.
    void layoutPlates();
    // The plates slide `amount` home positions and then turn by as many months.
    void slide(int amount);
    // A touch on an arrow: -1 for the month after, 1 for the month before.
    void turnByArrow(int amount);

    ToolScreenEffects* m_effects;
    std::unique_ptr<MyGirlsDayCalendar> m_calendar;
    std::unique_ptr<MyGirlsDayCalendarPlates> m_plates;
    std::array<MyGirlsDayCalendarPlateView*, 6> m_plateViews{};
    MyGirlsDayCalendarBackgroundView* m_bgView = nullptr;
    bool m_animating = false;
    std::vector<QWidget*> m_arrows; // the left and the right arrow
};

} // namespace vantro::ui
