/*
 * A search bar on a blue tint whose state lives in the visibility of its Cancel button. Focusing
 * the field, or typing into it without focus, calls begin, which narrows the field by kCancelWidth
 * and shows Cancel. cancel clears the text and focus, restores the full width and hides Cancel.
 * Edits are passed on as searchTextChanged, after begin when needed, so a listener sees
 * searchBegan before the first text change of a search.
 */
#include "CatalogueSearchBar.hpp"

#include "AppServices.hpp"
#include "TableView.hpp"
#include "Theme.hpp"

#include <QEvent>
#include <QPainter>
#include <QToolButton>

namespace vantro::ui {

namespace {

constexpr int kCancelWidth = 70;
const QColor kSearchTint(0, 85, 162); // red 0, green 0.333, blue 0.635

// The search field on the bar's tint: a white rounded field with a magnifier.
class TintedSearchField : public SearchField {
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
            // The field is inset 8 px left and right and 6 px top and bottom; a corner radius of
            // half its height gives it round ends.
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

CatalogueSearchBar::CatalogueSearchBar(QWidget* parent)
    : QWidget(parent), m_field(new TintedSearchField(this)), m_cancelButton(new QToolButton(this)) {
    setGeometry(0, 0, theme::kScreenWidth, kHeight);
    setAutoFillBackground(true);
    QPalette barPalette = palette();
    barPalette.setColor(QPalette::Window, kSearchTint);
    setPalette(barPalette);
    m_field->setFixedHeight(kHeight);
    m_field->setGeometry(0, 0, theme::kScreenWidth, kHeight);
    m_field->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    m_field->installEventFilter(this);
    m_cancelButton->setText(localized("Cancel"));
    m_cancelButton->setFont(theme::font(14, true));
    m_cancelButton->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; }"));
    // Cancel sits in the last 70 px that begin frees, and is 66 px wide so that 4 px stay clear of
    // the right edge.
    m_cancelButton->setGeometry(theme::kScreenWidth - kCancelWidth, 0, kCancelWidth - 4, kHeight);
    m_cancelButton->hide();
    connect(m_cancelButton, &QToolButton::clicked, this, &CatalogueSearchBar::cancel);
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (!searching()) {
            begin(); // typing without a focus change (keys sent straight to the field)
        }
        emit searchTextChanged(typed);
    });
    // Return only drops the focus: the text and Cancel stay, so the results remain until cancel.
    connect(m_field, &QLineEdit::returnPressed, this, [this] { m_field->clearFocus(); });
}

bool CatalogueSearchBar::searching() const {
    return !m_cancelButton->isHidden();
}

bool CatalogueSearchBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && event->type() == QEvent::FocusIn) {
        begin();
    }
    return QWidget::eventFilter(watched, event);
}

void CatalogueSearchBar::begin() {
    emit searchBegan();
    m_field->setGeometry(0, 0, theme::kScreenWidth - kCancelWidth, kHeight);
    m_cancelButton->show();
}

void CatalogueSearchBar::cancel() {
    m_field->clear();
    m_field->clearFocus();
    m_field->setGeometry(0, 0, theme::kScreenWidth, kHeight);
    m_cancelButton->hide();
    emit searchCancelled();
}

} // namespace vantro::ui
