/*
 * Exposes a self-drawn widget's parts to Qt accessibility as children placed after its real child
 * widgets. Child indices below the widget count go to QAccessibleWidget, and higher ones map to
 * parts. Each part is wrapped once in an AccessiblePart, registered with QAccessible and cached by
 * part index in m_children until the control is destroyed. An AccessiblePart keeps only its
 * control and index and calls parts() anew on every query, so its name, place and state follow the
 * screen.
 */
#include "AccessibleDrawnControl.hpp"

#include <QWidget>
#include <optional>

namespace vantro::ui {
namespace {

// One drawn part, found again by its index each time it is asked.
class AccessiblePart final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessiblePart(const AccessibleDrawnControl* control, int index) : m_control(control), m_index(index) {}

    // Valid only while the control is valid and parts() still reaches this index; when the list
    // shrinks, the part becomes invalid.
    bool isValid() const override { return m_control->isValid() && part().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_control->window(); }
    QAccessibleInterface* parent() const override { return const_cast<AccessibleDrawnControl*>(m_control); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        const auto found = part();
        if (!found) {
            return {};
        }
        switch (t) {
        case QAccessible::Name:
            return found->name;
        case QAccessible::Value:
            return found->value;
        default:
            return {};
        }
    }
    QRect rect() const override {
        const auto found = part();
        const QWidget* widget = m_control->control();
        if (!found || widget == nullptr) {
            return {};
        }
        // toAlignedRect rounds outward to whole pixels, and the top-left is mapped to screen
        // coordinates, which Qt expects of rect(). A part at (10.5, 4) in a widget placed at (100,
        // 200) on screen gets its top-left at (110, 204).
        const QRect local = found->rect.toAlignedRect();
        return QRect(widget->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override {
        const auto found = part();
        return found ? found->role : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        const auto found = part();
        QAccessible::State state = found ? found->state : QAccessible::State();
        const QWidget* widget = m_control->control();
        // A hidden or missing widget marks the part invisible, and a disabled widget marks it
        // disabled, whatever the part's own state says.
        if (widget == nullptr || !widget->isVisible()) {
            state.invisible = true;
        }
        if (widget != nullptr && !widget->isEnabled()) {
            state.disabled = true;
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        const auto found = part();
        return found && found->press ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            return;
        }
        // Presses only a part that has a press and is not disabled, whether by its own flag or by
        // the widget's.
        if (const auto found = part(); found && found->press && !state().disabled) {
            found->press();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    std::optional<DrawnPart> part() const {
        const std::vector<DrawnPart> all = m_control->parts();
        if (m_index < 0 || m_index >= static_cast<int>(all.size())) {
            return std::nullopt;
        }
        return all[static_cast<std::size_t>(m_index)];
    }

    const AccessibleDrawnControl* m_control;
    int m_index;
};

} // namespace

AccessibleDrawnControl::AccessibleDrawnControl(QWidget* widget, QAccessible::Role role, const QString& name)
    : QAccessibleWidget(widget, role, name) {}

AccessibleDrawnControl::~AccessibleDrawnControl() {
    // Unregisters and deletes each AccessiblePart that child() made.
    for (const auto& [index, id] : m_children) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

int AccessibleDrawnControl::childCount() const {
    return QAccessibleWidget::childCount() + static_cast<int>(parts().size());
}

QAccessibleInterface* AccessibleDrawnControl::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) {
        return QAccessibleWidget::child(index);
    }
    // With 2 child widgets, index 3 is part 1; an index past the last part gives null.
    const int part = index - widgets;
    if (part >= static_cast<int>(parts().size())) {
        return nullptr;
    }
    if (const auto found = m_children.find(part); found != m_children.end()) {
        return QAccessible::accessibleInterface(found->second);
    }
    auto* made = new AccessiblePart(this, part);
    // The part is registered only once and its Id cached, so asking for it again returns the same
    // interface.
    m_children[part] = QAccessible::registerAccessibleInterface(made);
    return made;
}

int AccessibleDrawnControl::indexOfChild(const QAccessibleInterface* child) const {
    for (const auto& [part, id] : m_children) {
        if (QAccessible::accessibleInterface(id) == child) {
            return QAccessibleWidget::childCount() + part;
        }
    }
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* AccessibleDrawnControl::childAt(int x, int y) const {
    // A child widget that touches pass through (a chart over the fields) leaves the point to the parts.
    QAccessibleInterface* inner = QAccessibleWidget::childAt(x, y);
    const auto* innerWidget = inner != nullptr ? qobject_cast<const QWidget*>(inner->object()) : nullptr;
    if (inner != nullptr &&
        (innerWidget == nullptr || !innerWidget->testAttribute(Qt::WA_TransparentForMouseEvents))) {
        return inner;
    }
    // The parts' rectangles are in control coordinates, so the screen point is mapped back. The
    // first part that contains it wins; with none, the pass-through widget, if any, is returned.
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    const std::vector<DrawnPart> all = parts();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        if (all[static_cast<std::size_t>(i)].rect.contains(local)) {
            return child(QAccessibleWidget::childCount() + i);
        }
    }
    return inner;
}

QString AccessibleDrawnControl::text(QAccessible::Text t) const {
    // Value comes from the subclass's value(); every other text is Qt's default for the widget.
    if (t == QAccessible::Value) {
        return value();
    }
    return QAccessibleWidget::text(t);
}

} // namespace vantro::ui
