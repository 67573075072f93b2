#include "ToolScreenEffects.hpp"

#include "AlertView.hpp"
#include "Common/Resources.hpp"
#include "Theme.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>
#ifdef VANTRO_HAVE_MULTIMEDIA
#include <QSoundEffect>
#include <QUrl>
#endif

namespace vantro::ui {

ToolScreenEffects::ToolScreenEffects(QWidget* screen) : QObject(screen), m_screen(screen) {}

ToolScreenEffects::~ToolScreenEffects() = default;

void ToolScreenEffects::showAlert(const AlertRequest& alert) {
    QStringList buttons{QString::fromStdString(alert.cancelButton)};
    for (const std::string& button : alert.otherButtons) {
        buttons << QString::fromStdString(button);
    }
    AlertView::show(QString::fromStdString(alert.title), QString::fromStdString(alert.message), buttons,
                    [this](int index) {
                        if (onAlertButton) {
                            onAlertButton(index);
                        }
                    });
}

void ToolScreenEffects::playSound(const std::string& name, const std::string& type) {
#ifdef VANTRO_HAVE_MULTIMEDIA
    if (const auto path = Resources::soundPath(name, type)) {
        auto* sound = new QSoundEffect(this);
        sound->setSource(QUrl::fromLocalFile(QString::fromStdString(path->string())));
        connect(sound, &QSoundEffect::playingChanged, sound, [sound] {
            if (!sound->isPlaying()) {
                sound->deleteLater();
            }
        });
        sound->play();
    }
#else
    (void)name;
    (void)type;
#endif
}

void ToolScreenEffects::startTimer(ScreenTimer timer, double seconds, bool repeats) {
    QTimer*& slot = m_timers[timer];
    if (slot == nullptr) {
        slot = new QTimer(this);
        connect(slot, &QTimer::timeout, this, [this, timer] {
            if (onTimer) {
                onTimer(timer);
            }
        });
    }
    slot->setSingleShot(!repeats);
    slot->start(static_cast<int>(seconds * 1000));
}

void ToolScreenEffects::stopTimer(ScreenTimer timer) {
    if (const auto found = m_timers.find(timer); found != m_timers.end()) {
        found->second->stop();
    }
}

bool ToolScreenEffects::isTimerActive(ScreenTimer timer) const {
    const auto found = m_timers.find(timer);
    return found != m_timers.end() && found->second->isActive();
}

void drawKeypad(QPainter& painter, const NumPadModel& numPad, QPointF origin) {
    painter.save();
    painter.translate(origin);
    painter.fillRect(QRectF(0, 0, kNumPadWidth, kNumPadHeight), QColor(38, 40, 46));
    painter.setFont(theme::font(18, true));
    for (const NumPadKey& key : numPad.buttons()) {
        const QRectF frame(key.frame.x, key.frame.y, key.frame.width, key.frame.height);
        QPainterPath path;
        path.addRoundedRect(frame.adjusted(1, 1, -1, -1), 8, 8);
        painter.fillPath(path, key.enabled ? QColor(78, 82, 92) : QColor(52, 54, 60));
        QString title = QString::fromStdString(key.text);
        if (key.text == "P") {
            title = numPad.useAllClear()    ? QStringLiteral("AC")
                    : numPad.usePlusMinus() ? QStringLiteral("±")
                                            : "";
        } else if (key.text == "B") {
            title = QStringLiteral("⌫");
        } else if (key.text == "." && key.picture == "num_,.png") {
            title = QStringLiteral(",");
        } else if (key.text == "." && key.picture == "num_,_arabic.png") {
            title = QStringLiteral("٫");
        }
        if (!key.enabled) {
            title.clear();
        }
        painter.setPen(Qt::white);
        painter.drawText(frame, Qt::AlignCenter, title);
    }
    painter.restore();
}

std::optional<std::size_t> keypadKeyAt(const NumPadModel& numPad, QPointF point) {
    const auto& keys = numPad.buttons();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const NumPadRect& f = keys[i].frame;
        if (QRectF(f.x, f.y, f.width, f.height).contains(point)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> keypadKeyFor(int key, const QString& text) {
    if (key == Qt::Key_Backspace) {
        return "B";
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return "Done";
    }
    if (key == Qt::Key_Delete) {
        return "C";
    }
    if (text.size() == 1) {
        const QChar c = text.at(0);
        if (c.isDigit() && c.unicode() < 128) {
            return std::string(1, static_cast<char>(c.unicode()));
        }
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            return ".";
        }
    }
    return std::nullopt;
}

} // namespace vantro::ui
