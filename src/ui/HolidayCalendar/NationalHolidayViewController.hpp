// The holiday list screen: a year bar that the user drags or taps, and a table with one section per
// chosen country listing its holidays of that year. Edit opens the country selection screens, which edit
// the nation list in place; the list is written back to `holidayNations.db` every time this screen
// comes on screen. The state and every rule live in `HolidayListModel`; this class draws it and forwards
// touches and timer firings.
#pragma once

#include "Common/Navigation/ViewController.hpp"
#include "Common/Services/QtOneShotScheduler.hpp"
#include "Common/Tables/TableView.hpp"
#include "HolidayCalendar/HolidayListModel.hpp"

#include <QPointer>
#include <memory>

namespace vantro::ui {

class BannerView;

// The year bar: its background, the highlighted centre slot and the strip of 15 year labels.
class HolidayYearBar : public QWidget {
    Q_OBJECT

public:
    HolidayYearBar(HolidayListModel& model, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    HolidayListModel& m_model;
};

class NationalHolidayViewController : public ViewController,
                                      public TableViewDataSource,
                                      public TableViewDelegate {
    Q_OBJECT

public:
    NationalHolidayViewController();
    ~NationalHolidayViewController() override;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Edit: pushes the country setting screen on the nation list.
    void settingAction();

    HolidayListModel& model() { return *m_model; }
    TableView* tableView() const { return m_myTableView; }
    HolidayYearBar* yearPlateView() const { return m_yearBar; }

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(TableView& table) override;
    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    QString titleForHeaderInSection(TableView& table, int section) override;
    bool willSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

private:
    std::unique_ptr<QtOneShotScheduler> m_timers;
    std::unique_ptr<HolidayListModel> m_model;
    HolidayYearBar* m_yearBar = nullptr;
    TableView* m_myTableView = nullptr;
};

} // namespace vantro::ui
