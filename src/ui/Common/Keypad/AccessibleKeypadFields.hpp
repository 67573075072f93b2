// What a screen reader learns of a keypad tool's fields: each input an editable field and each output a
// text, named by its caption and carrying what it shows. The input with the blinking arrows (the tool's
// `focusedField`, or the one input of a tool without `focusFields`) is focused, and a press on an input
// focuses it as a touch does (`touchFocusField`, then the screen's refresh); a control beside them (a slider)
// does what its own press says. The screen hands in its fields as drawn; they are asked for afresh each time,
// so they follow what is on screen.
//
//     describeKeypadFields(this, *m_tool, [this] {
//         return std::vector<KeypadFieldView>{
//             {localized("Amount"), amountText(), amountBox(), MyTool::kAmount},
//             {localized("Total"), totalText(), totalBox()}};   // an output
//     }, [this] { refresh(); });
#pragma once

#include <QAccessible>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace vantro {
class KeypadTool;
}

namespace vantro::ui {

struct KeypadFieldView {
    QString caption;
    QString shown;
    QRectF rect;                           // in the view's coordinates
    std::optional<std::size_t> field = {}; // the tool's number of an input; none: an output
    // An input that is no typed text (a date, a choice) may say what it is.
    QAccessible::Role role = QAccessible::NoRole;
    // A control beside the fields that is no input (a slider) says what a press on it does, as a touch.
    std::function<void()> press = {};
    // Such a control that is one of a choice (a radio button) says whether it is the chosen one.
    bool checked = false;
};

using KeypadFieldList = std::function<std::vector<KeypadFieldView>()>;

// From now on screen readers find `fields` on `view` (which draws them); `tool` says which is focused and
// takes the presses, after which `refresh` runs. Called once, before the view is first asked for.
void describeKeypadFields(QWidget* view, KeypadTool& tool, KeypadFieldList fields,
                          std::function<void()> refresh);

} // namespace vantro::ui
