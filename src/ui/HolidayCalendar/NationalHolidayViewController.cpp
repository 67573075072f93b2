/*
 * Draws the holiday list screen from a HolidayListModel. The year bar paints the model's year
 * labels around a highlighted centre slot and hands its touches to the model in parent
 * coordinates. The controller builds the model with the preferences, one-shot timers, clock and
 * holiday lookup, and refreshes the table and the year bar whenever the model calls its reload
 * handler. Data is loaded when the view loads, and viewDidAppear passes the appearance on to the
 * model. Rows are built fresh from the model's row content and cannot be selected.
 */
#include "NationalHolidayViewController.hpp"

#include "Common/Controls/BannerView.hpp"
#include "Common/Controls/StretchedPixmap.hpp"
#include "Common/CoreGeometry.hpp"
#include "Common/Files/Documents.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Text/StringTable.hpp"
#include "Common/Theme.hpp"
#include "HolidayCellView.hpp"
#include "HolidayCountrySettingViewController.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <map>

namespace vantro::ui {

// ---- year bar ---------------------------------------------------------------------------------------

HolidayYearBar::HolidayYearBar(HolidayListModel& model, QWidget* parent) : QWidget(parent), m_model(model) {}

void HolidayYearBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPixmap background = imageNamed(QStringLiteral("bg_holiday_year.png"));
    if (background.isNull()) {
        p.fillRect(rect(), theme::barBackground());
    } else {
        p.drawPixmap(rect(), background);
    }
    // The centre slot's highlight, stretched with its 15-point caps kept.
    const QRectF slot(HolidayListModel::kScreenWidth / 2 - HolidayListModel::kSlotWidth / 2, 0,
                      HolidayListModel::kSlotWidth, height());
    drawStretchedPixmap(p, slot, imageNamed(QStringLiteral("bg_seg_on.png")), 15, 14);
    // The strip: 15 slots of 64 points, the middle one on the strip's centre.
    const std::vector<std::string> labels = m_model.yearLabels();
    const double centre = m_model.yearPlateCentreX();
    p.setFont(theme::font(19, true));
    for (int slotIndex = 0; slotIndex < HolidayListModel::kYearLabelCount; ++slotIndex) {
        // Slot 7 of 0–14 sits on the model's strip centre, and each slot's left edge is centre +
        // (index − 7)·kSlotWidth − kSlotWidth/2; with 64-point slots, slot 7 spans centre−32 to
        // centre+32 and slot 8 starts at centre+32.
        const double x =
            centre + (slotIndex - 7) * HolidayListModel::kSlotWidth - HolidayListModel::kSlotWidth / 2;
        // Slots lying wholly to the left or right of the bar are skipped.
        if (x > width() || x + HolidayListModel::kSlotWidth < 0) {
            continue;
        }
        const QRectF label(x, 0, HolidayListModel::kSlotWidth, height());
        const QString text = QString::fromStdString(labels[static_cast<std::size_t>(slotIndex)]);
        p.setPen(Qt::black);
        // Black one point to the right first, then white on top, so each label gets a shadow.
        p.drawText(label.translated(1, 0), Qt::AlignCenter, text);
        p.setPen(Qt::white);
        p.drawText(label, Qt::AlignCenter, text);
    }
}

void HolidayYearBar::mousePressEvent(QMouseEvent* event) {
    // The model is given the point in the parent's coordinates, not the bar's own.
    const QPointF at = mapToParent(event->position());
    m_model.touchesBegan(toPoint(at));
}

void HolidayYearBar::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = mapToParent(event->position());
    m_model.touchesMoved(toPoint(at));
    // Repaints after the model has taken the move, so the strip follows the drag.
    update();
}

void HolidayYearBar::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = mapToParent(event->position());
    m_model.touchesEnded(toPoint(at));
    update();
}

// ---- the screen -------------------------------------------------------------------------------------

NationalHolidayViewController::NationalHolidayViewController()
    : m_timers(std::make_unique<QtOneShotScheduler>(this)) {
    setTitle(localized("Holidays"));
    // The nation list file is the path getDataPath gives when it has one, else kFileName in the
    // documents directory.
    const std::optional<std::filesystem::path> path = HolidayNationList::getDataPath();
    m_model = std::make_unique<HolidayListModel>(
        path.value_or(documentsDirectory() / HolidayNationList::kFileName),
        HolidayListModel::Environment{
            AppServices::preferences(), *m_timers, [] { return now(); }, holidays::holidayTableLookup(), {}});
    // The handler can run before viewDidLoad has made the table and the year bar, so each is
    // checked for null.
    m_model->setReloadHandler([this] {
        if (m_myTableView != nullptr) {
            m_myTableView->reloadData();
        }
        if (m_yearBar != nullptr) {
            m_yearBar->update();
        }
    });
}

NationalHolidayViewController::~NationalHolidayViewController() {
    // The model cancels its pending reloads through the timers: it goes first.
    m_model.reset();
}

void NationalHolidayViewController::viewDidLoad() {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    // Data is loaded before the bar and the table exist, so their first paint and reloadData
    // already see it.
    m_model->loadData();
    m_yearBar = new HolidayYearBar(*m_model, this);
    // The bar takes the top 44 points; the table starts right below it and ends at the banner top.
    m_yearBar->setGeometry(0, 0, theme::kScreenWidth, 44);

    m_myTableView = new TableView(TableView::Style::Plain, this);
    m_myTableView->setGeometry(0, 44, theme::kScreenWidth, theme::kBannerTop - 44);
    QPalette tablePalette = m_myTableView->palette();
    tablePalette.setColor(QPalette::Window, Qt::white);
    tablePalette.setColor(QPalette::Base, Qt::white);
    m_myTableView->setPalette(tablePalette);
    m_myTableView->setRowHeight(44);
    m_myTableView->setSectionHeaderHeight(24);
    m_myTableView->setDataSource(this);
    m_myTableView->setDelegate(this);
    m_myTableView->reloadData();

    addStoreButtonAndBanner(this);
}

void NationalHolidayViewController::viewDidAppear(bool) {
    // Set on every appearance, including the return from the country setting screens.
    setRightBarButton(BarButton{localized("Edit"), BarButton::Style::Bordered, [this] { settingAction(); }});
    m_model->viewDidAppear();
}

void NationalHolidayViewController::settingAction() {
    if (navigationController() != nullptr) {
        // The setting screen edits the model's nation list in place through the reference it
        // receives.
        navigationController()->pushViewController(
            new HolidayCountrySettingViewController(m_model->nationsArray()), true);
    }
}

int NationalHolidayViewController::numberOfSections(TableView&) {
    return static_cast<int>(m_model->numberOfSections());
}

int NationalHolidayViewController::numberOfRowsInSection(TableView&, int section) {
    return static_cast<int>(m_model->numberOfRowsInSection(static_cast<std::size_t>(section)));
}

QString NationalHolidayViewController::titleForHeaderInSection(TableView&, int section) {
    return QString::fromStdString(m_model->titleForHeaderInSection(static_cast<std::size_t>(section)));
}

TableViewCell* NationalHolidayViewController::cellForRowAtIndexPath(TableView&, IndexPath indexPath) {
    // A new cell for each request, filled with the model's content for that section and row.
    auto* cell = new HolidayTableViewCell();
    cell->view()->setContent(m_model->cellForRow(static_cast<std::size_t>(indexPath.section),
                                                 static_cast<std::size_t>(indexPath.row)));
    return cell;
}

bool NationalHolidayViewController::willSelectRowAtIndexPath(TableView&, IndexPath) {
    // No row can be selected; the list is only for reading.
    return false;
}

} // namespace vantro::ui
