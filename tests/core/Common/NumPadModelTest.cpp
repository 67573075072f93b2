/*
 * Tests NumPadModel, the logic of a 15-key numeric keypad. The keys' layout, pictures and enabled
 * states are fixed from NumPadOptions and the decimal separator at construction; input() applies
 * the editing rules to the receiver's text; a press through buttonPressed reports to the delegate
 * and the click handler. Keypad wires a model to a NumPadText receiver, a RecordingDelegate and a
 * click counter, and presses by key index. The NumberText helpers that read and write the numbers
 * are checked alongside.
 */
#include "Common/Keypad/NumPadModel.hpp"

#include "Common/Text/NumberText.hpp"

#include <clocale>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vantro;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Logs every delegate call with the receiver's text at that moment.
class RecordingDelegate : public MyNumPadViewDelegate {
public:
    // Runs before an edit. When plainText is set, it replaces the receiver's text, so the edit
    // applies to that text instead.
    void willCareInput(NumPadModel& pad) override {
        record("willCareInput", pad);
        if (plainText) {
            pad.receiver()->setText(*plainText);
        }
    }
    void keyPressed(NumPadModel& pad) override { record("keyPressed", pad); }
    void dataChanged(NumPadModel& pad) override { record("dataChanged", pad); }
    void commitAllClear(NumPadModel& pad) override { record("commitAllClear", pad); }
    void commitUpdate(NumPadModel& pad) override { record("commitUpdate", pad); }

    std::vector<std::string> calls;
    std::optional<std::string> plainText; // what willCareInput puts back into the receiver

private:
    void record(const std::string& name, NumPadModel& pad) {
        calls.push_back(name + " " + (pad.receiver() != nullptr ? pad.receiver()->text() : "<none>"));
    }
};

struct Keypad {
    // The model holds pointers to field and delegate and a handler capturing this, so a Keypad
    // must stay where it was built. The pointers are set in the body, once every member exists.
    explicit Keypad(NumPadOptions options, std::string text = "0", std::string_view separator = ".")
        : pad(options, separator), field(std::move(text)) {
        pad.setReceiver(&field);
        pad.setDelegate(&delegate);
        pad.setClickHandler([this] { ++clicks; });
    }
    // Presses by index like a tap, so the model's enabled check and click handling apply.
    void press(std::string_view key) { pad.buttonPressed(pad.indexOfKey(key).value()); }

    NumPadModel pad;
    NumPadText field;
    RecordingDelegate delegate;
    int clicks = 0;
};

} // namespace

TEST(NumPadModel, KeysInLayoutOrderWithTheirFrames) {
    const NumPadModel pad;
    std::vector<std::string> texts;
    for (const NumPadKey& key : pad.buttons()) {
        texts.push_back(key.text);
    }
    EXPECT_THAT(texts,
                ElementsAre("7", "8", "9", "P", "B", "4", "5", "6", ".", "C", "1", "2", "3", "0", "Done"));

    // Frames are x, y, width and height. Keys run five to a row, 51 points apart vertically: the
    // point key at index 8 sits in the second row and Done at 14 in the third.
    EXPECT_EQ(pad.buttons()[0].frame, (NumPadRect{4.1F, 5.5F, 59.0F, 52.0F}));
    EXPECT_EQ(pad.buttons()[8].frame, (NumPadRect{193.7F, 56.5F, 59.0F, 52.0F}));
    EXPECT_EQ(pad.buttons()[14].frame, (NumPadRect{256.9F, 107.5F, 59.0F, 52.0F}));

    EXPECT_EQ(pad.buttons()[0].picture, "num_7.png");
    EXPECT_EQ(pad.buttons()[4].picture, "num_B.png");
    EXPECT_EQ(pad.buttons()[9].picture, "num_C.png");
    // Before any operation the operator text is empty rather than absent.
    EXPECT_EQ(pad.operatorText(), std::optional<std::string>(""));
}

