// The period history: every recorded period (red heart), then the three predictions (blue heart). A row
// opens the editor; a swipe across a recorded row deletes it; Add opens the editor for a new period.
#pragma once

#include "Common/Navigation/ViewController.hpp"
#include "Common/Tables/TableView.hpp"

#include <vector>

namespace vantro::ui {

class MyGirlsDayCalendarViewController;

class MyGirlsDayViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 50;
    static constexpr int kRowsWithoutScrolling = 8;

    explicit MyGirlsDayViewController(MyGirlsDayCalendarViewController& calendarView,
                                      QWidget* parent = nullptr);

    MyGirlsDayCalendarViewController& calendarView() { return m_calendarView; }
    // Null until the view is built.
    TableView* myTableView() const { return m_myTableView; }
    void reloadData();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void commitDeleteForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    double heightForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

private:
    // Takes the rows from the model.
    void readRows();
    void addAction();
    void openEditor(std::optional<std::size_t> row);

    MyGirlsDayCalendarViewController& m_calendarView;
    TableView* m_myTableView = nullptr;
    struct Row {
        bool recorded;
        QString date;
        QString duration;
    };
    std::vector<Row> m_rows; // what the table shows
};

} // namespace vantro::ui
