// A picker of rows on turning wheels, one wheel (component) per column, each with a selection band across
// the middle. A drag turns a wheel and it settles on the nearest row; a tap on a row above or below the
// band turns that row into the band; the mouse wheel steps one row. Each settled change is told to the
// delegate; `selectRow` from code is not.
//
//     auto* picker = new PickerView(this);
//     picker->setDelegate(&units);                       // two components of unit symbols
//     picker->setComponentWidths({138, 138});
//     picker->reloadAllComponents();
//     picker->selectRow(3, 0, true);
#pragma once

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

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
};

} // namespace vantro::ui
