// The 44-point bar above a navigation stack: title, back button, left and right buttons.
#pragma once

#include "ViewController.hpp"

#include <QRectF>
#include <QWidget>

namespace vantro::ui {

class NavigationBar : public QWidget {
    Q_OBJECT

public:
    explicit NavigationBar(QWidget* parent = nullptr);

    // Shows the controller's title and buttons; `backTitle` is the back button's text, empty for none.
    void showItem(const ViewController* item, const QString& backTitle);

    // For tests and the keyboard: press a button as a touch would.
    bool pressBack();
    bool pressLeft();
    bool pressRight();
    QString titleText() const { return m_title; }
    QString backText() const { return m_backTitle; }
    QString leftText() const { return m_left ? m_left->text : QString(); }
    QString rightText() const { return m_right ? m_right->text : QString(); }
    const std::optional<BarButton>& leftButton() const { return m_left; }
    const std::optional<BarButton>& rightButton() const { return m_right; }

    // Where the title goes on a bar of this width whose buttons end at `left` and start at `right`:
    // centred on the bar at 19 points, smaller (down to 13) only while it would reach a button; a title
    // too long for that takes the whole room between the buttons (and is cut short if it must).
    struct TitleLayout {
        QRectF rect;
        double pointSize = 0;
    };
    static TitleLayout layoutTitle(const QString& title, double barWidth, double left, double right);
    enum class Hit { Back, Left, Right, None };
    // The touch area of a button; empty when the bar has no such button.
    QRectF buttonRect(Hit which) const;

signals:
    void backPressed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Hit hitAt(QPointF point) const;

    QString m_title;
    QString m_backTitle;
    std::optional<BarButton> m_left;
    std::optional<BarButton> m_right;
    Hit m_pressed = Hit::None;
};

} // namespace vantro::ui
