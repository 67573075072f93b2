/*
 * Draws and drives a set of wheels whose component count, row counts and titles come from a
 * delegate. Each `Wheel` keeps its row count, its selected row and a fractional `position` that
 * painting and hit-testing read. `settle` is the single path that changes a selection: it clamps
 * the row, animates or snaps `position`, posts an accessibility event and, for user actions only,
 * tells the delegate. Mouse, scroll-wheel and key handlers all lead into `settle`, keys through
 * `turnTo`, while `selectRow` uses it silently. `reloadAllComponents` must run after the delegate
 * is set and whenever counts change, since other methods index `m_wheels` as sized there.
 */
#include "PickerView.hpp"

#include "Common/Controls/KeyboardFocusRing.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Theme.hpp"

#include <QAccessible>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace vantro::ui {

namespace {
constexpr double kTapSlop = 4; // points a touch may move and still be a tap
constexpr double kInset = 8;   // frame around the wheels
} // namespace

PickerView::PickerView(QWidget* parent) : QWidget(parent) {
    // Strong focus lets both Tab and a click give the picker the focus that the key handling
    // needs.
    setFocusPolicy(Qt::StrongFocus);
}

PickerView::~PickerView() = default;

void PickerView::setRowHeight(int height) {
    // Kept at 1 or more because row height divides in `rowAt`, `paintEvent`, `mouseMoveEvent` and
    // `pageComponent`.
    m_rowHeight = std::max(1, height);
    update();
}

void PickerView::setComponentWidths(std::vector<int> widths) {
    m_widths = std::move(widths);
    update();
}

void PickerView::setTitleFont(double size, double minimum, bool bold) {
    m_fontSize = size;
    // The minimum is capped at the size, so fitting never starts below its own floor.
    m_minimumFontSize = std::min(size, minimum);
    m_bold = bold;
    update();
}

void PickerView::reloadAllComponents() {
    // Without a delegate there are no wheels, and negative counts are taken as 0.
    const int count = m_delegate ? std::max(0, m_delegate->numberOfComponentsInPickerView(*this)) : 0;
    m_wheels.resize(static_cast<std::size_t>(count));
    for (int c = 0; c < count; ++c) {
        Wheel& wheel = m_wheels[static_cast<std::size_t>(c)];
        wheel.rows = std::max(0, m_delegate->numberOfRowsInComponent(*this, c));
        // A running animation would otherwise overwrite the reset position with a stale value.
        if (wheel.animation) {
            wheel.animation->stop();
        }
        // Example: a selected row of 40 with 31 rows now becomes 30, and an empty wheel holds 0.
        wheel.selected = std::clamp(wheel.selected, 0, std::max(0, wheel.rows - 1));
        wheel.position = wheel.selected;
    }
    // With no wheels this leaves 0, which the paint and key code check against the component
    // count.
    m_focusedComponent = std::clamp(m_focusedComponent, 0, std::max(0, count - 1));
    update();
}

int PickerView::numberOfRowsInComponent(int component) const {
    if (component < 0 || component >= numberOfComponents()) {
        return 0;
    }
    return m_wheels[static_cast<std::size_t>(component)].rows;
}

int PickerView::selectedRowInComponent(int component) const {
    // This also covers a nonexistent component, since `numberOfRowsInComponent` returns 0 for one.
    if (numberOfRowsInComponent(component) == 0) {
        return -1;
    }
    return m_wheels[static_cast<std::size_t>(component)].selected;
}

void PickerView::selectRow(int row, int component, bool animated) {
    if (numberOfRowsInComponent(component) == 0) {
        return;
    }
    settle(component, row, animated, false);
}

