// The numeric keypad's editing model, behind the `MyNumPadView` screen class.
//
// Fifteen keys in three rows of five edit the text of one receiver at a time. The receiver's text
// always uses "." as the decimal point and "-" as the minus sign; only the decimal-point key's picture
// follows the locale. One key, "P" (the function key), means clear-all, update or sign change as the
// options say. Each press is reported to a `MyNumPadViewDelegate`:
//
//     digit, ".", "B", "C", sign change:  willCareInput → (edit) → keyPressed
//     "P" meaning clear-all:              commitAllClear
//     "P" meaning update:                 commitUpdate
//     "Done":                             dataChanged
//
// The options are fixed when the keypad is built; the receiver and the delegate may change at any time.
//
//     NumPadText amount("0");
//     NumPadModel pad({.useAllClear = true, .autoDeleteDot = true}, ".");
//     pad.setReceiver(&amount);
//     pad.setDelegate(&calculator);
//     pad.buttonPressed(pad.indexOfKey("5").value());   // amount.text() == "5"
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vantro {

class NumPadModel;

// The text field the keypad edits (a label of a tool screen, or a plain value in a core class).
class NumPadReceiver {
public:
    virtual ~NumPadReceiver() = default;
    virtual std::string text() const = 0;
    virtual void setText(std::string text) = 0;
};

// A receiver that is just a text value.
class NumPadText final : public NumPadReceiver {
public:
    NumPadText() = default;
    explicit NumPadText(std::string text) : m_text(std::move(text)) {}
    std::string text() const override { return m_text; }
    void setText(std::string text) override { m_text = std::move(text); }

private:
    std::string m_text;
};

// Key reports. `keyPressed` is the one a delegate must implement; the others do nothing unless
// overridden.
class MyNumPadViewDelegate {
public:
    virtual ~MyNumPadViewDelegate() = default;
    // Just before a digit, ".", "B", "C" or sign change edits the receiver: put plain number text back.
    virtual void willCareInput(NumPadModel& /*numPad*/) {}
    // Just after such an edit: read the receiver's new text.
    virtual void keyPressed(NumPadModel& numPad) = 0;
    // "Done" was pressed.
    virtual void dataChanged(NumPadModel& /*numPad*/) {}
    // The function key was pressed while it means clear-all.
    virtual void commitAllClear(NumPadModel& /*numPad*/) {}
    // The function key was pressed while it means update.
    virtual void commitUpdate(NumPadModel& /*numPad*/) {}
};

// All false by default. The function key means clear-all if `useAllClear`, else update if `useUpdate`,
// else sign change if `usePlusMinus`; with none of the three it is disabled.
struct NumPadOptions {
    bool notUseFraction = false; // the "." key is disabled
    bool useAllClear = false;
    bool useUpdate = false;
    bool usePlusMinus = false;
    bool useDone = false;       // the "Done" key is enabled
    bool autoDeleteDot = false; // "B" on a text ending in "." removes the point and the character before
};

// Points, in the keypad's own coordinates; 32-bit like the screen's geometry.
struct NumPadRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const NumPadRect&, const NumPadRect&) = default;
};

struct NumPadKey {
    std::string text;            // the key's identity and its title: "7", "P", "B", ".", "C", "Done" ...
    bool enabled = true;         // a disabled key cannot be pressed
    std::string picture;         // normal-state picture; empty when none is set
    std::string disabledPicture; // empty when none is set
    NumPadRect frame;
};

inline constexpr float kNumPadWidth = 320;
inline constexpr float kNumPadHeight = 161;
inline constexpr const char* kNumPadBackgroundPicture = "bg_num.png";
inline constexpr std::size_t kNumPadKeyCount = 15;

class NumPadModel {
public:
    // Builds the keys from `options` and the locale's decimal separator (the currency formatter's:
    // "٫" and "," choose their own picture for the "." key, anything else the plain one).
    explicit NumPadModel(NumPadOptions options = {}, std::string_view decimalSeparator = ".");

    // Not owned; null means no receiver (keys then edit an empty text and the result goes nowhere).
    void setReceiver(NumPadReceiver* receiver) { m_receiver = receiver; }
    NumPadReceiver* receiver() const { return m_receiver; }
    // Not owned; may be null.
    void setDelegate(MyNumPadViewDelegate* delegate) { m_delegate = delegate; }
    MyNumPadViewDelegate* delegate() const { return m_delegate; }
    // Called on every accepted key press (the key click).
    void setClickHandler(std::function<void()> click) { m_click = std::move(click); }

    const NumPadOptions& options() const { return m_options; }
    bool notUseFraction() const { return m_options.notUseFraction; }
    bool useAllClear() const { return m_options.useAllClear; }
    bool useUpdate() const { return m_options.useUpdate; }
    bool usePlusMinus() const { return m_options.usePlusMinus; }
    bool useDone() const { return m_options.useDone; }
    bool autoDeleteDot() const { return m_options.autoDeleteDot; }

    // Layout order, row by row; the last key is "Done".
    const std::array<NumPadKey, kNumPadKeyCount>& buttons() const { return m_buttons; }
    // Position of the key with this text in `buttons()`.
    std::optional<std::size_t> indexOfKey(std::string_view text) const;

    // Starts as the empty text; "C" on an empty input sets it to none. Nothing reads it.
    const std::optional<std::string>& operatorText() const { return m_operator; }
    // The value of the last sign change.
    double operand() const { return m_operand; }
    // The click generator's selected row: 0 or 1, switched on every press.
    int clickRow() const { return m_clickRow; }

    // A touch on the key at `index` of `buttons()`. Disabled keys and indexes out of range are ignored.
    void buttonPressed(std::size_t index);
    // A touch on the key with this text; false when there is no such key or it is disabled.
    bool pressKey(std::string_view text);
    // Applies one key's text to the receiver's text (no delegate calls). Every text it makes is one that
    // isKeypadNumberText accepts.
    void input(std::string_view key);

private:
    void layoutButtons(std::string_view decimalSeparator);

    NumPadOptions m_options;
    std::array<NumPadKey, kNumPadKeyCount> m_buttons;
    NumPadReceiver* m_receiver = nullptr;
    MyNumPadViewDelegate* m_delegate = nullptr;
    std::function<void()> m_click;
    std::optional<std::string> m_operator = std::string();
    double m_operand = 0;
    int m_clickRow = 0;
};

} // namespace vantro
