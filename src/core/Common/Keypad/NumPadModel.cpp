/*
 * Builds the fifteen keys from the options and the locale's separator, then turns each accepted
 * press into a delegate report or an edit of the receiver's text. A press runs buttonPressed: the
 * click, then a Done, clear-all or update report, or else willCareInput, input and keyPressed.
 * pressKey finds a key by its text and takes the same path. input reads the receiver's text,
 * applies one key, normalises the result and writes it back, so the number lives only in the
 * receiver between presses.
 */
#include "NumPadModel.hpp"

#include "Common/Text/NumberText.hpp"

#include <cmath>
#include <cstdlib>

namespace vantro {
namespace {

// Row-major layout: layoutButtons stores key (i, j) at i * 5 + j, so "Done" lands at index 14, the
// last, which buttonPressed tests by position.
constexpr std::array<std::array<const char*, 5>, 3> kKeyTexts = {{
    {"7", "8", "9", "P", "B"},
    {"4", "5", "6", ".", "C"},
    {"1", "2", "3", "0", "Done"},
}};

constexpr const char* kNonePicture = "num_none.png";
constexpr const char* kArabicDecimalSeparator = "\u066B";

std::string keyPicture(std::string_view text) {
    return "num_" + std::string(text) + ".png";
}

// For "P" the first true option among useAllClear, useUpdate and usePlusMinus wins, the same order
// buttonPressed checks; with none the key is disabled. A disabled "." also gets the blank picture
// as its normal one, while a disabled "P" or "Done" gets only a disabled picture.
NumPadKey makeKey(std::string_view text, const NumPadOptions& options, std::string_view decimalSeparator) {
    NumPadKey key;
    key.text = text;
    if (text == "P") {
        if (options.useAllClear) {
            key.picture = "num_AllClear.png";
        } else if (options.useUpdate) {
            key.picture = "num_update.png";
        } else if (options.usePlusMinus) {
            key.picture = keyPicture(text);
        } else {
            key.enabled = false;
            key.disabledPicture = kNonePicture;
        }
    } else if (text == "Done" && !options.useDone) {
        key.enabled = false;
        key.disabledPicture = kNonePicture;
    } else if (text == "." && options.notUseFraction) {
        key.enabled = false;
        key.picture = kNonePicture;
        key.disabledPicture = kNonePicture;
    } else if (text == "." && decimalSeparator == kArabicDecimalSeparator) {
        key.picture = "num_,_arabic.png";
    } else if (text == "." && decimalSeparator == ",") {
        key.picture = "num_,.png";
    } else {
        key.picture = keyPicture(text);
    }
    return key;
}

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Removes the last character (a whole UTF-8 sequence) of a non-empty text.
void removeLastCharacter(std::string& text) {
    // Steps back over continuation bytes to the sequence's lead byte, so "5é" loses both bytes of
    // "é" and leaves "5".
    std::size_t end = text.size() - 1;
    while (end > 0 && isContinuationByte(text[end])) {
        --end;
    }
    text.erase(end);
}

std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += isContinuationByte(c) ? 0 : 1;
    }
    return count;
}

// Leading zeros go ("007" → "7", "0." stays); "-05" → "-5" ("-0." stays); empty becomes "0".
void normalise(std::string& text) {
    std::size_t zeros = 0;
    // The size bound always keeps one character after the zeros, so "00" becomes "0" and "00.5"
    // becomes "0.5".
    while (text.size() - zeros >= 2 && text[zeros] == '0' && text[zeros + 1] != '.') {
        ++zeros;
    }
    text.erase(0, zeros);

    if (text.size() >= 3 && text[0] == '-') {
        std::size_t end = 1;
        // The same rule after the sign keeps at least two characters, so "-0" survives; for
        // "-00.5" end reaches 2, one zero goes, giving "-0.5".
        while (text.size() - (end - 1) >= 3 && text[end] == '0' && text[end + 1] != '.') {
            ++end;
        }
        text.erase(1, end - 1);
    }

    if (text.empty()) {
        text = "0";
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

NumPadModel::NumPadModel(NumPadOptions options, std::string_view decimalSeparator) : m_options(options) {
    layoutButtons(decimalSeparator);
}

void NumPadModel::layoutButtons(std::string_view decimalSeparator) {
    for (std::size_t i = 0; i < kKeyTexts.size(); ++i) {
        for (std::size_t j = 0; j < kKeyTexts[i].size(); ++j) {
            NumPadKey key = makeKey(kKeyTexts[i][j], m_options, decimalSeparator);
            // Keys are 59 by 52 on a 63.2 by 51 pitch; the last key (row 2, column 4) starts at x
            // 256.9, y 107.5 and ends at 315.9 by 159.5, inside the 320 by 161 pad.
            key.frame = {static_cast<float>(4.1 + 63.2 * static_cast<double>(j)),
                         static_cast<float>(5.5 + 51.0 * static_cast<double>(i)), 59.0F, 52.0F};
            m_buttons[i * kKeyTexts[i].size() + j] = std::move(key);
        }
    }
}

std::optional<std::size_t> NumPadModel::indexOfKey(std::string_view text) const {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].text == text) {
            return i;
        }
    }
    return std::nullopt;
}

