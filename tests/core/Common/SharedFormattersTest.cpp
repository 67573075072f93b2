#include "Common/Text/SharedFormatters.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <gtest/gtest.h>

namespace vantro {
namespace {

using Style = NumberFormatter::Style;

// The shared formatter formats as a fresh one would, for whatever device context is current when it is
// asked for, and keeps the fixed currency symbols.
TEST(SharedFormatters, FollowTheDeviceContextAsAFreshFormatterWould) {
    struct Case {
        const char* locale;
        Style style;
        const char* code;
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {"en_US", Style::Decimal, "", 1234.5, "1,234.5"},
        {"de_DE", Style::Decimal, "", 1234.5, "1.234,5"},
        {"en_US", Style::Plain, "", 1234.5, "1234"},
        {"en_US", Style::Currency, "", 12, "$12.00"},
        {"ko_KR", Style::Currency, "", 1200, "\u20A91,200"},
        {"en_US", Style::Currency, "KRW", 1200, "\u20A91,200"},
        {"en_US", Style::Decimal, "", 0.5, "0.5"}, // back to en_US after de_DE
    };
    for (const Case& c : cases) {
        ScopedDeviceContext context(DeviceContext::forLocale(c.locale));
        const NumberFormatter& shared = sharedNumberFormatter(c.style, c.code);
        EXPECT_EQ(shared.format(c.value), c.shown) << c.locale << " " << c.code;
        EXPECT_EQ(&shared, &sharedNumberFormatter(c.style, c.code)) << "made once";
    }
}

} // namespace
} // namespace vantro
