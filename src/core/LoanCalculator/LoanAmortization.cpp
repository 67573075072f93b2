/*
 * Computes an annuity's monthly rate, fixed payment and totals, with loanFigures building on
 * monthlyRate and monthlyPayment.
 */
#include "LoanAmortization.hpp"

#include <cmath>

namespace vantro {

double monthlyRate(double annualPercent) {
    return annualPercent / 12 / 100;
}

double monthlyPayment(double principal, double rate, std::int64_t months) {
    const auto n = static_cast<double>(months);
    if (rate == 0) {
        // Without interest the principal is split evenly: 1200 over 12 months gives 100.
        return principal / n;
    }
    const double factor = std::pow(1 + rate, n);
    if (std::isinf(factor)) {
        // When F overflows, F ÷ (F − 1) would be inf ÷ inf, which is NaN. P × r is the value the
        // formula approaches as F grows.
        return principal * rate;
    }
    return principal * rate * factor / (factor - 1);
}

LoanFigures loanFigures(double principal, double annualPercent, std::int64_t months) {
    LoanFigures figures;
    const auto n = static_cast<double>(months);
    figures.payment = monthlyPayment(principal, monthlyRate(annualPercent), months);
    figures.total = figures.payment * n;
    figures.interest = figures.total - principal;
    figures.average = figures.interest / n;
    return figures;
}

} // namespace vantro
