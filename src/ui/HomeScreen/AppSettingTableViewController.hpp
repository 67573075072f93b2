// The settings screen: the four application-wide preferences, the holiday display order and the backup
// row. Nothing is stored until Save; Cancel leaves the preferences as they were.
#pragma once

#include "Common/Controls/Switch.hpp"
#include "Common/Navigation/ViewController.hpp"
#include "Common/Tables/DisplayCell.hpp"
#include "Common/Tables/TableView.hpp"

namespace vantro::ui {

class AppSettingTableViewController : public ViewController,
                                      public TableViewDataSource,
                                      public TableViewDelegate {
    Q_OBJECT

public:
    AppSettingTableViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The bar's Save and Cancel: both return to the launcher.
    void save();
    void cancel();

    Switch* useShake() const { return m_useShake; }
    Switch* currencyAutomaticUpdate() const { return m_currencyAutomaticUpdate; }
    Switch* showLunarSwitch() const { return m_showLunarSwitch; }
    bool holidaySortByDate() const { return m_holidaySortByDate; }
    TableView* tableView() const { return m_table; }

    int numberOfSections(TableView& table) override;
    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    QString titleForHeaderInSection(TableView& table, int section) override;
    bool willSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void didLayoutRows(TableView& table) override { shareNameSize(table); }

private:
    Switch* m_useShake = nullptr;
    Switch* m_currencyAutomaticUpdate = nullptr;
    Switch* m_showLunarSwitch = nullptr;
    // "Date" or "Alphabet", the detail of the "Display Order" row.
    QString displayOrderText() const;

    bool m_holidaySortByDate = true;
    TableView* m_table = nullptr;
};

// The holiday display order: "Date" or "Alphabet", working directly on the settings screen's choice.
class HolidayDisplayOrderTableViewController : public ViewController,
                                               public TableViewDataSource,
                                               public TableViewDelegate {
    Q_OBJECT

public:
    // `holidaySortByDate` belongs to the settings screen below, which outlives this one.
    explicit HolidayDisplayOrderTableViewController(bool& holidaySortByDate);

    void viewDidLoad() override;
    TableView* tableView() const { return m_table; }

    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    QString titleForHeaderInSection(TableView& table, int section) override;
    void didSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

private:
    bool& m_holidaySortByDate;
    TableView* m_table = nullptr;
};

} // namespace vantro::ui
