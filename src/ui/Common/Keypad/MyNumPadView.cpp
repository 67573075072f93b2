/*
 * Draws the on-screen keypad and turns touches, physical keys and tooltip requests into presses on
 * its NumPadModel, which owns the keys, their frames and enabled states and edits the receiver. A
 * touch is tracked in m_pressed from press to release and reaches the model only when it is
 * released on the key it started on. Slide-in and slide-out move the widget along its parent's
 * bottom edge, with m_shown recording the last requested state. Label receivers show either the
 * raw text or its locale-formatted form.
 */
#include "MyNumPadView.hpp"

#include "Common/FittingFont.hpp"
#include "Common/Keypad/AccessibleNumPad.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Text/CommonUI.hpp"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QToolTip>
#include <utility>

namespace vantro::ui {

namespace {
QRectF toRect(const NumPadRect& r) {
    return {r.x, r.y, r.width, r.height};
}

// "Done" in the user's language over the key's face (the picture's key body: 3, 2, 112 x 96 of 118 x 104).
void drawDoneTitle(QPainter& p, const QRectF& frame) {
    // The key's face is scaled from the picture's 118 x 104 layout, so a 59 x 52 frame gives a
    // face offset by 1.5, 1 and sized 56 x 48.
    const QRectF body(frame.x() + frame.width() * 3 / 118, frame.y() + frame.height() * 2 / 104,
                      frame.width() * 112 / 118, frame.height() * 96 / 104);
    const FittedLine title = fitLine(localized("Done"), body.width() - 6, 15, 9, true);
    p.setFont(title.font);
    p.setPen(Qt::white);
    p.drawText(body, Qt::AlignCenter, title.text);
}

} // namespace

// Going through setText means the label shows the locale form from the start, not the raw text.
LocalNumberReceiver::LocalNumberReceiver(QLabel* label, std::string text) : m_label(label) {
    setText(std::move(text));
}

// Only the raw text is kept for the model to read back; the label gets the formatted copy, and
// with no label (or one already deleted) the text is still stored.
void LocalNumberReceiver::setText(std::string text) {
    m_text = std::move(text);
    if (m_label) {
        m_label->setText(QString::fromStdString(getLocalFormatNumber(m_text)));
    }
}

// The model is given the currency formatter's decimal separator. The fixed size matches the layout
// the key frames are drawn for, and the pad starts hidden so that slideIn decides when it appears.
MyNumPadView::MyNumPadView(NumPadOptions options, QWidget* parent)
    : QWidget(parent), m_model(options, CommonUI::getCurrencyFormatterWithCode().decimalSeparator()) {
    setFixedSize(kWidth, kHeight);
    installAccessibleNumPad();
    m_model.setClickHandler(
        [] { AppServices::soundPlayer().play(QStringLiteral("Click"), QStringLiteral("caf")); });
    hide();
}

// A null label removes the model's receiver altogether instead of leaving it on a LabelReceiver
// that edits nothing.
void MyNumPadView::setReceiver(QLabel* label) {
    m_labelReceiver.setLabel(label);
    m_model.setReceiver(label ? &m_labelReceiver : nullptr);
}

// Repaints only when the model accepts the key, so an unknown or disabled key changes nothing on
// screen.
bool MyNumPadView::pressKey(const QString& key) {
    if (!m_model.pressKey(key.toStdString())) {
        return false;
    }
    update();
    return true;
}

// Period and comma both type "." whatever the locale's separator. "-" or "±" reaches the "P" key,
// which may be change sign, all clear or update rates depending on the model.
bool MyNumPadView::handleKey(int key, const QString& text) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return pressKey(QString(QChar(u'0' + (key - Qt::Key_0))));
    }
    switch (key) {
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return pressKey(QStringLiteral("."));
    case Qt::Key_Backspace:
        return pressKey(QStringLiteral("B"));
    case Qt::Key_Delete:
        return pressKey(QStringLiteral("C"));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return pressKey(QStringLiteral("Done"));
    default:
        break;
    }
    if (text == QLatin1String("-") || text == QLatin1String("±")) {
        return pressKey(QStringLiteral("P"));
    }
    return false;
}

// Looks the key up by index with at(), so an index past the last key throws instead of reading out
// of range.
QString MyNumPadView::keyName(std::size_t index) const {
    const std::string& key = m_model.buttons().at(index).text;
    if (key == ".") {
        return localized("Decimal point");
    }
    if (key == "B") {
        return localized("Delete");
    }
    if (key == "C") {
        return localized("Clear");
    }
    if (key == "P") {
        if (m_model.useAllClear()) {
            return localized("All clear");
        }
        return m_model.useUpdate() ? localized("Update rates") : localized("Change sign");
    }
    if (key == "Done") {
        return localized("Done");
    }
    return QString::fromStdString(key); // a digit
}

