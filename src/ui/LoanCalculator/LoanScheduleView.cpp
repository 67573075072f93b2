/*
 * Paints one schedule block and the column headings above it. Both use columnRect, so the headings
 * and cells line up in the same five columns. setRows stores a block's texts and repaints.
 * paintEvent bands every second row, draws the separators and then the texts, or, with no rows,
 * twelve empty rows and a prompt.
 */
#include "LoanScheduleView.hpp"

#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"

#include <QPainter>

namespace vantro::ui {
namespace {

// The left edge is the sum of the widths before the column: column 2 starts at 32 + 66 = 98 and is
// 74 wide.
QRectF columnRect(int column, double top, double height) {
    double x = 0;
    for (int i = 0; i < column; ++i) {
        x += LoanScheduleView::kColumns[i];
    }
    return {x, top, static_cast<double>(LoanScheduleView::kColumns[column]), height};
}

} // namespace

LoanScheduleView::LoanScheduleView(QWidget* parent) : QWidget(parent) {}

void LoanScheduleView::setRows(std::int64_t block, std::vector<QStringList> rows, double textSize) {
    m_block = block;
    m_rows = std::move(rows);
    m_textSize = textSize;
    update();
}

void LoanScheduleView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // With no rows, twelve lines are still drawn beneath the prompt.
    const int lines = m_rows.empty() ? 12 : static_cast<int>(m_rows.size());
    for (int row = 0; row < lines; ++row) {
        const double top = row * kRowHeight;
        // Odd rows (the second, fourth and so on) get the light band.
        if (row % 2 == 1) {
            painter.fillRect(QRectF(0, top, 320, kRowHeight), QColor::fromRgbF(0.965f, 0.969f, 0.976f));
        }
        painter.setPen(QColor::fromRgbF(0.906f, 0.91f, 0.906f));
        // The separator sits half a point above the row's bottom, so a one-point line falls inside
        // the row.
        painter.drawLine(QPointF(0, top + kRowHeight - 0.5), QPointF(320, top + kRowHeight - 0.5));
    }
    if (m_rows.empty()) {
        painter.setPen(Qt::blue);
        painter.setFont(theme::font(13));
        painter.drawText(QRectF(0, 10, 320, 20), Qt::AlignHCenter | Qt::AlignTop,
                         localized("Please fill out your loan information."));
        return;
    }
    painter.setFont(theme::font(m_textSize));
    const QColor grey(128, 128, 128);
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const double top = static_cast<double>(row) * kRowHeight;
        // A row with fewer than five texts draws only what it has, and any texts past the fifth
        // are ignored.
        for (int column = 0; column < 5 && column < m_rows[row].size(); ++column) {
            // Columns 1 and 3 (date and interest) are grey; the rest are black.
            painter.setPen(column == 1 || column == 3 ? grey : QColor(Qt::black));
            painter.drawText(columnRect(column, top, kRowHeight), Qt::AlignCenter, m_rows[row][column]);
        }
    }
}

LoanScheduleReportHeaderView::LoanScheduleReportHeaderView(QWidget* parent) : QWidget(parent) {}

void LoanScheduleReportHeaderView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRectF strip(0, 0, 320, 16);
    const QPixmap picture = imageNamed(QStringLiteral("bg_title_comparison_03.png"));
    // When the image is missing, a flat strip stands in behind the headings.
    if (picture.isNull()) {
        painter.fillRect(strip, QColor(70, 76, 92));
    } else {
        painter.drawPixmap(strip, picture, QRectF(picture.rect()));
    }
    painter.setPen(Qt::white);
    painter.setFont(theme::font(13, true));
    // The headings are localized each time the view paints.
    const char* headings[] = {"#", "Date", "Principal", "Interest", "Balance"};
    for (int column = 0; column < 5; ++column) {
        painter.drawText(columnRect(column, 0, 16), Qt::AlignCenter, localized(headings[column]));
    }
}

} // namespace vantro::ui
