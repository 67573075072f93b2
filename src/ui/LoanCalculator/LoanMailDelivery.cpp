/*
 * Runs the SMTP send off the main thread through runOnWorker and hands the outcome to the
 * launcher's mail handlers. The network indicator is switched on before the send.
 */
#include "LoanMailDelivery.hpp"

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Navigation/PhoneScreen.hpp"
#include "Common/Network/MailMessage.hpp"
#include "Common/Services/Worker.hpp"
#include "HomeScreen/RootViewController.hpp"

#include <QCoreApplication>
#include <QPointer>

namespace vantro::ui {

void deliverLoanReport(const MailMessage& message, const SmtpRelay& relay, RootViewController* delegate) {
    if (auto* screen = PhoneScreen::instance()) {
        screen->statusBar()->setNetworkActivityIndicatorVisible(true);
    }
    // The result callback's context is the delegate when there is one, and otherwise the
    // application object.
    QObject* context = delegate != nullptr ? static_cast<QObject*>(delegate) : QCoreApplication::instance();
    // This guarded pointer turns null if the launcher is destroyed before the answer, which the
    // check below relies on.
    QPointer<RootViewController> launcher(delegate);
    runOnWorker<SmtpOutcome>(
        context, [message, relay] { return sendMail(message, relay, now()); },
        [launcher](const SmtpOutcome& outcome) {
            // When there is no launcher, the indicator is switched off here and the outcome is
            // dropped. The sent and failed paths do not touch the indicator in this function.
            if (!launcher) {
                if (auto* screen = PhoneScreen::instance()) {
                    screen->statusBar()->setNetworkActivityIndicatorVisible(false);
                }
                return;
            }
            if (outcome.sent) {
                launcher->messageSent();
            } else {
                launcher->messageFailed(outcome.code, QString::fromStdString(outcome.description));
            }
        });
}

} // namespace vantro::ui
