// The month-by-month schedule of the amortization page: the schedule screen's blocks of 32 rows and the
// report's tab-separated text.
//
// Row k (1 ... n) is the month of the start date advanced by k − 1 calendar months; its interest is the
// balance × r, its principal the payment less that interest, and the balance falls by the principal (a
// balance below 0 shows and carries on as 0).
//
//     LoanScheduleInput input = page.scheduleButton();
//     loanScheduleText(input);            // "No\tDate\tPrincipal\tInterest\tBalance\r\n001\t2010-01\t..."
//     LoanScheduleBlocks blocks(input);
//     blocks.rowTexts(0)[0].balance;      // "99,900.45"
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Text/CommonUI.hpp"
#include "LoanAmortization.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantro {

// What the amortization page hands to the schedule screen and the report.
struct LoanScheduleInput {
    Instant startDate{};
    double principal = 0;
    double monthlyPayment = 0;
    double interestPerMonth = 0; // r, a fraction
    double totalPayment = 0;
    std::int64_t numberOfMonth = 0;
};

// The schedule screen: blocks of 32 rows of 32 points, one `LoanScheduleView` each.
class LoanScheduleBlocks {
public:
    static constexpr std::int64_t kRowsPerBlock = 32;
    static constexpr float kRowHeight = 32;
    static constexpr float kBlockHeight = 1024;
    static constexpr float kMinimumHeight = 384;
    static constexpr float kVisibleHeight = 400;

    explicit LoanScheduleBlocks(const LoanScheduleInput& input);

    const LoanScheduleInput& input() const { return m_input; }
    // n ÷ 32 + 1 (the last block holds n mod 32 rows, possibly none).
    std::int64_t blockCount() const { return static_cast<std::int64_t>(m_balances.size()); }
    // The balance at the start of each block (32 unclamped steps per block).
    const std::vector<double>& balances() const { return m_balances; }
    std::int64_t rowsInBlock(std::int64_t block) const;
    // n × 32 when n > 11, else 384.
    float scrollableHeight() const;
    // Frame of block b in the scroll area: y = 1024 b, 1024 high (32 × rows for the last block).
    Rect blockFrame(std::int64_t block) const;
    // The first day of the month of the block's first row.
    Day firstMonth(std::int64_t block) const;

    // Text size of the rows: 9 points above 100,000,000, 11 above 1,000,000, else 13.
    static float textSize(double principal);

    // The blocks under the top edge and under y + 400 of a scroll offset; `lower` only when it differs.
    struct Visible {
        std::int64_t upper = 0;
        std::optional<std::int64_t> lower;
        friend bool operator==(const Visible&, const Visible&) = default;
    };
    static Visible visibleBlocks(double offset);

    struct RowTexts {
        std::string number;    // "001"
        std::string date;      // "Jan, 2010" in English, else "2010-01"
        std::string principal; // the locale's decimal style with the currency's decimals
        std::string interest;
        std::string balance;
    };
    std::vector<RowTexts> rowTexts(std::int64_t block) const;

private:
    LoanScheduleInput m_input;
    Day m_start;
    std::vector<double> m_balances;
};

// The report's schedule: the heading line, then one line per month, each ending in CRLF. With the
// device language "ar": "%03d\t%2d/%4d\t%.2f\t%.2f\t%.2f"; otherwise number, "yyyy-MM" and the three
// amounts in the locale's decimal style without grouping, with at most the currency's decimals.
std::string loanScheduleText(const LoanScheduleInput& input);

} // namespace vantro
