// A push button drawn on a stretchable picture of the application's ("bt_output.png", "bt_zentrix.png"):
// the picture stretched with fixed caps, darkened while pressed, and the title in bold white, 14 points
// shrinking (not below 9) to fit. A disabled picture, when given, stands for the picture while the button
// is disabled; without any picture name the button is an invisible touch area over what lies below.
//
//     auto* button = new PictureButton(localized("Amortization Schedule"), "bt_output.png", 10, 10, this);
//     auto* left = new PictureButton({}, "bt_left_arrow.png", 0, 0, plate);
//     left->setDisabledPicture("bt_left_arrow_dis.png");
#pragma once

#include <QColor>
#include <QPointF>
#include <QPushButton>
#include <QString>

namespace vantro::ui {

class PictureButton : public QPushButton {
    Q_OBJECT

public:
    // How the title is drawn: its largest and smallest size (bold), colours and the shadow's offset.
    struct TitleStyle {
        double size = 14;
        double minimumSize = 9;
        QColor colour = Qt::white;
        QColor shadow = QColor(0, 0, 0, 120);
        QPointF shadowOffset = QPointF(0, 1);
    };

    PictureButton(const QString& title, const QString& picture, double capLeft, double capTop,
                  QWidget* parent = nullptr);

    void setDisabledPicture(const QString& picture);
    void setTitleStyle(const TitleStyle& style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picture;
    QString m_disabledPicture;
    TitleStyle m_titleStyle;
    double m_capLeft;
    double m_capTop;
};

} // namespace vantro::ui
