// The unit converter's data file, unitConverterData.db in the document directory: an XML property list
// whose root is an array of exactly seven strings.
//
//     elements 0..5   "from,to" picker rows of each category ("%d,%d"), in category order
//     element 6       "category,number" ("%d," then the number as the keypad left it: digits with at most
//                     one ".", a leading "-"; a lone "-" or "-." too)
//
//     UnitConverterData data(documentPath("unitConverterData.db"));
//     auto list = data.readDataFromFile();        // the defaults when missing or damaged
//     data.writeDataToFile(list);                 // atomic
//
// A file that exists but is damaged (not a property list, not seven strings, rows that are not two
// numbers in range, a category out of range, a number the keypad cannot type) gives the defaults. It is
// kept: the first write moves it aside to unitConverterData.db.damaged before writing the new file.
#pragma once

#include "Common/Files/LastStored.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace vantro {

using UnitConverterList = std::array<std::string, 7>;

class UnitConverterData {
public:
    static constexpr const char* kFileName = "unitConverterData.db";

    // yd² to yd², mile to mile, psi to psi, °F to °F, gallon to gallon, lb to lb; Area; number 0.
    static UnitConverterList defaults();
    // None unless every element has its form and its rows exist (Area counts "pyung").
    static std::optional<UnitConverterList> validated(const UnitConverterList& list);

    // No path: nothing is read or written (the command line).
    explicit UnitConverterData(std::optional<std::filesystem::path> path) : m_path(std::move(path)) {}

    UnitConverterList readDataFromFile();
    // False when the file could not be written (the old one is then intact).
    bool writeDataToFile(const UnitConverterList& list);

    const std::optional<std::filesystem::path>& getDataPath() const { return m_path; }

private:
    std::optional<std::filesystem::path> m_path;
    bool m_damaged = false;
    LastStored<UnitConverterList> m_stored; // the list as the file holds it, once read or written
};

} // namespace vantro
