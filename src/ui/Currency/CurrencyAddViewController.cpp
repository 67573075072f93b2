#include "CurrencyAddViewController.hpp"

#include "Common/AppServices.hpp"
#include "Common/CountryTableCell.hpp"
#include "Common/NavigationController.hpp"
#include "Common/Theme.hpp"
#include "Common/ToolScreenEffects.hpp"

#include <QDebug>
#include <QEvent>
#include <QLabel>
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

} // namespace

CurrencyAddViewController::CurrencyAddViewController(CurrencyList& favorites)
    : m_favorites(favorites), m_effects(new ToolScreenEffects(this)) {
    setTitle(QStringLiteral("Currency Country"));
}

void CurrencyAddViewController::viewDidLoad() {
    whiteBackground(this);
    m_model.emplace(CurrencyAdd::setUpDisplayList(m_favorites, m_effects->effects()));
    qInfo().noquote() << QStringLiteral("Number of currency codes support: %1")
                             .arg(m_model->allCurrencyCodes().rows().size());

    auto* bar = new QWidget(this);
    bar->setGeometry(0, 0, theme::kScreenWidth, kSearchBarHeight);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, kSearchTint);
    bar->setPalette(barPalette);
    m_mySearchBar = new SearchField(bar);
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
            beginSearch();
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
    setRightBarButton(BarButton{localized("Save"), BarButton::Style::Done, [this] { save(); }});
}

bool CurrencyAddViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_mySearchBar && event->type() == QEvent::FocusIn && m_model) {
        beginSearch();
    }
    return ViewController::eventFilter(watched, event);
}

void CurrencyAddViewController::beginSearch() {
    m_model->searchBarTextDidBeginEditing();
    m_mySearchBar->setGeometry(0, 0, theme::kScreenWidth - kCancelWidth, kSearchBarHeight);
    m_cancelButton->show();
}

void CurrencyAddViewController::searchBarCancelButtonClicked() {
    m_model->searchBarCancelButtonClicked();
    m_mySearchBar->clear();
    m_mySearchBar->clearFocus();
    m_mySearchBar->setGeometry(0, 0, theme::kScreenWidth, kSearchBarHeight);
    m_cancelButton->hide();
    reload();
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
    cell->imageView()->setPixmap(imageNamed(QStringLiteral("icon_check.png")));
    cell->imageView()->setScaledContents(true);
    cell->imageView()->setVisible(row.checked);
    cell->label()->setText(text(row.text));
    QPalette pal = cell->label()->palette();
    pal.setColor(QPalette::WindowText, row.isFavorite ? QColor(0, 0, 255) : QColor(Qt::black));
    cell->label()->setPalette(pal);
    return cell;
}

void CurrencyAddViewController::didSelectRowAtIndexPath(TableView&, IndexPath indexPath) {
    m_model->didSelectRow(static_cast<std::size_t>(indexPath.section),
                          static_cast<std::size_t>(indexPath.row));
    reload();
}

} // namespace vantro::ui
