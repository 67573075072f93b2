/*
 * Tests the currency list model without a converter. It checks the shipped catalogue against its
 * display sections and flag images, and the first-run list each locale picks. It checks reading
 * and writing the list file, with damaged files moved aside. It covers when a rate counts as
 * stale, which downloaded rows applyRates accepts, and how currencyRate, ratesURL and
 * isFetchableURL treat their input. Each test builds its own data and loads the shipped catalogue
 * through CurrencyCatalogue::load.
 */
#include "Common/Files/Resources.hpp"
#include "Currency/CurrencyCodesData.hpp"
#include "Currency/CurrencyRates.hpp"
#include "CurrencyFixture.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace vantro;
using namespace vantro::test;

namespace {

// The ten codes every first-run list holds, in the order the tests expect.
const std::vector<std::string> kTen = {"USD", "EUR", "GBP", "CAD", "JPY", "MXN", "CNY", "AUD", "CHF", "KRW"};

TEST(CurrencyCatalogueTest, ShippedResourcesAgree) {
    const CurrencyCatalogue catalogue = CurrencyCatalogue::load();
    // A floor rather than an exact count, so adding currencies to the resources keeps this
    // passing.
    EXPECT_GT(catalogue.rows().size(), 150u);
    for (const auto& code : kTen) {
        EXPECT_TRUE(catalogue.getIndexOfCurrencyCodeInAll(code)) << code;
    }
    const auto sections = readCurrencyDisplayList();
    const auto letters = readCurrencyIndexLetters();
    // Display sections and index letters must match one to one, section i having letter i.
    ASSERT_EQ(sections.size(), letters.size());
    std::size_t rows = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].letter, letters[i]);
        for (const auto& row : sections[i].rows) {
            ++rows;
            const auto* found = catalogue.find(row.currencyCode);
            ASSERT_NE(found, nullptr) << row.currencyCode;
            EXPECT_EQ(found->name, row.currencyName);
        }
    }
    // Together with the lookups above, the equal count shows the display sections cover as many
    // rows as the catalogue holds.
    EXPECT_EQ(rows, catalogue.rows().size());
    for (const auto& row : catalogue.rows()) {
        EXPECT_TRUE(currencyRate(row.rate)) << row.code;
        EXPECT_TRUE(row.updateDate.asDate()) << row.code;
        EXPECT_TRUE(Resources::imagePath(row.flag + ".png")) << row.flag;
    }
    // XXX is absent, so the lookup gives an empty result.
    EXPECT_FALSE(catalogue.getIndexOfCurrencyCodeInAll("XXX"));
}

TEST(CurrencyCodesDataTest, FirstRunListFollowsTheLocale) {
    const CurrencyCatalogue shipped = CurrencyCatalogue::load();
    std::vector<CurrencyCatalogueRow> tenOnly;
    for (const auto& code : kTen) {
        tenOnly.push_back(*shipped.find(code));
    }
    // A catalogue of just the ten codes, to show that a locale currency missing from it adds
    // nothing.
    const CurrencyCatalogue small(tenOnly);
    struct Case {
        const char* locale;
        const CurrencyCatalogue* catalogue;
        std::vector<std::string> expected;
    };
    std::vector<std::string> withSek = kTen;
    // Under sv_SE the locale's currency SEK goes in front of the ten.
    withSek.insert(withSek.begin(), "SEK");
    const Case cases[] = {
        {"en_US", &shipped, kTen},  {"ko_KR", &shipped, kTen}, {"sv_SE", &shipped, withSek},
        {"sv_SE", &small, kTen},    // a locale currency the catalogue lacks adds nothing
        {"en_001", &shipped, kTen}, // a locale without a currency ("XXX")
    };
    for (const Case& c : cases) {
        ScopedDeviceContext context(DeviceContext::forLocale(c.locale));
        const CurrencyList list =
            CurrencyCodesData::firstRunList(*c.catalogue, DeviceContext::current().currencyCode);
        EXPECT_EQ(codes(list), c.expected) << c.locale;
    }
    const CurrencyList list = CurrencyCodesData::firstRunList(shipped, "USD");
    EXPECT_EQ(list[0].name(), "US Dollar");
    EXPECT_EQ(list[0].flag(), "flag_us");
    EXPECT_EQ(list[1].rate(), shipped.find("EUR")->rate);
    // The plist form's fourth element is empty text for entries built from the catalogue.
    EXPECT_EQ(list[1].toPlist()[3], PlistValue(""));
}

