#include "HolidayCalendar/HolidayNationList.hpp"

#include "Common/Documents.hpp"
#include "Common/PropertyList.hpp"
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
    for (std::string_view code : kDefaultCodes) {
        const long index = names.indexOfObject(code);
        if (index != NationNamesForHoliday::kNotFound) {
            list.push_back(std::to_string(index));
        }
    }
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

HolidayNationList::LoadResult HolidayNationList::readDataFromFile(const NationNamesForHoliday& names,
                                                                  std::string_view region) {
    m_nations.clear();
    m_unreadable = false;
    std::error_code ec;
    // An error other than "no such file" (a folder that cannot be searched) counts as unreadable.
    const std::filesystem::file_type type = std::filesystem::symlink_status(m_path, ec).type();
    const bool exists = type != std::filesystem::file_type::not_found;
    if (!exists) {
        m_nations = defaultNations(names, region);
        writeDataToFile();
        return LoadResult::Created;
    }
    const std::optional<PlistValue> root = exists ? PropertyList::readFile(m_path) : std::nullopt;
    const PlistArray* array = root ? root->asArray() : nullptr;
    if (array == nullptr) {
        m_unreadable = true;
        return LoadResult::Unreadable;
    }
    for (const PlistValue& item : *array) {
        const std::optional<std::string> text = item.asString();
        const std::optional<int> index = text ? catalogueIndex(*text) : std::nullopt;
        if (index) {
            m_nations.push_back(*text);
        }
    }
    return LoadResult::Read;
}

bool HolidayNationList::writeDataToFile() const {
    if (m_unreadable) {
        return false;
    }
    PlistArray array;
    array.reserve(m_nations.size());
    for (const std::string& nation : m_nations) {
        array.emplace_back(nation);
    }
    return PropertyList::writeFile(m_path, PlistValue(std::move(array)));
}

} // namespace vantro
