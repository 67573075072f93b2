// What the German and Korean catalogues lack of keys that the engine builds or reads at run time (the
// source check cannot see those).
#pragma once

#include "Common/Text/StringTable.hpp"

#include <set>
#include <string>

namespace vantro::test {

// One line per key that the compiled de or ko `table` has no entry for ("ko lacks: Christmas Day");
// empty when both have them all.
inline std::string keysWithoutEntry(const std::set<std::string>& keys, const std::string& table) {
    std::string missing;
    for (const std::string language : {"de", "ko"}) {
        const auto catalogue = MessageCatalogue::fromFile(StringTable::localeDirectory() / language /
                                                          "LC_MESSAGES" / (table + ".mo"));
        if (!catalogue) {
            missing += language + " has no " + table + " catalogue\n";
            continue;
        }
        for (const std::string& key : keys) {
            if (catalogue->find(key) == nullptr) {
                missing += language + " lacks: " + key + "\n";
            }
        }
    }
    return missing;
}

} // namespace vantro::test
