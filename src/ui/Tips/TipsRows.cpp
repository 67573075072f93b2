#include "TipsRows.hpp"

#include "Common/CoreGeometry.hpp"
#include "Common/DeclaredFonts.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Text/CommonUI.hpp"
#include "Common/Text/NumberText.hpp"
#include "Common/Text/SharedFormatters.hpp"
#include "Common/Theme.hpp"

#include <QFontMetricsF>
#include <utility>

namespace vantro::ui {
namespace {

constexpr double kIconX = 10;
constexpr double kIconSize = 16;
constexpr double kCaptionX = 30;
// Between a caption and its value's text: room for the focus arrow that sits left of the text.
constexpr double kCaptionGap = 20;
constexpr double kCaptionSize = 16;
constexpr double kSmallestCaptionSize = 9;
constexpr double kInputSize = 22;
constexpr double kSmallestInputSize = 8;
constexpr double kOutputSize = 24;
constexpr double kSmallestOutputSize = 12;

// The calculator keeps typed numbers (a percent "15%", the persons "3") with the keypad's ASCII digits;
// a row shows them in the locale's digits, a percent as the locale writes one ("15 %" in de_DE, "١٥٪" in
// ar_EG).
std::string shownValue(const std::string& value) {
    const bool percent = value.ends_with('%');
    std::string number = percent ? value.substr(0, value.size() - 1) : value;
    if (isKeypadNumberText(number)) {
        number = getLocalTypedNumber(number);
    }
    return percent ? localPercentText(number) : number;
}

QString percentLabel(double percent) {
    return QString::fromStdString(
        localPercentText(sharedNumberFormatter(NumberFormatter::Style::Decimal).format(percent)));
}

TipsRow row(const TipsLayout::Caption& caption, std::optional<std::size_t> input, const Rect& frame,
            const std::string& value, double size, double smallest) {
    TipsRow r;
    r.input = input;
    r.valueBox = toQRect(frame);
    // What is typed keeps its latest digits in sight; a computed amount is whole or "-".
    const QString text = QString::fromStdString(shownValue(value));
    const QString helvetica = fonts::helvetica();
    const FittedLine fitted =
        input ? fitLine(text, r.valueBox.width(), size, smallest, false, helvetica, Qt::ElideLeft)
              : fitNumber(text, r.valueBox.width(), size, smallest, false, helvetica);
    r.value = fitted.text;
    r.valueFont = fitted.font;
    r.valueLeft = r.valueBox.right() - QFontMetricsF(r.valueFont).horizontalAdvance(r.value);
    r.caption = QString::fromStdString(caption.text);
    r.iconBox = QRectF(kIconX, r.valueBox.center().y() - kIconSize / 2, kIconSize, kIconSize);
    r.captionBox =
        QRectF(kCaptionX, r.valueBox.y(), r.valueLeft - kCaptionGap - kCaptionX, r.valueBox.height());
    return r;
}

} // namespace

TipsRows tipsRows(const TipsCalculator& tips) {
    const TipsLayout& layout = tips.layout();
    TipsRows result;
    // The layout lists the captions in the same order: the visible inputs, then the outputs.
    auto caption = layout.captions.begin();
    for (std::size_t input = 0; input < TipsCalculator::kInputCount && caption != layout.captions.end();
         ++input) {
        if (layout.inputVisible[input]) {
            result.rows.push_back(row(*caption++, input, layout.inputs[input], tips.inputText(input),
                                      kInputSize, kSmallestInputSize));
        }
    }
    const std::string outputs[] = {tips.tipText(), tips.totalText(), tips.personTotalText()};
    for (std::size_t output = 0;
         output < (layout.personTotalVisible ? 3u : 2u) && caption != layout.captions.end(); ++output) {
        result.rows.push_back(row(*caption++, std::nullopt, layout.outputs[output], outputs[output],
                                  kOutputSize, kSmallestOutputSize));
    }
    std::vector<std::pair<QString, double>> captions;
    for (const TipsRow& r : result.rows) {
        captions.emplace_back(r.caption, r.captionBox.width());
    }
    result.captionFont =
        theme::font(sharedFittingSize(captions, kCaptionSize, kSmallestCaptionSize, true), true);
    return result;
}

QStringList tipPercentLabels() {
    return {percentLabel(10), percentLabel(15), percentLabel(20), localized("Other")};
}

QStringList roundModeLabels() {
    return {localized("Exact"), localized("RoundUp"), localized("RoundDown")};
}

} // namespace vantro::ui
