/*
 * Implements the base screen's navigation-item setters, lazy view loading and default routing of
 * keys and clipboard commands. Each setter stores its value before emitting navigationItemChanged,
 * so listeners read the new state. The clipboard methods look only for a KeypadToolScreen among
 * the direct children. handleKey also falls back to any shown MyNumPadView.
 */
#include "ViewController.hpp"

#include "Common/Keypad/KeypadToolScreen.hpp"
#include "Common/Keypad/MyNumPadView.hpp"

namespace vantro::ui {

ViewController::ViewController(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

ViewController::~ViewController() = default;

void ViewController::setTitle(const QString& title) {
    m_title = title;
    emit navigationItemChanged();
}

void ViewController::setLeftBarButton(std::optional<BarButton> button) {
    m_left = std::move(button);
    emit navigationItemChanged();
}

void ViewController::setRightBarButton(std::optional<BarButton> button) {
    m_right = std::move(button);
    emit navigationItemChanged();
}

void ViewController::setHidesBackButton(bool hide) {
    m_hidesBackButton = hide;
    emit navigationItemChanged();
}

void ViewController::loadViewIfNeeded() {
    if (!m_loaded) {
        // The flag is set before viewDidLoad runs, so a call back into loadViewIfNeeded from
        // inside viewDidLoad does not load a second time.
        m_loaded = true;
        viewDidLoad();
    }
}

bool ViewController::copyToClipboard() {
    // Only a direct child counts here, so a keypad tool nested deeper in the widget tree is not
    // found.
    auto* keypad = findChild<KeypadToolScreen*>(QString(), Qt::FindDirectChildrenOnly);
    return keypad != nullptr && keypad->copyToClipboard();
}

bool ViewController::pasteFromClipboard() {
    auto* keypad = findChild<KeypadToolScreen*>(QString(), Qt::FindDirectChildrenOnly);
    return keypad != nullptr && keypad->pasteFromClipboard();
}

bool ViewController::handleKey(int key, const QString& text) {
    // A keypad tool's screen: its keypad piece sends the keys where the arrows point.
    if (auto* keypad = findChild<KeypadToolScreen*>(QString(), Qt::FindDirectChildrenOnly)) {
        // When a keypad tool is present its answer is final, even false, and the number pads are
        // never tried.
        return keypad->handleKey(key, text);
    }
    // Unlike the keypad tool lookup, findChildren searches recursively. Hidden pads are skipped,
    // and the first shown pad that takes the key ends the search.
    for (MyNumPadView* pad : findChildren<MyNumPadView*>()) {
        if (pad->isShown() && pad->handleKey(key, text)) {
            return true;
        }
    }
    return false;
}

} // namespace vantro::ui