TEST(CurrencyCodesDataTest, ReadsWritesAndKeepsADamagedFileAside) {
    TempFolder folder;
    const auto path = folder / CurrencyCodesData::kFileName;
    const CurrencyCatalogue catalogue = CurrencyCatalogue::load();
    {
        CurrencyCodesData data(path);
        // With no file yet, reading builds the first-run list for SEK (SEK plus the ten, 11
        // entries) and reports Created.
        CurrencyList list = data.readDataFromFile(catalogue, "SEK");
        EXPECT_EQ(data.loadResult(), CurrencyCodesData::LoadResult::Created);
        EXPECT_EQ(list.size(), 11u);
        // A text rate and a non-date stay as they came.
        list[1] = entry("ZZZ", PlistValue("1.25"), PlistValue("soon"));
        EXPECT_TRUE(data.writeDataToFile(list));
        CurrencyCodesData again(path);
        // A fresh reader gets back the edited list exactly, text rate and non-date included.
        EXPECT_EQ(again.readDataFromFile(catalogue, "SEK"), list);
        EXPECT_EQ(again.loadResult(), CurrencyCodesData::LoadResult::Read);
    }
    // Not a plist, a plist that is no array, and an entry holding only a code: each counts as
    // damaged.
    for (const char* damaged : {"garbage", "<plist><dict/></plist>",
                                "<plist><array><array><string>USD</string></array></array></plist>"}) {
        writeText(path, damaged);
        CurrencyCodesData data(path);
        const CurrencyList list = data.readDataFromFile(catalogue, "USD");
        EXPECT_EQ(data.loadResult(), CurrencyCodesData::LoadResult::Damaged);
        // A damaged file yields the first-run list for USD, which is just the ten codes.
        EXPECT_EQ(codes(list), kTen);
        ASSERT_TRUE(data.keptAside()) << damaged;
        // The kept-aside copy holds the damaged bytes unchanged.
        EXPECT_EQ(readText(*data.keptAside()), damaged);
        // The fallback list was written back to path, so a new reader's readExisting returns it.
        EXPECT_EQ(CurrencyCodesData(path).readExisting(), list);
    }
}

