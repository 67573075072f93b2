/*
 * Reads and writes the converter's seven-string list through PropertyList, falling back to the
 * defaults whenever the file is absent or fails validated. readDataFromFile records in m_damaged
 * whether an existing file was rejected and in m_stored the list the file holds; writeDataToFile
 * uses both, skipping an unchanged list and setting a damaged file aside before its first
 * overwrite.
 */
#include "UnitConverterData.hpp"

#include "Common/Files/DamagedFile.hpp"
#include "Common/Files/PropertyList.hpp"
#include "Common/Text/NumberText.hpp"
#include "UnitConverter.hpp"

#include <charconv>
#include <iostream>

namespace vantro {
namespace {} // namespace

// One "from,to" per category in category order, then category 0 with number 0.
UnitConverterList UnitConverterData::defaults() {
    return {"2,2", "4,4", "2,2", "1,1", "2,2", "4,4", "0,0"};
}

std::optional<UnitConverterList> UnitConverterData::validated(const UnitConverterList& list) {
    for (std::size_t category = 0; category < kUnitCategoryCount; ++category) {
        const std::string& rows = list[category];
        const auto comma = rows.find(',');
        if (comma == std::string::npos) {
            return std::nullopt;
        }
        const auto from = wholeNumber(std::string_view(rows).substr(0, comma));
        const auto to = wholeNumber(std::string_view(rows).substr(comma + 1));
        // Area counts pyung here, so a row 6 stored in Korea still validates elsewhere.
        const auto count = static_cast<long long>(unitFactorCount(category));
        if (!from || !to || *from < 0 || *to < 0 || *from >= count || *to >= count) {
            return std::nullopt;
        }
    }
    const std::string& last = list[6];
    const auto comma = last.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    const auto category = wholeNumber(std::string_view(last).substr(0, comma));
    // The number after the comma must be text the keypad could have produced.
    if (!category || *category < 0 || *category >= static_cast<long long>(kUnitCategoryCount) ||
        !isKeypadNumberText(std::string_view(last).substr(comma + 1))) {
        return std::nullopt;
    }
    return list;
}

UnitConverterList UnitConverterData::readDataFromFile() {
    // Reset first, so a previous read's damage flag or remembered list does not carry over.
    m_damaged = false;
    m_stored.forget();
    if (!m_path) {
        return defaults();
    }
    std::error_code ec;
    // A missing file is not damage: the defaults come back and nothing is set aside later.
    if (!std::filesystem::exists(*m_path, ec)) {
        return defaults();
    }
    const auto root = PropertyList::readFile(*m_path);
    const PlistArray* array = root ? root->asArray() : nullptr;
    if (array != nullptr && array->size() == 7) {
        UnitConverterList list;
        bool strings = true;
        for (std::size_t i = 0; i < 7 && strings; ++i) {
            const auto text = (*array)[i].asString();
            strings = text.has_value();
            if (strings) {
                list[i] = *text;
            }
        }
        if (strings) {
            if (auto valid = validated(list)) {
                // Remembered as the file holds it, so writing this list unchanged later leaves the
                // file alone.
                if (*valid == list) {
                    m_stored.remember(list);
                }
                return *valid;
            }
        }
    }
    // Any other outcome, including a file PropertyList cannot parse, marks it damaged so the next
    // write sets it aside.
    m_damaged = true;
    std::cerr << "vantro: " << m_path->string() << " is damaged; the unit converter starts afresh\n";
    return defaults();
}

bool UnitConverterData::writeDataToFile(const UnitConverterList& list) {
    if (!m_path) {
        return true;
    }
    if (!m_damaged && m_stored.holds(list, *m_path)) {
        return true;
    }
    if (m_damaged) {
        // When the damaged file can neither be set aside nor is gone, nothing is written and the
        // flag stays set, so the next write tries again.
        if (!keepAside(*m_path) && std::filesystem::exists(*m_path)) {
            return false;
        }
        m_damaged = false;
    }
    PlistArray array;
    for (const std::string& text : list) {
        array.emplace_back(text);
    }
    if (!PropertyList::writeFile(*m_path, PlistValue(std::move(array)))) {
        return false;
    }
    // m_stored changes only after a successful write, so a failed write is retried next time.
    m_stored.remember(list);
    return true;
}

} // namespace vantro
