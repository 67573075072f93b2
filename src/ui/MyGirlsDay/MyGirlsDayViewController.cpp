/*
 * Shows the period history as a table fed from the calendar controller's model. `readRows` copies
 * each model row into `m_rows`, and every data-source and delegate callback reads only that copy.
 * The copy is refilled on each appearance and after a delete, so changes made in a pushed editor
 * show when the list returns. Choosing a row or pressing + pushes an editor on the same calendar
 * controller, with that row's index or with none.
 */
#include "MyGirlsDayViewController.hpp"

#include "Common/Controls/BannerView.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Tables/CustomCell.hpp"
#include "Common/Theme.hpp"
#include "MyGirlsDay/MyGirlsDayCalendar.hpp"
#include "MyGirlsDayCalendarViewController.hpp"
#include "MyGirlsDayEditViewController.hpp"

#include <QScrollBar>

namespace vantro::ui {

MyGirlsDayViewController::MyGirlsDayViewController(MyGirlsDayCalendarViewController& calendarView,
                                                   QWidget* parent)
    : ViewController(parent), m_calendarView(calendarView) {
    setTitle(QString::fromStdString(MyGirlsDayCalendar::title()));
    // The + button passes no row to the editor, which makes it an editor for a new period.
    setRightBarButton(BarButton{
        QStringLiteral("+"), BarButton::Style::Bordered, [this] { addAction(); }, {}, localized("Add")});
}

void MyGirlsDayViewController::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    m_myTableView = new TableView(TableView::Style::Plain, this);
    m_myTableView->setGeometry(0, 0, theme::kScreenWidth, theme::kBannerTop);
    QPalette tablePalette = m_myTableView->palette();
    tablePalette.setColor(QPalette::Window, Qt::white);
    tablePalette.setColor(QPalette::Base, Qt::white);
    m_myTableView->setPalette(tablePalette);
    m_myTableView->setRowHeight(kRowHeight);
    m_myTableView->setDataSource(this);
    m_myTableView->setDelegate(this);
    // `m_myTableView` exists by now, so this call refills `m_rows` and also makes the table reload
    // before it is first shown.
    reloadData();
    m_myTableView->show();
    addStoreButtonAndBanner(this);
}

void MyGirlsDayViewController::viewWillAppear(bool /*animated*/) {
    reloadData();
}

void MyGirlsDayViewController::viewDidAppear(bool /*animated*/) {
    // Past eight rows the list opens at its end.
    const int rows = m_myTableView->numberOfRowsInSection(0);
    // Example: 9 rows exceed `kRowsWithoutScrolling` (8), so the offset is set to the scroll bar's
    // maximum. With 8 rows the offset is left as it is.
    if (rows > kRowsWithoutScrolling) {
        m_myTableView->setContentOffset(m_myTableView->verticalScrollBar()->maximum());
    }
}

void MyGirlsDayViewController::readRows() {
    m_rows.clear();
    for (const PeriodRow& row : m_calendarView.calendar().rows()) {
        m_rows.push_back(
            {row.recorded, QString::fromStdString(row.date), QString::fromStdString(row.duration)});
    }
}

void MyGirlsDayViewController::reloadData() {
    readRows();
    // `viewWillAppear` also calls this. Before `viewDidLoad` has built the table, only the copy is
    // refilled.
    if (m_myTableView != nullptr) {
        m_myTableView->reloadData();
    }
}

void MyGirlsDayViewController::addAction() {
    openEditor(std::nullopt);
}

void MyGirlsDayViewController::openEditor(std::optional<std::size_t> row) {
    if (NavigationController* navigation = navigationController()) {
        navigation->pushViewController(new MyGirlsDayEditViewController(m_calendarView, row), true);
    }
}

int MyGirlsDayViewController::numberOfRowsInSection(TableView& /*table*/, int /*section*/) {
    return static_cast<int>(m_rows.size());
}

TableViewCell* MyGirlsDayViewController::cellForRowAtIndexPath(TableView& /*table*/, IndexPath indexPath) {
    auto* cell = new CustomCell();
    // An index outside `m_rows` gets an empty cell rather than a read past the end of the vector.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= m_rows.size()) {
        return cell;
    }
    const Row& row = m_rows[static_cast<std::size_t>(indexPath.row)];
    // The `recorded` flag picks a red heart for a recorded period and a blue one for a prediction.
    cell->imageView()->setPixmap(imageNamed(row.recorded ? QStringLiteral("icon_heart_red.png")
                                                         : QStringLiteral("icon_heart_blue.png")));
    cell->dateString()->setText(row.date);
    cell->cycle()->setText(row.duration);
    return cell;
}

bool MyGirlsDayViewController::canEditRowAtIndexPath(TableView& /*table*/, IndexPath indexPath) {
    // Only recorded rows offer deletion; prediction rows and indices out of range do not.
    return indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < m_rows.size() &&
           m_rows[static_cast<std::size_t>(indexPath.row)].recorded;
}

void MyGirlsDayViewController::commitDeleteForRowAtIndexPath(TableView& /*table*/, IndexPath indexPath) {
    // A negative row is not passed on, because casting it to `std::size_t` would wrap to a huge
    // index.
    if (indexPath.row >= 0) {
        m_calendarView.calendar().deleteEntry(static_cast<std::size_t>(indexPath.row));
    }
    // The table reloads next.
    readRows();
}

double MyGirlsDayViewController::heightForRowAtIndexPath(TableView& /*table*/, IndexPath /*indexPath*/) {
    return kRowHeight;
}

void MyGirlsDayViewController::didSelectRowAtIndexPath(TableView& /*table*/, IndexPath indexPath) {
    // Any non-negative row, recorded or predicted, opens the editor on that index of the model.
    if (indexPath.row >= 0) {
        openEditor(static_cast<std::size_t>(indexPath.row));
    }
}

} // namespace vantro::ui
