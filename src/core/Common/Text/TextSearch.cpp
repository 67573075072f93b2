/*
 * Both texts go through the same folding, then an exact UTF-16 substring search. The folding is
 * NFKD decomposition, dropping nonspacing marks, then full case folding. asciiLowercase changes
 * only A-Z and leaves every non-ASCII UTF-8 byte alone.
 */
#include "TextSearch.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace vantro {
namespace {

// The text decomposed (NFKD: "Ö" → "O" + diaeresis, "Ｕ" → "U"), without its combining marks, case-folded.
icu::UnicodeString folded(std::string_view text) {
    const icu::UnicodeString s =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
    // If the NFKD instance or the normalisation fails, the undecomposed text is used, so matching
    // still ignores case but not accents.
    icu::UnicodeString decomposed = U_SUCCESS(status) ? nfkd->normalize(s, status) : s;
    if (U_FAILURE(status)) {
        decomposed = s;
    }
    icu::UnicodeString out;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        // Only nonspacing marks are dropped; after decomposition "é" leaves "e", while spacing
        // marks stay.
        if (u_charType(c) != U_NON_SPACING_MARK) {
            out.append(c);
        }
        // U16_LENGTH advances one or two code units, so a surrogate pair is handled as one code
        // point.
        i += U16_LENGTH(c);
    }
    out.foldCase();
    return out;
}

} // namespace

bool containsIgnoringCase(std::string_view text, std::string_view needle) {
    // An empty needle folds to an empty string, which indexOf finds at 0, so the result is true.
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
