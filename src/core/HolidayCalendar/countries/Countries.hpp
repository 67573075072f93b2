// Every country and calendar of the catalogue, in catalogue order: its row table.
//
// One file per country in this folder; `NationalHolidays` dispatches catalogue indexes to these.
#pragma once

#include "HolidayCalendar/HolidayRule.hpp"

#include <span>

namespace vantro::holidays {

std::span<const HolidayRow> ArgentinaHolidays();              // 0 Argentina
std::span<const HolidayRow> AustraliaHolidays();              // 1 Australia
std::span<const HolidayRow> AustriaHolidays();                // 2 Austria
std::span<const HolidayRow> BelgiumHolidays();                // 3 Belgium
std::span<const HolidayRow> BotswanaHolidays();               // 4 Botswana
std::span<const HolidayRow> BrazilHolidays();                 // 5 Brazil
std::span<const HolidayRow> CameroonHolidays();               // 6 Cameroon
std::span<const HolidayRow> CanadaHolidays();                 // 7 Canada
std::span<const HolidayRow> CentralAfricanRepublicHolidays(); // 8 Central African Republic
std::span<const HolidayRow> ChileHolidays();                  // 9 Chile
std::span<const HolidayRow> ChineseHolidays();                // 10 China
std::span<const HolidayRow> ColombiaHolidays();               // 11 Colombia
std::span<const HolidayRow> CroatiaHolidays();                // 12 Croatia
std::span<const HolidayRow> CzechRepublicHolidays();          // 13 Czech Republic
std::span<const HolidayRow> DenmarkHolidays();                // 14 Denmark
std::span<const HolidayRow> DominicanRepublicHolidays();      // 15 Dominican Republic
std::span<const HolidayRow> EcuadorHolidays();                // 16 Ecuador
std::span<const HolidayRow> EgyptHolidays();                  // 17 Egypt
std::span<const HolidayRow> ElSalvadorHolidays();             // 18 El Salvador
std::span<const HolidayRow> EquatorialGuineaHolidays();       // 19 Equatorial Guinea
std::span<const HolidayRow> EstoniaHolidays();                // 20 Estonia
std::span<const HolidayRow> FinlandHolidays();                // 21 Finland
std::span<const HolidayRow> FrenchHolidays();                 // 22 France
std::span<const HolidayRow> GermanyHolidays();                // 23 Germany
std::span<const HolidayRow> GreeceHolidays();                 // 24 Greece
std::span<const HolidayRow> GuatemalaHolidays();              // 25 Guatemala
std::span<const HolidayRow> GuineaHolidays();                 // 26 Guinea
std::span<const HolidayRow> GuineaBissauHolidays();           // 27 Guinea-Bissau
std::span<const HolidayRow> HondurasHolidays();               // 28 Honduras
std::span<const HolidayRow> HongKongHolidays();               // 29 Hong Kong
std::span<const HolidayRow> HungaryHolidays();                // 30 Hungary
std::span<const HolidayRow> IndonesiaHolidays();              // 31 Indonesia
std::span<const HolidayRow> IrelandHolidays();                // 32 Ireland
std::span<const HolidayRow> ItalyHolidays();                  // 33 Italy
std::span<const HolidayRow> IvoryCoastHolidays();             // 34 Ivory Coast
std::span<const HolidayRow> JamaicaHolidays();                // 35 Jamaica
std::span<const HolidayRow> JapaneseHolidays();               // 36 Japan
std::span<const HolidayRow> JewishHolidays();                 // 37 Jewish
std::span<const HolidayRow> JordanHolidays();                 // 38 Jordan
std::span<const HolidayRow> KenyaHolidays();                  // 39 Kenya
std::span<const HolidayRow> LatviaHolidays();                 // 40 Latvia
std::span<const HolidayRow> LiechtensteinHolidays();          // 41 Liechtenstein
std::span<const HolidayRow> LithuaniaHolidays();              // 42 Lithuania
std::span<const HolidayRow> LuxembourgHolidays();             // 43 Luxembourg
std::span<const HolidayRow> MacauHolidays();                  // 44 Macau
std::span<const HolidayRow> MadagascarHolidays();             // 45 Madagascar
std::span<const HolidayRow> MaliHolidays();                   // 46 Mali
std::span<const HolidayRow> MaltaHolidays();                  // 47 Malta
std::span<const HolidayRow> MauritiusHolidays();              // 48 Mauritius
std::span<const HolidayRow> MexicoHolidays();                 // 49 Mexico
std::span<const HolidayRow> MoldovaHolidays();                // 50 Moldova
std::span<const HolidayRow> NetherlandsHolidays();            // 51 Netherlands
std::span<const HolidayRow> NewZealandHolidays();             // 52 New Zealand
std::span<const HolidayRow> NicaraguaHolidays();              // 53 Nicaragua
std::span<const HolidayRow> NigerHolidays();                  // 54 Niger
std::span<const HolidayRow> NorwayHolidays();                 // 55 Norway
std::span<const HolidayRow> PanamaHolidays();                 // 56 Panama
std::span<const HolidayRow> ParaguayHolidays();               // 57 Paraguay
std::span<const HolidayRow> PeruHolidays();                   // 58 Peru
std::span<const HolidayRow> PhilippinesHolidays();            // 59 Philippines
std::span<const HolidayRow> PolandHolidays();                 // 60 Poland
std::span<const HolidayRow> PortugalHolidays();               // 61 Portugal
std::span<const HolidayRow> PuertoRicoHolidays();             // 62 Puerto Rico
std::span<const HolidayRow> QatarHolidays();                  // 63 Qatar
std::span<const HolidayRow> KoreanHolidays();                 // 64 Republic of Korea
std::span<const HolidayRow> ReunionHolidays();                // 65 Réunion Island
std::span<const HolidayRow> RomaniaHolidays();                // 66 Romania
std::span<const HolidayRow> RussianHolidays();                // 67 Russia
std::span<const HolidayRow> SaudiArabiaHolidays();            // 68 Saudi Arabia
std::span<const HolidayRow> SenegalHolidays();                // 69 Senegal
std::span<const HolidayRow> SingaporeHolidays();              // 70 Singapore
std::span<const HolidayRow> SlovakiaHolidays();               // 71 Slovakia
std::span<const HolidayRow> SouthAfricaHolidays();            // 72 South Africa
std::span<const HolidayRow> SpainHolidays();                  // 73 Spain
std::span<const HolidayRow> SwedenHolidays();                 // 74 Sweden
std::span<const HolidayRow> SwitzerlandHolidays();            // 75 Switzerland
std::span<const HolidayRow> TaiwanHolidays();                 // 76 Taiwan
std::span<const HolidayRow> TurkeyHolidays();                 // 77 Turkey
std::span<const HolidayRow> UAEHolidays();                    // 78 United Arab Emirates
std::span<const HolidayRow> UnitedKingdomHolidays();          // 79 United Kingdom
std::span<const HolidayRow> UruguayHolidays();                // 80 Uruguay
std::span<const HolidayRow> AmericanHolidays();               // 81 USA
std::span<const HolidayRow> USVirginIslandsHolidays();        // 82 US Virgin Islands
std::span<const HolidayRow> VenezuelaHolidays();              // 83 Venezuela

// The Jewish calendar keeps its dates in a table for 2000-2049; outside it the engine shows one notice.
bool JewishTableCovers(int year);

} // namespace vantro::holidays
