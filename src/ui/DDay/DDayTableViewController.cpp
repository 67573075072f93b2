/*
 * Runs the Days Until list screen, acting as the table's own data source and delegate over the
 * photo view's DDayData. Cells are built fresh on every reload from the entries and their
 * pictures. The table's delete and move callbacks write straight into the data. Selecting a row or
 * pressing "+" pushes a DDayEditView that is bound back to this controller. viewWillAppear reloads
 * the table, so changes made in the editor show on return.
 */
#include "DDayTableViewController.hpp"

#include "Common/Controls/BannerView.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"
#include "DDay/DDayEditor.hpp"
#include "DDayEditView.hpp"
#include "DDayPicture.hpp"
#include "DDayTableCell.hpp"

namespace vantro::ui {

DDayTableViewController::DDayTableViewController(DDayData& data) : m_data(data) {
    setTitle(localized("Days Until"));
    // The back button is hidden; Done pops the screen instead.
    setHidesBackButton(true);
}

void DDayTableViewController::viewDidLoad() {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    m_tableView = new TableView(TableView::Style::Plain, this);
    // The table fills the width and ends where the banner begins.
    m_tableView->setGeometry(0, 0, theme::kScreenWidth, theme::kBannerTop);
    m_tableView->setPalette(pal);
    m_tableView->setAutoFillBackground(true);
    m_tableView->setRowHeight(44);
    m_tableView->setSectionHeaderHeight(24);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setEditing(true);
    // Always in edit mode, and a touch on a row opens that entry's editor.
    m_tableView->setAllowsSelectionDuringEditing(true);
    m_tableView->reloadData();
    setRightBarButton(BarButton{
        QStringLiteral("+"), BarButton::Style::Bordered, [this] { addDDay(); }, {}, localized("Add")});
    setLeftBarButton(BarButton{localized("Done"), BarButton::Style::Done, [this] { done(); }});
    addStoreButtonAndBanner(this);
}

void DDayTableViewController::viewWillAppear(bool) {
    if (m_tableView != nullptr) {
        // The reload is skipped if viewWillAppear runs before viewDidLoad has created the table.
        m_tableView->reloadData();
    }
}

void DDayTableViewController::addDDay() {
    if (navigationController() != nullptr) {
        navigationController()->pushViewController(
            new DDayEditView(*this, DDayEditor::forNewEntry(now()), {}), true);
    }
}

void DDayTableViewController::done() {
    if (m_tableView != nullptr) {
        m_tableView->setEditing(false);
    }
    if (navigationController() != nullptr) {
        navigationController()->popViewControllerAnimated(true);
    }
}

// Called by the editor rather than by the table, so it reloads the table itself.
// commitDeleteForRowAtIndexPath does not reload.
void DDayTableViewController::deleteItemAtIndexPath(IndexPath indexPath) {
    m_data.deleteItemAtIndexPath(static_cast<std::size_t>(indexPath.row));
    if (m_tableView != nullptr) {
        m_tableView->reloadData();
    }
}

int DDayTableViewController::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(m_data.count());
}

TableViewCell* DDayTableViewController::cellForRowAtIndexPath(TableView&, IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Each call makes a new cell. The row texts are worked out against the current time at the
    // moment of the reload, and an entry without a readable picture shows the default picture.
    return new DDayTableCell(ddayRow(m_data.ddayArray()[row], now()), getImageAtIndex(m_data, row));
}

bool DDayTableViewController::canEditRowAtIndexPath(TableView&, IndexPath) {
    // Every row can be deleted, and every row can be moved.
    return true;
}

void DDayTableViewController::commitDeleteForRowAtIndexPath(TableView&, IndexPath indexPath) {
    m_data.deleteItemAtIndexPath(static_cast<std::size_t>(indexPath.row));
}

bool DDayTableViewController::canMoveRowAtIndexPath(TableView&, IndexPath) {
    return true;
}

void DDayTableViewController::moveRowAtIndexPath(TableView&, IndexPath from, IndexPath to) {
    m_data.moveItem(static_cast<std::size_t>(from.row), static_cast<std::size_t>(to.row));
}

void DDayTableViewController::didSelectRowAtIndexPath(TableView&, IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A row past the end of the list, or the absence of a navigation controller, does nothing.
    if (row >= m_data.count() || navigationController() == nullptr) {
        return;
    }
    // Unlike the cell, the editor gets only the entry's own picture, null when it is unreadable,
    // and the flag tells it whether one exists. The default picture is therefore never handed over
    // as the entry's photo.
    const QImage picture = entryPicture(m_data, row);
    navigationController()->pushViewController(
        new DDayEditView(*this, DDayEditor::forEntry(m_data.ddayArray()[row], row, !picture.isNull()),
                         picture),
        true);
}

} // namespace vantro::ui
