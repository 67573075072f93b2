// Singapore (catalogue index 70, code "SG").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

constexpr YearDate kVesak[] = {{2008, May, 19}, {2009, May, 9}, {2010, May, 27}};
constexpr YearDate kDeepavali[] = {{2008, Oct, 29}, {2009, Oct, 17}, {2010, Nov, 5}};

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"The Chinese New Year", lunar(1, 1)},
    {"Good Friday", easter(-2)},
    {"Labour Day", fixed(1, May)},
    {"Vesak Day", byYear(kVesak)},
    {"National Day*", fixed(9, Aug)},
    {"Hari Raya Puasa (End of Ramadan)*", eidAlFitr()},
    {"Deepavali", byYear(kDeepavali)},
    {"Hari Raya Haji (Feast of Sacrifice)", eidAlAdha()},
    // The feast of sacrifice fell twice in 2006.
    {"Hari Raya Haji (Feast of Sacrifice)", fixed(10, Jan), onlyIn({2006})},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace

std::span<const HolidayRow> SingaporeHolidays() {
    return kRows;
}

} // namespace vantro::holidays
