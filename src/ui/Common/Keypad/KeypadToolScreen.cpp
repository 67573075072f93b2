/*
 * Connects a keypad tool to its Qt screen. The constructor builds the effects and shake handling
 * before any tool exists. attach then routes pad presses, preference writes, quit-time flushing,
 * timers and alert buttons to the tool. createNumPad must follow attach for presses to reach it.
 * Keyboard, clipboard and shake input end with the screen's refresh, which does nothing before
 * attach.
 */
#include "KeypadToolScreen.hpp"

#include "Common/Navigation/AlertView.hpp"
#include "Common/Navigation/ViewController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Services/QtOneShotScheduler.hpp"
#include "Common/Text/CommonUI.hpp"
#include "MyNumPadView.hpp"
#include "NumPadRelay.hpp"
#include "ShakeToClear.hpp"
#include "ToolScreenEffects.hpp"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

namespace vantro::ui {
namespace {

// The keypad key a key of the keyboard stands for; empty for none.
QString keypadKey(int key, const QString& text, const QString& decimalSeparator) {
    // Editing keys map by key code whatever their text: Backspace to B, Delete to C, Return and
    // Enter to Done.
    switch (key) {
    case Qt::Key_Backspace:
        return QStringLiteral("B");
    case Qt::Key_Delete:
        return QStringLiteral("C");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("Done");
    default:
        break;
    }
    // A digit key code with empty text maps straight from the code; otherwise the text decides.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && text.isEmpty()) {
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    }
    if (text.size() != 1) {
        return {};
    }
    const QChar typed = text.front();
    // Digits of any script become ASCII: an Arabic-Indic three types "3".
    if (typed.isDigit()) {
        return QString(QChar(u'0' + typed.digitValue()));
    }
    // Both "." and the locale's separator type the keypad's point, so with a comma separator
    // either key works.
    if (typed == u'.' || text == decimalSeparator) {
        return QStringLiteral(".");
    }
    if (typed == u'-' || typed == u'±') {
        return QStringLiteral("P");
    }
    return {};
}

} // namespace

// The shake callback ignores shakes until attach has set a tool.
KeypadToolScreen::KeypadToolScreen(QWidget* screen, ShakeDetector::Clock shakeClock)
    : QObject(screen),
      m_decimalSeparator(QString::fromStdString(CommonUI::getCurrencyFormatterWithCode().decimalSeparator())),
      m_effects(new ToolScreenEffects(screen)), m_shake(new ShakeToClear(
                                                    [this] {
                                                        if (m_tool != nullptr) {
                                                            m_tool->clearByShake();
                                                            refresh();
                                                        }
                                                    },
                                                    this, std::move(shakeClock))) {}

KeypadToolScreen::~KeypadToolScreen() = default;

ScreenEffects KeypadToolScreen::effects() {
    return m_effects->effects();
}

void KeypadToolScreen::attach(KeypadTool& tool, std::function<void()> refresh) {
    m_tool = &tool;
    m_refresh = std::move(refresh);
    // Pad presses reach the tool through this relay, which refreshes after each one. createNumPad
    // hands it to the pad, so attach must come first.
    m_relay = std::make_unique<NumPadRelay>(tool.numPad(), [this] { this->refresh(); });
    m_writeTimers = std::make_unique<QtOneShotScheduler>(this);
    tool.setWriteScheduler(m_writeTimers.get());
    // Preferences still waiting on the write scheduler are flushed when the application quits.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (m_tool != nullptr) {
            m_tool->flushPreferences();
        }
    });
    m_effects->onTimer = [this](ScreenTimer timer) {
        m_tool->timerFired(timer);
        this->refresh();
    };
    m_effects->onAlertButton = [this](int index) {
        m_tool->alertButtonPressed(index);
        this->refresh();
    };
}

MyNumPadView* KeypadToolScreen::createNumPad(QWidget* parent) {
    // Before attach, the pad gets default options and a null delegate.
    auto* pad = new MyNumPadView(m_tool != nullptr ? m_tool->numPad().options() : NumPadOptions{}, parent);
    pad->model().setDelegate(m_relay.get());
    m_pad = pad;
    return pad;
}

void KeypadToolScreen::startListening() {
    m_shake->startListening();
}

void KeypadToolScreen::stopListening() {
    m_shake->stopListening();
    if (m_tool != nullptr) {
        m_tool->flushPreferences();
    }
}

bool KeypadToolScreen::handleKey(int key, const QString& text) {
    if (m_tool == nullptr) {
        return false;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        m_tool->moveFocus(key == Qt::Key_Tab ? 1 : -1);
        refresh();
        return true;
    }
    const QString pressed = keypadKey(key, text, m_decimalSeparator);
    if (pressed.isEmpty() || m_pad == nullptr) {
        return false;
    }
    if (pressed == QLatin1String("Done")) {
        // Done is taken only while the keypad is shown, and no field is readied first.
        return m_tool->keypadShown() && m_pad->pressKey(pressed);
    }
    // The tool readies the focused field before the press, and the screen refreshes whatever the
    // answer. The key is pressed only when the field is ready.
    const bool ready = m_tool->readyForTyping();
    refresh();
    return ready && m_pad->pressKey(pressed);
}

bool KeypadToolScreen::copyToClipboard() {
    const std::string result = m_tool != nullptr ? m_tool->mainResult() : std::string();
    if (result.empty()) {
        return false;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(result));
    return true;
}

bool KeypadToolScreen::pasteFromClipboard() {
    if (m_tool == nullptr) {
        return false;
    }
    // A refused paste leaves the field unchanged. It shows an alert titled by the nearest ancestor
    // ViewController with a non-empty title, and still returns true because the key was handled.
    if (!m_tool->paste(QGuiApplication::clipboard()->text().toStdString())) {
        QString title;
        for (QObject* up = parent(); up != nullptr && title.isEmpty(); up = up->parent()) {
            if (auto* screen = qobject_cast<ViewController*>(up)) {
                title = screen->title();
            }
        }
        AlertView::show(title,
                        localized(m_tool->focusTakesDate() ? "PasteNotADate" : "PasteNotANumber", "common"),
                        {localized("OK")});
    }
    refresh();
    return true;
}

void KeypadToolScreen::refresh() const {
    if (m_refresh) {
        m_refresh();
    }
}

} // namespace vantro::ui
