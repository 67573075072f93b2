/*
 * Tests the XML property list reader and writer. Every value kind written by toXml must parse back
 * equal, with dictionary key order kept. Further tests check the text forms of integers, dates,
 * strings and booleans, then try documents written elsewhere, malformed and random input, deep
 * nesting, and values that cannot be stored. The document helper wraps a body in the XML prolog
 * and plist element, and everyKind builds one dictionary holding each kind near its limits. Both
 * parse and toXml answer with a result that tests false on failure, so each test checks it before
 * dereferencing.
 */
#include "Common/Files/PropertyList.hpp"

#include "ProcessLocale.hpp"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace vantro;

namespace {

// Adds the header and plist element a property list file has, so each input can be written as just
// its value.
std::string document(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

// Puts a value of each kind near its limits into one dictionary, so one round trip covers all of
// them: 64-bit extremes, reals near the double range, empty strings, arrays and data, markup that
// must be escaped, and dates on both sides of the reference date.
PlistValue everyKind() {
    PlistDictionary nested;
    nested.set("empty array", PlistArray{});
    nested.set("empty dictionary", PlistDictionary{});
    nested.set("list", PlistArray{PlistValue("81"), PlistValue(3), PlistArray{PlistValue(true)}});

    PlistDictionary root;
    root.set("ascii", "Valentine's Day");
    root.set("unicode", "설날 Ünïcödé 😀");
    root.set("markup", "<tag> & \"quotes\" 'apostrophes'");
    root.set("empty", "");
    root.set("zero", 0);
    root.set("negative", -5);
    root.set("int64 min", std::numeric_limits<std::int64_t>::min());
    root.set("int64 max", std::numeric_limits<std::int64_t>::max());
    root.set("uint64 max", std::numeric_limits<std::uint64_t>::max());
    root.set("real", 0.1);
    root.set("tiny", -2.5e-300);
    root.set("huge", 1.7e308);
    root.set("yes", true);
    root.set("no", false);
    root.set("reference date", Instant{0});
    root.set("before 2001", Instant{-1});
    root.set("2010-02-14", Instant{287798400});
    root.set("1900-01-01", Instant{-3187296000.0}); // beyond a 32-bit count of seconds
    root.set("2100-01-01", Instant{3124137600.0});
    root.set("year 1", Instant{-63113904000.0});
    root.set("bytes", PlistData{0, 1, 2, 0xff, 0});
    root.set("no bytes", PlistData{});
    root.set("nested", nested);
    return root;
}

} // namespace

// The keys are compared on their own because dictionary equality ignores order, as
// DictionaryKeepsOrderAndComparesByContent shows.
TEST(PropertyList, EveryKindRoundTripsThroughXml) {
    const PlistValue original = everyKind();
    const auto xml = PropertyList::toXml(original);
    ASSERT_TRUE(xml);
    const auto back = PropertyList::parse(*xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, original);
    EXPECT_EQ(back->asDictionary()->keys(), original.asDictionary()->keys()); // order kept

    EXPECT_EQ(back->get("negative")->asInteger(), -5);
    // An integer answers asInteger or asUnsigned only when it fits: -5 has no unsigned form, and
    // 2^64-1 has no signed one.
    EXPECT_EQ(back->get("negative")->asUnsigned(), std::nullopt);
    EXPECT_EQ(back->get("uint64 max")->asUnsigned(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(back->get("uint64 max")->asInteger(), std::nullopt);
    EXPECT_EQ(back->get("unicode")->asString(), "설날 Ünïcödé 😀");
    EXPECT_EQ(back->get("1900-01-01")->asDate(), Instant{-3187296000.0});
    EXPECT_EQ(back->get("nested")->get("list")->at(2)->at(0)->asBool(), true);
}

TEST(PropertyList, WritesTheUsualXmlForms) {
    PlistArray values{PlistValue(-5),
                      PlistValue(Instant{287798400}),
                      PlistValue(Instant{-3187296000.0}),
                      PlistValue(Instant{287798400.75}),
                      PlistValue(true),
                      PlistValue("a<b")};
    const auto xml = PropertyList::toXml(values);
    ASSERT_TRUE(xml);
    // Each form must appear somewhere in the output, and the streamed substring names any that is
    // missing. 287798400 seconds after the reference date is written as 2010-02-14, and < in a
    // string becomes &lt;.
    for (const char* expected : {"<integer>-5</integer>", "<date>2010-02-14T00:00:00Z</date>",
                                 "<date>1900-01-01T00:00:00Z</date>", "<true/>", "<string>a&lt;b</string>"}) {
        EXPECT_NE(xml->find(expected), std::string::npos) << expected;
    }
    // Dates are whole seconds: a fraction is dropped.
    EXPECT_EQ(PropertyList::parse(*xml)->at(3)->asDate(), Instant{287798400});
    // Instant{-0.5} is written the same as Instant{-1}, so a fraction is dropped toward the
    // earlier second, not toward zero.
    EXPECT_EQ(PropertyList::toXml(PlistArray{PlistValue(Instant{-0.5})}),
              PropertyList::toXml(PlistArray{PlistValue(Instant{-1})}));
}

// Input not made by toXml: a repeated key, the lowest 64-bit integer, base64 data, and a
// dictionary shaped like a UID reference that reads back as an ordinary dictionary.
TEST(PropertyList, ReadsFilesWrittenElsewhere) {
    const auto value = PropertyList::parse(document(R"(
<dict>
    <key>z</key><integer>-9223372036854775808</integer>
    <key>a</key><real>2.5</real>
    <key>date</key><date>2043-12-31T23:59:59Z</date>
    <key>data</key><data>SGVsbG8=</data>
    <key>z</key><integer>7</integer>
    <key>uid</key><dict><key>CF$UID</key><integer>3</integer></dict>
</dict>)"));
    ASSERT_TRUE(value);
    const PlistDictionary& d = *value->asDictionary();
    // The repeated key z keeps the position where it first appeared, while its value comes from
    // the later entry.
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"z", "a", "date", "data", "uid"}));
    EXPECT_EQ(d.get("z")->asInteger(), 7); // a repeated key keeps its last value
    EXPECT_EQ(d.get("a")->asReal(), 2.5);
    EXPECT_EQ(d.get("a")->asInteger(), std::nullopt);
    EXPECT_EQ(d.get("date")->asDate(), Instant{1356911999});
    EXPECT_EQ(*d.get("data")->asData(), (PlistData{'H', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(d.get("uid")->get("CF$UID")->asInteger(), 3);
}

// Setting an existing key replaces its value in place, equality compares keys and values in any
// order, and remove reports whether the key was present.
TEST(PropertyList, DictionaryKeepsOrderAndComparesByContent) {
    PlistDictionary a{{"first", 1}, {"second", 2}};
    a.set("first", "replaced");
    a.set("third", 3);
    EXPECT_EQ(a.keys(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(a.get("first")->asString(), "replaced");

    const PlistDictionary b{{"third", 3}, {"second", 2}, {"first", "replaced"}};
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.remove("second"));
    EXPECT_FALSE(a.remove("second"));
    EXPECT_NE(a, b);

    // Accessors of the wrong kind answer nothing.
    const PlistValue text("12");
    EXPECT_EQ(text.asInteger(), std::nullopt);
    EXPECT_EQ(text.asArray(), nullptr);
    EXPECT_EQ(text.get("key"), nullptr);
    EXPECT_EQ(text.at(0), nullptr);
    EXPECT_EQ(PlistValue(3u), PlistValue(3)); // one form for each integer
}

// Each input is not a property list at all, or is truncated or mismatched, or uses an unknown
// element or entity, or is the binary form, or hides a NUL byte in a string. Each must give an
// empty result.
TEST(PropertyList, MalformedInputGivesNothing) {
    const std::string valid = *PropertyList::toXml(everyKind());
    static constexpr char binary[] = "bplist00\xd1\x01\x02QaQb\x08\x0b\x0d";
    // sizeof binary - 1 drops only the NUL that ends the literal, and the length-taking
    // constructor keeps the NUL bytes inside it.
    const std::string binaryHeader(binary, sizeof binary - 1);
    for (const std::string& input : std::vector<std::string>{
             "", "garbage", "<plist>", "<plist></plist>", document("<array><string>x</string>"),
             document("<dict><integer>1</integer></dict>"), document("<array></dict>"),
             document("<array><yes/></array>"), document("<array><string>&bogus;</string></array>"),
             binaryHeader, std::string("\0\0\0\0<plist>", 11),
             document(std::string("<array><string>a\0b</string></array>", 35)), // libplist would abort on it
         }) {
        EXPECT_FALSE(PropertyList::parse(input)) << input;
    }
    // Every truncation of a valid document either fails or reads; none crashes.
    for (std::size_t n = 0; n < valid.size(); ++n) {
        (void)PropertyList::parse(std::string_view(valid).substr(0, n));
    }
    // A fixed seed makes the 200 rounds the same on every run.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // Noise lengths run from 0 to 511 bytes.
        std::string noise(static_cast<std::size_t>(random() % 512), '\0');
        for (char& c : noise) {
            c = static_cast<char>(random());
        }
        // On even rounds the noise follows a random-length start of a valid document, so the
        // parser gets past the header before it meets the noise.
        if (round % 2 == 0) {
            noise = valid.substr(0, random() % valid.size()) + noise;
        }
        (void)PropertyList::parse(noise);
    }
}

// A nesting of exactly kMaxDepth is accepted and one more level is refused. 200000 levels of
// arrays or dictionaries must be refused rather than exhaust the stack.
TEST(PropertyList, NestingIsBounded) {
    // Opens depth containers and then closes all of them, so the nesting is exactly depth deep.
    auto nested = [](int depth, const std::string& open, const std::string& close) {
        std::string body;
        for (int i = 0; i < depth; ++i) {
            body += open;
        }
        for (int i = 0; i < depth; ++i) {
            body += close;
        }
        return document(body);
    };
    const int limit = PropertyList::kMaxDepth;
    EXPECT_TRUE(PropertyList::parse(nested(limit, "<array>", "</array>")));
    EXPECT_FALSE(PropertyList::parse(nested(limit + 1, "<array>", "</array>")));
    EXPECT_FALSE(PropertyList::parse(nested(200000, "<array>", "</array>"))); // deep enough to crash libplist
    EXPECT_FALSE(PropertyList::parse(nested(200000, "<dict><key>k</key>", "</dict>")));
    // Closing tags hidden where the parser does not see them do not lower the count.
    EXPECT_FALSE(PropertyList::parse(nested(200000, "<array><!-- </array> -->", "</array>")));
    // The </array> inside CDATA is string text, so it must not count as a close.
    EXPECT_FALSE(
        PropertyList::parse(nested(200000, "<array><string><![CDATA[</array>]]></string>", "</array>")));
    // Many siblings are not depth.
    std::string wide;
    // 5000 sibling arrays stay at depth two, so the count must drop back on each close.
    for (int i = 0; i < 5000; ++i) {
        wide += "<array><dict/></array>";
    }
    EXPECT_TRUE(PropertyList::parse(document("<array>" + wide + "</array>")));

    // The empty array plus limit rounds of wrapping gives limit + 1 levels, one more than parse
    // accepts, so toXml must refuse it too.
    PlistValue deep = PlistArray{};
    for (int i = 0; i < limit; ++i) {
        deep = PlistArray{deep};
    }
    EXPECT_FALSE(PropertyList::toXml(deep)); // never writes what it would refuse to read
}

// Each bad value follows a valid string, so the writer must fail from inside an array. The bad
// values are a string or key with a NUL byte, and dates that are not a number, infinite, or as
// large as 3.2e11 seconds.
TEST(PropertyList, ValuesThatCannotBeStoredAreNotWritten) {
    for (const PlistValue& bad :
         {PlistValue(std::string("a\0b", 3)), PlistValue(Instant{NAN}), PlistValue(Instant{INFINITY}),
          PlistValue(Instant{3.2e11}), PlistValue(PlistDictionary{{std::string("k\0", 2), 1}})}) {
        EXPECT_FALSE(PropertyList::toXml(PlistArray{PlistValue("fine"), bad}));
    }
}

// libplist reads and writes <real> with strtod and printf; a decimal-comma process (the Qt application
// in de_DE) must still read 2.5 and write "2.5".
TEST(PropertyList, RealsIgnoreTheProcessLocale) {
    test::ScopedProcessLocale german("de_DE.UTF-8");
    // active() is false when the locale cannot be set, and the test then stops with that message
    // instead of passing without checking anything.
    ASSERT_TRUE(german.active()) << "de_DE.UTF-8 is not installed (scripts/install-deps.sh makes it)";
    const auto value = PropertyList::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><array><real>2.5</real><real>-0.0123</real></array></plist>)");
    ASSERT_TRUE(value);
    EXPECT_EQ((*value->asArray())[0].asReal(), 2.5);
    EXPECT_EQ((*value->asArray())[1].asReal(), -0.0123);
    const auto xml = PropertyList::toXml(PlistValue(1.25));
    ASSERT_TRUE(xml);
    EXPECT_NE(xml->find("<real>1.25</real>"), std::string::npos) << *xml;
}
