/*
 * Checks the three export formats built from HolidayExportRow values: tab-separated text, JSON and
 * iCalendar. One shared fixture supplies four rows, each testing one rule: an observed date that
 * differs from the holiday itself, an undated notice, a long accented title with a comma and a
 * semicolon, and a title full of quotes, backslashes and control characters. The iCalendar checks
 * first split the output at CRLF and undo the line folding. They then match whole event blocks, so
 * folding and escaping are verified separately.
 */
#include "HolidayCalendar/HolidayExport.hpp"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace vantro {
namespace {

// Each row is {index, nation, {title, date, actual}}, as the JSON keys below name them; a missing
// date or actual date is std::nullopt.
class HolidayExport : public ::testing::Test {
protected:
    // Longer than 75 octets and full of two-octet UTF-8 letters, so the iCalendar writer has to
    // fold it without splitting a character; its comma and semicolon must be escaped there.
    const std::string longTitle =
        "Fête de la Fédération, «Quatorze juillet»; célébrée partout en France et outre-mer";
    // The last row puts a tab in the nation and a quote, a backslash, a newline and the control
    // octet 0x01 in the title, which each format handles in its own way.
    std::vector<HolidayExportRow> rows = {
        {81, "USA", {"Christmas Day", makeDay(2010, 12, 27), makeDay(2010, 12, 25)}},
        {37, "Jewish", {"Jewish Holidays (2000~2049 only)", std::nullopt, std::nullopt}},
        {22, "France", {longTitle, makeDay(2010, 7, 14), std::nullopt}},
        {0, "A\tB", {"Say \"hi\"\\\n\x01", makeDay(2010, 1, 1), std::nullopt}},
    };
};

TEST_F(HolidayExport, Tsv) {
    // In TSV a tab or newline inside a field becomes a space, so each row stays one line of five
    // fields; quotes, backslashes and 0x01 pass through unchanged. A missing date prints "-",
    // while a missing actual date prints nothing.
    EXPECT_EQ(holidaysTsv(rows), "81\tUSA\tChristmas Day\t2010-12-27\t2010-12-25\n"
                                 "37\tJewish\tJewish Holidays (2000~2049 only)\t-\t\n"
                                 "22\tFrance\t" +
                                     longTitle +
                                     "\t2010-07-14\t\n"
                                     "0\tA B\tSay \"hi\"\\ \x01\t2010-01-01\t\n");
}

TEST_F(HolidayExport, Json) {
    EXPECT_EQ(
        holidaysJson(rows),
        "[\n"
        "  {\"index\": 81, \"nation\": \"USA\", \"title\": \"Christmas Day\", \"date\": \"2010-12-27\", "
        "\"actual\": \"2010-12-25\"},\n"
        "  {\"index\": 37, \"nation\": \"Jewish\", \"title\": \"Jewish Holidays (2000~2049 only)\", "
        "\"date\": null, \"actual\": null},\n"
        "  {\"index\": 22, \"nation\": \"France\", \"title\": \"" +
            longTitle +
            "\", \"date\": \"2010-07-14\", \"actual\": null},\n"
            "  {\"index\": 0, \"nation\": \"A\\tB\", \"title\": \"Say \\\"hi\\\"\\\\\\n\\u0001\", "
            "\"date\": \"2010-01-01\", \"actual\": null}\n"
            "]\n");
    // An empty list collapses to a bracket pair on one line, not separate opening and closing
    // lines.
    EXPECT_EQ(holidaysJson({}), "[]\n");
}

// Splits only at CRLF, so a bare LF left in the output stays inside a line and is caught by the
// check in the loop below.
std::vector<std::string> physicalLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    // Every line, the last included, must end in CRLF; anything after the final CRLF is reported
    // and dropped.
    EXPECT_EQ(start, text.size()) << "text after the last CRLF";
    return lines;
}

TEST_F(HolidayExport, IcsIsFoldedEscapedAndOneEventPerDatedHoliday) {
    rows.push_back(rows[0]); // the same country twice: one event
    // The fixed DTSTAMP and version appear verbatim in the output; std::get fails the test if an
    // IcsProblem comes back instead of text.
    const std::string ics = std::get<std::string>(holidaysIcs(rows, "20100101T000000Z", "1.2.6"));

    const auto lines = physicalLines(ics);
    std::string unfolded;
    for (const std::string& line : lines) {
        // iCalendar limits each physical line to 75 octets, and the leading space of a
        // continuation line counts toward that.
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        if (line.starts_with(' ')) {
            ASSERT_GT(line.size(), 1u);
            // A continuation line whose first content octet is 10xxxxxx would mean the fold split
            // a multi-octet character.
            EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80) << "fold inside a UTF-8 sequence";
            unfolded += line.substr(1);
        } else {
            // Logical lines are joined with LF so the expected blocks below can be written without
            // CR.
            unfolded += (unfolded.empty() ? "" : "\n") + line;
        }
    }
    EXPECT_TRUE(
        unfolded.starts_with("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Vantro Lite//vantro-cli holidays "
                             "1.2.6//EN\n"));
    EXPECT_TRUE(unfolded.ends_with("\nEND:VCALENDAR"));

    // DTEND is the day after DTSTART because a DATE end is exclusive. Because the observed 27th
    // differs from the actual 25th, DESCRIPTION names the actual date, with its semicolon escaped.
    const std::string christmas = "BEGIN:VEVENT\nUID:" + icsUid(81, "Christmas Day", makeDay(2010, 12, 27)) +
                                  "\nDTSTAMP:20100101T000000Z\nDTSTART;VALUE=DATE:20101227\n"
                                  "DTEND;VALUE=DATE:20101228\nSUMMARY:Christmas Day\nCATEGORIES:USA\n"
                                  "DESCRIPTION:Observed\\; the holiday itself falls on 2010-12-25\n"
                                  "TRANSP:TRANSPARENT\nEND:VEVENT\n";
    EXPECT_NE(unfolded.find(christmas), std::string::npos) << unfolded;
    EXPECT_NE(unfolded.find("SUMMARY:Fête de la Fédération\\, «Quatorze juillet»\\; célébrée partout"),
              std::string::npos);
    // In SUMMARY the backslash is doubled, the newline becomes the two characters \n and 0x01
    // becomes a space. The tab in CATEGORIES stays as it is.
    EXPECT_NE(unfolded.find("SUMMARY:Say \"hi\"\\\\\\n \nCATEGORIES:A\tB\n"), std::string::npos);

    std::size_t events = 0;
    // Stepping one past each match keeps the search from finding the same BEGIN:VEVENT again.
    for (std::size_t at = 0; (at = unfolded.find("BEGIN:VEVENT", at)) != std::string::npos; ++at) {
        ++events;
    }
    EXPECT_EQ(events, 3u); // the undated notice and the repeated row are left out
}

