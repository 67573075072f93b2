/*
 * Draws one month of the period calendar. The title bar is cut from half of a shared picture, the
 * weekday header uses ICU's short day names for the device locale, and the day grid comes from
 * `MyGirlsDayCalendarPlates::plateDays`. Days inside the month take the fill `fillFor` gives for
 * the model's mark, and days outside it take `outsideFill` with grey numbers. The month changes
 * only through `setMonth`, which also schedules a repaint. The view ignores the mouse.
 */
#include "MyGirlsDayCalendarPlateView.hpp"

#include "Common/Services/AppServices.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/Formatters.hpp"
#include "Common/Theme.hpp"
#include "MyGirlsDay/MyGirlsDayCalendar.hpp"

#include <QPainter>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

namespace vantro::ui {

namespace {

// ICU gives an array whose slot 0 is unused, so the list starts at Sunday. If the symbols fail to
// load, the list is empty and the header stays blank.
QStringList shortWeekdaySymbols() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(icu::Locale(DeviceContext::current().localeId().c_str()), status);
    QStringList names;
    int32_t count = 0;
    const icu::UnicodeString* days = U_SUCCESS(status) ? symbols.getShortWeekdays(count) : nullptr;
    // A null `days` ends the loop at once.
    for (int32_t i = 1; i < count && days != nullptr; ++i) { // index 0 is empty, 1 is Sunday
        names << QString::fromUtf16(days[i].getBuffer(), days[i].length());
    }
    return names;
}

} // namespace

MyGirlsDayCalendarPlateView::MyGirlsDayCalendarPlateView(const MyGirlsDayCalendar& calendar, QWidget* parent)
    : QWidget(parent), m_calendar(calendar) {
    resize(kWidth, kHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Only stores the month and schedules a repaint; the grid is recomputed in `paintEvent`.
void MyGirlsDayCalendarPlateView::setMonth(PlateMonth month) {
    m_month = month;
    update();
}

// Each marked kind has two shades, one for recorded marks and one for unrecorded ones. Unmarked
// days get no fill and stay white.
std::optional<QColor> MyGirlsDayCalendarPlateView::fillFor(const DayMark& mark) {
    switch (mark.kind) {
    case DayKind::Bleeding:
        return mark.recorded ? QColor::fromRgbF(0.98F, 0.565F, 0.749F)
                             : QColor::fromRgbF(0.988F, 0.737F, 0.851F);
    case DayKind::ProbablePregnancy:
        return mark.recorded ? QColor::fromRgbF(0.588F, 0.847F, 0.949F)
                             : QColor::fromRgbF(0.753F, 0.91F, 0.96F);
    case DayKind::Ovulation:
        return mark.recorded ? QColor::fromRgbF(0.596F, 0.871F, 0.129F)
                             : QColor::fromRgbF(0.757F, 0.922F, 0.478F);
    case DayKind::Unmarked:
        break;
    }
    return std::nullopt;
}

QColor MyGirlsDayCalendarPlateView::outsideFill() {
    return QColor::fromRgbF(0.835F, 0.835F, 0.835F);
}

QString MyGirlsDayCalendarPlateView::titleText() const {
    // Only the exact language "en" picks the English pattern.
    const bool english = DeviceContext::current().language == "en";
    const DateFormatter format = DateFormatter::withPattern(english ? "MMM, yyyy" : "yyyy-MM");
    // The title formats the first day of the plate's month.
    return QString::fromStdString(format.format(makeDay(m_month.year, m_month.month, 1)));
}

void MyGirlsDayCalendarPlateView::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), Qt::white);

    // Title over the title image: the right half for odd months, the left half for even ones.
    const QRectF titleBox(0, 0, kWidth, kTitleHeight);
    const QPixmap title = imageNamed(m_month.month % 2 == 1 ? QStringLiteral("bg_title_comparison_02.png")
                                                            : QStringLiteral("bg_title_comparison_00.png"));
    // If the title picture is missing, a flat fill stands in for it.
    if (title.isNull()) {
        p.fillRect(titleBox, QColor(200, 80, 130));
    } else {
        // The source slice is half the picture's width. For example, a 320-wide picture gives a
        // 160-wide slice starting at 160 for odd months and at 0 for even ones.
        const double half = title.width() / 2.0;
        p.drawPixmap(titleBox, title, QRectF(m_month.month % 2 == 1 ? half : 0, 0, half, title.height()));
    }
    p.setPen(Qt::white);
    p.setFont(theme::font(12));
    p.drawText(titleBox, Qt::AlignCenter, titleText());

    // The columns share 159 points of width equally.
    const double column = 159.0 / MyGirlsDayCalendarPlates::kColumns;
    p.setFont(theme::font(10));
    p.setPen(Qt::black);
    const QStringList weekdays = shortWeekdaySymbols();
    // Stops at whichever is shorter, the day names or the columns, so an empty list draws no
    // header.
    for (int i = 0; i < weekdays.size() && i < MyGirlsDayCalendarPlates::kColumns; ++i) {
        p.drawText(QRectF(i * column, kTitleHeight, column, kHeaderHeight - kTitleHeight), Qt::AlignCenter,
                   weekdays[i]);
    }

    const std::vector<PlateDay> days = MyGirlsDayCalendarPlates::plateDays(m_month);
    const int rows = MyGirlsDayCalendarPlates::rowCount(m_month);
    // The grid height of 194 − 34 = 160 is split evenly among the rows. With 5 rows each row is 32
    // high; with 6 rows each is about 26.7.
    const double rowHeight = static_cast<double>(kHeight - kHeaderHeight) / rows;
    p.setFont(theme::font(14));
    for (std::size_t i = 0; i < days.size(); ++i) {
        const int row = static_cast<int>(i) / MyGirlsDayCalendarPlates::kColumns;
        const int col = static_cast<int>(i) % MyGirlsDayCalendarPlates::kColumns;
        const QRectF cell(col * column, kHeaderHeight + row * rowHeight, column, rowHeight);
        if (!days[i].inMonth) {
            p.fillRect(cell, outsideFill());
            p.setPen(QColor(128, 128, 128));
        } else {
            if (const auto fill = fillFor(m_calendar.dayMark(days[i].day))) {
                p.fillRect(cell, *fill);
            }
            p.setPen(Qt::black);
        }
        // When there are more rows than `kRows`, the cells are shorter, so the number sits 5
        // points from the top instead of 8.
        p.drawText(cell.adjusted(0, rows > MyGirlsDayCalendarPlates::kRows ? 5 : 8, -3, 0),
                   Qt::AlignRight | Qt::AlignTop, QString::number(fieldsOf(days[i].day).day));
    }
    // White separators, 0.5 wide.
    p.setPen(QPen(Qt::white, 0.5));
    for (int col = 1; col < MyGirlsDayCalendarPlates::kColumns; ++col) {
        p.drawLine(QPointF(col * column, kHeaderHeight), QPointF(col * column, kHeight));
    }
    // Draws rows + 1 lines, which includes both the top and the bottom edge of the grid.
    for (int row = 0; row <= rows; ++row) {
        p.drawLine(QPointF(0, kHeaderHeight + row * rowHeight),
                   QPointF(kWidth, kHeaderHeight + row * rowHeight));
    }
}

} // namespace vantro::ui
