// The information screen: version and maker notice, support mail links and "Tell A Friend". It lives in
// its own navigation stack, made once by the launcher and presented again with its state kept.
#pragma once

#include "Common/Navigation/ViewController.hpp"
#include "Common/Tables/TableView.hpp"

#include <QUrl>

namespace vantro::ui {

class InfoViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT

public:
    InfoViewController();

    void viewDidLoad() override;
    TableView* tableView() const { return m_table; }

    // A mail link as the phone opens it: the text percent-escaped as UTF-8.
    static QUrl mailLink(const QString& link);
    // The link each row opens ("mailto:..."); empty for rows that open nothing.
    QString linkForRow(IndexPath indexPath) const;

    int numberOfSections(TableView& table) override;
    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    QString titleForHeaderInSection(TableView& table, int section) override;
    bool willSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

private:
    TableView* m_table = nullptr;
};

} // namespace vantro::ui
