/*
 * Installs a Qt accessibility factory that describes the loan tab bar and the file type switch as
 * drawn parts, each with a role, name, rectangle, state and press action. The factory answers only
 * for these two class names. Each part's action changes its control and then calls the control's
 * callback.
 */
#include "AccessibleLoanControls.hpp"

#include "Common/Controls/AccessibleDrawnControl.hpp"
#include "LoanFileTypeSwitch.hpp"
#include "LoanTabBar.hpp"

namespace vantro::ui {
namespace {

// Both halves of the switch are checkable, and only the chosen one is checked.
QAccessible::State chosen(bool selected) {
    QAccessible::State state;
    state.checkable = true;
    state.checked = selected;
    return state;
}

class AccessibleLoanTabBar final : public AccessibleDrawnControl {
public:
    explicit AccessibleLoanTabBar(LoanTabBar* bar) : AccessibleDrawnControl(bar, QAccessible::PageTabList) {}

    // The parts are rebuilt on each call from the bar's titles and selected index, so they follow
    // tab changes.
    std::vector<DrawnPart> parts() const override {
        auto* bar = static_cast<LoanTabBar*>(widget());
        std::vector<DrawnPart> tabs;
        for (int i = 0; i < bar->titles().size(); ++i) {
            QAccessible::State state;
            state.selectable = true;
            state.selected = i == bar->selectedIndex();
            tabs.push_back({QAccessible::PageTab, bar->titles()[i], {}, bar->tabRect(i), state, [bar, i] {
                                // Pressing the tab that is already selected does nothing, so
                                // onSelect fires only on a real change.
                                if (bar->selectedIndex() != i) {
                                    bar->setSelectedIndex(i);
                                    if (bar->onSelect) {
                                        bar->onSelect(i);
                                    }
                                }
                            }});
        }
        return tabs;
    }
};

// The file type names are the extensions as drawn on the switch; they are never translated.
class AccessibleFileTypeSwitch final : public AccessibleDrawnControl {
public:
    explicit AccessibleFileTypeSwitch(LoanFileTypeSwitch* control)
        : AccessibleDrawnControl(control, QAccessible::Grouping) {}

    std::vector<DrawnPart> parts() const override {
        auto* control = static_cast<LoanFileTypeSwitch*>(widget());
        const QRectF whole = control->rect();
        // Each half's action sets the flag only if it differs and then calls onChange. The left
        // half sets it to true and the right half to false.
        const auto choose = [control](bool csv) {
            return [control, csv] {
                if (control->fileTypeCSV() != csv) {
                    control->setFileTypeCSV(csv, true);
                    if (control->onChange) {
                        control->onChange(csv);
                    }
                }
            };
        };
        // The switch is split evenly: on a 200-wide control the first button covers x 0 to 100 and
        // the second x 100 to 200.
        return {{QAccessible::RadioButton,
                 QStringLiteral(".TSV"),
                 {},
                 QRectF(0, 0, whole.width() / 2, whole.height()),
                 chosen(control->fileTypeCSV()),
                 choose(true)},
                {QAccessible::RadioButton,
                 QStringLiteral(".TXT"),
                 {},
                 QRectF(whole.width() / 2, 0, whole.width() / 2, whole.height()),
                 chosen(!control->fileTypeCSV()),
                 choose(false)}};
    }
};

QAccessibleInterface* accessibleLoanControl(const QString& className, QObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    // Matching is on the meta-object's class name. Any other name, or a null object, gets nullptr.
    if (className == QLatin1String(LoanTabBar::staticMetaObject.className())) {
        return new AccessibleLoanTabBar(static_cast<LoanTabBar*>(object));
    }
    if (className == QLatin1String(LoanFileTypeSwitch::staticMetaObject.className())) {
        return new AccessibleFileTypeSwitch(static_cast<LoanFileTypeSwitch*>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibleLoanControls() {
    // The static local runs its initializer once, so the factory is installed only on the first
    // call.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleLoanControl);
        return true;
    }();
    (void)installed;
}

} // namespace vantro::ui
