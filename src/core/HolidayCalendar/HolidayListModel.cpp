/*
 * Backs the holiday list screen. The constructor reads the nation list and sets the current year.
 * loadData turns the list into catalogue indexes and rebuilds the engine for m_year, and the table
 * callbacks read section i from that engine and from m_sectionNations[i]. Strip touches change
 * m_year at once and schedule a reload that calls loadData and the handler. cellForRow needs
 * loadData to have run first, since it sets today and the formatters.
 */
#include "HolidayCalendar/HolidayListModel.hpp"

#include "Common/Calendar/LunarCalendar.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Text/NumberText.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace vantro {

namespace {

// The strip's frame widened by 20 points left, right and top and 10 at the bottom.
bool inTouchArea(Point p) {
    // The frame is {-320, 0, 960, 44}, so a touch counts from x -340 to 660 and y -20 to 54.
    const Rect& f = HolidayListModel::kYearPlateFrame;
    return p.x >= f.x - 20 && p.x <= f.x + f.width + 20 && p.y >= f.y - 20 && p.y <= f.y + f.height + 10;
}

// The year a touch asks for, kept on the strip's years.
int stripYear(double value) {
    // Truncates toward zero, then clamps: 2010.6 gives 2010, and any value below 1 gives 1.
    return static_cast<int>(std::clamp(std::trunc(value), double{HolidayListModel::kFirstYear},
                                       double{HolidayListModel::kLastYear}));
}

} // namespace

// m_countryArray reads m_env.lookup, which is valid only because m_env is declared, and so
// initialised, first. The engine stays empty until loadData runs.
HolidayListModel::HolidayListModel(std::filesystem::path dataPath, Environment environment)
    : m_env(std::move(environment)), m_countryArray(m_env.lookup), m_nations(std::move(dataPath)) {
    m_env.preferences.registerDefault(kSortWithDateKey, "YES");
    m_env.preferences.registerDefault(kShowLunarDateKey, "NO");
    const std::string region = m_env.region.empty() ? DeviceContext::current().region : m_env.region;
    m_nations.readDataFromFile(m_countryArray, region);
    setYear(fieldsOf(dayOf(m_env.clock())).year);
}

HolidayListModel::~HolidayListModel() {
    // Each callback captures this, so every reload still pending is cancelled before the model
    // goes away.
    for (OneShotScheduler::TimerId id : m_pendingReloads) {
        m_env.scheduler.cancel(id);
    }
}

void HolidayListModel::setYear(int year) {
    m_year = std::clamp(year, kFirstYear, kLastYear);
}

void HolidayListModel::loadData() {
    m_showLunarDate = m_env.preferences.boolForKey(kShowLunarDateKey);
    HolidayContext context;
    context.lookup = m_env.lookup;
    context.sortWithDate = m_env.preferences.boolForKey(kSortWithDateKey);
    m_sectionNations.clear();
    // Entries naming no catalogue country are dropped, and the engine gets this same vector, so
    // the table passes a section number unchanged to the engine as the nation index.
    for (const std::string& nation : m_nations.nations()) {
        if (const std::optional<int> index = HolidayNationList::catalogueIndex(nation)) {
            m_sectionNations.push_back(*index);
        }
    }
    m_nationalHolidays = NationalHolidays::initWithNations(m_sectionNations, m_year, context);
    m_today = dayOf(CommonUI::justDateWithDate(m_env.clock()));
    // Formatters are made once and kept. The medium one outlives a later switch-off of the
    // preference, which is why cellForRow also checks m_showLunarDate.
    if (!m_fullFormatter) {
        m_fullFormatter.emplace(DateFormatter::withStyle(DateFormatter::Style::Full));
    }
    if (m_showLunarDate && !m_mediumFormatter) {
        m_mediumFormatter.emplace(DateFormatter::medium());
    }
}

void HolidayListModel::viewDidAppear() {
    loadData();
    if (m_reload) {
        m_reload();
    }
    m_nations.writeDataToFile();
}

