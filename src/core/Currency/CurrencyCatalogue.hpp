// The currencies the application knows, shipped as resources:
//
//     allCurrencyCodesData.db   rows [code, English name, units per US dollar, date of the rate, flag]
//     currencyDisplayList.db    sections {"letter", "currencyCode": [{"currencyCode", "currencyName"}]}
//     currencyIndexLetters.db   the sections' letters, in order
//
// The English name is also the key of the currency's name in the "currency" string table. Rows that do
// not have this shape are left out when reading, so every row read has a code, a name and a flag. The
// screens log the number of rows ("Number of currency codes support: %d").
//
//     CurrencyCatalogue all = CurrencyCatalogue::load();
//     all.getIndexOfCurrencyCodeInAll("EUR");     // its row; none for a code the catalogue lacks
#pragma once

#include "Common/Files/PropertyList.hpp"
#include "CurrencyEntry.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantro {

struct CurrencyCatalogueRow {
    std::string code;
    std::string name;
    PlistValue rate;
    PlistValue updateDate;
    std::string flag;

    // An entry built from this row with the given display name.
    CurrencyEntry entry(std::string displayName) const;
};

class CurrencyCatalogue {
public:
    static constexpr const char* kResourceName = "allCurrencyCodesData";

    CurrencyCatalogue() = default;
    explicit CurrencyCatalogue(std::vector<CurrencyCatalogueRow> rows) : m_rows(std::move(rows)) {}

    // The application's catalogue; empty when the resource is missing or unreadable.
    static CurrencyCatalogue load();
    static CurrencyCatalogue readFile(const std::filesystem::path& path);

    const std::vector<CurrencyCatalogueRow>& rows() const { return m_rows; }
    std::vector<CurrencyCatalogueRow>& rows() { return m_rows; }
    std::optional<std::size_t> getIndexOfCurrencyCodeInAll(std::string_view code) const;
    const CurrencyCatalogueRow* find(std::string_view code) const;

private:
    std::vector<CurrencyCatalogueRow> m_rows;
};

struct CurrencyDisplayRow {
    std::string currencyCode;
    std::string currencyName;
    friend bool operator==(const CurrencyDisplayRow&, const CurrencyDisplayRow&) = default;
};

struct CurrencyDisplaySection {
    std::string letter;
    std::vector<CurrencyDisplayRow> rows;
    friend bool operator==(const CurrencyDisplaySection&, const CurrencyDisplaySection&) = default;
};

// The resources "currencyDisplayList" and "currencyIndexLetters" (by default the application's); empty
// when missing or not of that shape. Sections and rows that are not dictionaries of texts are left out.
std::vector<CurrencyDisplaySection> readCurrencyDisplayList(std::optional<std::filesystem::path> path = {});
std::vector<std::string> readCurrencyIndexLetters(std::optional<std::filesystem::path> path = {});

} // namespace vantro
