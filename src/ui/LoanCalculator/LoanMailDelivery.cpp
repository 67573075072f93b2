#include "LoanMailDelivery.hpp"

#include "Common/CalendarDay.hpp"
#include "Common/MailMessage.hpp"
#include "Common/PhoneScreen.hpp"
#include "HomeScreen/RootViewController.hpp"

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <memory>

namespace vantro::ui {

void deliverLoanReport(const MailMessage& message, const SmtpRelay& relay, RootViewController* delegate) {
    if (auto* screen = PhoneScreen::instance()) {
        screen->statusBar()->setNetworkActivityIndicatorVisible(true);
    }
    auto promise = std::make_shared<QPromise<SmtpOutcome>>();
    QFuture<SmtpOutcome> answer = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, message, relay] {
        promise->addResult(sendMail(message, relay, now()));
        promise->finish();
    });
    QObject* context = delegate != nullptr ? static_cast<QObject*>(delegate) : QCoreApplication::instance();
    QPointer<RootViewController> launcher(delegate);
    answer.then(context, [launcher](const SmtpOutcome& outcome) {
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