TEST(NumPadModel, FunctionDoneAndPointKeysFollowTheOptionsAndSeparator) {
    struct Case {
        const char* name;
        NumPadOptions options;
        const char* separator;
        // Fields in order: text, enabled, picture, disabledPicture, frame.
        NumPadKey p, point, done; // frames are not compared
    };
    const NumPadKey pNone{"P", false, "", "num_none.png", {}};
    const NumPadKey doneOff{"Done", false, "", "num_none.png", {}};
    const NumPadKey doneOn{"Done", true, "num_Done.png", "", {}};
    const NumPadKey point{".", true, "num_..png", "", {}};
    const NumPadKey pointOff{".", false, "num_none.png", "num_none.png", {}};
    // The P key goes to all clear first, then update, then plus/minus, and is disabled with none
    // of them. Done is enabled only by useDone, and the point key only without notUseFraction. The
    // point picture follows the separator and falls back to the plain point for a separator it has
    // no picture for.
    const Case cases[] = {
        {"no options", {}, ".", pNone, point, doneOff},
        {"all clear wins over plus/minus",
         {.useAllClear = true, .useUpdate = true, .usePlusMinus = true},
         ".",
         {"P", true, "num_AllClear.png", "", {}},
         point,
         doneOff},
        {"update wins over plus/minus",
         {.useUpdate = true, .usePlusMinus = true},
         ".",
         {"P", true, "num_update.png", "", {}},
         point,
         doneOff},
        {"plus/minus", {.usePlusMinus = true}, ".", {"P", true, "num_P.png", "", {}}, point, doneOff},
        {"done", {.useDone = true}, ".", pNone, point, doneOn},
        {"no fraction", {.notUseFraction = true}, ",", pNone, pointOff, doneOff},
        {"comma", {}, ",", pNone, {".", true, "num_,.png", "", {}}, doneOff},
        {"arabic separator", {}, "\u066B", pNone, {".", true, "num_,_arabic.png", "", {}}, doneOff},
        {"other separator", {}, "\u00B7", pNone, point, doneOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NumPadModel pad(c.options, c.separator);
        // Only the keys that depend on options or separator are checked: P at 3, the point at 8
        // and Done at 14.
        const std::pair<std::size_t, NumPadKey> checks[] = {{3, c.p}, {8, c.point}, {14, c.done}};
        for (const auto& [index, expected] : checks) {
            const NumPadKey& key = pad.buttons()[index];
            EXPECT_EQ(key.text, expected.text);
            EXPECT_EQ(key.enabled, expected.enabled) << key.text;
            EXPECT_EQ(key.picture, expected.picture) << key.text;
            EXPECT_EQ(key.disabledPicture, expected.disabledPicture) << key.text;
        }
    }
}

TEST(NumPadModel, OptionsAreFixedWhenTheKeysAreBuilt) {
    NumPadOptions options;
    const NumPadModel pad(options);
    // Changes to the options after construction must not reach the built model.
    options.useDone = true;
    options.useAllClear = true;
    EXPECT_FALSE(pad.buttons()[14].enabled);
    EXPECT_FALSE(pad.useAllClear());
}

TEST(NumPadModel, EditingRules) {
    struct Case {
        std::string start;
        bool autoDeleteDot;
        std::vector<std::string> keys;
        std::vector<std::string> after; // the receiver's text after each key
    };
    // Texts of 5000 digits check that P keeps every digit of a value far beyond double's range,
    // and that a long run of zeros still counts as one leading zero.
    const std::string manyNines(5000, '9');
    const std::string manyZeros(5000, '0');
    // Digits replace a lone leading zero, a second point is ignored, and B on one digit leaves 0;
    // with autoDeleteDot, B also removes a point left bare. P rewrites the text as its negated
    // leading number: 12.50 becomes -12.5, text with no leading number becomes -0, and 17 digits
    // come back at 16 significant digits. B removes a whole multi-byte character. Keys with no
    // edit leave the text alone or only drop leading zeros.
    const Case cases[] = {
        {"0", false, {"0", "0", "5"}, {"0", "0", "5"}},
        {"0", false, {".", ".", "5", "."}, {"0.", "0.", "0.5", "0.5"}},
        {"5", false, {"B"}, {"0"}},
        {"-5", false, {"B", "B"}, {"-", "0"}},
        {"12.", true, {"B"}, {"1"}},
        {"12.", false, {"B"}, {"12"}},
        {".", true, {"B"}, {"0"}},
        {"", false, {"B"}, {"0"}},
        {"12.50", false, {"P", "P"}, {"-12.5", "12.5"}},
        {"", false, {"P", "5"}, {"-0", "-5"}},
        {"0", false, {"P", "P"}, {"-0", "0"}},
        {"-0", false, {"0", ".", "5"}, {"-0", "-0.", "-0.5"}},
        {"-005", false, {"X"}, {"-5"}},
        {"12.", false, {"P"}, {"-12"}},
        {"123", false, {"C", "C"}, {"0", "0"}},
        {"00", false, {"7"}, {"7"}},
        {"0.0", false, {"0"}, {"0.00"}},
        {"-", false, {"P"}, {"-0"}},
        {"abc", false, {"P"}, {"-0"}},
        {"abc", false, {"5"}, {"abc5"}},
        {" +7.5e1kg", false, {"P"}, {"-75"}},
        {"0x10", false, {"P"}, {"-0"}},
        {"inf", false, {"P"}, {"-0"}},
        {"12345678901234567", false, {"P"}, {"-12345678901234570"}},
        {"0.1", false, {"P"}, {"-0.1"}},
        {"1e400", false, {"P", "P"}, {"-1e400", "1e400"}}, // beyond the range: the sign only
        {"1e-400", false, {"P"}, {"-0"}},
        {manyNines, false, {"P"}, {"-" + manyNines}},
        {manyZeros, false, {"5"}, {"5"}},
        {"-" + manyZeros, false, {"5"}, {"-5"}},
        {"1\u20AC", false, {"B"}, {"1"}},
        {"\u20AC.", true, {"B"}, {"0"}},
        {"7", false, {"Done", "", "+"}, {"7", "7", "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.substr(0, 20));
        NumPadModel pad({.autoDeleteDot = c.autoDeleteDot});
        NumPadText field(c.start);
        pad.setReceiver(&field);
        std::vector<std::string> after;
        for (const std::string& key : c.keys) {
            // input() applies the edit without the enabled check, so P works here although the
            // default options disable its key.
            pad.input(key);
            after.push_back(field.text());
        }
        EXPECT_EQ(after, c.after);
    }
}

TEST(NumPadModel, SignChangeKeepsTheNegatedValue) {
    NumPadModel pad;
    NumPadText field("12.50");
    pad.setReceiver(&field);
    pad.input("P");
    EXPECT_EQ(pad.operand(), -12.5);
    field.setText("0");
    pad.input("P");
    // -0 compares equal to 0, so only signbit shows the negative zero left by negating "0".
    EXPECT_TRUE(pad.operand() == 0 && std::signbit(pad.operand()));
}

TEST(NumPadModel, ClearOnEmptyInputSetsOperatorToNone) {
    NumPadModel pad;
    NumPadText field("0");
    pad.setReceiver(&field);
    // Clear on text that is already 0 keeps the empty operator. Clear on empty text makes the
    // operator absent and still resets the text to 0.
    pad.input("C");
    EXPECT_EQ(pad.operatorText(), std::optional<std::string>(""));
    field.setText("");
    pad.input("C");
    EXPECT_EQ(pad.operatorText(), std::nullopt);
    EXPECT_EQ(field.text(), "0");
}

// Tools may leave the receiver showing locale-formatted text between presses; the edit must apply to
// what the delegate put back, and keyPressed sees the result.
TEST(NumPadModel, EditKeysReportBeforeAndAfterTheEdit) {
    Keypad k({.usePlusMinus = true}, "1,234");
    k.delegate.plainText = "1234";
    // The delegate swaps "1,234" for "1234" before this edit, so the digit lands on the plain
    // number. After the reset, later presses edit the text as it stands.
    k.press("5");
    k.delegate.plainText.reset();
    k.press("P");
    k.press("B");
    k.press("C");
    // Each press reports willCareInput with the text before the edit and keyPressed with the text
    // after it.
    EXPECT_THAT(k.delegate.calls, ElementsAre("willCareInput 1,234", "keyPressed 12345",  //
                                              "willCareInput 12345", "keyPressed -12345", //
                                              "willCareInput -12345", "keyPressed -1234", //
                                              "willCareInput -1234", "keyPressed 0"));
    EXPECT_EQ(k.clicks, 4);
}

TEST(NumPadModel, FunctionAndDoneKeysOnlyReport) {
    struct Case {
        NumPadOptions options;
        const char* key;
        const char* call;
    };
    const Case cases[] = {
        {{.useAllClear = true, .usePlusMinus = true, .useDone = true}, "P", "commitAllClear 12.5"},
        {{.useAllClear = true, .useUpdate = true}, "P", "commitAllClear 12.5"},
        {{.useUpdate = true, .usePlusMinus = true}, "P", "commitUpdate 12.5"},
        {{.useAllClear = true, .useDone = true}, "Done", "dataChanged 12.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        Keypad k(c.options, "12.5");
        k.press(c.key);
        EXPECT_THAT(k.delegate.calls, ElementsAre(c.call));
        EXPECT_EQ(k.field.text(), "12.5");
        EXPECT_EQ(k.clicks, 1);
    }
}

TEST(NumPadModel, DisabledKeysCannotBePressed) {
    // With notUseFraction and no function or done option, P, Done and the point are all disabled,
    // and index 15 is past the last key. None of these presses reaches the delegate, the text, the
    // click handler or the click row.
    Keypad k({.notUseFraction = true}, "12");
    k.press("P");
    k.press("Done");
    k.press(".");
    k.pad.buttonPressed(15);
    EXPECT_THAT(k.delegate.calls, IsEmpty());
    EXPECT_EQ(k.field.text(), "12");
    EXPECT_EQ(k.clicks, 0);
    EXPECT_EQ(k.pad.clickRow(), 0);
}

TEST(NumPadModel, ClickRowSwitchesOnEveryPress) {
    Keypad k({.useAllClear = true, .useDone = true});
    std::vector<int> rows;
    // clickRow flips between 1 and 0 on each accepted press, whatever the key.
    for (const char* key : {"1", "P", "Done", "B"}) {
        k.press(key);
        rows.push_back(k.pad.clickRow());
    }
    EXPECT_THAT(rows, ElementsAre(1, 0, 1, 0));
    EXPECT_EQ(k.clicks, 4);
}

TEST(NumPadModel, ReceiverCanChangeBetweenPresses) {
    Keypad k({});
    NumPadText other("3");
    k.press("1");
    // Each press edits the receiver the model holds at that moment; the first field keeps its
    // earlier edit.
    k.pad.setReceiver(&other);
    k.press("2");
    EXPECT_EQ(k.field.text(), "1");
    EXPECT_EQ(other.text(), "32");

    // With no receiver, a press still reports to the delegate.
    k.pad.setReceiver(nullptr);
    k.press("4");
    EXPECT_EQ(k.delegate.calls.back(), "keyPressed <none>");
}

TEST(NumPadModel, CommaLocaleStillInsertsPoint) {
    Keypad k({}, "1", ",");
    EXPECT_EQ(k.pad.buttons()[8].picture, "num_,.png");
    // The separator picks only the point key's picture; the text still gets ".".
    k.press(".");
    k.press("5");
    EXPECT_EQ(k.field.text(), "1.5");
}

// The application runs with the user's locale set for the whole process; reading and writing numbers
// must still use ".".
TEST(NumPadModel, NumbersIgnoreTheProcessLocale) {
    // setlocale's result is copied because a later setlocale call may overwrite the string it
    // points to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // A German locale uses a comma as its decimal separator, so locale-dependent parsing or
    // printing would fail the checks below; the test is skipped where that locale is missing.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    EXPECT_EQ(leadingNumber("1.5"), 1.5);
    EXPECT_EQ(formatSignificant16(-1.5), "-1.5");
    NumPadModel pad;
    NumPadText field("2.25");
    pad.setReceiver(&field);
    pad.input("P");
    // The EXPECT checks above do not return early, so the restore is reached before the last
    // check.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(field.text(), "-2.25");
}

TEST(NumberText, PlainNumberTextIsWhatTheKeypadTypes) {
    struct Case {
        const char* text;
        bool allowMinus;
        bool plain;
    };
    // Plain text is digits with at most one point, which may start or end it, and a leading minus
    // only when allowMinus is set. Exponents, commas, empty text and a lone minus are refused.
    for (const Case c :
         {Case{"12.5", false, true}, Case{"0.", false, true}, Case{".5", false, true}, Case{"-3", true, true},
          Case{"-3", false, false}, Case{"-", true, false}, Case{"1.2.3", false, false},
          Case{"1e5", false, false}, Case{"", false, false}, Case{"1,5", false, false}}) {
        EXPECT_EQ(isPlainNumberText(c.text, c.allowMinus), c.plain) << c.text;
    }
}

// The sign change leaves a plain decimal text, never an exponent the tools' files and readers refuse.
TEST(NumPadModel, SignChangeGivesPlainDecimalText) {
    struct Case {
        std::string before;
        std::string after;
    };
    // Large values come back at 16 significant digits padded with zeros, and small ones in fixed
    // notation. 400 nines overflow double, so only the sign changes.
    const Case cases[] = {
        {"12345678912345678912", "-12345678912345680000"},
        {"-12345678912345680000", "12345678912345680000"},
        {"0.00001", "-0.00001"},
        {"-0.00001", "0.00001"},
        {"12.", "-12"},
        {"-", "-0"},
        {std::string(400, '9'), "-" + std::string(400, '9')}, // beyond the double range: the sign only
        {"-" + std::string(400, '9'), std::string(400, '9')},
    };
    for (const Case& c : cases) {
        NumPadModel pad({.usePlusMinus = true});
        NumPadText field(c.before);
        pad.setReceiver(&field);
        pad.input("P");
        EXPECT_EQ(field.text(), c.after) << c.before;
        EXPECT_TRUE(isKeypadNumberText(field.text())) << c.before;
    }
}

TEST(NumberText, KeypadTextsAreWhatTheKeypadLeaves) {
    // The partial forms left mid-entry, such as a lone minus or a trailing point, count as keypad
    // text; a plus sign, exponent, comma, space or inf does not.
    for (const char* text : {"0", "-", "-.", "-.5", "0.", "-0", "-0.", "12.5", "-12345678912345680000"}) {
        EXPECT_TRUE(isKeypadNumberText(text)) << text;
    }
    for (const char* text : {"", "+1", "1e5", "-1e-05", "1,5", "--1", "1.2.3", " 1", "inf"}) {
        EXPECT_FALSE(isKeypadNumberText(text)) << text;
    }
}
