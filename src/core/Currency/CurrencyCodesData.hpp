// The favourite list's file, currencyCodesData.db in the document directory: an XML property list whose
// root is an array of currency entries (see CurrencyEntry.hpp), in the user's order.
//
// On first run (no file) the list is built from the catalogue: USD, EUR, GBP, CAD, JPY, MXN, CNY, AUD,
// CHF and KRW, named from the "currency" string table, with the locale's currency put in front when it
// is not among them; a code the catalogue lacks (or a locale without a currency) adds nothing. The list
// is written at once.
//
// A file that exists but is not an array of entries is kept aside (currencyCodesData.db.damaged) and
// the first-run list replaces it; `keptAside()` says where the old file went, so the screen can say so
// once. When it cannot be moved, the list is built but never written, and the file stays as it is.
// A list the file holds already (as read or last written) is not written again.
//
//     CurrencyCodesData data(documentPath(CurrencyCodesData::kFileName));
//     CurrencyList list = data.readDataFromFile(CurrencyCatalogue::load(), "SEK");
//     data.writeDataToFile(list);
#pragma once

#include "Common/Files/LastStored.hpp"
#include "CurrencyCatalogue.hpp"
#include "CurrencyEntry.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vantro {

class CurrencyCodesData {
public:
    static constexpr const char* kFileName = "currencyCodesData.db";
    static constexpr std::array<const char*, 10> kFirstRunCodes = {"USD", "EUR", "GBP", "CAD", "JPY",
                                                                   "MXN", "CNY", "AUD", "CHF", "KRW"};

    // The display name of a catalogue name ("currency" string table by default).
    using NameLookup = std::function<std::string(const std::string& name)>;

    enum class LoadResult { Read, Created, Damaged };

    // No path: nothing is read or written.
    explicit CurrencyCodesData(std::optional<std::filesystem::path> path) : m_path(std::move(path)) {}

    // <document directory>/currencyCodesData.db.
    static std::optional<std::filesystem::path> getDataPath();

    static CurrencyList firstRunList(const CurrencyCatalogue& catalogue, const std::string& localeCurrency,
                                     const NameLookup& lookup = {});

    // The list in the file; the first-run list (written at once) when there is none or it is damaged.
    CurrencyList readDataFromFile(const CurrencyCatalogue& catalogue, const std::string& localeCurrency,
                                  const NameLookup& lookup = {});
    // The list in the file, nothing written; none when the file is missing or damaged.
    std::optional<CurrencyList> readExisting() const;
    // Writes the whole list atomically unless the file holds it already. False when the write failed or
    // the damaged file could not be moved aside (the file is then left alone).
    bool writeDataToFile(const CurrencyList& list);

    LoadResult loadResult() const { return m_result; }
    const std::optional<std::filesystem::path>& keptAside() const { return m_keptAside; }
    const std::optional<std::filesystem::path>& path() const { return m_path; }

private:
    std::optional<std::filesystem::path> m_path;
    LoadResult m_result = LoadResult::Created;
    bool m_mustKeepAside = false;
    std::optional<std::filesystem::path> m_keptAside;
    LastStored<CurrencyList> m_stored; // the list as the file holds it, once read or written
};

} // namespace vantro
