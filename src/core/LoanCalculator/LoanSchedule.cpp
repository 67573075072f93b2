/*
 * Produces the amortization schedule in two forms. LoanScheduleBlocks precomputes the opening
 * balance of each 32-row block, so the schedule screen can format any one block on demand through
 * rowTexts. loanScheduleText formats every row as tab-separated report text. Both walk rows with
 * forEachScheduleRow from a starting balance and row number. Both label months through noon-UTC
 * instants, so the time zone does not shift a label. MonthLabels caches the year and month texts
 * for the report's run of consecutive months.
 */
#include "LoanSchedule.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/DecimalText.hpp"
#include "Common/Text/Formatters.hpp"
#include "Common/Text/NumberText.hpp"
#include "Common/Text/SharedFormatters.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vantro {
namespace {

// Noon UTC of a day: the same calendar day in every zone within twelve hours of UTC, and the same month
// in all of them for a first of the month, so month labels need no time-zone conversion.
Instant monthLabelInstant(Day firstOfMonth) {
    // Unix seconds = day count × 86400 + 43200 (half a day), which is noon of that day.
    const auto days = firstOfMonth.time_since_epoch().count();
    return instantFromUnix(static_cast<double>(days) * 86400.0 + 43200.0);
}

Day firstOfMonth(Day day) {
    const DayFields f = fieldsOf(day);
    return makeDay(f.year, f.month, 1);
}

// "yyyy-MM" labels of consecutive months. In the Gregorian calendar the pattern's fields are formatted
// one by one, so the year is formatted once per year and the month once per month of the year; in
// another calendar (fa_IR's Persian) its months do not follow ours, and each label is formatted whole.
class MonthLabels {
public:
    // Whether the calendar is Gregorian is decided once, from the whole-label formatter, and picks
    // the path label() takes.
    MonthLabels()
        : m_years(sharedDateFormatter("yyyy")), m_months(sharedDateFormatter("MM")),
          m_whole(sharedDateFormatter("yyyy-MM")), m_gregorian(m_whole.isGregorian()) {}

    const std::string& label(Day day) {
        const DayFields f = fieldsOf(day);
        // Asking again for the previous month returns the cached label without formatting
        // anything.
        if (f.year == m_year && f.month == m_month) {
            return m_label;
        }
        if (!m_gregorian) {
            m_label = m_whole.format(monthLabelInstant(makeDay(f.year, f.month, 1)));
        } else {
            // The year text is reformatted only when the year changes. Each month text is
            // formatted once and kept; the fixed year 2001 serves because that pattern prints only
            // the month. Example: Dec 2010 then Jan 2011 reformats the year, and reuses "01" if
            // January was seen before.
            if (f.year != m_year) {
                m_yearText = m_years.format(monthLabelInstant(makeDay(f.year, 1, 1)));
            }
            std::string& month = m_monthTexts[static_cast<std::size_t>(f.month - 1)];
            if (month.empty()) {
                month = m_months.format(monthLabelInstant(makeDay(2001, f.month, 1)));
            }
            m_label = m_yearText + "-" + month;
        }
        m_year = f.year;
        m_month = f.month;
        return m_label;
    }

private:
    const DateFormatter& m_years;
    const DateFormatter& m_months;
    const DateFormatter& m_whole;
    bool m_gregorian;
    // 0 means nothing is cached yet; fieldsOf never gives month 0, so the first call always
    // formats.
    int m_year = 0;
    int m_month = 0;
    std::string m_yearText;
    std::array<std::string, 12> m_monthTexts{};
    std::string m_label;
};

// Clamped at 0, so the digit counts set later are never negative.
int currencyDecimals() {
    return std::max(0, sharedNumberFormatter(NumberFormatter::Style::Currency).maximumFractionDigits());
}

} // namespace

LoanScheduleBlocks::LoanScheduleBlocks(const LoanScheduleInput& input)
    : m_input(input), m_start(dayOf(input.startDate)) {
    // count = n ÷ 32 + 1: n = 70 gives 3 blocks, the last with 6 rows, and n = 64 gives 3 blocks,
    // the last with none. Each step is balance − (payment − balance × r); with 1000, r = 0.01 and
    // payment 100, one step gives 910. Only each block's opening balance is stored.
    const std::int64_t n = std::max<std::int64_t>(0, input.numberOfMonth);
    const std::int64_t count = n / kRowsPerBlock + 1;
    m_balances.reserve(static_cast<std::size_t>(count));
    double balance = input.principal;
    for (std::int64_t b = 0; b < count; ++b) {
        m_balances.push_back(balance);
        for (std::int64_t i = 0; i < kRowsPerBlock; ++i) {
            balance = balance - (input.monthlyPayment - balance * input.interestPerMonth);
        }
    }
}

std::int64_t LoanScheduleBlocks::rowsInBlock(std::int64_t block) const {
    // A block outside 0 … blockCount() − 1 has 0 rows.
    if (block < 0 || block >= blockCount()) {
        return 0;
    }
    if (block < blockCount() - 1) {
        return kRowsPerBlock;
    }
    // A negative month count is treated as 0, which leaves a single block with no rows.
    return std::max<std::int64_t>(0, m_input.numberOfMonth) % kRowsPerBlock;
}

