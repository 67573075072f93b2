/*
 * Gives Qt accessibility interfaces for the pickers, switches, tab bars, navigation bars and
 * alerts, each built on AccessibleDrawnControl by listing its drawn parts.
 * installAccessibleControls registers one factory. That factory compares the class name Qt asks
 * about with each control class in turn and wraps the widget in the first matching interface.
 * announceAlert hands a shown alert to the optional listener kept in a function-local static, then
 * raises Qt's Alert event.
 */
#include "AccessibleControls.hpp"

#include "AccessibleDrawnControl.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Navigation/NavigationBar.hpp"
#include "Common/Tables/PickerView.hpp"
#include "Switch.hpp"
#include "TabBar.hpp"

namespace vantro::ui {
namespace {

// Builds the state for a picker wheel: always focusable, and focused only for the wheel that has
// the keyboard.
QAccessible::State focusable(bool focused) {
    QAccessible::State state;
    state.focusable = true;
    state.focused = focused;
    return state;
}

// Each wheel is a spin box whose value is the row in the band.
class AccessiblePicker final : public AccessibleDrawnControl {
public:
    explicit AccessiblePicker(PickerView* picker) : AccessibleDrawnControl(picker, QAccessible::Grouping) {}

    // Gives one spin box per component, whose name and value are the delegate's title for the
    // selected row. With no selection (a row below zero) or no delegate, both stay empty. A picker
    // with 3 components yields 3 parts, in component order.
    std::vector<DrawnPart> parts() const override {
        auto* picker = static_cast<PickerView*>(widget());
        std::vector<DrawnPart> wheels;
        for (int c = 0; c < picker->numberOfComponents(); ++c) {
            const int row = picker->selectedRowInComponent(c);
            const QString title = row >= 0 && picker->delegate() != nullptr
                                      ? picker->delegate()->titleForRow(*picker, row, c)
                                      : QString();
            wheels.push_back({QAccessible::SpinBox, title, title, picker->componentRect(c),
                              focusable(picker->hasFocus() && picker->focusedComponent() == c)});
        }
        return wheels;
    }
};

class AccessibleSwitch final : public AccessibleDrawnControl {
public:
    explicit AccessibleSwitch(Switch* control) : AccessibleDrawnControl(control, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State state = AccessibleDrawnControl::state();
        state.checkable = true;
        state.checked = static_cast<Switch*>(widget())->isOn();
        return state;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    // Both the toggle and the press action flip the switch, and a disabled switch ignores them.
    // valueChanged is emitted here with the new state, so listeners learn of the change.
    void doAction(const QString& action) override {
        auto* control = static_cast<Switch*>(widget());
        if ((action == toggleAction() || action == pressAction()) && control->isEnabled()) {
            control->setOn(!control->isOn(), true);
            emit control->valueChanged(control->isOn());
        }
    }
};

class AccessibleTabBar final : public AccessibleDrawnControl {
public:
    explicit AccessibleTabBar(TabBar* bar) : AccessibleDrawnControl(bar, QAccessible::PageTabList) {}

    std::vector<DrawnPart> parts() const override {
        auto* bar = static_cast<TabBar*>(widget());
        std::vector<DrawnPart> tabs;
        for (int i = 0; i < bar->count(); ++i) {
            QAccessible::State state;
            state.selectable = true;
            state.selected = i == bar->selectedIndex();
            // Pressing a tab selects it and emits didSelectItem only when it is not already the
            // selected one, so pressing the current tab does nothing.
            tabs.push_back({QAccessible::PageTab, bar->itemTitle(i), {}, bar->itemRect(i), state, [bar, i] {
                                if (bar->selectedIndex() != i) {
                                    bar->setSelectedIndex(i);
                                    emit bar->didSelectItem(i);
                                }
                            }});
        }
        return tabs;
    }
};

// The title, then the back, left and right buttons that are there.
class AccessibleNavigationBar final : public AccessibleDrawnControl {
public:
    explicit AccessibleNavigationBar(NavigationBar* bar)
        : AccessibleDrawnControl(bar, QAccessible::ToolBar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<NavigationBar*>(widget())->titleText();
        }
        return AccessibleDrawnControl::text(t);
    }

