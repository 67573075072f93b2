/*
 * Loads and saves the nation list as a property-list array of decimal texts. readDataFromFile
 * resets all state, then either builds and writes the first-run list or keeps only the entries
 * that name a catalogue country. m_stored records what the file holds, so writeDataToFile can skip
 * an unchanged list. m_keepAside makes the next write move the old file aside first.
 */
#include "HolidayCalendar/HolidayNationList.hpp"

#include "Common/Files/DamagedFile.hpp"
#include "Common/Files/Documents.hpp"
#include "Common/Files/PropertyList.hpp"
#include "HolidayCalendar/NationalHolidays.hpp"

#include <algorithm>
#include <system_error>

namespace vantro {

namespace {

constexpr std::string_view kDefaultCodes[] = {"US", "GB", "FR", "IT", "KR", "JP", "IL", "SA"};

} // namespace

HolidayNationList::HolidayNationList(std::filesystem::path path) : m_path(std::move(path)) {}

std::optional<std::filesystem::path> HolidayNationList::getDataPath() {
    return documentPath(kFileName);
}

std::vector<std::string> HolidayNationList::defaultNations(const NationNamesForHoliday& names,
                                                           std::string_view region) {
    std::vector<std::string> list;
    // Codes the catalogue lacks are skipped, so the list can be shorter than eight.
    for (std::string_view code : kDefaultCodes) {
        const long index = names.indexOfObject(code);
        if (index != NationNamesForHoliday::kNotFound) {
            list.push_back(std::to_string(index));
        }
    }
    // The region goes in front only when found and not already listed: "ES" is prepended, while
    // "US" keeps its place.
    if (!region.empty()) {
        const long index = names.indexOfObject(region);
        if (index != NationNamesForHoliday::kNotFound) {
            const std::string text = std::to_string(index);
            if (std::find(list.begin(), list.end(), text) == list.end()) {
                list.insert(list.begin(), text);
            }
        }
    }
    return list;
}

std::optional<int> HolidayNationList::catalogueIndex(std::string_view entry) {
    // Accepts leading whitespace and one sign before a digit, so " 64" passes. An empty text or a
    // lone "+" gives none, and "-3" fails the range check.
    std::size_t i = entry.find_first_not_of(" \t\n\r\f\v");
    if (i != std::string_view::npos && (entry[i] == '+' || entry[i] == '-')) {
        ++i;
    }
    if (i == std::string_view::npos || i >= entry.size() || entry[i] < '0' || entry[i] > '9') {
        return std::nullopt;
    }
    const int value = NationalHolidays::intValue(entry);
    if (value < 0 || value >= holidays::kNationCount) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> HolidayNationList::entryText(const PlistValue& item) {
    if (std::optional<std::string> text = item.asString()) {
        // A valid text is kept exactly as written; an integer becomes its decimal text.
        return catalogueIndex(*text) ? text : std::nullopt;
    }
    const std::optional<std::int64_t> value = item.asInteger();
    if (value && *value >= 0 && *value < holidays::kNationCount) {
        return std::to_string(*value);
    }
    return std::nullopt;
}

HolidayNationList::LoadResult HolidayNationList::readDataFromFile(const NationNamesForHoliday& names,
                                                                  std::string_view region) {
    m_nations.clear();
    m_unreadable = false;
    m_keepAside = false;
    m_stored.forget();
    std::error_code ec;
    // An error other than "no such file" (a folder that cannot be searched) counts as unreadable.
    const std::filesystem::file_type type = std::filesystem::symlink_status(m_path, ec).type();
    if (type == std::filesystem::file_type::not_found) {
        m_nations = defaultNations(names, region);
        writeDataToFile();
        return LoadResult::Created;
    }
    const std::optional<PlistValue> root = PropertyList::readFile(m_path);
    const PlistArray* array = root ? root->asArray() : nullptr;
    if (array == nullptr || array->size() > kMaxEntries) {
        m_unreadable = true;
        m_keepAside = true;
        return LoadResult::Unreadable;
    }
    m_nations.reserve(array->size());
    bool textsOnly = true;
    for (const PlistValue& item : *array) {
        // An integer element makes the file differ from the text list, so m_stored is left empty
        // and the next write rewrites the file.
        textsOnly = textsOnly && item.asString().has_value();
        if (std::optional<std::string> text = entryText(item)) {
            m_nations.push_back(std::move(*text));
        } else {
            m_keepAside = true; // the next write would drop it: the file goes aside first
        }
    }
    if (textsOnly) {
        m_stored.remember(m_nations);
    }
    return LoadResult::Read;
}

bool HolidayNationList::writeDataToFile() {
    // m_keepAside is checked first, so a file with skipped entries is always moved aside and
    // rewritten.
    if (!m_keepAside && m_stored.holds(m_nations, m_path)) {
        return true;
    }
    if (m_keepAside) {
        std::error_code ec;
        // If the move fails but the file is gone, writing goes on. If the file is still there,
        // m_keepAside stays set, so the next write tries the move again.
        if (!keepAside(m_path) && std::filesystem::exists(std::filesystem::symlink_status(m_path, ec))) {
            return false;
        }
        m_keepAside = false;
    }
    PlistArray array;
    array.reserve(m_nations.size());
    for (const std::string& nation : m_nations) {
        array.emplace_back(nation);
    }
    // On failure m_stored is not updated, so the next call tries the write again.
    if (!PropertyList::writeFile(m_path, PlistValue(std::move(array)))) {
        return false;
    }
    m_stored.remember(m_nations);
    return true;
}

} // namespace vantro
