// The on-screen numeric keypad: fifteen key pictures over "bg_num.png", 320 x 161 points, driven by
// `NumPadModel` (which edits the receiver and tells the delegate).
//
// A tool builds it with its options, sets receiver and delegate, and slides it in over the lower part of
// its screen. The physical keyboard reaches it too: digits, ".", Backspace ("B"), Delete ("C") and
// Enter ("Done") act as a touch on that key would.
//
//     auto* pad = new MyNumPadView({.useAllClear = true, .useDone = true, .autoDeleteDot = true}, this);
//     pad->setReceiver(m_amountLabel);
//     pad->model().setDelegate(&m_calculator);
//     pad->slideIn();
#pragma once

#include "Common/Keypad/NumPadModel.hpp"

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

namespace vantro::ui {

// A label as the keypad's receiver.
class LabelReceiver final : public NumPadReceiver {
public:
    explicit LabelReceiver(QLabel* label = nullptr) : m_label(label) {}
    void setLabel(QLabel* label) { m_label = label; }
    std::string text() const override { return m_label ? m_label->text().toStdString() : std::string(); }
    void setText(std::string text) override {
        if (m_label) {
            m_label->setText(QString::fromStdString(text));
        }
    }

private:
    QPointer<QLabel> m_label;
};

// A label that shows a typed number in the locale's form ("1.234,5" in German) while the keypad edits the
// raw text ("1234.5"), for a screen with no core class keeping the raw text.
class LocalNumberReceiver final : public NumPadReceiver {
public:
    LocalNumberReceiver(QLabel* label, std::string text);
    std::string text() const override { return m_text; }
    void setText(std::string text) override;

private:
    QPointer<QLabel> m_label;
    std::string m_text;
};

class MyNumPadView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 161;

    // The options are fixed here; the decimal-point picture follows the device's currency formatter.
    explicit MyNumPadView(NumPadOptions options, QWidget* parent = nullptr);

    NumPadModel& model() { return m_model; }
    const NumPadModel& model() const { return m_model; }
    // Edits this label's text (not owned).
    void setReceiver(QLabel* label);
    // Or any receiver (not owned).
    void setReceiver(NumPadReceiver* receiver) { m_model.setReceiver(receiver); }

    // A touch on the key with this text; false when there is no such key or it is disabled.
    bool pressKey(const QString& key);
    // A key of the physical keyboard; true when the keypad took it.
    bool handleKey(int key, const QString& text);

    // What the key does in the user's language ("7", "Decimal point", "Delete", "All clear" ...), for
    // screen readers, and the tooltip of a key that shows only a picture (empty for the others).
    QString keyName(std::size_t index) const;
    QString keyToolTip(std::size_t index) const;

    // Slides up from the bottom of the parent to rest on it (or in place at once without animations).
    void slideIn();
    // Slides down out of the parent, then hides.
    void slideOut();
    bool isShown() const { return m_shown; }

    QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<std::size_t> keyAt(const QPointF& point) const;

    NumPadModel m_model;
    LabelReceiver m_labelReceiver;
    std::optional<std::size_t> m_pressed;
    bool m_shown = false;
};

} // namespace vantro::ui
