// The application-wide preference keys, registered at start-up and edited on the settings screen.
// Each tool keeps its own keys beside its persistence code.
#pragma once

namespace vantro {

inline constexpr const char* kHolidayShowLunarDate = "HolidayShowLunarDate";            // registered "NO"
inline constexpr const char* kHolidaySortWithDate = "HolidaySortWithDate";              // registered "YES"
inline constexpr const char* kDefaultUseShakeToAllClear = "kDefaultUseShakeToAllClear"; // registered "YES"
inline constexpr const char* kDefaultCurrencyUpdateRatesAuto = "kDefaultCurrencyUpdateRatesAuto"; // "YES"

} // namespace vantro
