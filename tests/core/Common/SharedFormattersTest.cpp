#include "Common/Text/SharedFormatters.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace vantro {
namespace {

using Style = NumberFormatter::Style;

// The shared formatter formats as a fresh one would, for whatever device context is current when it is
// asked for, keeps the fixed currency symbols, and rounds as asked.
TEST(SharedFormatters, FollowTheDeviceContextAsAFreshFormatterWould) {
    struct Case {
        const char* locale;
        Style style;
        const char* code;
        double value;
        const char* shown;
        std::optional<RoundingMode> rounding = std::nullopt;
    };
    const Case cases[] = {
        {"en_US", Style::Decimal, "", 1234.5, "1,234.5"},
        {"de_DE", Style::Decimal, "", 1234.5, "1.234,5"},
        {"en_US", Style::Plain, "", 1234.5, "1234"},
        {"en_US", Style::Currency, "", 12, "$12.00"},
        {"ko_KR", Style::Currency, "", 1200, "\u20A91,200"},
        {"en_US", Style::Currency, "KRW", 1200, "\u20A91,200"},
        {"en_US", Style::Decimal, "", 0.5, "0.5"}, // back to en_US after de_DE
        {"en_US", Style::Currency, "", 1.999, "$2.00"},
        {"en_US", Style::Currency, "", 1.999, "$1.99", RoundingMode::Floor},
        {"en_US", Style::Currency, "", -1.991, "-$2.00", RoundingMode::Floor},
        {"de_DE", Style::Currency, "", 1.999, "1,99\u00A0\u20AC", RoundingMode::Floor},
        {"en_US", Style::Currency, "", 2.345, "$2.35", RoundingMode::HalfUp},
        {"en_US", Style::Currency, "", 2.345, "$2.34"}, // the unrounded formatter is another one
    };
    for (const Case& c : cases) {
        ScopedDeviceContext context(DeviceContext::forLocale(c.locale));
        const NumberFormatter& shared = sharedNumberFormatter(c.style, c.code, c.rounding);
        EXPECT_EQ(shared.format(c.value), c.shown) << c.locale << " " << c.code;
        EXPECT_EQ(&shared, &sharedNumberFormatter(c.style, c.code, c.rounding)) << "made once";
    }
}

} // namespace
} // namespace vantro
