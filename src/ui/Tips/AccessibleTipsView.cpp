#include "AccessibleTipsView.hpp"

#include "Common/Controls/AccessibleDrawnControl.hpp"
#include "Common/CoreGeometry.hpp"
#include "Tips/TipsCalculator.hpp"
#include "TipsRows.hpp"
#include "TipsView.hpp"
#include "TipsViewController.hpp"

namespace vantro::ui {
namespace {

class AccessibleTips final : public AccessibleDrawnControl {
public:
    explicit AccessibleTips(TipsView* view) : AccessibleDrawnControl(view, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override {
        if (TipsViewController* tips = screen(); tips && t == QAccessible::Name) {
            return tips->title();
        }
        return AccessibleDrawnControl::text(t);
    }

    std::vector<DrawnPart> parts() const override {
        TipsViewController* screen = this->screen();
        if (screen == nullptr) {
            return {};
        }
        TipsCalculator& tips = screen->calculator();
        std::vector<DrawnPart> found;
        for (const TipsRow& row : tipsRows(tips).rows) {
            QAccessible::State state;
            std::function<void()> press;
            if (row.input) {
                state.focusable = true;
                state.focused = tips.currentInput() == row.input;
                press = [screen, input = *row.input] {
                    screen->calculator().touchInput(input);
                    screen->refresh();
                };
            } else {
                state.readOnly = true;
            }
            found.push_back({row.input ? QAccessible::EditableText : QAccessible::StaticText, row.caption,
                             row.value, row.captionBox.united(row.valueBox), state, std::move(press)});
        }
        const auto strip = [&](const Rect& frame, const QStringList& labels, double segment, int selected,
                               const std::function<double(int)>& centre,
                               void (TipsCalculator::*choose)(int)) {
            const QRectF box = toQRect(frame);
            for (int i = 0; i < labels.size(); ++i) {
                QAccessible::State state;
                state.checkable = true;
                state.checked = i == selected;
                found.push_back({QAccessible::RadioButton,
                                 labels[i],
                                 {},
                                 QRectF(box.x() + centre(i) - segment / 2, box.y(), segment, box.height()),
                                 state,
                                 [screen, choose, i] {
                                     (screen->calculator().*choose)(i);
                                     screen->refresh();
                                 }});
            }
        };
        const TipsLayout& layout = tips.layout();
        const double tipSegment = TipsCalculator::tipMarkerStop(1) - TipsCalculator::tipMarkerStop(0);
        strip(
            layout.tipPercentStrip, tipPercentLabels(), tipSegment, tips.tipPercentSelection(),
            [](int i) { return static_cast<double>(TipsCalculator::tipMarkerStop(i)); },
            &TipsCalculator::setTipPercent);
        const double third = TipsCalculator::kRoundMarkerWidth;
        strip(
            layout.roundModeStrip, roundModeLabels(), third, tips.roundMode(),
            [third](int i) { return third * (i + 0.5); }, &TipsCalculator::setRoundModeTo);
        return found;
    }

private:
    TipsViewController* screen() const { return qobject_cast<TipsViewController*>(widget()->parentWidget()); }
};

QAccessibleInterface* accessibleTipsView(const QString& className, QObject* object) {
    if (object != nullptr && className == QLatin1String(TipsView::staticMetaObject.className())) {
        return new AccessibleTips(static_cast<TipsView*>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibleTipsView() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleTipsView);
        return true;
    }();
    (void)installed;
}

} // namespace vantro::ui