TEST(CurrencyRatesTest, Staleness) {
    ScopedDeviceContext context(DeviceContext::forLocale("en_US", "America/New_York"));
    // One minute before midnight on 2 July, New York time.
    const Instant now = localMoment(2024, 7, 2, 23, 59);
    struct Case {
        const char* what;
        CurrencyEntry entry;
        bool stale;
    };
    // A rate dated 12:00 the previous day or earlier is stale, while 12:01 or later is fresh. A
    // date that is no date counts as stale. An entry with USD as its code or its name is never
    // stale, whatever its date.
    const Case cases[] = {
        {"12:00 yesterday", entry("EUR", 0.9, localMoment(2024, 7, 1, 12)), true},
        {"12:01 yesterday", entry("EUR", 0.9, localMoment(2024, 7, 1, 12, 1)), false},
        {"this morning", entry("EUR", 0.9, localMoment(2024, 7, 2, 1)), false},
        {"last week", entry("EUR", 0.9, localMoment(2024, 6, 25, 12)), true},
        {"not a date", entry("EUR", 0.9, PlistValue("2024-07-02")), true},
        {"the dollar", entry("USD", 1.0, PlistValue("never")), false},
        {"any element USD", CurrencyEntry::make("XYZ", "USD", 1.0, PlistValue(""), "flag"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isStale(c.entry, now), c.stale) << c.what;
    }
    // 12:01 of the previous day stays fresh until 00:00 of the next day.
    EXPECT_TRUE(isStale(cases[1].entry, localMoment(2024, 7, 3, 0)));
    // checkNeedsUpdateRates turns true as soon as any entry is stale: adding the 12:00 entry flips
    // it.
    EXPECT_FALSE(checkNeedsUpdateRates({cases[1].entry, cases[5].entry}, now));
    EXPECT_TRUE(checkNeedsUpdateRates({cases[1].entry, cases[5].entry, cases[0].entry}, now));
}

TEST(CurrencyRatesTest, RatesApplyOnlyWhenUsableAndPlausible) {
    const Instant old = localMoment(2024, 6, 1, 0);
    const Instant now = localMoment(2024, 7, 2, 15);
    // Every entry starts with the same old date, so a changed date shows which rows were applied.
    CurrencyList list = {entry("USD", 1.0, old), entry("EUR", 0.9, old), entry("GBP", 0.8, old),
                         entry("JPY", 150.0, old), entry("KRW", 1300.0, old)};
    const PlistArray rows = {
        PlistArray{"eur", 5.0},             // codes are case-sensitive
        PlistArray{"EUR", 0.0},             // not usable: the next row counts
        PlistArray{"EUR", "0.95", "extra"}, // numeric text, kept as text
        PlistArray{"EUR", 0.5},             // after the first usable row: ignored
        PlistArray{"GBP", -1.0},
        PlistArray{"GBP", "abc"},
        PlistArray{"GBP", 1e308}, // no conversion could be shown: garbage
        PlistArray{"JPY", std::nan("")},
        PlistArray{"JPY", 1e-320},
        PlistArray{"JPY", "2000000000"},
        PlistArray{"USD", 2.0}, // every rate is per dollar: the dollar's own is 1
        PlistArray{"KRW", 1350},
        PlistValue("not a row"),
        PlistArray{},
    };
    // Only EUR (from "0.95") and KRW (from 1350) are applied, giving 2. GBP and JPY find no usable
    // row, and USD's row is not taken.
    EXPECT_EQ(applyRates(list, rows, now), 2u);
    // The text rate is stored as text, and rateValue still parses it to 0.95.
    EXPECT_EQ(list[1].rate(), PlistValue("0.95"));
    EXPECT_EQ(list[1].updateDate(), now);
    EXPECT_EQ(list[1].rateValue(), 0.95);
    EXPECT_EQ(list[2].rate(), PlistValue(0.8));
    EXPECT_EQ(list[2].updateDate(), old);
    EXPECT_EQ(list[3].rate(), PlistValue(150.0));
    EXPECT_EQ(list[4].rateValue(), 1350.0);
    // The dollar's date stays old, so its row was not applied.
    EXPECT_EQ(list[0].updateDate(), old);
}

TEST(CurrencyRatesTest, RateValuesAndAddresses) {
    // Numeric text is trimmed of spaces, and an integer is read as a double.
    EXPECT_EQ(currencyRate(PlistValue(" 12.5 ")), 12.5);
    EXPECT_EQ(currencyRate(PlistValue(7)), 7.0);
    // Exponent text, trailing letters, empty text, a boolean, zero, a negative, infinity and an
    // array all give no rate.
    for (const PlistValue& bad :
         {PlistValue("1e5"), PlistValue("12abc"), PlistValue(""), PlistValue(true), PlistValue(0.0),
          PlistValue(-3.0), PlistValue(INFINITY), PlistValue(PlistArray{})}) {
        EXPECT_FALSE(currencyRate(bad));
    }
    EXPECT_EQ(ratesURL("rates.example.org"), "https://rates.example.org/currency/currency.db");
    EXPECT_EQ(ratesURL("http://127.0.0.1:8080/"), "http://127.0.0.1:8080/currency/currency.db");
    // An empty host yields no address.
    EXPECT_FALSE(ratesURL(""));
    EXPECT_TRUE(isFetchableURL("https://rates.example.org/currency/currency.db"));
    EXPECT_TRUE(isFetchableURL("http://127.0.0.1:8080/x"));
    EXPECT_TRUE(isFetchableURL("http://localhost/x"));
    EXPECT_TRUE(isFetchableURL("http://[::1]:9/x"));
    EXPECT_FALSE(isFetchableURL("http://rates.example.org/x"));
    EXPECT_FALSE(isFetchableURL("http://127.0.0.1.evil.org/x"));
    EXPECT_FALSE(isFetchableURL("file:///etc/passwd"));
    EXPECT_FALSE(isFetchableURL("ftp://127.0.0.1/x"));
    EXPECT_FALSE(isFetchableURL("not a url"));
}

} // namespace
