// Sends a composed report on a worker thread and reports back on the main thread to the launcher's
// mail handlers (`messageSent`, `messageFailed`), so the window never waits for the relay. The network
// activity indicator is on while the message is out. Nothing is retried.
#pragma once

#include <QObject>

namespace vantro {
struct MailMessage;
struct SmtpRelay;
} // namespace vantro

namespace vantro::ui {

class RootViewController;

// `delegate` may be null or go away before the answer (the answer is then dropped, after the
// indicator is switched off).
void deliverLoanReport(const MailMessage& message, const SmtpRelay& relay, RootViewController* delegate);

} // namespace vantro::ui
