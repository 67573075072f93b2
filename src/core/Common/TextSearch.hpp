// Finding typed text inside a shown text, ignoring letter case (ICU full case folding, so "STRASSE"
// finds "Straße").
//
//     containsIgnoringCase("USD : US Dollar", "dollar");   // true
#pragma once

#include <string_view>

namespace vantro {

// Whether `needle` occurs in `text` in any letter case; an empty needle occurs everywhere.
bool containsIgnoringCase(std::string_view text, std::string_view needle);

} // namespace vantro
