// Comparing texts as people type them: finding typed text inside a shown text without regard to letter
// case, accents or width (compatibility decomposition, marks dropped, ICU full case folding: "oster"
// finds "Österreich", "STRASSE" finds "Straße", "ＵＳＤ" finds "USD"), and the ASCII lower case of
// names that are ASCII by nature (URL schemes and hosts, file types).
//
//     containsIgnoringCase("SEK : Schwedische Krone", "krone");   // true
//     asciiLowercase("HTTPS");                             // "https"
#pragma once

#include <string>
#include <string_view>

namespace vantro {

// Whether `needle` occurs in `text` in any letter case, with or without accents, in any width; an empty
// needle occurs everywhere.
bool containsIgnoringCase(std::string_view text, std::string_view needle);
// A..Z made a..z; every other byte as it is.
std::string asciiLowercase(std::string_view text);

} // namespace vantro
