#include "HolidayCountryAddViewController.hpp"

#include "Common/AppServices.hpp"
#include "Common/CountryTableCell.hpp"
#include "Common/NavigationController.hpp"
#include "Common/Theme.hpp"
#include "NationalHolidayViewController.hpp"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace vantro::ui {

namespace {

void whiteBackground(QWidget* view) {
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    view->setPalette(pal);
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

constexpr int kSearchBarHeight = 40;
constexpr int kCancelWidth = 70;
const QColor kSearchTint(0, 85, 162); // red 0, green 0.333, blue 0.635

// The search field on the add screen's tint: a white rounded field with a magnifier.
class HolidaySearchField : public SearchField {
public:
    using SearchField::SearchField;

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            QLinearGradient tint(0, 0, 0, height());
            tint.setColorAt(0, kSearchTint.lighter(118));
            tint.setColorAt(1, kSearchTint);
            p.fillRect(rect(), tint);
            const QRectF field = QRectF(rect()).adjusted(8, 6, -8, -6);
            p.setPen(QPen(kSearchTint.darker(140), 1));
            p.setBrush(Qt::white);
            p.drawRoundedRect(field, field.height() / 2, field.height() / 2);
            p.setPen(QPen(QColor(140, 146, 156), 1.8));
            p.setBrush(Qt::NoBrush);
            const QPointF c(field.left() + 16, field.center().y() - 1.5);
            p.drawEllipse(c, 5, 5);
            p.drawLine(c + QPointF(3.6, 3.6), c + QPointF(7.5, 7.5));
        }
        QLineEdit::paintEvent(event);
    }
};

} // namespace

HolidayCountryAddViewController::HolidayCountryAddViewController(std::vector<std::string>& favorites)
    : m_favorites(favorites) {
    setTitle(QStringLiteral("Holiday List"));
}

void HolidayCountryAddViewController::viewDidLoad() {
    whiteBackground(this);
    setRightBarButton(BarButton{localized("Save"), BarButton::Style::Done, [this] { save(); }});
    m_model.emplace(HolidayCountryAdd::setUpDisplayList(m_favorites, holidays::holidayTableLookup()));

    auto* bar = new QWidget(this);
    bar->setGeometry(0, 0, theme::kScreenWidth, kSearchBarHeight);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, kSearchTint);
    bar->setPalette(barPalette);
    m_mySearchBar = new HolidaySearchField(bar);
    m_mySearchBar->setFixedHeight(kSearchBarHeight);
    m_mySearchBar->setGeometry(0, 0, theme::kScreenWidth, kSearchBarHeight);
    m_mySearchBar->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    m_mySearchBar->installEventFilter(this);
    m_cancelButton = new QToolButton(bar);
    m_cancelButton->setText(localized("Cancel"));
    m_cancelButton->setFont(theme::font(14, true));
    m_cancelButton->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; }"));
    m_cancelButton->setGeometry(theme::kScreenWidth - kCancelWidth, 0, kCancelWidth - 4, kSearchBarHeight);
    m_cancelButton->hide();
    connect(m_cancelButton, &QToolButton::clicked, this, [this] { searchBarCancelButtonClicked(); });
    connect(m_mySearchBar, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (m_cancelButton->isHidden()) {
            beginSearch(); // typing without a focus change (keys sent straight to the field)
        }
        m_model->searchBarTextDidChange(typed.toStdString());
        reload();
    });
    connect(m_mySearchBar, &QLineEdit::returnPressed, this, [this] { m_mySearchBar->clearFocus(); });

    m_myTableView = new TableView(TableView::Style::Plain, this);
    m_myTableView->setGeometry(0, kSearchBarHeight, theme::kScreenWidth,
                               theme::kContentHeight - kSearchBarHeight);
    whiteBackground(m_myTableView);
    m_myTableView->setDataSource(this);
    m_myTableView->setDelegate(this);
    m_myTableView->reloadData();
}

bool HolidayCountryAddViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_mySearchBar && event->type() == QEvent::FocusIn && m_model) {
        beginSearch();
    }
    return ViewController::eventFilter(watched, event);
}

void HolidayCountryAddViewController::beginSearch() {
    m_model->searchBarTextDidBeginEditing();
    m_mySearchBar->setGeometry(0, 0, theme::kScreenWidth - kCancelWidth, kSearchBarHeight);
    m_cancelButton->show();
}

void HolidayCountryAddViewController::searchBarCancelButtonClicked() {
    m_model->searchBarCancelButtonClicked();
    m_mySearchBar->clear();
    m_mySearchBar->clearFocus();
    m_mySearchBar->setGeometry(0, 0, theme::kScreenWidth, kSearchBarHeight);
    m_cancelButton->hide();
    reload();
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
    cell->imageView()->setPixmap(imageNamed(QStringLiteral("icon_check.png")));
    cell->imageView()->setScaledContents(true);
    cell->imageView()->setVisible(row.checked);
    cell->label()->setText(text(row.name));
    QPalette pal = cell->label()->palette();
    pal.setColor(QPalette::WindowText, row.wasFavorite ? theme::selection() : theme::primaryText());
    cell->label()->setPalette(pal);
    return cell;
}

void HolidayCountryAddViewController::didSelectRowAtIndexPath(TableView&, IndexPath indexPath) {
    m_model->didSelectRow(static_cast<std::size_t>(indexPath.section),
                          static_cast<std::size_t>(indexPath.row));
    reload();
}

} // namespace vantro::ui