float LoanScheduleBlocks::scrollableHeight() const {
    const std::int64_t n = m_input.numberOfMonth;
    // Up to 11 months, the height stays 384 (twelve rows of 32). n = 12 also gives 384, so the two
    // cases meet; n = 40 gives 1280.
    return n > 11 ? static_cast<float>(n) * kRowHeight : kMinimumHeight;
}

Rect LoanScheduleBlocks::blockFrame(std::int64_t block) const {
    // Only the last block is shorter. With n = 70, block 2 sits at y 2048 and is 6 × 32 = 192
    // high.
    const float height =
        block < blockCount() - 1 ? kBlockHeight : static_cast<float>(rowsInBlock(block)) * kRowHeight;
    return {0, static_cast<float>(block) * kBlockHeight, 320, height};
}

Day LoanScheduleBlocks::firstMonth(std::int64_t block) const {
    return firstOfMonth(addMonths(m_start, block * kRowsPerBlock));
}

float LoanScheduleBlocks::textSize(double principal) {
    if (principal > 100000000) {
        return 9;
    }
    if (principal > 1000000) {
        return 11;
    }
    return 13;
}

LoanScheduleBlocks::Visible LoanScheduleBlocks::visibleBlocks(double offset) {
    // Negative offsets count as 0. Offset 1000 covers 1000 and 1400, giving blocks 0 and 1. Offset
    // 100 covers 100 and 500, both in block 0, so there is no lower block.
    const auto upper = static_cast<std::int64_t>(std::floor(std::max(0.0, offset) / kBlockHeight));
    const auto lower =
        static_cast<std::int64_t>(std::floor((std::max(0.0, offset) + kVisibleHeight) / kBlockHeight));
    return {upper, lower == upper ? std::nullopt : std::optional<std::int64_t>(lower)};
}

std::vector<LoanScheduleBlocks::RowTexts> LoanScheduleBlocks::rowTexts(std::int64_t block) const {
    std::vector<RowTexts> rows;
    const std::int64_t count = rowsInBlock(block);
    if (count == 0) {
        return rows;
    }
    rows.reserve(static_cast<std::size_t>(count));
    // A copy of the shared formatter, so the fraction-digit changes below stay local.
    NumberFormatter numbers = sharedNumberFormatter(NumberFormatter::Style::Decimal);
    const int decimals = currencyDecimals();
    numbers.setMaximumFractionDigits(decimals);
    numbers.setMinimumFractionDigits(decimals);
    const DateFormatter& dates =
        sharedDateFormatter(DeviceContext::current().language == "en" ? "MMM, yyyy" : "yyyy-MM");
    const Day first = firstMonth(block);
    // Starts from the block's stored balance with row number block × 32 + 1; block 1 gives rows 33
    // to 64.
    forEachScheduleRow(
        m_balances[static_cast<std::size_t>(block)], m_input.interestPerMonth, m_input.monthlyPayment,
        block * kRowsPerBlock + 1, count, [&](const LoanScheduleRow& row) {
            RowTexts texts;
            texts.number = paddedNumber(row.number, 3, '0');
            // Months are counted from the block's first month, so row 33 in block 1 is 0 months
            // after it.
            texts.date =
                dates.format(monthLabelInstant(addMonths(first, row.number - 1 - block * kRowsPerBlock)));
            texts.principal = numbers.format(row.principal);
            texts.interest = numbers.format(row.interest);
            texts.balance = numbers.format(row.balance);
            rows.push_back(std::move(texts));
        });
    return rows;
}

std::string loanScheduleText(const LoanScheduleInput& input) {
    std::string out = "No\tDate\tPrincipal\tInterest\tBalance\r\n";
    const std::int64_t n = std::max<std::int64_t>(0, input.numberOfMonth);
    // The reservation is only an estimate of each line's length; longer lines still grow the
    // string.
    out.reserve(out.size() + static_cast<std::size_t>(n) * 48);
    const Day start = dayOf(input.startDate);
    // The "ar" branch writes month/year from day fields and amounts with formatFixed to two
    // decimals. Other languages use MonthLabels and the locale's decimal text with the currency's
    // decimals.
    const bool arabic = DeviceContext::current().language == "ar";
    const DecimalText numbers(sharedNumberFormatter(NumberFormatter::Style::Decimal), currencyDecimals());
    MonthLabels labels;
    forEachScheduleRow(input.principal, input.interestPerMonth, input.monthlyPayment, 1, n,
                       [&](const LoanScheduleRow& row) {
                           const Day month = addMonths(start, row.number - 1);
                           out += paddedNumber(row.number, 3, '0');
                           out += '\t';
                           if (arabic) {
                               const DayFields f = fieldsOf(month);
                               out += paddedNumber(f.month, 2, ' ');
                               out += '/';
                               out += paddedNumber(f.year, 4, ' ');
                               for (const double value : {row.principal, row.interest, row.balance}) {
                                   out += '\t';
                                   out += formatFixed(value, 2);
                               }
                           } else {
                               out += labels.label(month);
                               for (const double value : {row.principal, row.interest, row.balance}) {
                                   out += '\t';
                                   out += numbers.format(value);
                               }
                           }
                           out += "\r\n";
                       });
    return out;
}

} // namespace vantro
