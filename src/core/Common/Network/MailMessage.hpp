// An e-mail message with MIME parts, written out exactly as composed, and its delivery through an
// authenticated SMTP relay over TLS (libcurl).
//
// Each part keeps its header values as given (folded lines included); the message adds Date,
// Message-ID and MIME-Version, and a multipart/mixed body holding the parts in order.
//
//     MailMessage mail{"loan07@example.org", "me@example.net", "Loan Schedule ...", {bodyPart, picture}};
//     SmtpRelay relay{"smtp.example.org:587", mail.from, SecretText(password), ""};
//     const SmtpOutcome outcome = sendMail(mail, relay);   // blocks; run it off the main thread
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Settings/SystemSettings.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantro {

struct MailPart {
    std::string contentType;        // "text/plain;\r\n\tx-unix-mode=0644;\r\n\tname=\"a.jpg\""
    std::string contentDisposition; // empty: no Content-Disposition header
    std::string transferEncoding;   // "8bit", or "base64" (the content is then encoded when written)
    std::string content;            // the bytes of the part
};

struct MailMessage {
    std::string from;
    std::string to;
    std::string subject;
    std::vector<MailPart> parts;
};

// Base64 in lines of 76 characters, each ending in CRLF.
std::string base64Lines(std::string_view bytes);

// "Tue, 15 Dec 2026 06:49:25 +0000".
std::string mailDate(Instant instant);

// The whole message as sent: headers, then the parts between boundaries; CRLF line ends. A subject with
// characters outside ASCII is written as RFC 2047 encoded words.
std::string renderMail(const MailMessage& message, Instant date, const std::string& messageId,
                       const std::string& boundary);

// One address as a relay takes it: a single "@" with a non-empty local part and domain, and no white
// space, control character or any of , ; < > ( ) ".
bool isSingleMailAddress(std::string_view address);

// The mail submission port, where a relay named without a port is reached.
inline constexpr int kSubmissionPort = 587;

struct SmtpRelay {
    std::string relay; // host[:port] (587 without one); port 465 speaks TLS at once, any other must
                       // offer STARTTLS
    std::string login;
    SecretText password;
    std::string caFile; // an extra certificate authority (PEM); empty for the system's only
    std::chrono::seconds timeout{60};
};

// The address libcurl reaches a relay setting at ("smtp://relay.example.org:587"; "smtps://" on port 465);
// none when the setting is no host[:port].
std::optional<std::string> relayURL(const std::string& relay);

struct SmtpOutcome {
    bool sent = false;
    int code = 0;            // 0 when sent; else libcurl's error code
    std::string description; // why it failed; never holds the password
};

// Sends the message through the relay: TLS required, the server's certificate and name verified, AUTH
// with the login and password. Blocks until the relay answers or the time-out passes; never retries.
SmtpOutcome sendMail(const MailMessage& message, const SmtpRelay& relay, Instant date);

} // namespace vantro
