/*
 * Defines the fixed table of 84 holiday calendars and exposes it as a fixed-size span. Each entry
 * pairs its catalogue position with a name key, a two-letter code key, a function returning its
 * holiday rows and an optional year-coverage test. A compile-time check keeps each entry's stored
 * index equal to its position. The two lookup builders make TextLookup functions over the
 * "holidays" string table: holidayTableLookup reads keys directly, and lookupInCountry wraps any
 * lookup so that a country-qualified key is tried before the plain one.
 */
#include "HolidayCalendar/NationCatalogue.hpp"

#include "Common/Text/StringTable.hpp"
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

// clang-format off
constexpr NationEntry kNations[kNationCount] = {
    {0, "Argentina", "AR", &ArgentinaHolidays, nullptr},
    {1, "Australia", "AU", &AustraliaHolidays, nullptr},
    {2, "Austria", "AT", &AustriaHolidays, nullptr},
    {3, "Belgium", "BE", &BelgiumHolidays, nullptr},
    {4, "Botswana", "BW", &BotswanaHolidays, nullptr},
    {5, "Brazil", "BR", &BrazilHolidays, nullptr},
    {6, "Cameroon", "CM", &CameroonHolidays, nullptr},
    {7, "Canada", "CA", &CanadaHolidays, nullptr},
    {8, "Central African Republic", "CF", &CentralAfricanRepublicHolidays, nullptr},
    {9, "Chile", "CL", &ChileHolidays, nullptr},
    {10, "China", "CN", &ChineseHolidays, nullptr},
    {11, "Colombia", "CO", &ColombiaHolidays, nullptr},
    {12, "Croatia", "HR", &CroatiaHolidays, nullptr},
    {13, "Czech Republic", "CZ", &CzechRepublicHolidays, nullptr},
    {14, "Denmark", "DK", &DenmarkHolidays, nullptr},
    {15, "Dominican Republic", "DO", &DominicanRepublicHolidays, nullptr},
    {16, "Ecuador", "EC", &EcuadorHolidays, nullptr},
    {17, "Egypt", "EG", &EgyptHolidays, nullptr},
    {18, "El Salvador", "SV", &ElSalvadorHolidays, nullptr},
    {19, "Equatorial Guinea", "GQ", &EquatorialGuineaHolidays, nullptr},
    {20, "Estonia", "EE", &EstoniaHolidays, nullptr},
    {21, "Finland", "FI", &FinlandHolidays, nullptr},
    {22, "France", "FR", &FrenchHolidays, nullptr},
    {23, "Germany", "DE", &GermanyHolidays, nullptr},
    {24, "Greece", "GR", &GreeceHolidays, nullptr},
    {25, "Guatemala", "GT", &GuatemalaHolidays, nullptr},
    {26, "Guinea", "GN", &GuineaHolidays, nullptr},
    {27, "Guinea-Bissau", "GW", &GuineaBissauHolidays, nullptr},
    {28, "Honduras", "HN", &HondurasHolidays, nullptr},
    {29, "Hong Kong", "HK", &HongKongHolidays, nullptr},
    {30, "Hungary", "HU", &HungaryHolidays, nullptr},
    {31, "Indonesia", "ID", &IndonesiaHolidays, nullptr},
    {32, "Ireland", "IE", &IrelandHolidays, nullptr},
    {33, "Italy", "IT", &ItalyHolidays, nullptr},
    {34, "Ivory Coast", "CI", &IvoryCoastHolidays, nullptr},
    {35, "Jamaica", "JM", &JamaicaHolidays, nullptr},
    {36, "Japan", "JP", &JapaneseHolidays, nullptr},
    {37, "Jewish", "IL", &JewishHolidays, &JewishTableCovers},
    {38, "Jordan", "JO", &JordanHolidays, nullptr},
    {39, "Kenya", "KE", &KenyaHolidays, nullptr},
    {40, "Latvia", "LV", &LatviaHolidays, nullptr},
    {41, "Liechtenstein", "LI", &LiechtensteinHolidays, nullptr},
    {42, "Lithuania", "LT", &LithuaniaHolidays, nullptr},
    {43, "Luxembourg", "LU", &LuxembourgHolidays, nullptr},
    {44, "Macau", "MO", &MacauHolidays, nullptr},
    {45, "Madagascar", "MG", &MadagascarHolidays, nullptr},
    {46, "Mali", "ML", &MaliHolidays, nullptr},
    {47, "Malta", "MT", &MaltaHolidays, nullptr},
    {48, "Mauritius", "MU", &MauritiusHolidays, nullptr},
    {49, "Mexico", "MX", &MexicoHolidays, nullptr},
    {50, "Moldova", "MD", &MoldovaHolidays, nullptr},
    {51, "Netherlands", "AN", &NetherlandsHolidays, nullptr},
    {52, "New Zealand", "NZ", &NewZealandHolidays, nullptr},
    {53, "Nicaragua", "NI", &NicaraguaHolidays, nullptr},
    {54, "Niger", "NE", &NigerHolidays, nullptr},
    {55, "Norway", "NO", &NorwayHolidays, nullptr},
    {56, "Panama", "PA", &PanamaHolidays, nullptr},
    {57, "Paraguay", "PY", &ParaguayHolidays, nullptr},
    {58, "Peru", "PE", &PeruHolidays, nullptr},
    {59, "Philippines", "PH", &PhilippinesHolidays, nullptr},
    {60, "Poland", "PL", &PolandHolidays, nullptr},
    {61, "Portugal", "PT", &PortugalHolidays, nullptr},
    {62, "Puerto Rico", "PR", &PuertoRicoHolidays, nullptr},
    {63, "Qatar", "QA", &QatarHolidays, nullptr},
    {64, "Republic of Korea", "KR", &KoreanHolidays, nullptr},
    {65, "Réunion Island", "RE", &ReunionHolidays, nullptr},
    {66, "Romania", "RO", &RomaniaHolidays, nullptr},
    {67, "Russia", "RU", &RussianHolidays, nullptr},
    {68, "Saudi Arabia", "SA", &SaudiArabiaHolidays, nullptr},
    {69, "Senegal", "SN", &SenegalHolidays, nullptr},
    {70, "Singapore", "SG", &SingaporeHolidays, nullptr},
    {71, "Slovakia", "SK", &SlovakiaHolidays, nullptr},
    {72, "South Africa", "ZA", &SouthAfricaHolidays, nullptr},
    {73, "Spain", "ES", &SpainHolidays, nullptr},
    {74, "Sweden", "SE", &SwedenHolidays, nullptr},
    {75, "Switzerland", "CH", &SwitzerlandHolidays, nullptr},
    {76, "Taiwan", "TW", &TaiwanHolidays, nullptr},
    {77, "Turkey", "TR", &TurkeyHolidays, nullptr},
    {78, "United Arab Emirates", "AE", &UAEHolidays, nullptr},
    {79, "United Kingdom", "GB", &UnitedKingdomHolidays, nullptr},
    {80, "Uruguay", "UY", &UruguayHolidays, nullptr},
    {81, "USA", "US", &AmericanHolidays, nullptr},
    {82, "US Virgin Islands", "VI", &USVirginIslandsHolidays, nullptr},
    {83, "Venezuela", "VE", &VenezuelaHolidays, nullptr},
};
// clang-format on

