/*
 * Builds the pieces of the e-mailed loan report. The sender address is picked from a pattern by
 * the current second, the subject carries a date whose format depends on the device language, and
 * an address check maps to an alert key. composeLoanReport assembles a MailMessage with the body,
 * the JPEG picture and, for the amortization page only, a schedule attachment. The caller picks
 * the sender and checks the address separately.
 */
#include "LoanReport.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/Formatters.hpp"
#include "Common/Text/NumberText.hpp"
#include "Common/Text/TextSearch.hpp"

#include <cmath>

namespace vantro {

// Gives 1 to 45. Example: 100.7 s truncates to 100, fmod gives 10, and the result is 11. At −100
// s, fmod gives −10 and (−10 % 45 + 45) % 45 = 35, so 36. Non-finite seconds give 1.
int loanSenderAccount(Instant now) {
    const double seconds = std::trunc(now.seconds);
    const auto s =
        std::isfinite(seconds) ? static_cast<long long>(std::fmod(seconds, kLoanSenderAccounts)) : 0;
    return 1 + static_cast<int>((s % kLoanSenderAccounts + kLoanSenderAccounts) % kLoanSenderAccounts);
}

// The digits are added by hand, so every other character of the pattern is copied literally.
// Accounts stop at 45, so two digits always fit; account 7 becomes "07".
std::optional<std::string> loanReportSender(std::string_view pattern, Instant now) {
    const auto at = pattern.find("%02d");
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const int account = loanSenderAccount(now);
    std::string address(pattern.substr(0, at));
    address += static_cast<char>('0' + account / 10);
    address += static_cast<char>('0' + account % 10);
    address += pattern.substr(at + 4);
    if (!isSingleMailAddress(address)) {
        return std::nullopt;
    }
    return address;
}

std::string loanReportSubject(Instant now) {
    std::string subject = "Loan Schedule from iPhone requested at ";
    // With the device language "ar", the date is built from day fields as space-padded
    // day/month/year, such as " 5/ 3/2010".
    if (DeviceContext::current().language == "ar") {
        const DayFields f = fieldsOf(dayOf(now));
        subject += paddedNumber(f.day, 2, ' ') + "/" + paddedNumber(f.month, 2, ' ') + "/" +
                   paddedNumber(f.year, 4, ' ');
    } else {
        subject += DateFormatter::medium().format(now);
    }
    return subject;
}

LoanAddressCheck checkLoanReportAddress(std::string_view address) {
    // An empty address, or one made only of '@' signs such as "@@", counts as Empty. Any other
    // address that fails isSingleMailAddress is NoAtSign, even one that contains an '@'.
    if (address.find_first_not_of('@') == std::string_view::npos) {
        return LoanAddressCheck::Empty;
    }
    if (!isSingleMailAddress(address)) {
        return LoanAddressCheck::NoAtSign;
    }
    return LoanAddressCheck::Valid;
}

std::string_view loanAddressAlertKey(LoanAddressCheck check) {
    switch (check) {
    case LoanAddressCheck::Empty:
        return "E-mail address is empty.";
    case LoanAddressCheck::NoAtSign:
        return "E-mail address should have a @ sign in the middle of address.";
    case LoanAddressCheck::Valid:
        break;
    }
    // Valid has no alert, so the view is empty.
    return {};
}

MailMessage composeLoanReport(const LoanReport& report) {
    MailMessage mail;
    mail.from = report.from;
    mail.to = report.to;
    mail.subject = loanReportSubject(report.now);
    // The parts are body, picture, then schedule. The schedule's filename is "LoanSchedule" plus
    // the lowercased type, so ".TSV" gives "LoanSchedule.tsv". Comparison reports leave this part
    // out.
    mail.parts.push_back({"text/plain", "", "8bit", std::string(kLoanReportBody)});
    mail.parts.push_back({"image/jpeg;\r\n\tx-unix-mode=0644;\r\n\tname=\"LoanSchedule.jpg\"",
                          "attachment;\r\n\tfilename=\"LoanSchedule.jpg\"", "base64", report.jpeg});
    if (!report.comparison) {
        const std::string type = asciiLowercase(report.type);
        mail.parts.push_back({"text/plain;\r\n\tx-unix-mode=0644;\r\n\tname=\"LoanSchedule" + type + "\"",
                              "attachment;\r\n\tfilename=\"LoanSchedule" + type + "\"", "base64",
                              report.scheduleText});
    }
    return mail;
}

} // namespace vantro
