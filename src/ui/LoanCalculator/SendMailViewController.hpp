// The report screen: the page's summary, the address field (the last address, or an example as
// placeholder), the .TSV / .TXT switch on the amortization page, and Send on the keyboard's return key.
// A valid address is stored and the report composed and handed to the mail delivery; the screen closes.
#pragma once

#include "Common/Navigation/ViewController.hpp"

#include <QPointer>

class QLineEdit;
class QPushButton;

namespace vantro {
class LoanCalculatorPage;
}

namespace vantro::ui {

class LoanFileTypeSwitch;
class RootViewController;

class SendMailViewController : public ViewController {
    Q_OBJECT

public:
    // `vc` is the page that asked for the report; `delegate` the launcher (may be null).
    SendMailViewController(const LoanCalculatorPage& vc, RootViewController* delegate,
                           QWidget* parent = nullptr);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    QLineEdit* email() const { return m_email; }
    // Null on the comparison page.
    LoanFileTypeSwitch* fileTypeChoiceView() const { return m_switch; }
    // The desktop's stand-in for the phone keyboard's Send key, beside the output mark.
    QPushButton* sendButton() const { return m_send; }
    bool fileTypeCSV() const;
    // `textFieldShouldReturn:`: the checks, then the report; false when an alert was shown.
    bool textFieldShouldReturn();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void sendScheduleWithEmail(const std::string& address, const std::string& type);

    const LoanCalculatorPage& m_vc;
    QPointer<RootViewController> m_delegate;
    QLineEdit* m_email = nullptr;
    LoanFileTypeSwitch* m_switch = nullptr;
    QPushButton* m_send = nullptr;
};

} // namespace vantro::ui
