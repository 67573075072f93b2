#include "HolidayCellView.hpp"

#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace vantro::ui {

namespace {

// The largest size from `size` down to `minimum` at which the text fits the width; `minimum` otherwise.
QFont fittedFont(const QString& text, double size, double minimum, double width, bool bold) {
    for (double s = size; s > minimum; s -= 1) {
        const QFont font = theme::font(s, bold);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width) {
            return font;
        }
    }
    return theme::font(minimum, bold);
}

void drawFitted(QPainter& p, const QRectF& rect, const QString& text, double size, double minimum, bool bold,
                Qt::Alignment alignment) {
    const QFont font = fittedFont(text, size, minimum, rect.width(), bold);
    p.setFont(font);
    p.drawText(rect, alignment | Qt::AlignVCenter,
               QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width()));
}

} // namespace

HolidayCellView::HolidayCellView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HolidayCellView::setContent(HolidayRowContent content) {
    m_content = std::move(content);
    update();
}

void HolidayCellView::setHighlighted(bool highlighted) {
    if (m_highlighted != highlighted) {
        m_highlighted = highlighted;
        update();
    }
}

void HolidayCellView::setForceNotDrawingLunar(bool force) {
    m_forceNotDrawingLunar = force;
    update();
}

QColor HolidayCellView::dayCountColor(bool ahead) {
    return ahead ? QColor(255, 128, 0) : QColor(107, 107, 107);
}

void HolidayCellView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), Qt::white);
    const bool lunar = drawsLunarDate();
    const double w = width();
    const double h = height();

    // One margin on both sides, for the titles and for the dates.
    constexpr double kMargin = 10;
    const QString title = QString::fromStdString(m_content.title);
    p.setPen(theme::primaryText());
    if (!m_content.holiday) {
        // A notice rather than a holiday (the Jewish calendar outside its table): the whole row, in full.
        drawFitted(p, QRectF(kMargin, 0, w - 2 * kMargin, h), title, 20, 11, true, Qt::AlignLeft);
        return;
    }

    // The lunar date with its moon at the top right; the title has the room to its left.
    double titleRight = w - kMargin;
    if (lunar) {
        const QFont lunarFont = theme::font(12);
        const QString text = m_content.lunarText ? QString::fromStdString(*m_content.lunarText) : QString();
        const double textWidth = std::min(110.0, QFontMetricsF(lunarFont).horizontalAdvance(text));
        const QRectF textRect(w - kMargin - textWidth, 4, textWidth, 16);
        p.setPen(QColor(128, 128, 128));
        p.setFont(lunarFont);
        p.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter,
                   QFontMetricsF(lunarFont).elidedText(text, Qt::ElideRight, textWidth));
        const QRectF icon(textRect.left() - 16, textRect.top() + 1, 14, 14);
        const QPixmap moon = imageNamed(QStringLiteral("icon_moon.png"));
        if (!moon.isNull()) {
            p.drawPixmap(icon, moon, QRectF(moon.rect()));
        }
        titleRight = icon.left() - 6;
    }
    p.setPen(theme::primaryText());
    // Beside the lunar date the title may shrink further so that it is seldom cut short.
    drawFitted(p, QRectF(kMargin, 2, titleRight - kMargin, 22), title, 20, lunar ? 13 : 18, true,
               Qt::AlignLeft);

    const QRectF bottom(kMargin, h - 20, w - 2 * kMargin, 18);
    const QString dayCount = QString::fromStdString(m_content.dayCount);
    const QFont countFont = fittedFont(dayCount, 14, 12, 80, true);
    const double countWidth = QFontMetricsF(countFont).horizontalAdvance(dayCount);
    p.setPen(dayCountColor(m_content.ahead));
    p.setFont(countFont);
    p.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, dayCount);

    p.setPen(dateColor());
    drawFitted(p, bottom.adjusted(countWidth + 8, 0, 0, 0), QString::fromStdString(m_content.dateText), 14,
               12, true, Qt::AlignRight);
}

HolidayTableViewCell::HolidayTableViewCell(QWidget* parent)
    : TableViewCell(parent), m_view(new HolidayCellView(this)) {
    setSelectionStyle(SelectionStyle::None);
}

void HolidayTableViewCell::setHighlighted(bool highlighted) {
    TableViewCell::setHighlighted(highlighted);
    m_view->setHighlighted(highlighted);
}

QString HolidayTableViewCell::accessibleText() const {
    const HolidayRowContent& content = m_view->content();
    QStringList parts{QString::fromStdString(content.title)};
    if (!content.holiday) {
        return parts.front();
    }
    parts << QString::fromStdString(content.dayCount) << QString::fromStdString(content.dateText);
    if (m_view->drawsLunarDate() && content.lunarText) {
        parts << QString::fromStdString(*content.lunarText);
    }
    return parts.join(QStringLiteral(", "));
}

void HolidayTableViewCell::paintContent(QPainter&, const QRectF&) {}

void HolidayTableViewCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    // The whole row (the view keeps its own margins), leaving the separator line visible.
    m_view->setGeometry(0, 0, width(), height() - 1);
}

} // namespace vantro::ui
