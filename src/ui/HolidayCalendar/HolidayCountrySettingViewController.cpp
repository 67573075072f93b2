#include "HolidayCountrySettingViewController.hpp"

#include "Common/AppServices.hpp"
#include "Common/NavigationController.hpp"
#include "Common/Theme.hpp"
#include "HolidayCountryAddViewController.hpp"
#include "NationalHolidayViewController.hpp"

namespace vantro::ui {

HolidayCountrySettingViewController::HolidayCountrySettingViewController(
    std::vector<std::string>& favoriteIDs)
    : m_model(favoriteIDs, holidays::holidayTableLookup()) {
    // Both texts are shown as they are, in every language.
    setTitle(QStringLiteral("Holiday List"));
    setBackButtonTitle(QStringLiteral("Cancel"));
}

void HolidayCountrySettingViewController::viewDidLoad() {
    theme::whiteBackground(this);
    m_myTableView = new TableView(TableView::Style::Plain, this);
    m_myTableView->setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight);
    theme::whiteBackground(m_myTableView);
    m_myTableView->setDataSource(this);
    m_myTableView->setDelegate(this);
    setRightBarButton(BarButton{QStringLiteral("+"), BarButton::Style::Bordered, [this] { addCountry(); }});
    setEditing(true, false);
}

void HolidayCountrySettingViewController::viewDidAppear(bool) {
    if (m_model.isEditing()) {
        setLeftBarButton(
            BarButton{localized("Done"), BarButton::Style::Done, [this] { setEditing(false, true); }});
    }
    m_myTableView->reloadData();
}

void HolidayCountrySettingViewController::setEditing(bool editing, bool animated) {
    if (m_myTableView != nullptr) {
        m_myTableView->setEditing(editing);
    }
    setHidesBackButton(editing);
    if (editing) {
        m_model.setEditing(true);
        setLeftBarButton(
            BarButton{localized("Done"), BarButton::Style::Done, [this] { setEditing(false, true); }});
        return;
    }
    m_model.setEditing(false);
    setLeftBarButton(std::nullopt);
    if (navigationController() != nullptr) {
        navigationController()->popViewControllerAnimated(animated);
    }
}

void HolidayCountrySettingViewController::addCountry() {
    if (navigationController() != nullptr) {
        navigationController()->pushViewController(new HolidayCountryAddViewController(m_model.favorites()),
                                                   true);
    }
}

int HolidayCountrySettingViewController::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(m_model.numberOfRows());
}

TableViewCell* HolidayCountrySettingViewController::cellForRowAtIndexPath(TableView&, IndexPath indexPath) {
    auto* cell = new TableViewCell();
    cell->setText(QString::fromStdString(m_model.favorites()[static_cast<std::size_t>(indexPath.row)]));
    cell->setTextFont(theme::font(19, true));
    cell->setMinimumFontSize(14); // long names ("Vereinigtes Königreich") shrink a little
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    return cell;
}

bool HolidayCountrySettingViewController::canEditRowAtIndexPath(TableView&, IndexPath indexPath) {
    return m_model.canDeleteRow(static_cast<std::size_t>(indexPath.row));
}

bool HolidayCountrySettingViewController::showsDisabledDeleteControlAtIndexPath(TableView&, IndexPath) {
    return true;
}

void HolidayCountrySettingViewController::commitDeleteForRowAtIndexPath(TableView&, IndexPath indexPath) {
    m_model.deleteRow(static_cast<std::size_t>(indexPath.row));
}

bool HolidayCountrySettingViewController::canMoveRowAtIndexPath(TableView&, IndexPath) {
    return true;
}

void HolidayCountrySettingViewController::moveRowAtIndexPath(TableView&, IndexPath from, IndexPath to) {
    m_model.moveRow(static_cast<std::size_t>(from.row), static_cast<std::size_t>(to.row));
}

bool HolidayCountrySettingViewController::willSelectRowAtIndexPath(TableView&, IndexPath) {
    return false;
}

} // namespace vantro::ui
