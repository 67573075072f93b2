// The Days Until list screen, always in editing mode: "+" adds an entry, a row opens the editor, the
// delete control removes an entry (and its picture), the grip reorders; every change is written at once.
// Done goes back to the photo view. It works on the photo view's list.
#pragma once

#include "Common/Navigation/ViewController.hpp"
#include "Common/Tables/TableView.hpp"
#include "DDay/DDayData.hpp"

namespace vantro::ui {

class DDayTableViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT

public:
    // `data` is the photo view's list; it outlives this screen.
    explicit DDayTableViewController(DDayData& data);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // "+": the editor for a new entry.
    void addDDay();
    // Done: leaves editing, back to the photo view.
    void done();
    // The editor's delete.
    void deleteItemAtIndexPath(IndexPath indexPath);

    TableView* tableView() const { return m_tableView; }
    DDayData& data() { return m_data; }

    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void commitDeleteForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    bool canMoveRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void moveRowAtIndexPath(TableView& table, IndexPath from, IndexPath to) override;
    void didSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

private:
    DDayData& m_data;
    TableView* m_tableView = nullptr;
};

} // namespace vantro::ui
