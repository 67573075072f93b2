// The converter's "Updating..." alert: a modal panel without title or buttons over the whole phone
// screen, swallowing every touch and key until the program closes it. The rates download runs on a
// worker thread meanwhile, so the window keeps drawing.
#pragma once

#include <QWidget>

namespace vantro::ui {

class CurrencyUpdatingAlert : public QWidget {
    Q_OBJECT

public:
    // Shown at once over `host` (the phone screen when null).
    CurrencyUpdatingAlert(const QString& message, QWidget* host = nullptr);

    const QString& message() const { return m_message; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QString m_message;
    int m_step = 0;
};

} // namespace vantro::ui
