#include "KeypadToolScreen.hpp"

#include "MyNumPadView.hpp"
#include "NumPadRelay.hpp"
#include "ShakeToClear.hpp"
#include "ToolScreenEffects.hpp"

#include <QWidget>

namespace vantro::ui {

KeypadToolScreen::KeypadToolScreen(QWidget* screen, ShakeDetector::Clock shakeClock)
    : QObject(screen), m_effects(new ToolScreenEffects(screen)), m_shake(new ShakeToClear(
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
    m_relay = std::make_unique<NumPadRelay>(tool.numPad(), [this] { this->refresh(); });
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
    auto* pad = new MyNumPadView(m_tool != nullptr ? m_tool->numPad().options() : NumPadOptions{}, parent);
    pad->model().setDelegate(m_relay.get());
    return pad;
}

void KeypadToolScreen::startListening() {
    m_shake->startListening();
}

void KeypadToolScreen::stopListening() {
    m_shake->stopListening();
}

void KeypadToolScreen::refresh() const {
    if (m_refresh) {
        m_refresh();
    }
}

} // namespace vantro::ui
