/*
 * Gives screen readers the keypad view as a group of buttons. A factory installed once answers any
 * request made under MyNumPadView's class name with an interface whose parts are rebuilt from the
 * pad's model on every query, so they follow the keys as they change.
 */
#include "AccessibleNumPad.hpp"

#include "Common/Controls/AccessibleDrawnControl.hpp"
#include "Common/Keypad/MyNumPadView.hpp"

namespace vantro::ui {
namespace {

class AccessibleNumPadView final : public AccessibleDrawnControl {
public:
    explicit AccessibleNumPadView(MyNumPadView* pad) : AccessibleDrawnControl(pad, QAccessible::Grouping) {}

    std::vector<DrawnPart> parts() const override {
        auto* pad = static_cast<MyNumPadView*>(widget());
        const auto& keys = pad->model().buttons();
        std::vector<DrawnPart> found;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const NumPadKey& key = keys[i];
            // Disabled keys are left out, so a part's place in the list need not match the key's
            // index in the model.
            if (!key.enabled) {
                continue; // drawn blank
            }
            found.push_back({QAccessible::Button,
                             pad->keyName(i),
                             {},
                             QRectF(key.frame.x, key.frame.y, key.frame.width, key.frame.height),
                             {},
                             [pad, text = QString::fromStdString(key.text)] { pad->pressKey(text); }});
        }
        return found;
    }
};

QAccessibleInterface* accessibleNumPad(const QString& className, QObject* object) {
    if (object != nullptr && className == QLatin1String(MyNumPadView::staticMetaObject.className())) {
        return new AccessibleNumPadView(static_cast<MyNumPadView*>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibleNumPad() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleNumPad);
        return true;
    }();
    (void)installed;
}

} // namespace vantro::ui
