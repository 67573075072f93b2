/*
 * Shows a subclass's catalogue as a searchable, sectioned table of check rows. The search bar's
 * signals feed the catalogue's search state and then reload the table. Taps on rows flip marks in
 * the catalogue, and Save commits them before popping. `m_list` is set first in `viewDidLoad`, and
 * every data-source method relies on it.
 */
#include "CatalogueAddViewController.hpp"

#include "CatalogueSearchBar.hpp"
#include "Common/Controls/WhiteBackground.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"
#include "CountryTableCell.hpp"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

namespace vantro::ui {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A table position as the catalogue counts; a negative one is out of every range.
std::size_t index(int value) {
    return static_cast<std::size_t>(value);
}

} // namespace

void CatalogueAddViewController::viewDidLoad() {
    theme::whiteBackground(this);
    // Must come before the table's first `reloadData`, which already asks the list for sections
    // and rows.
    m_list = &setUpDisplayList();

    m_mySearchBar = new CatalogueSearchBar(this);
    connect(m_mySearchBar, &CatalogueSearchBar::searchBegan, this,
            [this] { m_list->searchBarTextDidBeginEditing(); });
    connect(m_mySearchBar, &CatalogueSearchBar::searchTextChanged, this, [this](const QString& typed) {
        m_list->searchBarTextDidChange(typed.toStdString());
        // The list filters on each edit, so the table is rebuilt after every change of text.
        reload();
    });
    connect(m_mySearchBar, &CatalogueSearchBar::searchCancelled, this, [this] {
        m_list->searchBarCancelButtonClicked();
        // The list drops the filter, and the full table comes back.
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

SearchField* CatalogueAddViewController::searchBar() const {
    return m_mySearchBar != nullptr ? m_mySearchBar->field() : nullptr;
}

void CatalogueAddViewController::searchBarCancelButtonClicked() {
    // Runs the bar's own cancel, which empties the field and then emits `searchCancelled`, so the
    // list and the table follow as if Cancel had been touched.
    m_mySearchBar->cancel();
}

bool CatalogueAddViewController::handleKey(int key, const QString& text) {
    SearchField* field = searchBar();
    // Keys go to the normal handling when the field is missing or already focused, and for empty
    // text or anything that is not a letter or digit.
    if (field == nullptr || field->hasFocus() || text.isEmpty() || !text.front().isLetterOrNumber()) {
        return ViewController::handleKey(key, text);
    }
    // Focusing first begins the search through the bar's focus filter; the resent key then lands
    // in the field as a real edit.
    field->setFocus(Qt::OtherFocusReason);
    QKeyEvent typed(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &typed);
    return true;
}

void CatalogueAddViewController::reload() {
    // Keeps the scroll position across the reload, so a tap or an edit does not jump the table
    // back to its top.
    const int offset = m_myTableView->contentOffset();
    m_myTableView->reloadData();
    m_myTableView->setContentOffset(offset);
}

void CatalogueAddViewController::save() {
    m_list->save();
    if (navigationController() != nullptr) {
        navigationController()->popViewControllerAnimated(true);
    }
}

int CatalogueAddViewController::numberOfSections(TableView&) {
    return static_cast<int>(m_list->numberOfSections());
}

int CatalogueAddViewController::numberOfRowsInSection(TableView&, int section) {
    return static_cast<int>(m_list->numberOfRowsInSection(index(section)));
}

QString CatalogueAddViewController::titleForHeaderInSection(TableView&, int section) {
    return text(m_list->titleForHeaderInSection(index(section)));
}

QStringList CatalogueAddViewController::sectionIndexTitles(TableView&) {
    QStringList titles;
    for (const std::string& letter : m_list->sectionIndexTitles()) {
        titles << text(letter);
    }
    return titles;
}

int CatalogueAddViewController::sectionForSectionIndexTitle(TableView&, const QString& title, int at) {
    // A negative index position is clamped to 0 before conversion.
    return static_cast<int>(m_list->sectionForSectionIndexTitle(title.toStdString(), index(std::max(0, at))));
}

TableViewCell* CatalogueAddViewController::cellForRowAtIndexPath(TableView&, IndexPath indexPath) {
    const ChecklistRow row = m_list->checklistRow(index(indexPath.section), index(indexPath.row));
    auto* cell = new CountryTableCell();
    // Without an identifier the cell keeps Qt's default empty object name.
    if (!m_cellIdentifier.isEmpty()) {
        cell->setObjectName(m_cellIdentifier);
    }
    cell->showSelectionRow(text(row.text), row.checked, row.chosen);
    return cell;
}

void CatalogueAddViewController::didSelectRowAtIndexPath(TableView&, IndexPath indexPath) {
    // The catalogue flips the mark; the reload repaints the check and keeps the scroll position.
    m_list->didSelectRow(index(indexPath.section), index(indexPath.row));
    reload();
}

} // namespace vantro::ui
