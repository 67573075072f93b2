/*
 * Runs the calendar's first screen. It owns the screen effects and the model, and once the view
 * loads it also owns the slide state (`MyGirlsDayCalendarPlates`), keeping the plate views placed
 * as that state says. Mouse press, move and release feed the slide state, and the plates are laid
 * out again after each step. A release or an arrow touch yields a month count that `slide`
 * animates to the home positions before turning the plates. The idle timer lets the slide state
 * settle, and `m_animating` with `isSliding()` stops new touches or arrows while a turn is
 * running.
 */
#include "MyGirlsDayCalendarViewController.hpp"

#include "Common/Keypad/ToolScreenEffects.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"
#include "MyGirlsDay/MyGirlsDayCalendar.hpp"
#include "MyGirlsDay/MyGirlsDayCalendarPlates.hpp"
#include "MyGirlsDayCalendarBackgroundView.hpp"
#include "MyGirlsDayCalendarPlateView.hpp"
#include "MyGirlsDayViewController.hpp"

#include <QIcon>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QToolButton>
#include <tuple>

namespace vantro::ui {

namespace {
constexpr int kSlideMilliseconds = 300;
}

// `m_effects` must exist before `m_calendar` because the model takes its effects. The header
// declares `m_effects` first, and that declaration order is what guarantees it.
MyGirlsDayCalendarViewController::MyGirlsDayCalendarViewController(QWidget* parent)
    : ViewController(parent), m_effects(new ToolScreenEffects(this)),
      m_calendar(std::make_unique<MyGirlsDayCalendar>(MyGirlsDayData::getDataPath(),
                                                      &AppServices::preferences(), m_effects->effects())) {
    setTitle(QString::fromStdString(MyGirlsDayCalendar::title()));
    setBackButtonTitle(localized("Back"));
    setRightBarButton(BarButton{localized("Edit"), BarButton::Style::Bordered, [this] { setEditing(); }});
    // Idle ticks before `viewDidLoad` are ignored because `m_plates` is still null.
    m_effects->onTimer = [this](ScreenTimer timer) {
        if (timer == ScreenTimer::Idle && m_plates) {
            m_plates->whenIdle();
            layoutPlates();
        }
    };
}

MyGirlsDayCalendarViewController::~MyGirlsDayCalendarViewController() = default;

void MyGirlsDayCalendarViewController::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);
    m_bgView = new MyGirlsDayCalendarBackgroundView(*m_calendar, this);
    m_bgView->setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight);
    m_bgView->show();
    // The plates start from today's day.
    m_plates = std::make_unique<MyGirlsDayCalendarPlates>(m_effects->effects(), dayOf(now()));
    for (int i = 0; i < MyGirlsDayCalendarPlates::kCount; ++i) {
        // The plates are not shown here; `layoutPlates` sets each plate's month, position and
        // visibility.
        auto* plate = new MyGirlsDayCalendarPlateView(*m_calendar, this);
        m_plateViews[static_cast<std::size_t>(i)] = plate;
    }
    // Called after the plate views exist.
    m_calendar->loadView();
    // The arrows hint at sliding, and a touch on one turns the plates by a month as a slide of one snap
    // distance does: the left one to the month before, the right one to the month after.
    const QPixmap right = imageNamed(QStringLiteral("icon_right_arrow.png"));
    const QPixmap left = imageNamed(QStringLiteral("icon_left_arrow.png"));
    // The arrow at x 2 passes 1 and the one at the right edge passes −1. The tooltip is chosen
    // from the sign.
    for (const auto& [pixmap, x, amount] :
         {std::tuple{right, 2, 1}, std::tuple{left, theme::kScreenWidth - 18, -1}}) {
        auto* arrow = new QToolButton(this);
        arrow->setIcon(QIcon(pixmap));
        arrow->setIconSize(QSize(16, 16));
        arrow->setAutoRaise(true);
        arrow->setStyleSheet(
            QStringLiteral("QToolButton { border: none; padding: 0; background: transparent; }"));
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setGeometry(x, 2, 16, 16);
        arrow->setToolTip(amount > 0 ? localized("Previous month") : localized("Next month"));
        arrow->setAccessibleName(arrow->toolTip());
        // Each arrow captures its own copy of `amount`.
        connect(arrow, &QToolButton::clicked, this, [this, amount = amount] { turnByArrow(amount); });
        m_arrows.push_back(arrow);
        arrow->show();
    }
    layoutPlates();
}

