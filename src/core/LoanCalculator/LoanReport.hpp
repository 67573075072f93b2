// The e-mailed report of a loan page: the sender account, the subject, the body, the picture of the page
// and, for the amortization page, the schedule as tab-separated text.
//
//     const auto sender = loanReportSender(settings.senderAddressPattern, now());   // "loan07@example.org"
//     MailMessage mail = composeLoanReport({*sender, "me@example.net", now(), jpeg, scheduleText, ".tsv"});
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Network/MailMessage.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace vantro {

inline constexpr int kLoanSenderAccounts = 45;

// 1 + (s mod 45), s the whole seconds since 1 January 2001 UTC (truncated toward zero).
int loanSenderAccount(Instant now);
// The pattern with its "%02d" replaced by the account number in two digits; none when the pattern has
// no "%02d" or the result is not one mail address. The pattern is never used as a format string.
std::optional<std::string> loanReportSender(std::string_view pattern, Instant now);

// "Loan Schedule from iPhone requested at " and the date: "%2d/%2d/%4d" (day, month, year) for the
// device language "ar", else the locale's medium date.
std::string loanReportSubject(Instant now);

inline constexpr std::string_view kLoanReportBody =
    "Dear Valued Customers,\r\n\r\nThis is sent on your request by iPhone/iPod Touch application Vantro "
    "Lite.\r\n\r\nThanks for using our application.\r\n\r\n\r\nMORVANE\r\n\r\n";

// What the report screen's address check says.
enum class LoanAddressCheck {
    Valid,
    Empty,    // "E-mail address is empty."
    NoAtSign, // "E-mail address should have a @ sign in the middle of address."
};
LoanAddressCheck checkLoanReportAddress(std::string_view address);
// The alert message of a failed check (the string-table key).
std::string_view loanAddressAlertKey(LoanAddressCheck check);

struct LoanReport {
    std::string from;
    std::string to;
    Instant now;
    std::string jpeg;         // the picture of the page
    std::string scheduleText; // amortization page only
    std::string type;         // ".tsv" or ".txt" on the amortization page; empty on the comparison page
    bool comparison = false;
};

// The message: body, picture and (amortization page) schedule, with their exact headers.
MailMessage composeLoanReport(const LoanReport& report);

} // namespace vantro
