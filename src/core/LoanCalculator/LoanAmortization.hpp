// The arithmetic of an annuity loan: the monthly payment, the totals and the month-by-month schedule.
//
// Nothing is rounded here; values are rounded only where they are shown.
//
//     const double r = monthlyRate(6);                 // 0.005
//     monthlyPayment(100000, r, 360);                  // 599.5505...
//     loanFigures(100000, 6, 360).interest;            // 115838.18...
//     forEachScheduleRow(1200, 0, 100, 12, [](const LoanScheduleRow& row) { ... });
#pragma once

#include <cstdint>

namespace vantro {

// The longest term a page computes with: 100 years.
inline constexpr std::int64_t kLoanMaximumTerm = 1200;

// R ÷ 12 ÷ 100, in this order.
double monthlyRate(double annualPercent);

// M = (P × r) × F ÷ (F − 1) with F = (1 + r)^n; P ÷ n without interest. When F is beyond the range of
// doubles the payment is the interest alone, P × r (its limit). n = 0 divides by zero: the result is then
// not finite, and shown as the zero amount.
double monthlyPayment(double principal, double rate, std::int64_t months);

struct LoanFigures {
    double payment = 0;  // M
    double total = 0;    // M × n
    double interest = 0; // M × n − P
    double average = 0;  // interest ÷ n
};
LoanFigures loanFigures(double principal, double annualPercent, std::int64_t months);

struct LoanScheduleRow {
    std::int64_t number = 0; // 1 ... n
    double principal = 0;
    double interest = 0;
    double balance = 0; // never below 0
};

// Rows from `first` on, `count` of them, starting from the balance `opening`: interest = B × r,
// principal = M − interest, B = B − principal, a negative B set to 0 and carried on.
template <typename Visit>
void forEachScheduleRow(double opening, double rate, double payment, std::int64_t first, std::int64_t count,
                        Visit&& visit) {
    double balance = opening;
    for (std::int64_t i = 0; i < count; ++i) {
        LoanScheduleRow row;
        row.number = first + i;
        row.interest = balance * rate;
        row.principal = payment - row.interest;
        balance -= row.principal;
        if (balance < 0) {
            balance = 0;
        }
        row.balance = balance;
        visit(static_cast<const LoanScheduleRow&>(row));
    }
}

} // namespace vantro
