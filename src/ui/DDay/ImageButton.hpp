// A button drawn with pictures: one for its normal state and one when it is disabled, an optional
// title over it, darkened while pressed. Without pictures it is invisible (a touch area).
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QString>

namespace vantro::ui {

class ImageButton : public QAbstractButton {
    Q_OBJECT

public:
    ImageButton(QString picture, QString disabledPicture, QWidget* parent = nullptr);

    // A title drawn centred over the picture, with a shadow one point below it.
    void setTitle(const QString& title, const QFont& font, const QColor& colour, const QColor& shadow);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picture;
    QString m_disabledPicture;
    QFont m_font;
    QColor m_colour;
    QColor m_shadow;
};

} // namespace vantro::ui
