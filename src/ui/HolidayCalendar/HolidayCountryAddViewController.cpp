#include "HolidayCountryAddViewController.hpp"

#include "Common/AppServices.hpp"
#include "Common/CatalogueSearchBar.hpp"
#include "Common/CountryTableCell.hpp"
#include "Common/NavigationController.hpp"
#include "Common/Theme.hpp"
#include "NationalHolidayViewController.hpp"

#include <QLabel>

namespace vantro::ui {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

HolidayCountryAddViewController::HolidayCountryAddViewController(std::vector<std::string>& favorites)
    : m_favorites(favorites) {
    setTitle(QStringLiteral("Holiday List"));
}

void HolidayCountryAddViewController::viewDidLoad() {
    theme::whiteBackground(this);
    setRightBarButton(BarButton{localized("Save"), BarButton::Style::Done, [this] { save(); }});
    m_model.emplace(HolidayCountryAdd::setUpDisplayList(m_favorites, holidays::holidayTableLookup()));

    m_mySearchBar = new CatalogueSearchBar(this);
    connect(m_mySearchBar, &CatalogueSearchBar::searchBegan, this,
            [this] { m_model->searchBarTextDidBeginEditing(); });
    connect(m_mySearchBar, &CatalogueSearchBar::searchTextChanged, this, [this](const QString& typed) {
        m_model->searchBarTextDidChange(typed.toStdString());
        reload();
    });
    connect(m_mySearchBar, &CatalogueSearchBar::searchCancelled, this, [this] {
        m_model->searchBarCancelButtonClicked();
        reload();
    });

    m_myTableView = new TableView(TableView::Style::Plain, this);
    m_myTableView->setGeometry(0, CatalogueSearchBar::kHeight, theme::kScreenWidth,
                               theme::kContentHeight - CatalogueSearchBar::kHeight);
    theme::whiteBackground(m_myTableView);
    m_myTableView->setDataSource(this);
    m_myTableView->setDelegate(this);
    m_myTableView->reloadData();
}

SearchField* HolidayCountryAddViewController::searchBar() const {
    return m_mySearchBar != nullptr ? m_mySearchBar->field() : nullptr;
}

void HolidayCountryAddViewController::searchBarCancelButtonClicked() {
    m_mySearchBar->cancel();
}

void HolidayCountryAddViewController::reload() {
    const int offset = m_myTableView->contentOffset();
    m_myTableView->reloadData();
    m_myTableView->setContentOffset(offset);
}

void HolidayCountryAddViewController::save() {
    m_model->save();
    if (navigationController() != nullptr) {
        navigationController()->popViewControllerAnimated(true);
    }
}

int HolidayCountryAddViewController::numberOfSections(TableView&) {
    return static_cast<int>(m_model->numberOfSections());
}

int HolidayCountryAddViewController::numberOfRowsInSection(TableView&, int section) {
    return static_cast<int>(m_model->numberOfRowsInSection(static_cast<std::size_t>(section)));
}

QString HolidayCountryAddViewController::titleForHeaderInSection(TableView&, int section) {
    return text(m_model->titleForHeaderInSection(static_cast<std::size_t>(section)));
}

QStringList HolidayCountryAddViewController::sectionIndexTitles(TableView&) {
    QStringList titles;
    for (const std::string& letter : m_model->sectionIndexTitles()) {
        titles << text(letter);
    }
    return titles;
}

int HolidayCountryAddViewController::sectionForSectionIndexTitle(TableView&, const QString& title,
                                                                 int index) {
    return static_cast<int>(m_model->sectionForSectionIndexTitle(
        title.toStdString(), static_cast<std::size_t>(std::max(0, index))));
}

TableViewCell* HolidayCountryAddViewController::cellForRowAtIndexPath(TableView&, IndexPath indexPath) {
    const HolidayCountryRow row =
        m_model->rowAt(static_cast<std::size_t>(indexPath.section), static_cast<std::size_t>(indexPath.row));
    auto* cell = new CountryTableCell();
    cell->setObjectName(QString::fromLatin1(HolidayCountryAdd::kCellIdentifier));
    cell->showSelectionRow(text(row.name), row.checked, row.wasFavorite);
    return cell;
}

void HolidayCountryAddViewController::didSelectRowAtIndexPath(TableView&, IndexPath indexPath) {
    m_model->didSelectRow(static_cast<std::size_t>(indexPath.section),
                          static_cast<std::size_t>(indexPath.row));
    reload();
}

} // namespace vantro::ui
