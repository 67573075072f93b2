// A picker of rows on turning wheels, one wheel (component) per column, each with a selection band across
// the middle. A drag turns a wheel and it settles on the nearest row; a tap on a row above or below the
// band turns that row into the band; the mouse wheel steps one row on the wheel under the pointer. Each
// settled change is told to the delegate; `selectRow` from code is not.
//
// From the keyboard, once the picker has the focus: Up and Down turn the focused wheel a row, Left and
// Right focus the wheel beside it, Page Up and Page Down turn it a page (`pageComponent`), Home and End
// go to its first and last rows. A ring marks the focused wheel once the keyboard works on the picker
// (Tab brought the focus, or one of those keys was used); a click takes it away. While the ring shows,
// typing turns the wheel to the first row whose title starts with what was typed (the typing starts
// over after a pause); without it, typed keys go on to the screen.
//
//     auto* picker = new PickerView(this);
//     picker->setDelegate(&units);                       // two components of unit symbols
//     picker->setComponentWidths({138, 138});
//     picker->reloadAllComponents();
//     picker->selectRow(3, 0, true);
#pragma once

#include <QElapsedTimer>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace vantro::ui {

class PickerView;

class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;
    virtual int numberOfComponentsInPickerView(PickerView& picker) = 0;
    virtual int numberOfRowsInComponent(PickerView& picker, int component) = 0;
    virtual QString titleForRow(PickerView& picker, int row, int component) = 0;
    virtual void didSelectRow(PickerView& /*picker*/, int /*row*/, int /*component*/) {}
    // Draws a row's own view into its cell instead of the title; false leaves the title to the picker.
    virtual bool drawRow(PickerView& /*picker*/, QPainter& /*painter*/, const QRectF& /*cell*/, int /*row*/,
                         int /*component*/) {
        return false;
    }
};

class PickerView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDefaultRowHeight = 30;

    explicit PickerView(QWidget* parent = nullptr);
    ~PickerView() override;

    // Not owned.
    void setDelegate(PickerViewDelegate* delegate) { m_delegate = delegate; }
    PickerViewDelegate* delegate() const { return m_delegate; }
    void setRowHeight(int height);
    int rowHeight() const { return m_rowHeight; }
    // Widths of the wheels, centred together in the view; wheels without a width share the rest.
    void setComponentWidths(std::vector<int> widths);
    // The row title's font size in points and the smallest it shrinks to so that a title fits.
    void setTitleFont(double size, double minimum, bool bold);

    // Asks the delegate again; selections beyond the new row counts move to the last row.
    void reloadAllComponents();
    int numberOfComponents() const { return static_cast<int>(m_wheels.size()); }
    int numberOfRowsInComponent(int component) const;
    // -1 when the component does not exist or has no rows.
    int selectedRowInComponent(int component) const;
    // Out-of-range rows are clamped; does not tell the delegate.
    void selectRow(int row, int component, bool animated);
    // The wheel and row under a point of the view, if any.
    std::optional<std::pair<int, int>> rowAt(QPointF point) const;
    QRectF componentRect(int component) const;
    // The wheel the keys turn.
    int focusedComponent() const { return m_focusedComponent; }
    bool showsKeyboardFocus() const { return m_keyboardFocusShown; }

    static constexpr int kTypingPauseMilliseconds = 1000;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Page Up (-1) or Page Down (+1) on a wheel: the rows that fit the picker's height.
    virtual void pageComponent(int component, int direction);
    // Turns a wheel to a row as a touch would, telling the delegate.
    void turnTo(int component, int row);

private:
    struct Wheel {
        int rows = 0;
        double position = 0; // the row in the band, fractional while turning
        int selected = 0;
        std::unique_ptr<QVariantAnimation> animation;
    };
    double bandTop() const;
    int componentAt(QPointF point) const;
    void settle(int component, int row, bool animated, bool notify);
    bool typeAhead(const QString& text);
    void showKeyboardFocus(bool shown);
    void focusComponent(int component);

    PickerViewDelegate* m_delegate = nullptr;
    std::vector<Wheel> m_wheels;
    std::vector<int> m_widths;
    int m_rowHeight = kDefaultRowHeight;
    double m_fontSize = 16;
    double m_minimumFontSize = 10;
    bool m_bold = true;
    int m_dragComponent = -1;
    double m_dragStartY = 0;
    double m_dragStartPosition = 0;
    bool m_dragged = false;
    int m_focusedComponent = 0;
    bool m_keyboardFocusShown = false;
    QString m_typed;
    QElapsedTimer m_sinceTyped;
};

} // namespace vantro::ui
