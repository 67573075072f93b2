// An on/off switch: a touch area of 94 x 27 points holding a rounded track with a sliding round knob.
#pragma once

#include <QRectF>
#include <QVariantAnimation>
#include <QWidget>

namespace vantro::ui {

class Switch : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 94;
    static constexpr int kHeight = 27;

    explicit Switch(QWidget* parent = nullptr);

    // The visible track within the touch area: at its right, 51 by 31 in proportion. Left of it the
    // touch area is empty (a row's name may run under it).
    static QRectF trackRect();

    bool isOn() const { return m_on; }
    // Sets the state without sending `valueChanged`.
    void setOn(bool on, bool animated = false);

    QSize sizeHint() const override { return {kWidth, kHeight}; }

signals:
    // A touch changed the state.
    void valueChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_on = false;
    double m_position = 0; // 0 off .. 1 on, animated
    QVariantAnimation m_animation;
};

} // namespace vantro::ui
