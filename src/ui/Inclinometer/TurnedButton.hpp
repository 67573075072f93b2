// A button of the inclinometer: a stretchable picture with a title, turned a quarter turn
// counter-clockwise for landscape reading.
#pragma once

#include <QString>
#include <QWidget>

namespace vantro::ui {

class TurnedButton : public QWidget {
    Q_OBJECT

public:
    TurnedButton(const QString& image, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const { return m_title; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_image;
    QString m_title;
    bool m_pressed = false;
};

} // namespace vantro::ui
