// The converter's arrange screen ("Currency Country"): the favourites in editing mode for reordering and
// deleting, never below two. The Add button opens `CurrencyAddViewController` on the same list; Done goes
// back to the converter, which saves the list. The rules live in `CurrencySetting`.
#pragma once

#include "Common/TableView.hpp"
#include "Common/ViewController.hpp"
#include "Currency/CurrencySetting.hpp"

namespace vantro::ui {

class CurrencySettingViewController : public ViewController,
                                      public TableViewDataSource,
                                      public TableViewDelegate {
    Q_OBJECT

public:
    // `favorites` is the converter's list; it outlives this screen.
    explicit CurrencySettingViewController(CurrencyList& favorites);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void setEditing(bool editing, bool animated);
    // The Add button: the add screen on the favourite list.
    void addCurrency();

    CurrencySetting& model() { return m_model; }
    TableView* tableView() const { return m_tableView; }

    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void commitDeleteForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    bool canMoveRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void moveRowAtIndexPath(TableView& table, IndexPath from, IndexPath to) override;
    bool willSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

private:
    CurrencySetting m_model;
    TableView* m_tableView = nullptr;
    bool m_editing = true;
};

} // namespace vantro::ui
