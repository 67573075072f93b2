/*
 * Matches text ignoring letter case only, by full case folding of both sides and a substring
 * search, so "STRASSE" finds "Straße" but accents and width still count. asciiLowercase lowers A-Z
 * only.
 */
#include "TextSearch.hpp"

#include <unicode/unistr.h>

namespace vantro {
namespace {

icu::UnicodeString folded(std::string_view text) {
    icu::UnicodeString s =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    s.foldCase();
    return s;
}

} // namespace

bool containsIgnoringCase(std::string_view text, std::string_view needle) {
    return folded(text).indexOf(folded(needle)) >= 0;
}

std::string asciiLowercase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

} // namespace vantro
