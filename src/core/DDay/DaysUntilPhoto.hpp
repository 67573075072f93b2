// The state of the Days Until photo view: one entry of the list at a time, with its counter, title and
// date, and arrows to the entries before and after it.
//
// The list is read each time the view comes on screen and shown from its first entry. A list file that
// could not be read is reported once, in an alert, when that reading found it.
//
//     DaysUntilPhoto photo(data, effects, now);
//     photo.viewWillAppear();            // reads DDayData.db, shows entry 0
//     photo.nextItem();                  // PageTurn::Up, entry 1
//     photo.counter();                   // the day count of entry 1
#pragma once

#include "Common/Keypad/ScreenEffects.hpp"
#include "DDay/DDayData.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace vantro {

// Which way the page turns when the entry changes: up towards a higher index, down towards a lower one.
enum class PageTurn { Up, Down };

class DaysUntilPhoto {
public:
    // Shown on the date plate when the list is empty (not looked up).
    static constexpr std::string_view kEmptyListText = "Tell me your days";

    DaysUntilPhoto(DDayData& data, ScreenEffects effects, DDayData::Clock clock = now);

    // Reads the list and shows its first entry; tells about an unreadable file.
    void viewWillAppear();

    bool isEmpty() const { return m_data.count() == 0; }
    std::size_t index() const { return m_index; }
    // The entry shown, when the list has one.
    const DDayEntry* entry() const;

    // setTextWithIndex: the counter, the title and the date (long style) of the entry shown.
    long long counter() const;
    std::string titleText() const;
    std::string dateText() const;

    // setButtonOnOff.
    bool leftArrowEnabled() const { return m_index > 0 && !isEmpty(); }
    bool rightArrowEnabled() const { return !isEmpty() && m_index + 1 < m_data.count(); }

    // The entry before or after the one shown, when there is one; gives the way the page turns.
    std::optional<PageTurn> prevItem();
    std::optional<PageTurn> nextItem();

    // The document's list (the list screen and the editor work on it).
    DDayData& data() { return m_data; }

private:
    DDayData& m_data;
    ScreenEffects m_effects;
    DDayData::Clock m_clock;
    std::size_t m_index = 0;
};

} // namespace vantro
