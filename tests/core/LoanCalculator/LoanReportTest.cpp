/*
 * Checks how a loan schedule becomes an e-mail: the sender account picked from the request time,
 * the locale-dependent subject date, recipient address checks, the MIME parts, the rendered
 * message text and the relay URL. renderMail takes the time, Message-ID and boundary as arguments,
 * so the expected text is fixed byte for byte.
 */
#include "LoanCalculator/LoanReport.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <gtest/gtest.h>

using namespace vantro;

TEST(LoanReport, SenderAccountBySeconds) {
    struct Case {
        double seconds;
        int account;
    };
    // The account is the whole seconds modulo 45, kept in 0 to 44, plus one: 44.9 gives 45, 45
    // wraps to 1, and −1 lands on 44 and so gives 45.
    const Case cases[] = {{0, 1}, {44.9, 45}, {45, 1}, {46, 2}, {284378400, 1 + 284378400 % 45}, {-1, 45}};
    for (const Case& c : cases) {
        EXPECT_EQ(loanSenderAccount(Instant{c.seconds}), c.account) << c.seconds;
    }
    // Eight seconds give account 9, written as 09 by the two-digit placeholder; a pattern without
    // a placeholder, with a second address, or empty yields no sender.
    EXPECT_EQ(loanReportSender("loan%02d@example.org", Instant{8}), "loan09@example.org");
    EXPECT_EQ(loanReportSender("loan%02d@example.org", Instant{44}), "loan45@example.org");
    EXPECT_FALSE(loanReportSender("loan@example.org", Instant{8}));
    EXPECT_FALSE(loanReportSender("loan%02d@example.org, x@y.org", Instant{8}));
    EXPECT_FALSE(loanReportSender("", Instant{8}));
}

TEST(LoanReport, SubjectDate) {
    const Instant day{284378400}; // 2010-01-05 10:00 UTC
    {
        ScopedDeviceContext english(DeviceContext::forLocale("en_US", "UTC"));
        EXPECT_EQ(loanReportSubject(day), "Loan Schedule from iPhone requested at Jan 5, 2010");
    }
    ScopedDeviceContext arabic(DeviceContext::forLocale("ar_EG", "UTC"));
    EXPECT_EQ(loanReportSubject(day), "Loan Schedule from iPhone requested at  5/ 1/2010");
}

TEST(LoanReport, AddressChecks) {
    struct Case {
        const char* address;
        LoanAddressCheck check;
    };
    // Only a local part, one at sign and a domain is Valid; text of nothing but at signs is Empty,
    // and any other shape, line breaks, lists, display names and spaces included, is NoAtSign.
    const Case cases[] = {
        {"me@example.net", LoanAddressCheck::Valid},
        {"", LoanAddressCheck::Empty},
        {"@", LoanAddressCheck::Empty},
        {"@@@", LoanAddressCheck::Empty},
        {"me.example.net", LoanAddressCheck::NoAtSign},
        {"@example.net", LoanAddressCheck::NoAtSign},
        {"me@", LoanAddressCheck::NoAtSign},
        {"me@a@b", LoanAddressCheck::NoAtSign},
        {"me@example.net\r\nRCPT TO:<x@y.org>", LoanAddressCheck::NoAtSign},
        {"me@example.net, x@y.org", LoanAddressCheck::NoAtSign},
        {"me@example.net;x@y.org", LoanAddressCheck::NoAtSign},
        {"Me <me@example.net>", LoanAddressCheck::NoAtSign},
        {"me @example.net", LoanAddressCheck::NoAtSign},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkLoanReportAddress(c.address), c.check) << c.address;
    }
    EXPECT_EQ(loanAddressAlertKey(LoanAddressCheck::Empty), "E-mail address is empty.");
}

