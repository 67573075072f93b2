/*
 * Runs the settings screen and its display-order subscreen. The sort order is read in the
 * constructor and the three switches are made in viewDidLoad with their stored values; edits stay
 * in the switches and in m_holidaySortByDate until save writes all four preferences, while cancel
 * only pops. The display-order screen writes straight into that bool through a reference, and
 * viewWillAppear refreshes the order row's detail when the user comes back.
 */
#include "AppSettingTableViewController.hpp"

#include "BacupRestore/BackupRestoreViewController.hpp"
#include "Common/Controls/BannerView.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Settings/AppPreferenceKeys.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Tables/DisplayCell.hpp"
#include "Common/Theme.hpp"

namespace vantro::ui {

namespace {
constexpr const char* kUseShake = kDefaultUseShakeToAllClear;
constexpr const char* kCurrencyAuto = kDefaultCurrencyUpdateRatesAuto;
constexpr const char* kShowLunar = kHolidayShowLunarDate;
constexpr const char* kSortWithDate = kHolidaySortWithDate;

// Paints the widget's window with the grouped-table background; both screens use it.
void fillGrouped(QWidget* view) {
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, theme::groupedBackground());
    view->setPalette(pal);
}
} // namespace

AppSettingTableViewController::AppSettingTableViewController() {
    setTitle(localized("Settings"));
    m_holidaySortByDate = AppServices::preferences().boolForKey(kSortWithDate);
    setHidesBackButton(true);
    setLeftBarButton(BarButton{localized("Cancel"), BarButton::Style::Bordered, [this] { cancel(); }});
    setRightBarButton(BarButton{localized("Save"), BarButton::Style::Done, [this] { save(); }});
}

void AppSettingTableViewController::viewDidLoad() {
    fillGrouped(this);
    m_table = new TableView(TableView::Style::Grouped, this);
    m_table->setGeometry(0, 0, theme::kScreenWidth, theme::kBannerTop);
    m_table->setRowHeight(40);
    m_table->setDataSource(this);
    m_table->setDelegate(this);

    const PreferenceStore& preferences = AppServices::preferences();
    m_useShake = new Switch();
    m_currencyAutomaticUpdate = new Switch();
    m_showLunarSwitch = new Switch();
    m_useShake->setOn(preferences.boolForKey(kUseShake), true);
    m_currencyAutomaticUpdate->setOn(preferences.boolForKey(kCurrencyAuto), true);
    m_showLunarSwitch->setOn(preferences.boolForKey(kShowLunar), true);
    m_table->reloadData();
    addStoreButtonAndBanner(this);
}

void AppSettingTableViewController::viewWillAppear(bool) {
    // Back from the display-order screen: show the choice made there.
    if (TableViewCell* cell = m_table ? m_table->cellForRowAtIndexPath({2, 1}) : nullptr) {
        cell->setDetailText(displayOrderText());
    }
}

QString AppSettingTableViewController::displayOrderText() const {
    return localized(m_holidaySortByDate ? "Date" : "Alphabet");
}

void AppSettingTableViewController::save() {
    PreferenceStore& preferences = AppServices::preferences();
    // The switches exist only after viewDidLoad, and all three are made together; without them the
    // stored switch preferences are left as they were and only the sort order is written.
    if (m_useShake) {
        preferences.setBool(kUseShake, m_useShake->isOn());
        preferences.setBool(kCurrencyAuto, m_currencyAutomaticUpdate->isOn());
        preferences.setBool(kShowLunar, m_showLunarSwitch->isOn());
    }
    preferences.setBool(kSortWithDate, m_holidaySortByDate);
    preferences.synchronize();
    if (navigationController()) {
        navigationController()->popViewControllerAnimated(true);
    }
}

void AppSettingTableViewController::cancel() {
    if (navigationController()) {
        navigationController()->popViewControllerAnimated(true);
    }
}

int AppSettingTableViewController::numberOfSections(TableView&) {
    // Four sections: 0 General with the shake switch, 1 Currency with automatic updates, 2
    // Holidays with the lunar switch and the display order, 3 the backup row, which has no header.
    return 4;
}

int AppSettingTableViewController::numberOfRowsInSection(TableView&, int section) {
    return section == 2 ? 2 : 1;
}

QString AppSettingTableViewController::titleForHeaderInSection(TableView&, int section) {
    switch (section) {
    case 0:
        return localized("General");
    case 1:
        return localized("Currency");
    case 2:
        return localized("Holidays");
    default:
        return {};
    }
}

