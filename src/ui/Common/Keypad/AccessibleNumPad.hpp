// What a screen reader learns of the on-screen keypad: a group of buttons, one for each key that can be
// pressed, named by what it does in the user's language (`MyNumPadView::keyName`); a press acts as a
// touch on the key.
#pragma once

namespace vantro::ui {

// Called by the keypad view; calling it again does nothing.
void installAccessibleNumPad();

} // namespace vantro::ui
