/*
 * Tests the two screens that edit the favourite currency list in place. CurrencySetting deletes
 * and reorders rows while keeping at least two. CurrencyAdd shows the whole catalogue in letter
 * sections and searches it by code or name. It marks and unmarks favourites and writes the result
 * back to the list on save. positionOf finds a code's section and row by its shown text, so the
 * tests do not depend on catalogue positions.
 */
#include "Common/Text/StringTable.hpp"
#include "Currency/CurrencyAdd.hpp"
#include "Currency/CurrencySetting.hpp"
#include "CurrencyFixture.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace vantro;
using namespace vantro::test;

namespace {

// The table position of a code outside search mode.
std::pair<std::size_t, std::size_t> positionOf(const CurrencyAdd& add, const std::string& code) {
    // Walks every section and row, matching "CODE : " so the code must be the whole first field of
    // the text.
    for (std::size_t s = 0; s < add.numberOfSections(); ++s) {
        for (std::size_t r = 0; r < add.numberOfRowsInSection(s); ++r) {
            if (add.rowAt(s, r).text.starts_with(code + " : ")) {
                return {s, r};
            }
        }
    }
    // A missing code fails the test but returns section 0, row 0 so the caller can go on.
    ADD_FAILURE() << code;
    return {0, 0};
}

TEST(CurrencySettingTest, NeverBelowTwoAndMovesInPlace) {
    CurrencyList list = {entry("USD", 1.0, {}, "US Dollar"), entry("EUR", 0.9), entry("JPY", 150.0)};
    // The setting edits list itself, so the codes checked below are read from list.
    CurrencySetting setting(list);
    EXPECT_EQ(setting.rowText(0), "USD : US Dollar");
    EXPECT_TRUE(setting.canDeleteRow(1));
    EXPECT_TRUE(setting.deleteRow(1));
    // With two rows left, deleting is refused and returns false.
    EXPECT_FALSE(setting.canDeleteRow(0));
    EXPECT_FALSE(setting.deleteRow(0));
    EXPECT_EQ(codes(list), (std::vector<std::string>{"USD", "JPY"}));
    EXPECT_TRUE(setting.moveRow(1, 0));
    EXPECT_EQ(codes(list), (std::vector<std::string>{"JPY", "USD"}));
    // After the delete only indices 0 and 1 exist, so moving from 2 is refused.
    EXPECT_FALSE(setting.moveRow(2, 0));
}

TEST(CurrencyAddTest, SearchFindsCodesAndNamesInAnyCase) {
    ScopedDeviceContext context(DeviceContext::forLocale("en_US"));
    CurrencyList list = {entry("USD", 1.0), entry("EUR", 0.9)};
    // The favourites are passed in so their rows can show as checked.
    CurrencyAdd add = CurrencyAdd::setUpDisplayList(list);
    EXPECT_GT(add.numberOfSections(), 20u);
    EXPECT_EQ(add.titleForHeaderInSection(0), "A");
    // K is section 10, counting A as 0 with every letter up to K present.
    EXPECT_EQ(add.sectionForSectionIndexTitle("K", 0), 10u);

    add.searchBarTextDidBeginEditing();
    add.searchBarTextDidChange("usd");
    // Lowercase "usd" finds only the USD row, already checked and a favourite.
    EXPECT_EQ(add.filteredListContent(), std::vector<std::string>{"USD : US Dollar"});
    EXPECT_TRUE(add.rowAt(0, 0).checked);
    EXPECT_TRUE(add.rowAt(0, 0).isFavorite);

    add.searchBarTextDidChange("dollar");
    // "dollar" matches names regardless of case. The results form one flat section with no index
    // titles.
    EXPECT_GT(add.filteredListContent().size(), 20u);
    for (const std::string& text : add.filteredListContent()) {
        EXPECT_NE(text.find("Dollar"), std::string::npos) << text;
    }
    EXPECT_EQ(add.numberOfSections(), 1u);
    EXPECT_TRUE(add.sectionIndexTitles().empty());

    add.searchBarTextDidChange("no such currency");
    EXPECT_EQ(add.numberOfRowsInSection(0), 0u);
    add.searchBarTextDidChange("");
    // Empty search text shows no rows rather than the whole catalogue.
    EXPECT_TRUE(add.filteredListContent().empty());
    add.searchBarCancelButtonClicked();
    EXPECT_FALSE(add.inSearchMode());
    // Cancelling leaves search mode and brings the lettered sections back.
    EXPECT_GT(add.numberOfSections(), 20u);
}

// Under another language the list, its search and an added favourite use the names of that language; the
// English name still finds a currency.
TEST(CurrencyAddTest, NamesInTheUsersLanguage) {
    // Points the string table at the built locale files so German names load; it is reset at the
    // end so later tests see the default names.
    StringTable::setLocaleDirectory(std::filesystem::path(VANTRO_BINARY_DIR) / "locale");
    {
        const ScopedDeviceContext context(DeviceContext::forLocale("de_DE"));
        CurrencyList list = {entry("USD", 1.0), entry("EUR", 0.9)};
        CurrencyAdd add = CurrencyAdd::setUpDisplayList(list);
        add.searchBarTextDidBeginEditing();
        // The German name, the English name in lower case and the code all find the same row.
        for (const char* typed : {"krone", "krona", "SEK"}) {
            add.searchBarTextDidChange(typed);
            const auto& found = add.filteredListContent();
            EXPECT_NE(std::find(found.begin(), found.end(), "SEK : Schwedische Krone"), found.end()) << typed;
        }
        add.searchBarTextDidChange("schwedische");
        ASSERT_EQ(add.filteredListContent().size(), 1u);
        // Selecting the single match marks SEK as a new favourite.
        EXPECT_TRUE(add.didSelectRow(0, 0));
        add.searchBarCancelButtonClicked();
        EXPECT_EQ(add.rowAt(0, 0).text.substr(0, 3), "AED");
        // After cancelling, the first row is still AED, but shown with its German name.
        EXPECT_NE(add.rowAt(0, 0).text, "AED : UAE Dirham");
        add.save();
        ASSERT_EQ(list.size(), 3u);
        // The appended favourite carries the name shown in the user's language.
        EXPECT_EQ(list.back().name(), "Schwedische Krone");
    }
    StringTable::setLocaleDirectory({});
}

TEST(CurrencyAddTest, MarksAndSave) {
    RecordingEffects effects;
    const Instant updated = localMoment(2024, 7, 2, 9);
    CurrencyList list = {entry("USD", 1.0, updated), entry("KRW", "1400", updated),
                         entry("EUR", 0.9, updated)};
    CurrencyAdd add = CurrencyAdd::setUpDisplayList(list, effects.effects());
    // A favourite's catalogue row carries its rate and date.
    const auto& krw = add.allCurrencyCodes().rows()[*add.getIndexOfCurrencyCodeInAll("KRW")];
    EXPECT_EQ(krw.rate, PlistValue("1400"));
    EXPECT_EQ(krw.updateDate, PlistValue(updated));
    EXPECT_FALSE(add.getIndexOfCurrencyCodeInAll("XYZ"));
    EXPECT_FALSE(add.getIndexFromFavorites("JPY"));

    // Unmark two adjacent favourites: the second refusal keeps two marks.
    const auto [us, usRow] = positionOf(add, "USD");
    const auto [eu, euRow] = positionOf(add, "EUR");
    const auto [kr, krRow] = positionOf(add, "KRW");
    EXPECT_TRUE(add.didSelectRow(eu, euRow));
    EXPECT_FALSE(add.didSelectRow(kr, krRow));
    EXPECT_FALSE(add.didSelectRow(us, usRow));
    // Each refusal raises the same alert, so two refusals give two alerts.
    ASSERT_EQ(effects.alerts.size(), 2u);
    EXPECT_EQ(effects.alerts[0], (AlertRequest{"Info", StringTable::lookup("CANNOT REMOVE WARN"), "OK", {}}));
    EXPECT_TRUE(add.rowAt(kr, krRow).checked);
    EXPECT_FALSE(add.rowAt(eu, euRow).checked);
    EXPECT_TRUE(add.rowAt(eu, euRow).isFavorite); // still blue until Save

    // Newly marked currencies are appended in catalogue order, named as the catalogue names them.
    for (const char* code : {"SEK", "CHF", "AUD"}) {
        const auto [s, r] = positionOf(add, code);
        EXPECT_TRUE(add.didSelectRow(s, r));
    }
    EXPECT_TRUE(add.didSelectRow(us, usRow)); // four marks now: USD may go
    add.save();
    // Unmarked favourites are dropped and the kept ones stay in order. New ones follow in
    // catalogue order: AUD, CHF, SEK.
    EXPECT_EQ(codes(list), (std::vector<std::string>{"KRW", "AUD", "CHF", "SEK"}));
    EXPECT_EQ(list[1].name(), "Australian Dollar");
    EXPECT_EQ(list[1].flag(), "flag_au");
    EXPECT_EQ(list[1].toPlist()[3], PlistValue(""));
    // KRW keeps its text rate from before the edit.
    EXPECT_EQ(list[0].rate(), PlistValue("1400"));
}

} // namespace
