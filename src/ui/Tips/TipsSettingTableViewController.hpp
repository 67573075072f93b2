// The tip calculator's options: a grouped table with the "Tax" and "Split" switches; Cancel leaves them,
// Save hands them over.
#pragma once

#include "Common/Controls/Switch.hpp"
#include "Common/Navigation/ViewController.hpp"
#include "Common/Tables/DisplayCell.hpp"
#include "Common/Tables/TableView.hpp"

#include <QPointer>
#include <memory>

namespace vantro {
class TipsSettings;
}

namespace vantro::ui {

class TipsViewController;

// Serves as its own table's data source and delegate, so the table's callbacks land on the
// overrides below.
class TipsSettingTableViewController : public ViewController,
                                       public TableViewDataSource,
                                       public TableViewDelegate {
    Q_OBJECT

public:
    // `viewController` supplies the calculator the settings are built from; the pointer is used
    // only while constructing.
    explicit TipsSettingTableViewController(TipsViewController* viewController, QWidget* parent = nullptr);

    // Declared here and defaulted in the .cpp, where TipsSettings is a complete type for the
    // unique_ptr to delete.
    ~TipsSettingTableViewController() override;

    // Valid from construction onward, since the constructor makes the settings.
    TipsSettings& settings() { return *m_settings; }
    // Null until the view is built.
    Switch* taxSwitch() const { return m_taxSwitch; }
    Switch* splitSwitch() const { return m_splitSwitch; }

    void viewDidLoad() override;

    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    QString titleForHeaderInSection(TableView& table, int section) override;
    double heightForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    bool willSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void didLayoutRows(TableView& table) override { shareNameSize(table); }

private:
    std::unique_ptr<TipsSettings> m_settings;
    TableView* m_table = nullptr;
    // QPointer, so these read null instead of dangling if a switch is deleted elsewhere.
    QPointer<Switch> m_taxSwitch;
    QPointer<Switch> m_splitSwitch;
};

} // namespace vantro::ui
