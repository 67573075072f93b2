#include "CurrencyAddViewController.hpp"

#include "Common/AppServices.hpp"
#include "Common/CatalogueSearchBar.hpp"
#include "Common/CountryTableCell.hpp"
#include "Common/NavigationController.hpp"
#include "Common/Theme.hpp"
#include "Common/ToolScreenEffects.hpp"

#include <QDebug>
#include <QLabel>

namespace vantro::ui {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

CurrencyAddViewController::CurrencyAddViewController(CurrencyList& favorites)
    : m_favorites(favorites), m_effects(new ToolScreenEffects(this)) {
    setTitle(QStringLiteral("Currency Country"));
}

void CurrencyAddViewController::viewDidLoad() {
    theme::whiteBackground(this);
    m_model.emplace(CurrencyAdd::setUpDisplayList(m_favorites, m_effects->effects()));
    qInfo().noquote() << QStringLiteral("Number of currency codes support: %1")
                             .arg(m_model->allCurrencyCodes().rows().size());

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
    setRightBarButton(BarButton{localized("Save"), BarButton::Style::Done, [this] { save(); }});
}

SearchField* CurrencyAddViewController::searchBar() const {
    return m_mySearchBar != nullptr ? m_mySearchBar->field() : nullptr;
}

void CurrencyAddViewController::searchBarCancelButtonClicked() {
    m_mySearchBar->cancel();
}

void CurrencyAddViewController::reload() {
    const int offset = m_myTableView->contentOffset();
    m_myTableView->reloadData();
    m_myTableView->setContentOffset(offset);
}

void CurrencyAddViewController::save() {
    m_model->save();
    if (navigationController() != nullptr) {
        navigationController()->popViewControllerAnimated(true);
    }
}

int CurrencyAddViewController::numberOfSections(TableView&) {
    return static_cast<int>(m_model->numberOfSections());
}

int CurrencyAddViewController::numberOfRowsInSection(TableView&, int section) {
    return static_cast<int>(m_model->numberOfRowsInSection(static_cast<std::size_t>(section)));
}

QString CurrencyAddViewController::titleForHeaderInSection(TableView&, int section) {
    return text(m_model->titleForHeaderInSection(static_cast<std::size_t>(section)));
}

QStringList CurrencyAddViewController::sectionIndexTitles(TableView&) {
    QStringList titles;
    for (const std::string& letter : m_model->sectionIndexTitles()) {
        titles << text(letter);
    }
    return titles;
}

int CurrencyAddViewController::sectionForSectionIndexTitle(TableView&, const QString& title, int index) {
    return static_cast<int>(m_model->sectionForSectionIndexTitle(
        title.toStdString(), static_cast<std::size_t>(std::max(0, index))));
}

TableViewCell* CurrencyAddViewController::cellForRowAtIndexPath(TableView&, IndexPath indexPath) {
    const CurrencyAddRow row =
        m_model->rowAt(static_cast<std::size_t>(indexPath.section), static_cast<std::size_t>(indexPath.row));
    auto* cell = new CountryTableCell();
    cell->showSelectionRow(text(row.text), row.checked, row.isFavorite);
    return cell;
}

void CurrencyAddViewController::didSelectRowAtIndexPath(TableView&, IndexPath indexPath) {
    m_model->didSelectRow(static_cast<std::size_t>(indexPath.section),
                          static_cast<std::size_t>(indexPath.row));
    reload();
}

} // namespace vantro::ui