// Callers make sure the wheel has rows; `selectRow`, `turnTo` and the mouse release all check this
// first.
void PickerView::settle(int component, int row, bool animated, bool notify) {
    Wheel& wheel = m_wheels[static_cast<std::size_t>(component)];
    row = std::clamp(row, 0, std::max(0, wheel.rows - 1));
    // The comparison uses the clamped row, so Down on the last row changes nothing: there is no
    // event and no callback, though `position` still returns to the row.
    const bool changed = row != wheel.selected;
    wheel.selected = row;
    // The animation is stopped so any new one starts from the position shown now, whether mid-drag
    // or mid-turn.
    if (wheel.animation) {
        wheel.animation->stop();
    }
    // The wheel animates only when animations are enabled and it is not already at the row; 1e-6
    // absorbs floating-point error.
    if (animated && NavigationController::animationsEnabled() && std::abs(wheel.position - row) > 1e-6) {
        if (!wheel.animation) {
            wheel.animation = std::make_unique<QVariantAnimation>();
            // The connection is made once per wheel and finds the wheel by index each time, so it
            // still works after `m_wheels` is resized.
            connect(wheel.animation.get(), &QVariantAnimation::valueChanged, this,
                    [this, component](const QVariant& value) {
                        m_wheels[static_cast<std::size_t>(component)].position = value.toDouble();
                        update();
                    });
        }
        wheel.animation->setDuration(NavigationController::kTransitionMilliseconds);
        wheel.animation->setEasingCurve(QEasingCurve::OutCubic);
        wheel.animation->setStartValue(wheel.position);
        wheel.animation->setEndValue(static_cast<double>(row));
        wheel.animation->start();
    } else {
        wheel.position = row;
    }
    update();
    if (changed) {
        // Screen readers say the wheel's new row.
        QAccessibleEvent turned(this, QAccessible::ValueChanged);
        turned.setChild(component);
        QAccessible::updateAccessibility(&turned);
    }
    // The delegate is told last, after the selection and repaint are in place, so it reads the new
    // state.
    if (notify && changed && m_delegate) {
        m_delegate->didSelectRow(*this, row, component);
    }
}

// Example: width 320 with inset 8 leaves 304; widths {70, 110, 110} are all fixed, total 290, so x
// starts at 8 + 7 = 15 and component 1 sits at x 85, 110 wide.
QRectF PickerView::componentRect(int component) const {
    const int count = numberOfComponents();
    if (component < 0 || component >= count) {
        return {};
    }
    const double available = width() - 2 * kInset;
    double fixed = 0;
    int flexible = 0;
    for (int c = 0; c < count; ++c) {
        const auto index = static_cast<std::size_t>(c);
        if (index < m_widths.size() && m_widths[index] > 0) {
            fixed += m_widths[index];
        } else {
            ++flexible;
        }
    }
    // The remainder is never negative, so flexible wheels get zero width when the fixed widths
    // already exceed the view; with any flexible wheel the total spans all of `available`.
    const double share = flexible > 0 ? std::max(0.0, available - fixed) / flexible : 0;
    const double total = flexible > 0 ? available : fixed;
    double x = kInset + (available - total) / 2;
    for (int c = 0; c < count; ++c) {
        const auto index = static_cast<std::size_t>(c);
        const double w = index < m_widths.size() && m_widths[index] > 0 ? m_widths[index] : share;
        if (c == component) {
            return {x, 0, w, static_cast<double>(height())};
        }
        x += w;
    }
    return {};
}

double PickerView::bandTop() const {
    return (height() - m_rowHeight) / 2.0;
}

int PickerView::componentAt(QPointF point) const {
    for (int c = 0; c < numberOfComponents(); ++c) {
        if (componentRect(c).contains(point)) {
            return c;
        }
    }
    return -1;
}

std::optional<std::pair<int, int>> PickerView::rowAt(QPointF point) const {
    const int component = componentAt(point);
    if (component < 0) {
        return std::nullopt;
    }
    const Wheel& wheel = m_wheels[static_cast<std::size_t>(component)];
    // Example: with position 5 and row height 36, a point 40 below the band top gives floor(6.11)
    // = 6, and a point 10 above it gives floor(4.72) = 4.
    const int row = static_cast<int>(std::floor(wheel.position + (point.y() - bandTop()) / m_rowHeight));
    if (row < 0 || row >= wheel.rows) {
        return std::nullopt;
    }
    return std::make_pair(component, row);
}

