// Hands the presses of a `MyNumPadView` on to a tool's core class, whose own `NumPadModel` knows the
// input being edited.
//
// The view's model edits whatever receiver the core's model has at that moment and reports to the core as
// if its own model had been pressed; `after` runs once each press is done (the screen redraws there).
//
//     m_relay = std::make_unique<NumPadRelay>(calculator.numPad(), [this] { refresh(); });
//     m_pad->model().setDelegate(m_relay.get());
#pragma once

#include "Common/Keypad/NumPadModel.hpp"

#include <functional>
#include <utility>

namespace vantro::ui {

class NumPadRelay final : public MyNumPadViewDelegate {
public:
    NumPadRelay(NumPadModel& core, std::function<void()> after) : m_core(core), m_after(std::move(after)) {}

    void willCareInput(NumPadModel& view) override {
        // Called before the edit reads the receiver, so the edit lands on the core's current input.
        view.setReceiver(m_core.receiver());
        if (MyNumPadViewDelegate* delegate = m_core.delegate()) {
            delegate->willCareInput(m_core);
        }
    }
    void keyPressed(NumPadModel& /*view*/) override {
        if (MyNumPadViewDelegate* delegate = m_core.delegate()) {
            delegate->keyPressed(m_core);
        }
        done();
    }
    void dataChanged(NumPadModel& /*view*/) override {
        if (MyNumPadViewDelegate* delegate = m_core.delegate()) {
            delegate->dataChanged(m_core);
        }
        done();
    }
    void commitAllClear(NumPadModel& /*view*/) override {
        if (MyNumPadViewDelegate* delegate = m_core.delegate()) {
            delegate->commitAllClear(m_core);
        }
        done();
    }
    void commitUpdate(NumPadModel& /*view*/) override {
        if (MyNumPadViewDelegate* delegate = m_core.delegate()) {
            delegate->commitUpdate(m_core);
        }
        done();
    }

private:
    void done() {
        if (m_after) {
            m_after();
        }
    }

    NumPadModel& m_core;
    std::function<void()> m_after;
};

} // namespace vantro::ui
