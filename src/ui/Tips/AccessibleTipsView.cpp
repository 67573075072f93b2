/*
 * Builds the accessible fields of the tip screen and hands them to the shared keypad-field
 * description. The list has one field per row from tipsRows, then one radio button per segment of
 * the tip-percent and round-mode strips. Each button has its box in view coordinates and a press
 * that selects that segment on the calculator. describeTipsView passes this builder and a refresh
 * callback, then names the view.
 */
#include "AccessibleTipsView.hpp"

#include "Common/CoreGeometry.hpp"
#include "Common/Keypad/AccessibleKeypadFields.hpp"
#include "Tips/TipsCalculator.hpp"
#include "TipsRows.hpp"
#include "TipsView.hpp"
#include "TipsViewController.hpp"

namespace vantro::ui {
namespace {

// Called through the lambda given to describeKeypadFields, so each call reads the calculator's
// current layout and selections.
std::vector<KeypadFieldView> tipsFields(TipsViewController* screen) {
    TipsCalculator& tips = screen->calculator();
    std::vector<KeypadFieldView> found;
    for (const TipsRow& row : tipsRows(tips).rows) {
        found.push_back({row.caption, row.value, row.captionBox.united(row.valueBox), row.input});
    }
    // Adds one radio button per label. Each segment is `segment` wide, centred at centre(i) from
    // the strip's left edge and as tall as the strip. Pressing it calls `choose` on the calculator
    // with that segment's index.
    const auto strip = [&](const Rect& frame, const QStringList& labels, double segment, int selected,
                           const std::function<double(int)>& centre, void (TipsCalculator::*choose)(int)) {
        const QRectF box = toQRect(frame);
        for (int i = 0; i < labels.size(); ++i) {
            KeypadFieldView choice{
                labels[i], {}, QRectF(box.x() + centre(i) - segment / 2, box.y(), segment, box.height())};
            choice.role = QAccessible::RadioButton;
            choice.checked = i == selected;
            // The calculator is fetched from the screen when the press fires, not bound when the
            // list is built.
            choice.press = [screen, choose, i] { (screen->calculator().*choose)(i); };
            found.push_back(std::move(choice));
        }
    };
    const TipsLayout& layout = tips.layout();
    // A tip segment is as wide as the gap between the first two marker stops.
    const double tipSegment = TipsCalculator::tipMarkerStop(1) - TipsCalculator::tipMarkerStop(0);
    strip(
        layout.tipPercentStrip, tipPercentLabels(), tipSegment, tips.tipPercentSelection(),
        [](int i) { return static_cast<double>(TipsCalculator::tipMarkerStop(i)); },
        &TipsCalculator::setTipPercent);
    // Round-mode segment i is centred at (i + 0.5) widths: 0.5w, 1.5w, 2.5w. These are the same
    // centres the view uses to draw those labels.
    const double third = TipsCalculator::kRoundMarkerWidth;
    strip(
        layout.roundModeStrip, roundModeLabels(), third, tips.roundMode(),
        [third](int i) { return third * (i + 0.5); }, &TipsCalculator::setRoundModeTo);
    return found;
}

} // namespace

void describeTipsView(TipsView* view, TipsViewController* screen) {
    describeKeypadFields(
        view, screen->calculator(), [screen] { return tipsFields(screen); }, [screen] { screen->refresh(); });
    // After the fields: naming tells a listening screen reader, which asks for the view at once.
    view->setAccessibleName(screen->title());
}

} // namespace vantro::ui
