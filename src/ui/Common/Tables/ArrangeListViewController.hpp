// The screen of a list being arranged: a plain table in editing mode from the start, every row movable,
// rows deleted where the list allows it. "+" pushes the subclass's add screen; Done (the only way back,
// the back button is hidden while editing) ends editing and goes back. Screens pushed from it show a back
// button "Cancel".
//
// A subclass gives the title, the rows' font, the list it owns and its add screen:
//
//     class CurrencySettingViewController : public ArrangeListViewController {
//         ArrangeList& arrangeList() override { return m_model; }
//         ViewController* createAddScreen() override { return new CurrencyAddViewController(...); }
//     };
#pragma once

#include "Common/Lists/ArrangeList.hpp"
#include "Common/Navigation/ViewController.hpp"
#include "TableView.hpp"

namespace vantro::ui {

class ArrangeListViewController : public ViewController,
                                  public TableViewDataSource,
                                  public TableViewDelegate {
    Q_OBJECT

public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void setEditing(bool editing, bool animated);
    // "+": pushes the add screen.
    void pushAddScreen();

    TableView* tableView() const { return m_tableView; }

    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void commitDeleteForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    bool canMoveRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void moveRowAtIndexPath(TableView& table, IndexPath from, IndexPath to) override;
    bool willSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

protected:
    // Rows in bold type of `fontSize` points; a text too wide shrinks down to `minimumFontSize` (0: never).
    ArrangeListViewController(const QString& title, double fontSize, double minimumFontSize = 0);
    // The list shown; it lives as long as the screen.
    virtual ArrangeList& arrangeList() = 0;
    // A new add screen on the same list.
    virtual ViewController* createAddScreen() = 0;

private:
    void showDoneButton();

    double m_fontSize;
    double m_minimumFontSize;
    TableView* m_tableView = nullptr;
    bool m_editing = false;
};

} // namespace vantro::ui