constexpr bool indexesMatchPositions() {
    // Walks all kNationCount entries. Too many initialisers already fail to compile. Too few leave
    // zeroed trailing entries whose index 0 fails this check at their position, such as position
    // 83.
    for (int i = 0; i < kNationCount; ++i) {
        if (kNations[i].index != i) {
            return false;
        }
    }
    return true;
}
// Positions are the identity stored by users and used by Builder. A row inserted or removed
// without renumbering stops the build here, instead of silently shifting every later country.
static_assert(indexesMatchPositions());

} // namespace

// The fixed extent carries the count of 84 in the type. The span views the static table, so it
// stays valid for the whole program.
std::span<const NationEntry, kNationCount> nationCatalogue() {
    return kNations;
}

TextLookup holidayTableLookup() {
    // The lambda captures nothing, so it can be copied and kept freely. The table is consulted on
    // each call, not when the function is made.
    return [](std::string_view key) { return StringTable::lookup(key, "holidays"); };
}

TextLookup lookupInCountry(TextLookup lookup, std::string_view code) {
    // An empty lookup is returned as is, so callers' `lookup ? ... : key` checks still see it as
    // empty and keep keys unchanged.
    if (!lookup) {
        return lookup;
    }
    // The code is copied into a std::string because the string_view argument may not outlive the
    // returned function. The wrapped lookup is moved in.
    return [lookup = std::move(lookup), code = std::string(code)](std::string_view key) {
        // A lookup gives the key back when no catalogue has it.
        const std::string inCountry = StringTable::keyInContext(code, key);
        std::string text = lookup(inCountry);
        // Every title costs up to two lookups. If the country-qualified key comes back unchanged,
        // no country entry exists, and the plain title is looked up instead.
        return text != inCountry ? text : lookup(key);
    };
}

} // namespace vantro::holidays
