// Filling the placeholders of a looked-up text: every occurrence of a name replaced by its value, left to
// right, never within a value already put in.
//
//     replaceAll("1 fromUnit = conversionRate toUnit", "fromUnit", "m");   // "1 m = conversionRate toUnit"
#pragma once

#include <string>

namespace vantro {

// `text` with every `from` replaced by `to`; unchanged when `from` is empty.
std::string replaceAll(std::string text, const std::string& from, const std::string& to);

} // namespace vantro
