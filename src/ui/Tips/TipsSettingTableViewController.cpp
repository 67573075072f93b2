/*
 * Shows the tip calculator's two option switches in a grouped table, backed by a TipsSettings
 * built from the calculator. The switches are created in viewDidLoad and set from the settings,
 * and each toggle is written straight back to them. Cancel and Save call the settings' cancel or
 * save and then pop the screen. The table asks this controller for its rows, cells, header and
 * heights, and refuses every selection.
 */
#include "TipsSettingTableViewController.hpp"

#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Tables/DisplayCell.hpp"
#include "Common/Theme.hpp"
#include "Tips/TipsCalculator.hpp"
#include "Tips/TipsSettings.hpp"
#include "TipsViewController.hpp"

namespace vantro::ui {

TipsSettingTableViewController::TipsSettingTableViewController(TipsViewController* viewController,
                                                               QWidget* parent)
    : ViewController(parent), m_settings(std::make_unique<TipsSettings>(viewController->calculator())) {
    setTitle(QString::fromStdString(m_settings->title()));
    // With the back button hidden, the screen is left through Cancel or Save, which call into the
    // settings first.
    setHidesBackButton(true);
    setLeftBarButton(BarButton{localized("Cancel"), BarButton::Style::Bordered, [this] {
                                   m_settings->cancel();
                                   // Without a navigation controller the button only calls cancel
                                   // and the screen stays.
                                   if (navigationController() != nullptr) {
                                       navigationController()->popViewControllerAnimated(true);
                                   }
                               }});
    setRightBarButton(BarButton{localized("Save"), BarButton::Style::Done, [this] {
                                    m_settings->save();
                                    if (navigationController() != nullptr) {
                                        navigationController()->popViewControllerAnimated(true);
                                    }
                                }});
}

TipsSettingTableViewController::~TipsSettingTableViewController() = default;

void TipsSettingTableViewController::viewDidLoad() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme::groupedBackground());
    setPalette(pal);
    setAutoFillBackground(true);
    // The table is parented to this controller and sized to the full content area; each row uses
    // the settings' row height.
    m_table = new TableView(TableView::Style::Grouped, this);
    m_table->setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight);
    m_table->setRowHeight(TipsSettings::kRowHeight);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    // The switches get no parent here; cellForRowAtIndexPath places them into the cells. The
    // QPointer members turn null if a switch is deleted.
    m_taxSwitch = new Switch();
    m_splitSwitch = new Switch();
    m_taxSwitch->setOn(m_settings->useTaxSwitch());
    m_splitSwitch->setOn(m_settings->useSplitSwitch());
    // Each toggle reaches the settings at once, before either Cancel or Save is pressed.
    connect(m_taxSwitch, &Switch::valueChanged, this, [this](bool on) { m_settings->setUseTaxSwitch(on); });
    connect(m_splitSwitch, &Switch::valueChanged, this,
            [this](bool on) { m_settings->setUseSplitSwitch(on); });
    // Reloading comes after the switches exist, because each cell is given one of them.
    m_table->reloadData();
    m_table->show();
}

int TipsSettingTableViewController::numberOfRowsInSection(TableView& /*table*/, int /*section*/) {
    return TipsSettings::numberOfRows();
}

TableViewCell* TipsSettingTableViewController::cellForRowAtIndexPath(TableView& /*table*/,
                                                                     IndexPath indexPath) {
    // A new cell on each call. Row 0 gets the tax switch and any other row gets the split switch.
    auto* cell = new DisplayCell();
    cell->nameLabel()->setText(QString::fromStdString(m_settings->rowTitle(indexPath.row)));
    cell->setView(indexPath.row == 0 ? m_taxSwitch.data() : m_splitSwitch.data());
    return cell;
}

QString TipsSettingTableViewController::titleForHeaderInSection(TableView& /*table*/, int /*section*/) {
    return QString::fromStdString(m_settings->sectionHeader());
}

double TipsSettingTableViewController::heightForRowAtIndexPath(TableView& /*table*/,
                                                               IndexPath /*indexPath*/) {
    return TipsSettings::kRowHeight;
}

bool TipsSettingTableViewController::willSelectRowAtIndexPath(TableView& /*table*/, IndexPath /*indexPath*/) {
    // Always false: a row acts only through its switch, never by being selected.
    return false;
}

} // namespace vantro::ui
