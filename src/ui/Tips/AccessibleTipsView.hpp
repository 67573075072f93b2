// What a screen reader learns of the tip screen: each input as an editable field and each output as a
// text, named by its caption with its shown value, and the two strips as groups of radio buttons. A
// press on a field focuses it, on a segment chooses it, as a touch does. The pane is named by the title.
#pragma once

namespace vantro::ui {

class TipsView;
class TipsViewController;

// Called once by the view, which `screen` owns.
void describeTipsView(TipsView* view, TipsViewController* screen);

} // namespace vantro::ui
