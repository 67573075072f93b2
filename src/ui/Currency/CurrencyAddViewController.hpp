// The converter's add screen ("Currency Country"): every catalogue currency by letter, with a search
// field above the table and a check mark on every marked currency. Save applies the marks to the
// favourite list and goes back; the back button ("Cancel") drops them. The rules live in `CurrencyAdd`.
#pragma once

#include "Common/TableView.hpp"
#include "Common/ViewController.hpp"
#include "Currency/CurrencyAdd.hpp"

#include <optional>

namespace vantro::ui {

class CatalogueSearchBar;

class ToolScreenEffects;

class CurrencyAddViewController : public ViewController,
                                  public TableViewDataSource,
                                  public TableViewDelegate {
    Q_OBJECT

public:
    // `favorites` is the converter's list; it outlives this screen.
    explicit CurrencyAddViewController(CurrencyList& favorites);

    void viewDidLoad() override;
    // Save: applies the marks and goes back.
    void save();

    CurrencyAdd& model() { return *m_model; }
    TableView* tableView() const { return m_myTableView; }
    SearchField* searchBar() const;
    void searchBarCancelButtonClicked();

    int numberOfSections(TableView& table) override;
    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    QString titleForHeaderInSection(TableView& table, int section) override;
    QStringList sectionIndexTitles(TableView& table) override;
    int sectionForSectionIndexTitle(TableView& table, const QString& title, int index) override;
    void didSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

private:
    void reload();

    CurrencyList& m_favorites;
    ToolScreenEffects* m_effects;
    std::optional<CurrencyAdd> m_model;
    CatalogueSearchBar* m_mySearchBar = nullptr;
    TableView* m_myTableView = nullptr;
};

} // namespace vantro::ui
