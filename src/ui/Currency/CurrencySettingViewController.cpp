#include "CurrencySettingViewController.hpp"

#include "Common/AppServices.hpp"
#include "Common/NavigationController.hpp"
#include "Common/Theme.hpp"
#include "CurrencyAddViewController.hpp"

namespace vantro::ui {

CurrencySettingViewController::CurrencySettingViewController(CurrencyList& favorites) : m_model(favorites) {
    // Both texts are shown as they are, in every language.
    setTitle(QStringLiteral("Currency Country"));
    setBackButtonTitle(QStringLiteral("Cancel"));
}

void CurrencySettingViewController::viewDidLoad() {
    theme::whiteBackground(this);
    m_tableView = new TableView(TableView::Style::Plain, this);
    m_tableView->setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight);
    theme::whiteBackground(m_tableView);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setRightBarButton(BarButton{QStringLiteral("+"), BarButton::Style::Bordered, [this] { addCurrency(); }});
    setEditing(true, false);
}

void CurrencySettingViewController::viewDidAppear(bool) {
    m_tableView->reloadData();
}

void CurrencySettingViewController::setEditing(bool editing, bool animated) {
    m_editing = editing;
    if (m_tableView != nullptr) {
        m_tableView->setEditing(editing);
    }
    setHidesBackButton(editing);
    if (editing) {
        setLeftBarButton(
            BarButton{localized("Done"), BarButton::Style::Done, [this] { setEditing(false, true); }});
        return;
    }
    setLeftBarButton(std::nullopt);
    if (navigationController() != nullptr) {
        navigationController()->popViewControllerAnimated(animated);
    }
}

void CurrencySettingViewController::addCurrency() {
    if (navigationController() != nullptr) {
        navigationController()->pushViewController(new CurrencyAddViewController(m_model.myFavoriteCodes()),
                                                   true);
    }
}

int CurrencySettingViewController::numberOfRowsInSection(TableView&, int) {
    return static_cast<int>(m_model.numberOfRows());
}

TableViewCell* CurrencySettingViewController::cellForRowAtIndexPath(TableView&, IndexPath indexPath) {
    auto* cell = new TableViewCell();
    cell->setText(QString::fromStdString(m_model.rowText(static_cast<std::size_t>(indexPath.row))));
    cell->setTextFont(theme::font(18, true));
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    return cell;
}

bool CurrencySettingViewController::canEditRowAtIndexPath(TableView&, IndexPath indexPath) {
    return m_model.canEditRow(static_cast<std::size_t>(indexPath.row));
}

void CurrencySettingViewController::commitDeleteForRowAtIndexPath(TableView&, IndexPath indexPath) {
    m_model.deleteRow(static_cast<std::size_t>(indexPath.row));
}

bool CurrencySettingViewController::canMoveRowAtIndexPath(TableView&, IndexPath) {
    return true;
}

void CurrencySettingViewController::moveRowAtIndexPath(TableView&, IndexPath from, IndexPath to) {
    m_model.moveRow(static_cast<std::size_t>(from.row), static_cast<std::size_t>(to.row));
}

bool CurrencySettingViewController::willSelectRowAtIndexPath(TableView&, IndexPath) {
    return false;
}

} // namespace vantro::ui