QString MyNumPadView::keyToolTip(std::size_t index) const {
    const std::string& key = m_model.buttons().at(index).text;
    // Only Backspace and the update-rates form of "P" show a picture without text, so only they
    // get a tooltip, and only while enabled; for example a disabled "B" returns an empty string.
    const bool onlyPicture = key == "B" || (key == "P" && m_model.useUpdate() && !m_model.useAllClear());
    return onlyPicture && m_model.buttons()[index].enabled ? keyName(index) : QString();
}

bool MyNumPadView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // With no key under the point, or one without a tooltip, any visible tip is hidden; the
        // event is still reported as handled.
        const auto key = keyAt(help->pos());
        const QString tip = key ? keyToolTip(*key) : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this, toRect(m_model.buttons()[*key].frame).toRect());
        }
        return true;
    }
    return QWidget::event(event);
}

void MyNumPadView::slideIn() {
    QWidget* host = parentWidget();
    // The resting place puts the pad against the parent's bottom: a 480-high parent gives y = 319.
    const int restY = host ? host->height() - kHeight : 0;
    m_shown = true;
    show();
    raise();
    if (!NavigationController::animationsEnabled() || !host) {
        move(0, restY);
        return;
    }
    // Starting just below the parent's bottom edge makes the pad rise into view.
    move(0, host->height());
    auto* animation = new QPropertyAnimation(this, "pos", this);
    animation->setDuration(NavigationController::kTransitionMilliseconds);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setEndValue(QPoint(0, restY));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void MyNumPadView::slideOut() {
    QWidget* host = parentWidget();
    m_shown = false;
    if (!NavigationController::animationsEnabled() || !host) {
        hide();
        return;
    }
    auto* animation = new QPropertyAnimation(this, "pos", this);
    animation->setDuration(NavigationController::kTransitionMilliseconds);
    animation->setEasingCurve(QEasingCurve::InCubic);
    animation->setEndValue(QPoint(0, host->height()));
    // If slideIn ran again before this animation finished, m_shown is true and the pad stays
    // visible.
    connect(animation, &QPropertyAnimation::finished, this, [this] {
        if (!m_shown) {
            hide();
        }
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Returns the first key in model order whose frame holds the point.
std::optional<std::size_t> MyNumPadView::keyAt(const QPointF& point) const {
    const auto& keys = m_model.buttons();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (toRect(keys[i].frame).contains(point)) {
            return i;
        }
    }
    return std::nullopt;
}

void MyNumPadView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap background = imageNamed(QString::fromLatin1(kNumPadBackgroundPicture));
    if (background.isNull()) {
        p.fillRect(rect(), QColor(40, 42, 48));
    } else {
        p.drawPixmap(rect(), background);
    }
    const auto& keys = m_model.buttons();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const NumPadKey& key = keys[i];
        const QRectF frame = toRect(key.frame);
        // The disabled picture is used only for a disabled key that has one; otherwise the normal
        // picture is drawn.
        const std::string& name =
            key.enabled || key.disabledPicture.empty() ? key.picture : key.disabledPicture;
        const QPixmap picture = name.empty() ? QPixmap() : imageNamed(QString::fromStdString(name));
        if (!picture.isNull()) {
            p.drawPixmap(frame, picture, QRectF(picture.rect()));
            if (key.text == "Done") {
                drawDoneTitle(p, frame);
            }
        } else {
            // Without a picture the key's raw text is drawn, so a missing image still leaves the
            // key readable.
            p.setPen(Qt::white);
            p.drawText(frame, Qt::AlignCenter, QString::fromStdString(key.text));
        }
        if (m_pressed == i) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 80));
            p.drawRoundedRect(frame, 7, 7);
        }
    }
}

void MyNumPadView::mousePressEvent(QMouseEvent* event) {
    const auto key = keyAt(event->position());
    // Only an enabled key can be held down; a touch outside the keys or on a disabled key clears
    // any earlier hold.
    m_pressed = key && m_model.buttons()[*key].enabled ? key : std::nullopt;
    update();
}

void MyNumPadView::mouseMoveEvent(QMouseEvent* event) {
    // Dragging off the held key cancels it for good; coming back onto it does not re-arm the
    // press.
    if (m_pressed && keyAt(event->position()) != m_pressed) {
        m_pressed.reset();
        update();
    }
}

void MyNumPadView::mouseReleaseEvent(QMouseEvent* event) {
    // The hold is copied and cleared before the model is told, so the highlight is gone however
    // the press is handled.
    const auto pressed = m_pressed;
    m_pressed.reset();
    update();
    if (pressed && keyAt(event->position()) == pressed) {
        m_model.buttonPressed(*pressed);
    }
}

} // namespace vantro::ui
