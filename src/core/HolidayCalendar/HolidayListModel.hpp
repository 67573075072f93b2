// The holiday list screen's state: the year, the year strip, the nation list and the table's content.
//
// The screen shows one year: a strip of 15 year labels (year - 7 ... year + 7, one every 64 points, the
// shown year in the centre slot at x 128-192) that the user drags or taps, and a table with one section
// per nation-list entry, headed by the catalogue name, listing that nation's holidays. Touches on the
// strip change the year at once; the table follows 0.1 s later, when a one-shot timer rebuilds the
// engine (`updateTableWithTimer`). The Qt screen forwards touches and timer firings here and paints
// `yearLabels`, `yearPlateCentreX` and the rows of `cellForRow`.
//
//     HolidayListModel model(*HolidayNationList::getDataPath(), {prefs, scheduler});
//     model.viewDidAppear();                   // builds the engine, reloads, writes the file
//     model.touchesBegan({232, 20});
//     model.touchesEnded({232, 20});           // a tap one slot right of the centre: year + 1
//     model.cellForRow(0, 0).dayCount;         // "D -5": five days ahead
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Keypad/OneShotScheduler.hpp"
#include "Common/Settings/AppPreferenceKeys.hpp"
#include "Common/Text/CommonUI.hpp"
#include "Common/Text/Formatters.hpp"
#include "HolidayCalendar/HolidayNationList.hpp"
#include "HolidayCalendar/NationNamesForHoliday.hpp"
#include "HolidayCalendar/NationalHolidays.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantro {

class PreferenceStore;

// What one row of the holiday table draws.
struct HolidayRowContent {
    std::string title;
    std::optional<Day> holiday;           // none: the Jewish calendar's notice (only the title is drawn)
    int days = 0;                         // whole days from the holiday to today: -5 is five days ahead
    std::string dayCount;                 // "D %+d" of `days`
    bool ahead = false;                   // days < 0: drawn in orange, otherwise grey
    std::string dateText;                 // the date in the full style
    bool lunarOn = false;                 // HolidayShowLunarDate
    std::optional<std::string> lunarText; // the lunar date in the medium style; none outside 1900-2043
};

class HolidayListModel {
public:
    static constexpr const char* kShowLunarDateKey = kHolidayShowLunarDate;
    static constexpr const char* kSortWithDateKey = kHolidaySortWithDate;

    static constexpr int kYearLabelCount = 15;
    static constexpr float kSlotWidth = 64;
    static constexpr float kScreenWidth = 320;
    // The strip in the screen's view: three screen widths, the middle third on screen.
    static constexpr Rect kYearPlateFrame{-kScreenWidth, 0, 3 * kScreenWidth, 44};
    static constexpr double kReloadDelay = 0.1;
    // The years the strip reaches; labels beyond them stay empty.
    static constexpr int kFirstYear = 1;
    static constexpr int kLastYear = 9999;

    struct Environment {
        PreferenceStore& preferences;
        OneShotScheduler& scheduler; // the one-shot timers of the main loop
        std::function<Instant()> clock = [] { return now(); };
        holidays::TextLookup lookup = {}; // the "holidays" string table; empty: English keys
        std::string region = {};          // the device's country code; empty: the current context's
    };

    // Registers the two holiday defaults, reads (or creates) the nation list, sets the current year.
    HolidayListModel(std::filesystem::path dataPath, Environment environment);
    // Cancels the reloads still pending.
    ~HolidayListModel();
    HolidayListModel(const HolidayListModel&) = delete;
    HolidayListModel& operator=(const HolidayListModel&) = delete;

    // Called after every rebuild that the table must show (appearance, the deferred year change).
    void setReloadHandler(std::function<void()> handler) { m_reload = std::move(handler); }

    int year() const { return m_year; }
    // Kept within kFirstYear-kLastYear.
    void setYear(int year);

    // The nation list, edited in place by the selection screens.
    std::vector<std::string>& nationsArray() { return m_nations.nations(); }
    const HolidayNationList& nationList() const { return m_nations; }
    const NationNamesForHoliday& countryArray() const { return m_countryArray; }
    const NationalHolidays& nationalHolidays() const { return m_nationalHolidays; }

    // Rebuilds the engine for (nation list, year) and rereads the display preferences.
    void loadData();
    // Every appearance: rebuild, reload, write the nation list.
    void viewDidAppear();
    bool writeDataToFile() { return m_nations.writeDataToFile(); }

    // --- Year strip --------------------------------------------------------------------------------

    // "%d" of year - 7 ... year + 7 ("" for a year outside kFirstYear-kLastYear).
    std::vector<std::string> yearLabels() const;
    // The strip's horizontal centre in the screen's view: 160 at rest, following the finger in a drag.
    float yearPlateCentreX() const { return m_plateCentreX; }
    bool slideTouchOn() const { return m_slideTouchOn; }
    void touchesBegan(Point point);
    void touchesMoved(Point point);
    void touchesEnded(Point point);
    // A drag that the system cancels ends where it is, without changing the year.
    void touchesCancelled();
    void updateTableWithTimer();

    // --- Table -------------------------------------------------------------------------------------

    std::size_t numberOfSections() const { return m_sectionNations.size(); }
    std::string titleForHeaderInSection(std::size_t section) const;
    std::size_t numberOfRowsInSection(std::size_t section) const;
    HolidayRowContent cellForRow(std::size_t section, std::size_t row) const;
    bool showLunarDate() const { return m_showLunarDate; }

private:
    Environment m_env;
    NationNamesForHoliday m_countryArray;
    HolidayNationList m_nations;
    NationalHolidays m_nationalHolidays;
    std::vector<int> m_sectionNations;
    std::function<void()> m_reload;
    std::vector<OneShotScheduler::TimerId> m_pendingReloads;
    int m_year = 2001;
    bool m_slideTouchOn = false;
    float m_startX = 0;
    float m_plateCentreX = kScreenWidth / 2;
    bool m_showLunarDate = false;
    Day m_today{};
    std::optional<DateFormatter> m_fullFormatter;
    std::optional<DateFormatter> m_mediumFormatter;
};

} // namespace vantro