TEST(LoanReport, MessagePartsAndHeaders) {
    ScopedDeviceContext english(DeviceContext::forLocale("en_US", "UTC"));
    // Fields in order: sender, recipient, request time, image bytes, tab-separated schedule,
    // attachment type and comparison flag; the type .TSV becomes the lower-case file name
    // LoanSchedule.tsv.
    LoanReport report{"loan01@example.org",
                      "me@example.net",
                      Instant{284378400},
                      std::string("\xFF\xD8\xFF", 3),
                      "No\tDate\tPrincipal\tInterest\tBalance\r\n",
                      ".TSV",
                      false};
    const MailMessage mail = composeLoanReport(report);
    // Body, then image, then schedule, with the attachments' header parameters folded onto
    // CRLF-tab lines.
    ASSERT_EQ(mail.parts.size(), 3u);
    EXPECT_EQ(mail.parts[0].contentType, "text/plain");
    EXPECT_EQ(mail.parts[0].contentDisposition, "");
    EXPECT_EQ(mail.parts[0].transferEncoding, "8bit");
    EXPECT_EQ(mail.parts[0].content, kLoanReportBody);
    EXPECT_EQ(mail.parts[1].contentType, "image/jpeg;\r\n\tx-unix-mode=0644;\r\n\tname=\"LoanSchedule.jpg\"");
    EXPECT_EQ(mail.parts[1].contentDisposition, "attachment;\r\n\tfilename=\"LoanSchedule.jpg\"");
    EXPECT_EQ(mail.parts[1].transferEncoding, "base64");
    EXPECT_EQ(mail.parts[2].contentType, "text/plain;\r\n\tx-unix-mode=0644;\r\n\tname=\"LoanSchedule.tsv\"");
    EXPECT_EQ(mail.parts[2].contentDisposition, "attachment;\r\n\tfilename=\"LoanSchedule.tsv\"");

    const std::string text = renderMail(mail, Instant{284378400}, "<id@example.org>", "BOUNDARY");
    const std::string head =
        "Date: Tue, 5 Jan 2010 10:00:00 +0000\r\n"
        "From: loan01@example.org\r\n"
        "To: me@example.net\r\n"
        "Subject: Loan Schedule from iPhone requested at Jan 5, 2010\r\n"
        "Message-ID: <id@example.org>\r\n"
        "MIME-Version: 1.0\r\n"
        "Content-Type: multipart/mixed;\r\n\tboundary=\"BOUNDARY\"\r\n\r\n"
        "--BOUNDARY\r\nContent-Type: text/plain\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
        "Dear Valued Customers,\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // Three image bytes encode to one four-character base64 line, followed directly by the next
    // boundary.
    EXPECT_NE(text.find("Content-Transfer-Encoding: base64\r\n\r\n/9j/\r\n--BOUNDARY\r\n"),
              std::string::npos);
    // The last part's base64, then the closing boundary marked by two trailing dashes.
    EXPECT_TRUE(text.ends_with("Tm8JRGF0ZQlQcmluY2lwYWwJSW50ZXJlc3QJQmFsYW5jZQ0K\r\n--BOUNDARY--\r\n"));

    // Setting the comparison flag and clearing the type leaves one part fewer.
    report.comparison = true;
    report.type.clear();
    EXPECT_EQ(composeLoanReport(report).parts.size(), 2u);
}

TEST(LoanReport, EncodingHelpers) {
    EXPECT_EQ(base64Lines(""), "");
    // Four bytes make one full base64 group and one padded with two equals signs; every line, the
    // last included, ends in CRLF.
    EXPECT_EQ(base64Lines("foob"), "Zm9vYg==\r\n");
    // Sixty bytes encode to 80 characters, so the first break comes after 76.
    EXPECT_EQ(base64Lines(std::string(60, 'a')).find("\r\n"), 76u);
    // Instant seconds count from 1 January 2001, midnight UTC.
    EXPECT_EQ(mailDate(Instant{0}), "Mon, 1 Jan 2001 00:00:00 +0000");
    MailMessage mail{"a@b.org", "c@d.org", "Zinsen für März", {}};
    const std::string text = renderMail(mail, Instant{0}, "<x@b.org>", "B");
    EXPECT_NE(text.find("Subject: =?UTF-8?B?Wmluc2VuIGbDvHIgTcOkcno=?=\r\n"), std::string::npos);
    // A line break cannot reach the headers.
    mail.subject = "a\r\nBcc: x@y.org";
    EXPECT_EQ(renderMail(mail, Instant{0}, "<x@b.org>", "B").find("\r\nBcc:"), std::string::npos);
}

TEST(LoanReport, RelayAddresses) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"mail.example.org", "smtp://mail.example.org:587"}, // no port: the submission port
        {"mail.example.org:2525", "smtp://mail.example.org:2525"},
        {"mail.example.org:465", "smtps://mail.example.org:465"},
        {"[2001:db8::1]:25", "smtp://[2001:db8::1]:25"},
        {"2001:db8::1", "smtp://[2001:db8::1]:587"},
        {"", std::nullopt},
        {"mail.example.org:0", std::nullopt},
        {"mail.example.org:x", std::nullopt},
    };
    // Port 465 switches the scheme to smtps and a bare IPv6 address is bracketed; an empty host,
    // port 0 or a non-numeric port gives no URL.
    for (const auto& [relay, url] : cases) {
        EXPECT_EQ(relayURL(relay), url) << relay;
    }
}
