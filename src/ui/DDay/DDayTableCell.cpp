/*
 * Draws one list row: a 40-point black square with the entry's picture fitted inside it, then the
 * title line. Below the title come the tinted count label and the date in the secondary colour.
 * The row's texts arrive ready-made in the DDayRow, so the cell only lays them out and elides what
 * does not fit.
 */
#include "DDayTableCell.hpp"

#include "Common/CoreGeometry.hpp"
#include "Common/Text/CommonUI.hpp"
#include "Common/Theme.hpp"
#include "DDayColours.hpp"

#include <QPainter>

namespace vantro::ui {
namespace {

// The side of the picture square; the text starts 8 points to the right of it.
constexpr double kImageSide = 40;
constexpr double kTextLeft = kImageSide + 8;

} // namespace

DDayTableCell::DDayTableCell(DDayRow row, QImage picture, QWidget* parent)
    : TableViewCell(parent), m_row(std::move(row)), m_picture(std::move(picture)) {
    setObjectName(QString::fromLatin1(kReuseIdentifier));
}

// Spoken text joins the title, the count label and the date with commas, in the order they are
// drawn.
QString DDayTableCell::accessibleText() const {
    return QStringList{QString::fromStdString(m_row.title), QString::fromStdString(m_row.label),
                       QString::fromStdString(m_row.dateText)}
        .join(QStringLiteral(", "));
}

void DDayTableCell::paintContent(QPainter& p, const QRectF& content) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The square sits 2 points in from the left and is centred vertically in the row.
    const QRectF area(content.left() + 2, content.top() + (content.height() - kImageSide) / 2, kImageSide,
                      kImageSide);
    p.fillRect(area, Qt::black);
    if (!m_picture.isNull()) {
        // The clip keeps the drawing inside the black square whatever rectangle the fitting
        // returns.
        const Rect fitted = MYUTgetImageRectInFrame(toCoreRect(area), static_cast<float>(m_picture.width()),
                                                    static_cast<float>(m_picture.height()));
        p.save();
        p.setClipRect(area);
        p.drawImage(QRectF(fitted.x, fitted.y, fitted.width, fitted.height), m_picture);
        p.restore();
    }

    const double left = content.left() + kTextLeft;
    // The text runs from after the square to 4 points short of the right edge.
    const double width = content.right() - left - 4;
    const QFont titleFont = theme::font(20, true);
    p.setFont(titleFont);
    p.setPen(theme::primaryText());
    const QString title =
        QFontMetricsF(titleFont).elidedText(QString::fromStdString(m_row.title), Qt::ElideRight, width);
    p.drawText(QRectF(left, content.top() + 1, width, 24), Qt::AlignLeft | Qt::AlignVCenter, title);

    const QFont countFont = theme::font(12, true);
    const QString label = QString::fromStdString(m_row.label);
    // The label's measured width decides where the date starts: 8 points after the label ends, on
    // the same line.
    const double labelWidth = QFontMetricsF(countFont).horizontalAdvance(label);
    const QRectF second(left, content.top() + 25, width, 17);
    p.setFont(countFont);
    p.setPen(ddayColour(m_row.tint));
    p.drawText(second, Qt::AlignLeft | Qt::AlignVCenter, label);
    const QFont dateFont = theme::font(12);
    p.setFont(dateFont);
    p.setPen(theme::secondaryText());
    // Only the date is elided to the space that is left; the count label is always drawn in full.
    const QRectF dateRect = second.adjusted(labelWidth + 8, 0, 0, 0);
    p.drawText(dateRect, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(dateFont).elidedText(QString::fromStdString(m_row.dateText), Qt::ElideRight,
                                                  dateRect.width()));
}

} // namespace vantro::ui
