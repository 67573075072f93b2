/*
 * Checks the amortization schedule three ways: generated rows against the closed-form annuity
 * balance, the CRLF and tab report text under several locales and calendars, and the screen model
 * that splits rows into 32-row blocks. The fixture sets an en_US UTC context for each test; nested
 * scoped contexts change the locale only inside their braces.
 */
#include "LoanCalculator/LoanSchedule.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

using namespace vantro;

namespace {

// At 6 percent the monthly rate is 0.005, so 100000 earns 500 interest in the first month; the
// total is payment times months.
LoanScheduleInput inputFor(double principal, double annualPercent, std::int64_t months, Day start) {
    LoanScheduleInput input;
    input.startDate = startOfDay(start, "UTC");
    input.principal = principal;
    input.interestPerMonth = monthlyRate(annualPercent);
    input.numberOfMonth = months;
    input.monthlyPayment = monthlyPayment(principal, input.interestPerMonth, months);
    input.totalPayment = input.monthlyPayment * static_cast<double>(months);
    return input;
}

// The balance after k payments, in closed form: P(1 + r)^k − M((1 + r)^k − 1) / r.
double closedBalance(const LoanScheduleInput& in, int k) {
    const double g = std::pow(1 + in.interestPerMonth, k);
    return in.principal * g - in.monthlyPayment * (g - 1) / in.interestPerMonth;
}

// Requires a final CRLF, so a cut-off last line fails the test instead of vanishing.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "the text ends in CRLF";
    return out;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) {
        out.push_back(field);
    }
    return out;
}

class LoanScheduleTest : public ::testing::Test {
protected:
    ScopedDeviceContext context{DeviceContext::forLocale("en_US", "UTC")};
};

} // namespace

TEST_F(LoanScheduleTest, RowsFollowTheAnnuity) {
    const LoanScheduleInput in = inputFor(100000, 6, 360, makeDay(2010, 1, 5));
    std::vector<LoanScheduleRow> rows;
    // The 1 and 360 are the first and last row numbers to emit.
    forEachScheduleRow(in.principal, in.interestPerMonth, in.monthlyPayment, 1, 360,
                       [&](const LoanScheduleRow& row) { rows.push_back(row); });
    ASSERT_EQ(rows.size(), 360u);
    for (const int k : {1, 2, 100, 359}) {
        const LoanScheduleRow& row = rows[static_cast<std::size_t>(k - 1)];
        const double before = closedBalance(in, k - 1);
        EXPECT_EQ(row.number, k);
        // Interest is the previous balance times the rate and principal is the payment minus it:
        // row 1 pays 500 and 99.55, leaving 99900.45.
        EXPECT_NEAR(row.interest, before * in.interestPerMonth, 1e-6) << k;
        EXPECT_NEAR(row.principal, in.monthlyPayment - before * in.interestPerMonth, 1e-6) << k;
        EXPECT_NEAR(row.balance, closedBalance(in, k), 1e-6) << k;
    }
    EXPECT_NEAR(rows.back().balance, 0, 1e-6);
    EXPECT_GE(rows.back().balance, 0);

    // Without interest: 100 a month; a balance that would go below 0 stays at 0.
    std::vector<double> balances;
    forEachScheduleRow(1200, 0, 100, 1, 13, [&](const LoanScheduleRow& row) {
        EXPECT_DOUBLE_EQ(row.interest, 0);
        EXPECT_DOUBLE_EQ(row.principal, 100);
        balances.push_back(row.balance);
    });
    // 1200 at 100 a month is repaid in 12 rows; the 13th would reach −100 and is clamped to 0.
    EXPECT_EQ(balances, (std::vector<double>{1100, 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100, 0, 0}));
}