    std::vector<DrawnPart> parts() const override {
        auto* bar = static_cast<NavigationBar*>(widget());
        // The title comes first and spans the whole bar's rectangle; the back button follows only
        // when it has text.
        std::vector<DrawnPart> found{{QAccessible::StaticText, bar->titleText(), {}, bar->rect()}};
        if (!bar->backText().isEmpty()) {
            found.push_back({QAccessible::Button,
                             bar->backText(),
                             {},
                             bar->buttonRect(NavigationBar::Hit::Back),
                             {},
                             [bar] { bar->pressBack(); }});
        }
        // Adds a left or right button only if the bar has one. Its name is the tool tip, or the
        // text when there is no tool tip, and it reads as disabled when it has no action.
        const auto add = [&](const std::optional<BarButton>& button, NavigationBar::Hit hit,
                             std::function<void()> press) {
            if (button) {
                QAccessible::State state;
                state.disabled = !button->action;
                found.push_back({QAccessible::Button,
                                 button->toolTip.isEmpty() ? button->text : button->toolTip,
                                 {},
                                 bar->buttonRect(hit),
                                 state,
                                 std::move(press)});
            }
        };
        add(bar->leftButton(), NavigationBar::Hit::Left, [bar] { bar->pressLeft(); });
        add(bar->rightButton(), NavigationBar::Hit::Right, [bar] { bar->pressRight(); });
        return found;
    }
};

// The title is the name, the message the description, and the buttons are its parts.
class AccessibleAlert final : public AccessibleDrawnControl {
public:
    explicit AccessibleAlert(AlertView* alert) : AccessibleDrawnControl(alert, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override {
        const auto* alert = static_cast<AlertView*>(widget());
        switch (t) {
        case QAccessible::Name:
            // An alert with no title is named by its message, so it still has a name to say.
            return alert->title().isEmpty() ? alert->message() : alert->title();
        case QAccessible::Description:
            return alert->message();
        default:
            return AccessibleDrawnControl::text(t);
        }
    }

    std::vector<DrawnPart> parts() const override {
        auto* alert = static_cast<AlertView*>(widget());
        std::vector<DrawnPart> buttons;
        const QStringList titles = alert->buttonTitles();
        for (int i = 0; i < titles.size(); ++i) {
            // Each button title becomes a pressable button part; pressing index i calls
            // pressButton(i).
            buttons.push_back({QAccessible::Button, titles[i], {}, alert->buttonRect(i), {}, [alert, i] {
                                   alert->pressButton(i);
                               }});
        }
        return buttons;
    }
};

template <class Control, class Interface>
QAccessibleInterface* make(const QString& className, QObject* object) {
    if (className == QLatin1String(Control::staticMetaObject.className())) {
        return new Interface(static_cast<Control*>(object));
    }
    return nullptr;
}

QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    // Objects that are not widgets get no interface, since every interface here casts its object
    // to a widget class.
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    // The pairings are tried in order and the first non-null interface is returned; when none
    // matches, null tells Qt that this factory has nothing for the object.
    for (const auto factory :
         {make<PickerView, AccessiblePicker>, make<Switch, AccessibleSwitch>, make<TabBar, AccessibleTabBar>,
          make<NavigationBar, AccessibleNavigationBar>, make<AlertView, AccessibleAlert>}) {
        if (QAccessibleInterface* made = factory(className, object)) {
            return made;
        }
    }
    return nullptr;
}

std::function<void(QWidget*)>& alertListener() {
    // A function-local static, so the listener exists on first use whatever the order of static
    // initialization.
    static std::function<void(QWidget*)> listener;
    return listener;
}

} // namespace

void announceAlert(QWidget* alert) {
    if (alertListener()) {
        alertListener()(alert);
    }
    QAccessibleEvent shown(alert, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

void setAlertListener(std::function<void(QWidget*)> listener) {
    alertListener() = std::move(listener);
}

void installAccessibleControls() {
    // The static's initializer runs only once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}

} // namespace vantro::ui