void MyGirlsDayCalendarViewController::turnByArrow(int amount) {
    // Ignored during a turn animation or while a drag is in progress, so the two inputs never mix.
    if (!m_plates || m_animating || m_plates->isSliding()) {
        return;
    }
    // A synthetic drag from 0 to ±`kSnapDistance` makes `touchesEnded` compute the turn exactly as
    // a real one-snap drag would.
    m_plates->touchesBegan(0);
    slide(m_plates->touchesEnded(amount * MyGirlsDayCalendarPlates::kSnapDistance));
}

void MyGirlsDayCalendarViewController::viewWillAppear(bool /*animated*/) {
    // Repaints before showing, so changes made in the pushed screens appear on return.
    redraw();
}

void MyGirlsDayCalendarViewController::viewDidAppear(bool /*animated*/) {
    m_calendar->viewDidAppear();
}

void MyGirlsDayCalendarViewController::redraw() {
    for (MyGirlsDayCalendarPlateView* plate : m_plateViews) {
        if (plate != nullptr) {
            plate->update();
        }
    }
    if (m_bgView != nullptr) {
        m_bgView->update();
    }
}

void MyGirlsDayCalendarViewController::layoutPlates() {
    if (!m_plates) {
        return;
    }
    for (int i = 0; i < MyGirlsDayCalendarPlates::kCount; ++i) {
        MyGirlsDayCalendarPlateView* plate = m_plateViews[static_cast<std::size_t>(i)];
        // Each view takes its month, x position and visibility from the slide state at the same
        // index.
        plate->setMonth(m_plates->months()[static_cast<std::size_t>(i)]);
        plate->move(static_cast<int>(m_plates->plateX(i)), 0);
        plate->setVisible(!m_plates->isHidden(i));
    }
    // The arrows stay over the plates.
    for (QWidget* arrow : m_arrows) {
        // Views added or moved later would otherwise cover the arrows.
        arrow->raise();
    }
}

void MyGirlsDayCalendarViewController::setEditing() {
    if (NavigationController* navigation = navigationController()) {
        navigation->pushViewController(new MyGirlsDayViewController(*this), true);
    }
}

void MyGirlsDayCalendarViewController::mousePressEvent(QMouseEvent* event) {
    // Presses are ignored during an animation; otherwise a press starts a slide.
    if (!m_plates || m_animating) {
        return;
    }
    m_plates->touchesBegan(event->position().x());
    layoutPlates();
}

void MyGirlsDayCalendarViewController::mouseMoveEvent(QMouseEvent* event) {
    // Moves and releases act only after a press has started a slide.
    if (!m_plates || !m_plates->isSliding()) {
        return;
    }
    m_plates->touchesMoved(event->position().x());
    layoutPlates();
}

void MyGirlsDayCalendarViewController::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_plates || !m_plates->isSliding()) {
        return;
    }
    slide(m_plates->touchesEnded(event->position().x()));
}

void MyGirlsDayCalendarViewController::slide(int amount) {
    // Without animations the turn and layout happen at once.
    if (!NavigationController::animationsEnabled()) {
        m_plates->turnCalendarPlate(amount);
        layoutPlates();
        return;
    }
    auto* group = new QParallelAnimationGroup(this);
    for (int i = 0; i < MyGirlsDayCalendarPlates::kCount; ++i) {
        auto* slide = new QPropertyAnimation(m_plateViews[static_cast<std::size_t>(i)], "pos", group);
        slide->setDuration(kSlideMilliseconds);
        slide->setEasingCurve(QEasingCurve::OutCubic);
        // Each plate moves to the home position `amount` places along. For example, with amount 1,
        // plate 0 ends at plate 1's home.
        slide->setEndValue(QPoint(static_cast<int>(MyGirlsDayCalendarPlates::homeX(i + amount)), 0));
        group->addAnimation(slide);
    }
    m_animating = true;
    // The months turn only when the animation finishes. `layoutPlates` then snaps the views back
    // to their homes showing the new months.
    connect(group, &QParallelAnimationGroup::finished, this, [this, amount] {
        m_animating = false;
        m_plates->turnCalendarPlate(amount);
        layoutPlates();
    });
    // Deleting the group also frees the per-plate animations it parents.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace vantro::ui
