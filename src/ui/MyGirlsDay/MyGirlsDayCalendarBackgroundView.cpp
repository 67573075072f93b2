/*
 * Paints the lower summary area of the calendar screen, behind the plates. It fills the view with
 * a dark colour, draws the background picture from `kTop` down, then the last and next period rows
 * from the model's `summary()`, and then four legend captions. The view lets mouse events pass
 * through so touches reach its parent. It keeps only a reference to the calendar and reads it on
 * every paint, so whoever changes the model must call `update()`.
 */
#include "MyGirlsDayCalendarBackgroundView.hpp"

#include "Common/DeclaredFonts.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"
#include "MyGirlsDay/MyGirlsDayCalendar.hpp"
#include "MyGirlsDayCalendarPlateView.hpp"

#include <QPainter>

namespace vantro::ui {

namespace {

// 195 + 118 = 313, so the four legend rows start at 313, 337, 361 and 385.
constexpr int kLegendTop = MyGirlsDayCalendarBackgroundView::kTop + 118;
constexpr int kLegendRow = 24;
const QColor kDuration = QColor::fromRgbF(0.831F, 0.89F, 1.0F);

// The caption with its heart, the date right-aligned on the same line, the duration under it.
void drawPeriod(QPainter& p, int top, const QString& heart, const QString& caption, const QString& date,
                const QString& duration) {
    const QPixmap icon = imageNamed(heart);
    if (!icon.isNull()) {
        p.drawPixmap(QRectF(8, top + 4, 19, 19), icon, icon.rect());
    }
    p.setPen(Qt::white);
    // The caption is fitted to its 100-wide box before drawing, so long translations still fit.
    const FittedLine captionLine = fitLine(caption, 100, 14, 9, true);
    p.setFont(captionLine.font);
    p.drawText(QRectF(32, top, 100, 27), Qt::AlignLeft | Qt::AlignVCenter, captionLine.text);
    // 320 − 5 − 134 = 181. The date is right-aligned in x 134..315.
    const double room = 320 - 5 - 134;
    const FittedLine dateLine = fitLine(date, room, 18, 11, false, fonts::helvetica());
    p.setFont(dateLine.font);
    p.drawText(QRectF(134, top, room, 27), Qt::AlignRight | Qt::AlignVCenter, dateLine.text);
    // The duration line, 22 high, is drawn only when the summary gives one. It sits right under
    // the 27-high caption row.
    if (!duration.isEmpty()) {
        p.setPen(kDuration);
        p.setFont(theme::font(14, true));
        p.drawText(QRectF(32, top + 27, 320 - 5 - 32, 22), Qt::AlignRight | Qt::AlignVCenter, duration);
    }
}

} // namespace

MyGirlsDayCalendarBackgroundView::MyGirlsDayCalendarBackgroundView(const MyGirlsDayCalendar& calendar,
                                                                   QWidget* parent)
    : QWidget(parent), m_calendar(calendar) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MyGirlsDayCalendarBackgroundView::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), QColor(40, 24, 40));
    const QPixmap background = imageNamed(QStringLiteral("bg_myGirlsDay_view.png"));
    if (!background.isNull()) {
        // The picture is stretched to the full width and to the height left below `kTop`.
        p.drawPixmap(QRectF(0, kTop, width(), height() - kTop), background, background.rect());
    }

    // The summary is read fresh on every paint, so the rows always reflect the model's current
    // state.
    const MyGirlsDayCalendar::Summary summary = m_calendar.summary();
    drawPeriod(p, kTop + 6, QStringLiteral("icon_heart_red.png"), localized("Last Period"),
               QString::fromStdString(summary.lastPeriodDate),
               QString::fromStdString(summary.lastPeriodDuration));
    drawPeriod(p, kTop + 60, QStringLiteral("icon_heart_blue.png"), localized("Next Period"),
               QString::fromStdString(summary.nextPeriodDate),
               QString::fromStdString(summary.nextPeriodDuration));

    // The legend, beside the swatches of the background picture.
    const QString legend[] = {localized("Menstrual Periods"), localized("Increased Probability of Pregnancy"),
                              localized("Ovulation - Highest Probability"),
                              localized("Days Outside of Current Month")};
    p.setPen(Qt::white);
    // Four iterations, one for each caption in `legend`.
    for (int i = 0; i < 4; ++i) {
        const FittedLine line = fitLine(legend[i], 280, 13, 8, false, fonts::helvetica());
        p.setFont(line.font);
        p.drawText(QRectF(34, kLegendTop + i * kLegendRow, 280, kLegendRow), Qt::AlignLeft | Qt::AlignVCenter,
                   line.text);
    }
}

} // namespace vantro::ui
