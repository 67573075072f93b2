#include "AccessibleKeypadFields.hpp"

#include "Common/Controls/AccessibleDrawnControl.hpp"
#include "Common/Keypad/KeypadTool.hpp"

#include <QObject>
#include <QWidget>
#include <utility>

namespace vantro::ui {
namespace {

// Carries a view's fields as a child of the view, so that they go with it.
class KeypadFieldsSource final : public QObject {
public:
    KeypadFieldsSource(QWidget* view, KeypadTool& tool, KeypadFieldList fields, std::function<void()> refresh)
        : QObject(view), m_tool(tool), m_fields(std::move(fields)), m_refresh(std::move(refresh)) {}

    std::vector<DrawnPart> parts() const {
        std::vector<DrawnPart> found;
        // A tool with one input always types into it.
        const bool oneInput = m_tool.focusFields().empty();
        const std::optional<std::size_t> focused = m_tool.focusedField();
        for (KeypadFieldView& field : m_fields()) {
            QAccessible::State state;
            std::function<void()> action;
            QAccessible::Role role = QAccessible::StaticText;
            if (field.field) {
                role = field.role == QAccessible::NoRole ? QAccessible::EditableText : field.role;
                state.focusable = true;
                state.focused = oneInput || focused == field.field;
                action = [this, number = *field.field] { m_tool.touchFocusField(number); };
            } else if (field.press) {
                role = field.role;
                state.checkable = role == QAccessible::RadioButton || role == QAccessible::CheckBox;
                state.checked = state.checkable && field.checked;
                action = std::move(field.press);
            } else {
                state.readOnly = true;
            }
            std::function<void()> press;
            if (action) {
                press = [this, action = std::move(action)] {
                    action();
                    if (m_refresh) {
                        m_refresh();
                    }
                };
            }
            found.push_back({role, std::move(field.caption), std::move(field.shown), field.rect, state,
                             std::move(press)});
        }
        return found;
    }

private:
    KeypadTool& m_tool;
    KeypadFieldList m_fields;
    std::function<void()> m_refresh;
};

class AccessibleKeypadFields final : public AccessibleDrawnControl {
public:
    AccessibleKeypadFields(QWidget* view, const KeypadFieldsSource* source)
        : AccessibleDrawnControl(view, QAccessible::Pane), m_source(source) {}

    std::vector<DrawnPart> parts() const override { return m_source->parts(); }

private:
    const KeypadFieldsSource* m_source; // a child of the view, so it lives as long as this
};

const KeypadFieldsSource* sourceOf(QObject* object) {
    for (const QObject* child : object->children()) {
        if (const auto* source = dynamic_cast<const KeypadFieldsSource*>(child)) {
            return source;
        }
    }
    return nullptr;
}

QAccessibleInterface* accessibleKeypadFields(const QString& className, QObject* object) {
    // Asked once per class from the most derived one up; answered for the view's own class.
    if (object == nullptr || !object->isWidgetType() ||
        className != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    const KeypadFieldsSource* source = sourceOf(object);
    return source != nullptr ? new AccessibleKeypadFields(static_cast<QWidget*>(object), source) : nullptr;
}

} // namespace

void describeKeypadFields(QWidget* view, KeypadTool& tool, KeypadFieldList fields,
                          std::function<void()> refresh) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleKeypadFields);
        return true;
    }();
    (void)installed;
    new KeypadFieldsSource(view, tool, std::move(fields), std::move(refresh));
    // A listening screen reader may have asked for the view already: its plain interface goes, so that the
    // next question gets the fields.
    if (QAccessible::isActive()) {
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(view)));
    }
}

} // namespace vantro::ui
