/*
 * Builds the search strip: a full-width field that narrows to make room for a Cancel button while
 * a search runs. The button's visibility is the search state. A focus-in on the field, or a user
 * edit made without one, starts a search. Cancel restores the full width and reports the end of
 * the search.
 */
#include "CatalogueSearchBar.hpp"

#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"
#include "TableView.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QToolButton>
#include <algorithm>

namespace vantro::ui {

namespace {

// The Cancel button is as wide as its word needs ("Abbrechen" in German), within these bounds.
constexpr int kCancelMinimumWidth = 70;
constexpr int kCancelMaximumWidth = 120;
constexpr int kCancelPadding = 16;
const QColor kSearchTint(0, 85, 162); // red 0, green 0.333, blue 0.635

} // namespace

CatalogueSearchBar::CatalogueSearchBar(QWidget* parent)
    : QWidget(parent), m_field(new SearchField(this)), m_cancelButton(new QToolButton(this)) {
    setGeometry(0, 0, theme::kScreenWidth, kHeight);
    setAutoFillBackground(true);
    QPalette barPalette = palette();
    barPalette.setColor(QPalette::Window, kSearchTint);
    setPalette(barPalette);
    m_field->setTint(kSearchTint);
    m_field->setFixedHeight(kHeight);
    m_field->setGeometry(0, 0, theme::kScreenWidth, kHeight);
    m_field->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    // Watches the field's focus-in to begin a search when it is touched.
    m_field->installEventFilter(this);
    m_cancelButton->setText(localized("Cancel"));
    m_cancelButton->setFont(theme::font(14, true));
    m_cancelButton->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; }"));
    // The button width is the word's width plus padding, clamped: a 40-wide word gives 56 and
    // becomes 70, a 130-wide word gives 146 and becomes 120.
    m_cancelWidth = std::clamp(
        QFontMetrics(m_cancelButton->font()).horizontalAdvance(m_cancelButton->text()) + kCancelPadding,
        kCancelMinimumWidth, kCancelMaximumWidth);
    // The button is 4 points narrower than the space it takes, leaving a gap at the right edge.
    m_cancelButton->setGeometry(theme::kScreenWidth - m_cancelWidth, 0, m_cancelWidth - 4, kHeight);
    m_cancelButton->hide();
    connect(m_cancelButton, &QToolButton::clicked, this, &CatalogueSearchBar::cancel);
    // `textEdited` fires only for user edits, so `clear()` in `cancel` reports no text change.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (!searching()) {
            begin(); // typing without a focus change (keys sent straight to the field)
        }
        emit searchTextChanged(typed);
    });
    // Return only hides the keyboard focus; the search and its Cancel button stay.
    connect(m_field, &QLineEdit::returnPressed, this, [this] { m_field->clearFocus(); });
}

bool CatalogueSearchBar::searching() const {
    return !m_cancelButton->isHidden();
}

bool CatalogueSearchBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && event->type() == QEvent::FocusIn) {
        begin();
    }
    // The filter never consumes the event, so the field still gets its focus.
    return QWidget::eventFilter(watched, event);
}

void CatalogueSearchBar::begin() {
    // Also runs on every later focus-in while a search is open, so `searchBegan` can be emitted
    // more than once per search.
    emit searchBegan();
    m_field->setGeometry(0, 0, theme::kScreenWidth - m_cancelWidth, kHeight);
    m_cancelButton->show();
}

void CatalogueSearchBar::cancel() {
    m_field->clear();
    m_field->clearFocus();
    m_field->setGeometry(0, 0, theme::kScreenWidth, kHeight);
    m_cancelButton->hide();
    // Emitted last, after the field is empty, so listeners see the ended state.
    emit searchCancelled();
}

} // namespace vantro::ui