TableViewCell* AppSettingTableViewController::cellForRowAtIndexPath(TableView&, IndexPath indexPath) {
    // Hands an existing member Switch to a fresh DisplayCell, so the switch's state outlives any
    // rebuilt cell until Save reads it.
    auto switchRow = [](const char* text, Switch* control) {
        auto* cell = new DisplayCell();
        cell->nameLabel()->setText(localized(text));
        cell->setView(control);
        return cell;
    };
    if (indexPath.section == 0) {
        return switchRow("Use Shake To Clear", m_useShake);
    }
    if (indexPath.section == 1) {
        return switchRow("Automatic Rate Update", m_currencyAutomaticUpdate);
    }
    if (indexPath.section == 2 && indexPath.row == 0) {
        return switchRow("Show Lunar Date", m_showLunarSwitch);
    }
    // The remaining rows: section 2 row 1 is the display order with a disclosure arrow, and the
    // other case, section 3, is the centred backup row.
    auto* cell = new TableViewCell();
    if (indexPath.section == 2) {
        cell->setText(localized("Display Order"));
        cell->setDetailText(displayOrderText());
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    } else {
        cell->setText(localized("Backup Data"));
        cell->setTextAlignment(Qt::AlignCenter);
    }
    return cell;
}

bool AppSettingTableViewController::willSelectRowAtIndexPath(TableView&, IndexPath indexPath) {
    // Only the display order row and the backup row can be selected; the switch rows ignore taps.
    return indexPath.section == 3 || (indexPath.section == 2 && indexPath.row == 1);
}

void AppSettingTableViewController::didSelectRowAtIndexPath(TableView&, IndexPath indexPath) {
    if (indexPath.section == 2 && indexPath.row == 1 && navigationController()) {
        // The subscreen gets a reference to m_holidaySortByDate, so its choice is here when it
        // pops back, but it is stored only on Save.
        navigationController()->pushViewController(
            new HolidayDisplayOrderTableViewController(m_holidaySortByDate), true);
    }
    if (indexPath.section == 3 && navigationController()) {
        navigationController()->pushViewController(new BackupRestoreViewController(), true);
    }
}

// ---- display order ----------------------------------------------------------------------------------

HolidayDisplayOrderTableViewController::HolidayDisplayOrderTableViewController(bool& holidaySortByDate)
    : m_holidaySortByDate(holidaySortByDate) {
    setTitle(localized("Display Order"));
}

void HolidayDisplayOrderTableViewController::viewDidLoad() {
    fillGrouped(this);
    m_table = new TableView(TableView::Style::Grouped, this);
    // Unlike the settings screen, this one adds no banner, so the table takes the whole content
    // height and does not scroll.
    m_table->setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight);
    m_table->setRowHeight(50);
    m_table->setScrollEnabled(false);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_table->reloadData();
}

// Two rows in each section: row 0 is Date and row 1 is Alphabet.
int HolidayDisplayOrderTableViewController::numberOfRowsInSection(TableView&, int) {
    return 2;
}

QString HolidayDisplayOrderTableViewController::titleForHeaderInSection(TableView&, int) {
    return localized("Holidays Display Order");
}

TableViewCell* HolidayDisplayOrderTableViewController::cellForRowAtIndexPath(TableView&,
                                                                             IndexPath indexPath) {
    auto* cell = new TableViewCell();
    const bool date = indexPath.row == 0;
    cell->setText(localized(date ? "Date" : "Alphabet"));
    // The check mark goes on the row matching the current choice; with sort by date true, row 0
    // gets it.
    cell->setAccessoryType(date == m_holidaySortByDate ? TableViewCell::AccessoryType::Checkmark
                                                       : TableViewCell::AccessoryType::None);
    return cell;
}

void HolidayDisplayOrderTableViewController::didSelectRowAtIndexPath(TableView& table, IndexPath indexPath) {
    // Writes straight into the settings screen's bool, then moves the check mark on the existing
    // cells rather than reloading the table; a cell the table does not return is skipped.
    m_holidaySortByDate = indexPath.row == 0;
    for (int row = 0; row < 2; ++row) {
        if (TableViewCell* cell = table.cellForRowAtIndexPath({0, row})) {
            cell->setAccessoryType((row == 0) == m_holidaySortByDate ? TableViewCell::AccessoryType::Checkmark
                                                                     : TableViewCell::AccessoryType::None);
        }
    }
}

} // namespace vantro::ui
