/*
 * Reads the shipped currency resources into plain values: a catalogue of rows from a property-list
 * array of arrays, plus the display sections and index letters from their own resources. Each
 * reader goes from a resource path to PropertyList::readFile and then to shape checks. Entries of
 * the wrong shape are skipped rather than failing the read, so a bad file gives an empty or
 * shorter result. Lookups by code scan the rows linearly in file order, and find builds on the
 * index lookup, so the first row with a given code wins.
 */
#include "CurrencyCatalogue.hpp"

#include "Common/Files/Resources.hpp"

namespace vantro {
namespace {

// An explicit path is used as given. The named resource is looked up only when no path is passed,
// and a missing resource gives no value rather than an error.
std::optional<PlistValue> readResource(std::optional<std::filesystem::path> path, std::string_view name) {
    if (!path) {
        path = Resources::propertyListResource(name);
    }
    return path ? PropertyList::readFile(*path) : std::nullopt;
}

// A null or non-string value becomes an empty text, so a display row without a usable name is
// still kept, with the name "".
std::string text(const PlistValue* value) {
    return value != nullptr ? value->asString().value_or("") : std::string();
}

} // namespace

CurrencyEntry CurrencyCatalogueRow::entry(std::string displayName) const {
    return CurrencyEntry::make(code, std::move(displayName), rate, updateDate, flag);
}

CurrencyCatalogue CurrencyCatalogue::load() {
    const auto path = Resources::propertyListResource(kResourceName);
    return path ? readFile(*path) : CurrencyCatalogue();
}

CurrencyCatalogue CurrencyCatalogue::readFile(const std::filesystem::path& path) {
    std::vector<CurrencyCatalogueRow> rows;
    const auto root = PropertyList::readFile(path);
    // An unreadable file, or a root that is not an array, gives an empty catalogue.
    const PlistArray* array = root ? root->asArray() : nullptr;
    if (array == nullptr) {
        return {};
    }
    for (const PlistValue& row : *array) {
        const PlistArray* fields = row.asArray();
        // Fields 0, 1 and 4 (code, name, flag) must be strings. Fields 2 and 3 are kept as raw
        // values of any type, so the rate is only checked later, when an entry is made. For
        // example, ["EUR","Euro",0.9,d,"eu"] is kept, but a four-field row is skipped.
        if (fields == nullptr || fields->size() < 5 || !(*fields)[0].asString() || !(*fields)[1].asString() ||
            !(*fields)[4].asString()) {
            continue;
        }
        rows.push_back({*(*fields)[0].asString(), *(*fields)[1].asString(), (*fields)[2], (*fields)[3],
                        *(*fields)[4].asString()});
    }
    return CurrencyCatalogue(std::move(rows));
}

// Returns the position of the first matching row, so with duplicate codes a later row is never
// found.
std::optional<std::size_t> CurrencyCatalogue::getIndexOfCurrencyCodeInAll(std::string_view code) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].code == code) {
            return i;
        }
    }
    return std::nullopt;
}

const CurrencyCatalogueRow* CurrencyCatalogue::find(std::string_view code) const {
    const auto index = getIndexOfCurrencyCodeInAll(code);
    // The pointer points into m_rows, so any change to the vector made through rows() can leave it
    // dangling.
    return index ? &m_rows[*index] : nullptr;
}

std::vector<CurrencyDisplaySection> readCurrencyDisplayList(std::optional<std::filesystem::path> path) {
    std::vector<CurrencyDisplaySection> sections;
    const auto root = readResource(std::move(path), "currencyDisplayList");
    const PlistArray* array = root ? root->asArray() : nullptr;
    if (array == nullptr) {
        return sections;
    }
    for (const PlistValue& section : *array) {
        const PlistValue* letter = section.get("letter");
        const PlistValue* rows = section.get("currencyCode");
        // A section needs a string letter and an array under "currencyCode", or it is dropped
        // whole. Within a section, rows without a string code are dropped, yet a section left with
        // no rows is still kept.
        if (letter == nullptr || !letter->asString() || rows == nullptr || rows->asArray() == nullptr) {
            continue;
        }
        CurrencyDisplaySection out{*letter->asString(), {}};
        for (const PlistValue& row : *rows->asArray()) {
            const PlistValue* code = row.get("currencyCode");
            if (code != nullptr && code->asString()) {
                out.rows.push_back({*code->asString(), text(row.get("currencyName"))});
            }
        }
        sections.push_back(std::move(out));
    }
    return sections;
}

std::vector<std::string> readCurrencyIndexLetters(std::optional<std::filesystem::path> path) {
    std::vector<std::string> letters;
    const auto root = readResource(std::move(path), "currencyIndexLetters");
    if (const PlistArray* array = root ? root->asArray() : nullptr) {
        for (const PlistValue& letter : *array) {
            // Non-string entries become "" instead of being skipped, so every letter keeps its
            // position.
            letters.push_back(letter.asString().value_or(""));
        }
    }
    return letters;
}

} // namespace vantro