TEST_F(LoanScheduleTest, ReportText) {
    const std::string text = loanScheduleText(inputFor(100000, 6, 360, makeDay(2010, 1, 31)));
    const auto all = lines(text);
    ASSERT_EQ(all.size(), 361u);
    EXPECT_EQ(all[0], "No\tDate\tPrincipal\tInterest\tBalance");
    // Three-digit row number, year-month date, amounts without grouping; 500 shows no decimals
    // because trailing zeros are dropped.
    EXPECT_EQ(all[1], "001\t2010-01\t99.55\t500\t99900.45");
    EXPECT_EQ(fields(all[2])[1], "2010-02"); // 31 January plus one month
    EXPECT_EQ(fields(all[3])[1], "2010-03");
    EXPECT_EQ(fields(all[360])[0], "360");
    // Row 360 is 359 months after January 2010.
    EXPECT_EQ(fields(all[360])[1], "2039-12");
    EXPECT_EQ(fields(all[360])[4], "0");

    // No grouping, at most the currency's decimals, trailing zeros dropped.
    const auto big = lines(loanScheduleText(inputFor(1200000, 0, 12, makeDay(2010, 1, 5))));
    EXPECT_EQ(big[1], "001\t2010-01\t100000\t0\t1100000");
    // Zero months give only the header.
    EXPECT_EQ(lines(loanScheduleText(inputFor(5000, 6, 0, makeDay(2010, 1, 5)))).size(), 1u);

    {
        ScopedDeviceContext german(DeviceContext::forLocale("de_DE", "UTC"));
        EXPECT_EQ(lines(loanScheduleText(inputFor(100000, 6, 360, makeDay(2010, 1, 5))))[1],
                  "001\t2010-01\t99,55\t500\t99900,45");
    }
    {
        ScopedDeviceContext arabic(DeviceContext::forLocale("ar_EG", "UTC"));
        const auto rows = lines(loanScheduleText(inputFor(100000, 6, 360, makeDay(2010, 1, 5))));
        // Here the month is space-padded and the interest keeps both decimals.
        EXPECT_EQ(rows[1], "001\t 1/2010\t99.55\t500.00\t99900.45");
        EXPECT_EQ(fields(rows[12])[1], "12/2010");
    }
    {
        // The Persian calendar: the year turns with Farvardin, in the Gregorian spring.
        ScopedDeviceContext persian(DeviceContext::forLocale("fa_IR", "UTC"));
        const auto rows = lines(loanScheduleText(inputFor(100000, 6, 360, makeDay(2010, 1, 5))));
        // Rows fall on the 5th of each month from January 2010, so rows 3 and 4 straddle the
        // spring new year and row 16 is the next April.
        EXPECT_EQ(fields(rows[1])[1], "۱۳۸۸-۱۰");
        EXPECT_EQ(fields(rows[3])[1], "۱۳۸۸-۱۲");
        EXPECT_EQ(fields(rows[4])[1], "۱۳۸۹-۰۱");
        EXPECT_EQ(fields(rows[16])[1], "۱۳۹۰-۰۱");
    }
}

TEST_F(LoanScheduleTest, ScreenBlocks) {
    struct Case {
        std::int64_t months;
        std::int64_t blocks;
        std::int64_t lastRows;
        float height;
    };
    const Case cases[] = {
        {64, 3, 0, 2048}, {40, 2, 8, 1280}, {6, 1, 6, 384}, {0, 1, 0, 384}, {1200, 38, 16, 38400}};
    for (const Case& c : cases) {
        const LoanScheduleBlocks blocks(inputFor(100000, 6, c.months, makeDay(2010, 1, 31)));
        EXPECT_EQ(blocks.blockCount(), c.blocks) << c.months;
        EXPECT_EQ(blocks.rowsInBlock(c.blocks - 1), c.lastRows) << c.months;
        EXPECT_FLOAT_EQ(blocks.scrollableHeight(), c.height) << c.months;
    }

    const LoanScheduleInput in = inputFor(100000, 6, 40, makeDay(2010, 1, 31));
    const LoanScheduleBlocks blocks(in);
    // Block 1 starts 32 × 32 = 1024 points down; its 8 rows are 256 high.
    EXPECT_EQ(blocks.blockFrame(1), (Rect{0, 1024, 320, 256}));
    // balances()[i] is the balance when block i begins, after 32 × i payments.
    EXPECT_NEAR(blocks.balances()[1], closedBalance(in, 32), 1e-6);
    const auto second = blocks.rowTexts(1);
    ASSERT_EQ(second.size(), 8u);
    EXPECT_EQ(second.front().number, "033");
    EXPECT_EQ(second.front().date, "Sep, 2012");
    EXPECT_EQ(second.back().number, "040");
    const auto first = LoanScheduleBlocks(inputFor(100000, 6, 360, makeDay(2010, 1, 31))).rowTexts(0);
    EXPECT_EQ(first[0].principal, "99.55");
    EXPECT_EQ(first[0].interest, "500.00");
    // Screen texts, unlike the report, group thousands and keep two decimals.
    EXPECT_EQ(first[0].balance, "99,900.45");
    EXPECT_EQ(first[1].date, "Feb, 2010");

    // Larger amounts get smaller text.
    EXPECT_FLOAT_EQ(LoanScheduleBlocks::textSize(2000000), 11);
    EXPECT_FLOAT_EQ(LoanScheduleBlocks::textSize(100000001), 9);
    EXPECT_FLOAT_EQ(LoanScheduleBlocks::textSize(1000000), 13);

    using Visible = LoanScheduleBlocks::Visible;
    // From a scroll offset: the first block shown and, when one also shows, the second.
    EXPECT_EQ(LoanScheduleBlocks::visibleBlocks(0), (Visible{0, std::nullopt}));
    EXPECT_EQ(LoanScheduleBlocks::visibleBlocks(700), (Visible{0, 1}));
    EXPECT_EQ(LoanScheduleBlocks::visibleBlocks(1100), (Visible{1, std::nullopt}));
}
