/*
 * Checks the three export forms of a D-day list: tab-separated rows and JSON, both counted against
 * a given moment, and an iCalendar file of all-day events. The fixture pins an en_US locale in the
 * Seoul zone, so day boundaries and date texts are fixed. It holds three entries: one four days
 * ahead, one late on the current day with an image name, and one three days past whose title has a
 * semicolon and a comma.
 */
#include "DDay/DDayExport.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <gtest/gtest.h>

using namespace vantro;

namespace {

class DDayExportTest : public ::testing::Test {
protected:
    ScopedDeviceContext context{DeviceContext::forLocale("en_US", "Asia/Seoul")};
    // One hour after the start of 2010-02-10; the second entry, at 23:59:59 that same day, still
    // counts as D +0, so the count goes by calendar day and not by elapsed time.
    Instant today = Instant{startOfDay(makeDay(2010, 2, 10)).seconds + 3600};
    std::vector<DDayEntry> entries{
        {"Valentine's Day", startOfDay(makeDay(2010, 2, 14)), ""},
        {"Tab\there \"quoted\"", Instant{startOfDay(makeDay(2010, 2, 10)).seconds + 86399},
         "ddayimage2010-01-01000000"},
        {"Past; gone, done", startOfDay(makeDay(2010, 2, 7)), ""},
    };
};

TEST_F(DDayExportTest, TsvAndJsonShowTheLabelsOfTheList) {
    // The sign runs against the usual reading: a day ahead shows minus (14 Feb seen from 10 Feb
    // gives D -4), a day past shows plus. The tab in a title becomes a space, so every row keeps
    // exactly three columns.
    EXPECT_EQ(ddayTsv(entries, today), "D -4\t2010-02-14\tValentine's Day\n"
                                       "D +0\t2010-02-10\tTab here \"quoted\"\n"
                                       "D +3\t2010-02-07\tPast; gone, done\n");
    // JSON keeps the tab and quotes as escapes, gives the count as a number with the label's sign,
    // and writes null for an empty image name.
    EXPECT_EQ(
        ddayJson(std::span(entries).first(2), today),
        "[\n  {\"label\": \"D -4\", \"count\": -4, \"date\": \"2010-02-14\", \"title\": \"Valentine's Day\", "
        "\"image\": null},\n  {\"label\": \"D +0\", \"count\": 0, \"date\": \"2010-02-10\", \"title\": "
        "\"Tab\\there \\\"quoted\\\"\", \"image\": \"ddayimage2010-01-01000000\"}\n]\n");
    // For an empty list, TSV gives an empty string while JSON still gives an empty array and its
    // newline.
    EXPECT_EQ(ddayTsv({}, today), "");
    EXPECT_EQ(ddayJson({}, today), "[]\n");
}

TEST_F(DDayExportTest, IcsHasOneAllDayEventPerEntryWithStableUids) {
    const std::string ics = ddayIcs(entries, "20100210T000000Z", "1.0");
    // An all-day event ends on the next date: it starts 20100214 and ends 20100215.
    EXPECT_NE(
        ics.find("DTSTART;VALUE=DATE:20100214\r\nDTEND;VALUE=DATE:20100215\r\nSUMMARY:Valentine's Day\r\n"),
        std::string::npos);
    // Semicolons and commas in a summary are escaped with a backslash, as iCalendar text needs.
    EXPECT_NE(ics.find("SUMMARY:Past\\; gone\\, done\r\n"), std::string::npos);

    auto uids = [](const std::string& text) {
        std::vector<std::string> found;
        // Each UID runs from "UID:" up to the next carriage return; searching again from at + 1
        // moves past the match just found.
        for (std::size_t at = text.find("UID:"); at != std::string::npos; at = text.find("UID:", at + 1)) {
            found.push_back(text.substr(at, text.find('\r', at) - at));
        }
        return found;
    };
    const auto first = uids(ics);
    ASSERT_EQ(first.size(), 3u);
    // The same entries in another order keep their UIDs; an equal entry gets one of its own.
    std::vector<DDayEntry> moved{entries[2], entries[0], entries[1], entries[0]};
    // A different stamp string is passed, so the matching UIDs cannot come from it.
    const auto second = uids(ddayIcs(moved, "20110101T000000Z", "1.0"));
    EXPECT_EQ(second[0], first[2]);
    EXPECT_EQ(second[1], first[0]);
    EXPECT_EQ(second[2], first[1]);
    EXPECT_NE(second[3], first[0]);
}

} // namespace