void PickerView::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The frame: a dark bezel around white wheels.
    QLinearGradient bezel(0, 0, 0, height());
    bezel.setColorAt(0, QColor(70, 74, 84));
    bezel.setColorAt(1, QColor(30, 32, 38));
    p.fillRect(rect(), bezel);
    const double band = bandTop();
    for (int c = 0; c < numberOfComponents(); ++c) {
        const Wheel& wheel = m_wheels[static_cast<std::size_t>(c)];
        const QRectF area = componentRect(c).adjusted(2, 3, -2, -3);
        QPainterPath clip;
        clip.addRoundedRect(area, 4, 4);
        p.save();
        p.setClipPath(clip);
        p.fillRect(area, Qt::white);
        // Paints only the rows that can show, plus one spare on each side. Example: band top 52,
        // row height 36, position 5 gives first 3 − 1 = 2 and last 7 + 1 = 8, clamped to the
        // wheel's rows.
        const int first = std::max(0, static_cast<int>(std::floor(wheel.position - band / m_rowHeight)) - 1);
        const int last =
            std::min(wheel.rows - 1, static_cast<int>(std::ceil(wheel.position + band / m_rowHeight)) + 1);
        for (int row = first; row <= last; ++row) {
            const double y = band + (row - wheel.position) * m_rowHeight;
            const QRectF cell(area.left() + 6, y, area.width() - 12, m_rowHeight);
            // When the delegate's `drawRow` returns true it has drawn the row, and the title is
            // skipped.
            if (m_delegate && m_delegate->drawRow(*this, p, cell, row, c)) {
                continue;
            }
            const QString title = m_delegate ? m_delegate->titleForRow(*this, row, c) : QString();
            const FittedLine line = fitLine(title, cell.width(), m_fontSize, m_minimumFontSize, m_bold);
            p.setFont(line.font);
            p.setPen(theme::primaryText());
            p.drawText(cell, Qt::AlignCenter, line.text);
        }
        // The wheel's curve: shading towards the top and bottom edges.
        QLinearGradient shade(0, area.top(), 0, area.bottom());
        shade.setColorAt(0, QColor(0, 0, 0, 150));
        shade.setColorAt(0.32, QColor(0, 0, 0, 0));
        shade.setColorAt(0.68, QColor(0, 0, 0, 0));
        shade.setColorAt(1, QColor(0, 0, 0, 150));
        p.fillRect(area, shade);
        p.restore();
    }
    // The band is drawn after every wheel so it lies over them, from the first wheel's left edge
    // to the last wheel's right edge.
    if (numberOfComponents() > 0) {
        // The selection band across all wheels.
        const QRectF first = componentRect(0);
        const QRectF last = componentRect(numberOfComponents() - 1);
        const QRectF bandRect(first.left(), band, last.right() - first.left(), m_rowHeight);
        p.setPen(QPen(QColor(110, 120, 150, 200), 1));
        p.setBrush(QColor(90, 120, 200, 50));
        p.drawRoundedRect(bandRect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    // The index is checked because a reload with no wheels leaves it at 0.
    if (m_keyboardFocusShown && m_focusedComponent < numberOfComponents()) {
        drawKeyboardFocusRing(p, componentRect(m_focusedComponent).adjusted(1, 2, -1, -2), 5);
    }
}

void PickerView::mousePressEvent(QMouseEvent* event) {
    // Any running turn is stopped so the drag starts from the position on screen.
    showKeyboardFocus(false);
    m_dragComponent = componentAt(event->position());
    m_dragged = false;
    if (m_dragComponent >= 0) {
        m_focusedComponent = m_dragComponent;
        Wheel& wheel = m_wheels[static_cast<std::size_t>(m_dragComponent)];
        if (wheel.animation) {
            wheel.animation->stop();
        }
        m_dragStartY = event->position().y();
        m_dragStartPosition = wheel.position;
    }
}

void PickerView::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragComponent < 0) {
        return;
    }
    const double dy = event->position().y() - m_dragStartY;
    // Once the pointer passes the slop, `m_dragged` stays true until the next press.
    if (std::abs(dy) > kTapSlop) {
        m_dragged = true;
    }
    if (m_dragged) {
        Wheel& wheel = m_wheels[static_cast<std::size_t>(m_dragComponent)];
        // Example: dragging up 72 points at row height 36 adds 2 rows. The limits let the wheel
        // overshoot by less than half a row, so rounding on release lands on row 0 or `rows - 1`
        // (for 10 rows, 9.4 rounds to 9).
        wheel.position = std::clamp(m_dragStartPosition - dy / m_rowHeight, -0.4, wheel.rows - 0.6);
        update();
    }
}

void PickerView::mouseReleaseEvent(QMouseEvent* event) {
    const int component = m_dragComponent;
    m_dragComponent = -1;
    // Drag state is cleared before any early return, and a wheel with no rows is ignored.
    if (component < 0 || m_wheels[static_cast<std::size_t>(component)].rows == 0) {
        return;
    }
    if (m_dragged) {
        settle(component,
               static_cast<int>(std::lround(m_wheels[static_cast<std::size_t>(component)].position)), true,
               true);
    } else if (const auto hit = rowAt(event->position()); hit && hit->first == component) {
        settle(component, hit->second, true, true);
    }
}

