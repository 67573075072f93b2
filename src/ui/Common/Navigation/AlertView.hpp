// A modal alert over the phone screen: title, message and buttons by index, with a delegate told which
// button was pressed. Button 0 is the cancel button.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

namespace vantro::ui {

class AlertView : public QWidget {
    Q_OBJECT

public:
    using Delegate = std::function<void(int buttonIndex)>;

    // Shows the alert at once over `host` (the phone screen when null). It deletes itself once dismissed.
    static AlertView* show(const QString& title, const QString& message, const QStringList& buttons,
                           Delegate delegate = {}, QWidget* host = nullptr);

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QStringList buttonTitles() const { return m_buttons; }
    // Presses a button as a touch would: dismisses, then tells the delegate.
    void pressButton(int index);
    // Dismisses without telling the delegate.
    void dismiss();
    QRectF buttonRect(int index) const;

    // The alert on screen, if any (the most recent one).
    static AlertView* current();

    // A message taller than the screen allows scrolls within its place: by wheel, drag, or the arrow
    // and page keys. The first line shown, in pixels from the message's top.
    double messageScroll() const { return m_messageScroll; }
    double messageScrollRange() const;

signals:
    void dismissed(int buttonIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    AlertView(const QString& title, const QString& message, const QStringList& buttons, Delegate delegate,
              QWidget* host);
    QRectF panelRect() const;
    double messageHeight() const;
    QRectF messageRect() const;
    void scrollMessageBy(double pixels);

    QString m_title;
    QString m_message;
    QStringList m_buttons;
    Delegate m_delegate;
    int m_pressed = -1;
    double m_messageScroll = 0;
    std::optional<double> m_dragY; // where a drag over the message last was
};

} // namespace vantro::ui
