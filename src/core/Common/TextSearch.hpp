// Comparing texts without regard to letter case: finding typed text inside a shown text (ICU full case
// folding, so "STRASSE" finds "Straße"), and the ASCII lower case of names that are ASCII by nature
// (URL schemes and hosts, file types).
//
//     containsIgnoringCase("USD : US Dollar", "dollar");   // true
//     asciiLowercase("HTTPS");                             // "https"
#pragma once

#include <string>
#include <string_view>

namespace vantro {

// Whether `needle` occurs in `text` in any letter case; an empty needle occurs everywhere.
bool containsIgnoringCase(std::string_view text, std::string_view needle);
// A..Z made a..z; every other byte as it is.
std::string asciiLowercase(std::string_view text);

} // namespace vantro