TEST(HolidayIcs, EveryFileHoldsAnEventAndOnlyDatesADateValueCanHold) {
    const auto ics = [](std::vector<HolidayExportRow> rows) {
        return holidaysIcs(rows, "20100101T000000Z", "1");
    };
    const HolidayExportRow notice{
        37, "Jewish", {"Jewish Holidays (2000~2049 only)", std::nullopt, std::nullopt}};
    // With no rows, or only undated ones, there is nothing to put in a VEVENT, so a problem value
    // comes back instead of an empty calendar.
    EXPECT_EQ(ics({}), (std::variant<std::string, IcsProblem>(IcsProblem::NoDatedHoliday)));
    EXPECT_EQ(ics({notice}), (std::variant<std::string, IcsProblem>(IcsProblem::NoDatedHoliday)));

    // The last day there is: one day long without a DTEND in year 10000.
    const auto last = ics({notice, {81, "USA", {"New Year's Eve", makeDay(9999, 12, 31), std::nullopt}}});
    ASSERT_TRUE(std::holds_alternative<std::string>(last));
    const std::string& text = std::get<std::string>(last);
    EXPECT_NE(text.find("\r\nDTSTART;VALUE=DATE:99991231\r\n"), std::string::npos);
    EXPECT_EQ(text.find("DTEND"), std::string::npos) << text;
    // Searching the whole text makes sure no five-digit year appears in any property, not only in
    // DTEND.
    EXPECT_EQ(text.find("10000"), std::string::npos) << text;
    // One day earlier still gets a DTEND, so only the last representable day drops it.
    const auto dayBefore = ics({{81, "USA", {"Christmas Day", makeDay(9999, 12, 30), std::nullopt}}});
    EXPECT_NE(std::get<std::string>(dayBefore).find("\r\nDTEND;VALUE=DATE:99991231\r\n"), std::string::npos);

    // An observance that moves a date out of the years a DATE value can hold.
    for (const Day day : {makeDay(10000, 1, 3), makeDay(0, 12, 31)}) {
        // The actual date is valid in both cases; the observed date alone, in year 10000 or year
        // 0, makes the whole file fail.
        EXPECT_EQ(ics({{81, "USA", {"Moved", day, makeDay(9999, 12, 31)}}}),
                  (std::variant<std::string, IcsProblem>(IcsProblem::DateOutOfRange)));
    }
}

TEST(HolidayIcs, FoldsAfter75Octets) {
    const std::string exact(75, 'x');
    EXPECT_EQ(icsLine(exact), exact + "\r\n");
    EXPECT_EQ(icsLine(exact + "y"), exact + "\r\n y\r\n");
    // 75 + 74 + 1 = 150 octets: the first line takes 75, a continuation line carries only 74 after
    // its leading space, and the last octet starts a third line.
    const std::string twoFolds(75 + 74 + 1, 'z');
    EXPECT_EQ(icsLine(twoFolds), std::string(75, 'z') + "\r\n " + std::string(74, 'z') + "\r\n z\r\n");
    // "é" (2 octets) straddling octet 75 moves whole to the next line.
    const std::string accent = std::string(74, 'a') + "é";
    EXPECT_EQ(icsLine(accent), std::string(74, 'a') + "\r\n é\r\n");
}

TEST(HolidayIcs, UidsAreStableAndDistinct) {
    const Day day = makeDay(2010, 12, 25);
    // A UID is derived from index, title and date, so the same inputs give the same UID, and
    // changing any one of them changes it.
    EXPECT_EQ(icsUid(81, "Christmas Day", day), icsUid(81, "Christmas Day", day));
    EXPECT_NE(icsUid(81, "Christmas Day", day), icsUid(79, "Christmas Day", day));
    EXPECT_NE(icsUid(81, "Christmas Day", day), icsUid(81, "Christmas Day", makeDay(2011, 12, 25)));
    EXPECT_NE(icsUid(81, "Christmas Day", day), icsUid(81, "Christmas Eve", day));
    EXPECT_TRUE(icsUid(81, "Christmas Day", day).ends_with("@vantro-lite"));
}

} // namespace
} // namespace vantro
