/*
 * Counts the calendar days from an entry's day to today and formats that count for the list rows
 * and the counter; the tint is chosen by the count's sign.
 */
#include "DDay/DDayCount.hpp"

#include <array>
#include <charconv>

namespace vantro {
namespace {

// "%+d".
std::string signedNumber(long long value) {
    std::array<char, 24> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // A failed conversion gives empty digits; 24 bytes hold any long long.
    std::string digits(buffer.data(), error == std::errc() ? end : buffer.data());
    // Zero gets the plus as well: 0 gives "+0", -3 stays "-3".
    return value < 0 ? digits : '+' + digits;
}

} // namespace

long long ddayCount(Instant day, Instant today) {
    return (dayOf(today) - dayOf(day)).count();
}

std::string ddayLabel(long long count) {
    return "D " + signedNumber(count);
}

std::string flipNumberText(long long count) {
    return "D" + signedNumber(count);
}

DDayTint ddayTint(long long count) {
    return count < 0 ? DDayTint::Orange : DDayTint::Grey;
}

} // namespace vantro
