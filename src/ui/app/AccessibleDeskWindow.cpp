/*
 * Gives accessibility tools a view of the desk window with the phone screen as its one child. A
 * factory registered with Qt returns an AccessibleDesk for DeskWindow objects, and it hands child
 * lookups on to the phone screen's own interface.
 */
#include "AccessibleDeskWindow.hpp"

#include "Common/Navigation/PhoneScreen.hpp"
#include "DeskWindow.hpp"

#include <QAccessibleWidget>

namespace vantro::ui {
namespace {

class AccessibleDesk final : public QAccessibleWidget {
public:
    explicit AccessibleDesk(DeskWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return screen() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && screen() != nullptr ? QAccessible::queryAccessibleInterface(screen()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == screen() ? 0 : -1;
    }
    // Any point inside the window leads to the phone screen, whose interface then finds the
    // control under it.
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* inner = child(0);
        return inner != nullptr && rect().contains(x, y) ? inner : nullptr;
    }

private:
    PhoneScreen* screen() const { return static_cast<DeskWindow*>(widget())->phoneScreen(); }
};

QAccessibleInterface* accessibleDeskWindow(const QString& className, QObject* object) {
    // For any other class name this returns null, so Qt goes on to its other factories.
    if (object != nullptr && className == QLatin1String(DeskWindow::staticMetaObject.className())) {
        return new AccessibleDesk(static_cast<DeskWindow*>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibleDeskWindow() {
    // The static is initialised only once, so the factory is installed once per process even if
    // every window calls this.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleDeskWindow);
        return true;
    }();
    (void)installed;
}

} // namespace vantro::ui