std::vector<std::string> HolidayListModel::yearLabels() const {
    std::vector<std::string> labels;
    labels.reserve(kYearLabelCount);
    for (int slot = 0; slot < kYearLabelCount; ++slot) {
        // Slot 7 holds the current year: for 2010 the labels run 2003 to 2017, and for year 3 the
        // first four slots are empty.
        const int year = m_year - 7 + slot;
        labels.push_back(year >= kFirstYear && year <= kLastYear ? std::to_string(year) : std::string());
    }
    return labels;
}

void HolidayListModel::touchesBegan(Point point) {
    if (!inTouchArea(point)) {
        return;
    }
    m_slideTouchOn = true;
    m_startX = point.x;
}

void HolidayListModel::touchesMoved(Point point) {
    if (!m_slideTouchOn) {
        return;
    }
    // The strip follows the finger's offset: begun at 232 and now at 200, the centre is 160 - 32 =
    // 128.
    m_plateCentreX = (point.x - m_startX) + kScreenWidth / 2;
}

void HolidayListModel::touchesEnded(Point point) {
    if (!m_slideTouchOn) {
        return;
    }
    const double x = point.x;
    const double d = std::trunc(x - m_startX);
    // A move under 5 points is a tap on a slot. At x 232, r = 104, and 104 / 64 = 1.625 truncates
    // to year + 1. At x 100, r = -28, and 2010 - 0.4375 truncates to 2009.
    if (std::fabs(d) < 5) {
        const double r = std::round(x + kSlotWidth / 2 - kScreenWidth / 2);
        m_year = stripYear(m_year + r / kSlotWidth);
    } else {
        // A drag moves the year against the finger, in whole slots: 130 points left gives
        // round(2.03) = 2, so year + 2.
        const double q = std::round((m_startX - x) / kSlotWidth);
        m_year = stripYear(m_year + q);
    }
    m_plateCentreX = kScreenWidth / 2;
    m_slideTouchOn = false;
    // Each year change schedules its own reload, as each touch's timer fires on its own.
    auto id = std::make_shared<OneShotScheduler::TimerId>(0);
    *id = m_env.scheduler.schedule(kReloadDelay, [this, id] {
        // The id is shared so the callback can remove itself before reloading, and the destructor
        // never cancels a timer that has already fired.
        std::erase(m_pendingReloads, *id);
        updateTableWithTimer();
    });
    m_pendingReloads.push_back(*id);
}

void HolidayListModel::touchesCancelled() {
    m_plateCentreX = kScreenWidth / 2;
    m_slideTouchOn = false;
}

void HolidayListModel::updateTableWithTimer() {
    loadData();
    if (m_reload) {
        m_reload();
    }
}

std::string HolidayListModel::titleForHeaderInSection(std::size_t section) const {
    if (section >= m_sectionNations.size()) {
        return {};
    }
    return m_countryArray.objectAtIndex(m_sectionNations[section]);
}

std::size_t HolidayListModel::numberOfRowsInSection(std::size_t section) const {
    return m_nationalHolidays.countOfHolidaysForNation(section);
}

HolidayRowContent HolidayListModel::cellForRow(std::size_t section, std::size_t row) const {
    HolidayRowContent content;
    content.title = m_nationalHolidays.titleForNation(section, row);
    content.holiday = m_nationalHolidays.dateForNation(section, row);
    content.lunarOn = m_showLunarDate;
    if (!content.holiday) {
        return content;
    }
    const Day date = *content.holiday;
    content.days = static_cast<int>((m_today - date).count());
    // Zero and past days get a "+"; a negative count gets no prefix here.
    content.dayCount = std::string("D ") + (content.days < 0 ? "" : "+") + zeroPadded(content.days);
    content.ahead = content.days < 0;
    if (m_fullFormatter) {
        content.dateText = m_fullFormatter->format(date);
    }
    if (m_showLunarDate && m_mediumFormatter) {
        const DayFields f = fieldsOf(date);
        // solarToLunar can give none, and lunarText then stays empty.
        if (const std::optional<LunarDate> lunar = solarToLunar(f.year, f.month, f.day)) {
            content.lunarText = m_mediumFormatter->format(*lunar);
        }
    }
    return content;
}

} // namespace vantro
