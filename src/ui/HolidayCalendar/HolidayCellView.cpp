#include "HolidayCellView.hpp"

#include "Common/AppServices.hpp"
#include "Common/Theme.hpp"

#include <QFontMetricsF>
#include <QPainter>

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

    p.setPen(theme::primaryText());
    drawFitted(p, QRectF(10, 2, lunar ? 200 : 300, 22), QString::fromStdString(m_content.title), 20, 18, true,
               Qt::AlignLeft);
    if (!m_content.holiday) {
        return;
    }

    const QRectF bottom(10, h - 20, w - 13, 18);
    const QString dayCount = QString::fromStdString(m_content.dayCount);
    const QFont countFont = fittedFont(dayCount, 14, 12, 80, true);
    const double countWidth = QFontMetricsF(countFont).horizontalAdvance(dayCount);
    p.setPen(dayCountColor(m_content.ahead));
    p.setFont(countFont);
    p.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, dayCount);

    if (lunar) {
        const QRectF lunarRect(206, 4, w - 3 - 206, 16);
        p.setPen(QColor(128, 128, 128));
        p.setFont(theme::font(12));
        double textWidth = 0;
        if (m_content.lunarText) {
            const QString text = QString::fromStdString(*m_content.lunarText);
            textWidth = std::min(lunarRect.width() - 18, QFontMetricsF(p.font()).horizontalAdvance(text));
            p.drawText(lunarRect.adjusted(18, 0, 0, 0), Qt::AlignRight | Qt::AlignVCenter,
                       QFontMetricsF(p.font()).elidedText(text, Qt::ElideRight, lunarRect.width() - 18));
        }
        const QPixmap moon = imageNamed(QStringLiteral("icon_moon.png"));
        if (!moon.isNull()) {
            const QRectF icon(lunarRect.right() - textWidth - 16, lunarRect.top() + 1, 14, 14);
            p.drawPixmap(icon, moon, QRectF(moon.rect()));
        }
    }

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

void HolidayTableViewCell::paintContent(QPainter&, const QRectF&) {}

void HolidayTableViewCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    // The whole row (the view keeps its own margins), leaving the separator line visible.
    m_view->setGeometry(0, 0, width(), height() - 1);
}

} // namespace vantro::ui