void NumPadModel::buttonPressed(std::size_t index) {
    if (index >= m_buttons.size() || !m_buttons[index].enabled) {
        return;
    }
    // The click row flips and the click handler runs before the key's own action, so Done and the
    // function key click too.
    m_clickRow = m_clickRow == 0 ? 1 : 0;
    if (m_click) {
        m_click();
    }

    if (index == m_buttons.size() - 1) {
        if (m_delegate != nullptr) {
            m_delegate->dataChanged(*this);
        }
        return;
    }

    const std::string& title = m_buttons[index].text;
    // A "P" that passes both checks means sign change and goes on to input.
    if (m_options.useAllClear && title == "P") {
        if (m_delegate != nullptr) {
            m_delegate->commitAllClear(*this);
        }
        return;
    }
    if (m_options.useUpdate && title == "P") {
        if (m_delegate != nullptr) {
            m_delegate->commitUpdate(*this);
        }
        return;
    }

    // willCareInput comes first so the delegate can put plain number text into the receiver that
    // input then reads.
    if (m_delegate != nullptr) {
        m_delegate->willCareInput(*this);
    }
    input(title);
    if (m_delegate != nullptr) {
        m_delegate->keyPressed(*this);
    }
}

void NumPadModel::input(std::string_view key) {
    // Without a receiver every key edits an empty text and the result is dropped.
    std::string text = m_receiver != nullptr ? m_receiver->text() : std::string();

    if (key.size() == 1 && (isDigit(key[0]) || key[0] == '.')) {
        // A second point is ignored: "1.5" plus "." stays "1.5".
        if (!(key[0] == '.' && text.find('.') != std::string::npos)) {
            text += key;
        }
    } else if (key == "P") {
        // Always a plain decimal text (16 significant digits, never an exponent), so that the text stays
        // one the keypad and the tools' files take. A number beyond the double range keeps its digits
        // and only changes its sign.
        const double value = text.empty() ? 0.0 : leadingNumber(text);
        // The operand is kept even when not finite, so operand() always reports the last sign
        // change.
        m_operand = -value;
        if (std::isfinite(m_operand)) {
            text = formatPlainSignificant16(m_operand);
        } else if (text.starts_with('-')) {
            text.erase(0, 1);
        } else {
            text.insert(0, 1, '-');
        }
    } else if (key == "B") {
        if (!text.empty()) {
            // With autoDeleteDot, "12." loses the point and then the "2", giving "1"; a lone "."
            // has one character, so only the point goes and normalise turns the empty text into
            // "0".
            if (text.back() == '.' && m_options.autoDeleteDot && characterCount(text) >= 2) {
                text.pop_back();
            }
            removeLastCharacter(text);
        }
    } else if (key == "C") {
        // Since normalise never leaves an empty text, this reset happens only without a receiver
        // or when the receiver's text starts empty.
        if (!text.empty()) {
            text.clear();
        } else {
            m_operator.reset();
        }
    }

    // Every key passes through here, even one that changed nothing, so "C" ends as "0" and a
    // receiver holding "007" reads "7" after any press.
    normalise(text);
    if (m_receiver != nullptr) {
        m_receiver->setText(std::move(text));
    }
}

bool NumPadModel::pressKey(std::string_view text) {
    const auto index = indexOfKey(text);
    // Repeats buttonPressed's check so the return value tells an ignored press from a handled one.
    if (!index || !m_buttons[*index].enabled) {
        return false;
    }
    buttonPressed(*index);
    return true;
}

} // namespace vantro
