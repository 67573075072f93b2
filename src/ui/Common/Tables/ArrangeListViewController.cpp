/*
 * Shows a subclass's arrangeable list as an editable table and forwards each row count, cell, move
 * and delete to `arrangeList()`. `setEditing` keeps the table, the list and the navigation buttons
 * in step, and leaving editing pops the screen. The table is created in `viewDidLoad`, so
 * `m_tableView` is null before then.
 */
#include "ArrangeListViewController.hpp"

#include "Common/Controls/WhiteBackground.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"

namespace vantro::ui {

namespace {

// A negative row converts to a huge value, out of every range of the list.
std::size_t index(int value) {
    return static_cast<std::size_t>(value);
}

} // namespace

ArrangeListViewController::ArrangeListViewController(const QString& title, double fontSize,
                                                     double minimumFontSize)
    : m_fontSize(fontSize), m_minimumFontSize(minimumFontSize) {
    // Both texts are shown as they are, in every language.
    setTitle(title);
    // Becomes the back button of screens pushed from here, such as the add screen.
    setBackButtonTitle(localized("Cancel"));
}

void ArrangeListViewController::viewDidLoad() {
    theme::whiteBackground(this);
    m_tableView = new TableView(TableView::Style::Plain, this);
    m_tableView->setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight);
    theme::whiteBackground(m_tableView);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setRightBarButton(BarButton{
        QStringLiteral("+"), BarButton::Style::Bordered, [this] { pushAddScreen(); }, {}, localized("Add")});
    // Not animated: the screen starts in editing mode before it is shown.
    setEditing(true, false);
}

void ArrangeListViewController::viewDidAppear(bool) {
    // Puts Done back when returning from the add screen, and reloads so rows added there appear.
    if (m_editing) {
        showDoneButton();
    }
    m_tableView->reloadData();
}

void ArrangeListViewController::showDoneButton() {
    setLeftBarButton(
        BarButton{localized("Done"), BarButton::Style::Done, [this] { setEditing(false, true); }});
}

void ArrangeListViewController::setEditing(bool editing, bool animated) {
    m_editing = editing;
    // Null when called before the view has loaded.
    if (m_tableView != nullptr) {
        m_tableView->setEditing(editing);
    }
    setHidesBackButton(editing);
    arrangeList().setEditing(editing);
    if (editing) {
        showDoneButton();
        return;
    }
    // Ending editing also ends the screen, since Done is the only way back.
    setLeftBarButton(std::nullopt);
    if (navigationController() != nullptr) {
        navigationController()->popViewControllerAnimated(animated);
    }
}

void ArrangeListViewController::pushAddScreen() {
    if (navigationController() != nullptr) {
        navigationController()->pushViewController(createAddScreen(), true);
    }
}

int ArrangeListViewController::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(arrangeList().numberOfRows());
}

TableViewCell* ArrangeListViewController::cellForRowAtIndexPath(TableView&, IndexPath indexPath) {
    // A new cell for every row; the rows are not selectable and show no highlight.
    auto* cell = new TableViewCell();
    cell->setText(QString::fromStdString(arrangeList().rowText(index(indexPath.row))));
    cell->setTextFont(theme::font(m_fontSize, true));
    cell->setMinimumFontSize(m_minimumFontSize);
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    return cell;
}

bool ArrangeListViewController::canEditRowAtIndexPath(TableView&, IndexPath indexPath) {
    return arrangeList().canDeleteRow(index(indexPath.row));
}

void ArrangeListViewController::commitDeleteForRowAtIndexPath(TableView&, IndexPath indexPath) {
    arrangeList().deleteRow(index(indexPath.row));
}

// Every row can move; whether a row can be deleted is up to the list.
bool ArrangeListViewController::canMoveRowAtIndexPath(TableView&, IndexPath) {
    return true;
}

void ArrangeListViewController::moveRowAtIndexPath(TableView&, IndexPath from, IndexPath to) {
    arrangeList().moveRow(index(from.row), index(to.row));
}

// Returning false rejects every tap, so only moving and deleting change the list.
bool ArrangeListViewController::willSelectRowAtIndexPath(TableView&, IndexPath) {
    return false;
}

} // namespace vantro::ui