void PickerView::wheelEvent(QWheelEvent* event) {
    const int component = componentAt(event->position());
    if (component < 0 || event->angleDelta().y() == 0) {
        return;
    }
    // Scrolling up, a positive delta, moves towards row 0; each event steps one row whatever the
    // size of its delta.
    const int step = event->angleDelta().y() > 0 ? -1 : 1;
    settle(component, m_wheels[static_cast<std::size_t>(component)].selected + step, true, true);
    event->accept();
}

} // namespace vantro::ui

namespace vantro::ui {

// The check is needed because `settle` assumes the wheel has rows.
void PickerView::turnTo(int component, int row) {
    if (numberOfRowsInComponent(component) > 0) {
        settle(component, row, true, true);
    }
}

void PickerView::pageComponent(int component, int direction) {
    // A page is the rows that fit, less one, and at least one row. Example: height 216 with row
    // height 36 gives 6 − 1 = 5.
    const int page = std::max(1, height() / m_rowHeight - 1);
    turnTo(component, selectedRowInComponent(component) + direction * page);
}

bool PickerView::typeAhead(const QString& text) {
    // Non-printing keys are refused here, so they pass on to the screen.
    if (text.isEmpty() || !text.at(0).isPrint() || !m_delegate) {
        return false;
    }
    // The buffer is cleared before first use and after a pause longer than
    // `kTypingPauseMilliseconds`.
    if (!m_sinceTyped.isValid() || m_sinceTyped.elapsed() > kTypingPauseMilliseconds) {
        m_typed.clear();
    }
    m_sinceTyped.start();
    const int component = m_focusedComponent;
    const int rows = numberOfRowsInComponent(component);
    // Every key scans the titles from the top for a case-insensitive prefix match.
    const auto firstStartingWith = [&](const QString& typed) {
        for (int row = 0; row < rows; ++row) {
            if (m_delegate->titleForRow(*this, row, component).startsWith(typed, Qt::CaseInsensitive)) {
                return row;
            }
        }
        return -1;
    };
    m_typed += text;
    int row = firstStartingWith(m_typed);
    // Example: after "ma", typing "x" makes "max"; if no title starts with that, the search starts
    // over from "x". The key counts as handled even when nothing matches.
    if (row < 0) {
        // What was typed before matches nothing with this key added: a new start.
        m_typed = text;
        row = firstStartingWith(m_typed);
    }
    if (row >= 0) {
        turnTo(component, row);
    }
    return true;
}

void PickerView::keyPressEvent(QKeyEvent* event) {
    const int count = numberOfComponents();
    // With no wheels, or with Control, Alt or Meta held, the key goes on as a shortcut.
    if (count == 0 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int component = m_focusedComponent;
    // This is -1 on an empty wheel, and `turnTo` then does nothing.
    const int selected = selectedRowInComponent(component);
    bool handled = true;
    switch (event->key()) {
    case Qt::Key_Up:
        turnTo(component, selected - 1);
        break;
    case Qt::Key_Down:
        turnTo(component, selected + 1);
        break;
    case Qt::Key_Left:
        // At either end the clamp returns the same wheel, and `focusComponent` does nothing.
        focusComponent(std::max(0, component - 1));
        break;
    case Qt::Key_Right:
        focusComponent(std::min(count - 1, component + 1));
        break;
    case Qt::Key_PageUp:
        pageComponent(component, -1);
        break;
    case Qt::Key_PageDown:
        pageComponent(component, 1);
        break;
    case Qt::Key_Home:
        turnTo(component, 0);
        break;
    case Qt::Key_End:
        turnTo(component, numberOfRowsInComponent(component) - 1);
        break;
    default:
        // Typing goes to the wheel only once the keyboard works on the picker; after a mere click it
        // goes on to the screen (digits to its keypad).
        handled = m_keyboardFocusShown && typeAhead(event->text());
        break;
    }
    if (!handled) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Any handled key shows the focus ring.
    showKeyboardFocus(true);
    event->accept();
}

void PickerView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Only Tab and Backtab show the ring; focus gained by a click does not.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        showKeyboardFocus(true);
    }
}

void PickerView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    showKeyboardFocus(false);
}

void PickerView::focusComponent(int component) {
    if (component == m_focusedComponent) {
        return;
    }
    m_focusedComponent = component;
    update();
    // Tells screen readers which wheel now has the focus.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(component);
    QAccessible::updateAccessibility(&focus);
}

void PickerView::showKeyboardFocus(bool shown) {
    if (m_keyboardFocusShown != shown) {
        m_keyboardFocusShown = shown;
        update();
    }
}

} // namespace vantro::ui
