/*
 * Checks escapedForMessage, which prepares text for a diagnostic. Whole well-formed UTF-8
 * characters pass through, while control characters and every byte of an ill-formed or cut
 * sequence become \xNN escapes. A character limit, 64 when none is given, cuts only between
 * characters and appends "...".
 */
#include "Common/Text/MessageText.hpp"

#include <gtest/gtest.h>

using namespace vantro;

TEST(MessageText, ControlsAndBrokenUtf8AreEscapedWholeCharactersKept) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"plain 2010", "plain 2010"},
        {"caf\xc3\xa9 \xed\x9c\xb4\xec\x9d\xbc \xf0\x9f\x98\x80",
         "caf\xc3\xa9 \xed\x9c\xb4\xec\x9d\xbc \xf0\x9f\x98\x80"},
        {"a\x1b[2Jb\x7f\tc\n", "a\\x1b[2Jb\\x7f\\x09c\\x0a"},
        {"C1 \xc2\x9b"
         "31m and NEL \xc2\x85",
         "C1 \\xc2\\x9b31m and NEL \\xc2\\x85"}, // CSI, NEL
        {"\xc2\xa0 stays", "\xc2\xa0 stays"},    // U+00A0 is not a control
        {"stray \x80 lead \xc3 end", "stray \\x80 lead \\xc3 end"},
        {"cut \xe2\x82", "cut \\xe2\\x82"},
        {"overlong \xc0\xaf \xe0\x80\xaf", "overlong \\xc0\\xaf \\xe0\\x80\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"beyond \xf4\x90\x80\x80", "beyond \\xf4\\x90\\x80\\x80"},
        {std::string("nul\0x", 5), "nul\\x00x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapedForMessage(c.text), c.shown) << c.text;
    }
}

TEST(MessageText, ALongTextIsCutBetweenCharacters) {
    EXPECT_EQ(escapedForMessage("abcdef", 4), "abcd...");
    // Text exactly at the limit is not cut and gets no "...".
    EXPECT_EQ(escapedForMessage("abcd", 4), "abcd");
    // Three-byte characters: the cut never falls inside one.
    EXPECT_EQ(escapedForMessage("\xed\x9c\xb4\xec\x9d\xbc\xed\x9c\xb4", 2), "\xed\x9c\xb4\xec\x9d\xbc...");
    const std::string many(100, 'x');
    EXPECT_EQ(escapedForMessage(many), std::string(64, 'x') + "...");
}
