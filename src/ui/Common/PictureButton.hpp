// A push button drawn on a stretchable picture of the application's ("bt_output.png", "bt_zentrix.png"):
// the picture stretched with fixed caps, darkened while pressed, and the title in bold white, 14 points
// shrinking (not below 9) to fit.
//
//     auto* button = new PictureButton(localized("Amortization Schedule"), "bt_output.png", 10, 10, this);
#pragma once

#include <QPushButton>
#include <QString>

namespace vantro::ui {

class PictureButton : public QPushButton {
    Q_OBJECT

public:
    PictureButton(const QString& title, const QString& picture, double capLeft, double capTop,
                  QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picture;
    double m_capLeft;
    double m_capTop;
};

} // namespace vantro::ui
