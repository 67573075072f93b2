/*
 * Loads and saves the user's favourite currency list as a property-list array of entries.
 * readDataFromFile chooses between reading the file, building the first-run list from the
 * catalogue, or replacing a damaged file, and records the outcome in m_result. writeDataToFile
 * then writes the list, first moving a damaged file aside if one was found. m_stored holds the
 * list as the file last held it, so an unchanged list is not written again. m_mustKeepAside
 * carries a damaged read over to the next write.
 */
#include "CurrencyCodesData.hpp"

#include "Common/Files/DamagedFile.hpp"
#include "Common/Files/Documents.hpp"
#include "Common/Text/StringTable.hpp"

#include <iostream>

namespace vantro {
namespace {

// All or nothing: if CurrencyEntry::fromPlist rejects a single entry, the whole file counts as
// damaged, not just that entry.
std::optional<CurrencyList> parseList(const PlistValue& root) {
    const PlistArray* array = root.asArray();
    if (array == nullptr) {
        return std::nullopt;
    }
    CurrencyList list;
    for (const PlistValue& value : *array) {
        auto entry = CurrencyEntry::fromPlist(value);
        if (!entry) {
            return std::nullopt;
        }
        list.push_back(std::move(*entry));
    }
    return list;
}

} // namespace

std::optional<std::filesystem::path> CurrencyCodesData::getDataPath() {
    return documentPath(kFileName);
}

CurrencyList CurrencyCodesData::firstRunList(const CurrencyCatalogue& catalogue,
                                             const std::string& localeCurrency, const NameLookup& lookup) {
    // A given lookup replaces the string table entirely, and the catalogue's English name is the
    // key passed to it.
    const auto displayName = [&](const std::string& name) {
        return lookup ? lookup(name) : StringTable::lookup(name, "currency");
    };
    CurrencyList list;
    // Entries follow the order of kFirstRunCodes, and any code missing from the catalogue is
    // skipped.
    for (const char* code : kFirstRunCodes) {
        if (const CurrencyCatalogueRow* row = catalogue.find(code)) {
            list.push_back(row->entry(displayName(row->name)));
        }
    }
    // The locale's currency is put first only when it is not already in the list. With "SEK" in
    // the catalogue, the list becomes 11 entries with SEK first; "EUR" leaves the 10 unchanged. An
    // empty or unknown code finds no row and adds nothing.
    if (!indexOfCurrency(list, localeCurrency)) {
        if (const CurrencyCatalogueRow* row = catalogue.find(localeCurrency)) {
            list.insert(list.begin(), row->entry(displayName(row->name)));
        }
    }
    return list;
}

std::optional<CurrencyList> CurrencyCodesData::readExisting() const {
    if (!m_path) {
        return std::nullopt;
    }
    const auto root = PropertyList::readFile(*m_path);
    return root ? parseList(*root) : std::nullopt;
}

CurrencyList CurrencyCodesData::readDataFromFile(const CurrencyCatalogue& catalogue,
                                                 const std::string& localeCurrency,
                                                 const NameLookup& lookup) {
    std::error_code error;
    // Because the error_code overload of exists does not throw, a failed check counts as no file
    // and takes the Created branch.
    if (m_path && std::filesystem::exists(*m_path, error)) {
        if (auto list = readExisting()) {
            m_result = LoadResult::Read;
            // The list is remembered as the file's content, so writing the same list right after
            // is skipped.
            m_stored.remember(*list);
            return std::move(*list);
        }
        m_result = LoadResult::Damaged;
        // The damaged file is not touched here. The writeDataToFile call below sees this flag and
        // moves the file aside before writing.
        m_mustKeepAside = true;
        std::cerr << "vantro: " << m_path->string() << " is damaged; the currency list starts afresh\n";
    } else {
        m_result = LoadResult::Created;
    }
    CurrencyList list = firstRunList(catalogue, localeCurrency, lookup);
    writeDataToFile(list);
    return list;
}

bool CurrencyCodesData::writeDataToFile(const CurrencyList& list) {
    if (!m_path) {
        return false;
    }
    // The write is skipped only when no keep-aside is pending. While one is pending, even an
    // unchanged list must be written so that the damaged file gets moved.
    if (!m_mustKeepAside && m_stored.holds(list, *m_path)) {
        return true;
    }
    if (m_mustKeepAside) {
        m_keptAside = keepAside(*m_path);
        std::error_code error;
        // If the move failed but the file is gone anyway, writing goes ahead. If the file still
        // exists, it is left alone and the flag stays set, so the next write tries again.
        if (!m_keptAside && std::filesystem::exists(*m_path, error)) {
            return false;
        }
        m_mustKeepAside = false;
    }
    PlistArray root;
    root.reserve(list.size());
    for (const CurrencyEntry& entry : list) {
        root.emplace_back(entry.toPlist());
    }
    if (!PropertyList::writeFile(*m_path, PlistValue(std::move(root)))) {
        return false;
    }
    // The list is remembered only after a successful write, so a failed write is not skipped next
    // time.
    m_stored.remember(list);
    return true;
}

} // namespace vantro
