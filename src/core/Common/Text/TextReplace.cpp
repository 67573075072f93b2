/*
 * Replaces every occurrence of a placeholder, continuing the search after each inserted value.
 */
#include "TextReplace.hpp"

namespace vantro {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return text;
    }
    // Resuming at at + to.size() skips the value just inserted: replacing "a" with "aa" in "aa"
    // gives "aaaa" and does not loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace vantro
