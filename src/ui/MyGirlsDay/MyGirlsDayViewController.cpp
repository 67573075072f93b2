#include "MyGirlsDayViewController.hpp"

#include "Common/AppServices.hpp"
#include "Common/BannerView.hpp"
#include "Common/CustomCell.hpp"
#include "Common/NavigationController.hpp"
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
    setRightBarButton(BarButton{QStringLiteral("+"), BarButton::Style::Bordered, [this] { addAction(); }});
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
    m_myTableView->reloadData();
    m_myTableView->show();
    addStoreButtonAndBanner(this);
}

void MyGirlsDayViewController::viewWillAppear(bool /*animated*/) {
    reloadData();
}

void MyGirlsDayViewController::viewDidAppear(bool /*animated*/) {
    // Past eight rows the list opens at its end.
    const int rows = m_myTableView->numberOfRowsInSection(0);
    if (rows > kRowsWithoutScrolling) {
        m_myTableView->setContentOffset(m_myTableView->verticalScrollBar()->maximum());
    }
}

void MyGirlsDayViewController::reloadData() {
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
    return static_cast<int>(m_calendarView.calendar().rows().size());
}

TableViewCell* MyGirlsDayViewController::cellForRowAtIndexPath(TableView& /*table*/, IndexPath indexPath) {
    const std::vector<PeriodRow> rows = m_calendarView.calendar().rows();
    auto* cell = new CustomCell();
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= rows.size()) {
        return cell;
    }
    const PeriodRow& row = rows[static_cast<std::size_t>(indexPath.row)];
    cell->imageView()->setPixmap(imageNamed(row.recorded ? QStringLiteral("icon_heart_red.png")
                                                         : QStringLiteral("icon_heart_blue.png")));
    cell->dateString()->setText(QString::fromStdString(row.date));
    cell->cycle()->setText(QString::fromStdString(row.duration));
    return cell;
}

bool MyGirlsDayViewController::canEditRowAtIndexPath(TableView& /*table*/, IndexPath indexPath) {
    const std::vector<PeriodEntry> entries = m_calendarView.calendar().getMyGirlsDayArray();
    return indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < entries.size() &&
           entries[static_cast<std::size_t>(indexPath.row)].isRecorded();
}

void MyGirlsDayViewController::commitDeleteForRowAtIndexPath(TableView& /*table*/, IndexPath indexPath) {
    if (indexPath.row >= 0) {
        m_calendarView.calendar().deleteEntry(static_cast<std::size_t>(indexPath.row));
    }
}

double MyGirlsDayViewController::heightForRowAtIndexPath(TableView& /*table*/, IndexPath /*indexPath*/) {
    return kRowHeight;
}

void MyGirlsDayViewController::didSelectRowAtIndexPath(TableView& /*table*/, IndexPath indexPath) {
    if (indexPath.row >= 0) {
        openEditor(static_cast<std::size_t>(indexPath.row));
    }
}

} // namespace vantro::ui
