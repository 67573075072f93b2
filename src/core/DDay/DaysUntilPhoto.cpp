/*
 * Holds the photo view's state over the shared DDayData. viewWillAppear reads the list again and
 * goes back to entry 0. The getters all read the entry at the current index and fall back to empty
 * values when there is none. The arrows move the index only within the list's bounds.
 */
#include "DDay/DaysUntilPhoto.hpp"

#include "Common/Text/Formatters.hpp"
#include "Common/Text/StringTable.hpp"
#include "DDay/DDayCount.hpp"

namespace vantro {

DaysUntilPhoto::DaysUntilPhoto(DDayData& data, ScreenEffects effects, DDayData::Clock clock)
    : m_data(data), m_effects(effects), m_clock(clock ? std::move(clock) : DDayData::Clock(now)) {}

void DaysUntilPhoto::viewWillAppear() {
    // Resetting the index before reading means a list that has become shorter cannot leave the
    // index past its end.
    m_index = 0;
    // A damaged list kept aside is told by the shared file notice; only one that could not be moved
    // aside (so nothing the user changes can be saved) is told here.
    if (m_data.readDataFromFile() != DDayData::LoadResult::Damaged || m_data.keptAside() ||
        m_effects.alerts == nullptr) {
        return;
    }
    m_effects.alerts->showAlert(
        {StringTable::lookup("Days Until"),
         StringTable::lookup("The saved list could not be read. Changes will not be saved."),
         StringTable::lookup("OK"),
         {}});
}

const DDayEntry* DaysUntilPhoto::entry() const {
    // Null when the list is empty, so the text getters return their empty-list values.
    return m_index < m_data.count() ? &m_data.ddayArray()[m_index] : nullptr;
}

long long DaysUntilPhoto::counter() const {
    const DDayEntry* shown = entry();
    return shown != nullptr ? ddayCount(shown->date, m_clock()) : 0;
}

std::string DaysUntilPhoto::titleText() const {
    const DDayEntry* shown = entry();
    return shown != nullptr ? shown->title : std::string();
}

std::string DaysUntilPhoto::dateText() const {
    const DDayEntry* shown = entry();
    if (shown == nullptr) {
        // An empty list shows this prompt in place of a date.
        return StringTable::lookup(kEmptyListText);
    }
    return DateFormatter::withStyle(DateFormatter::Style::Long).format(dayOf(shown->date));
}

std::optional<PageTurn> DaysUntilPhoto::prevItem() {
    // The guard keeps the unsigned index from going below zero.
    if (!leftArrowEnabled()) {
        return std::nullopt;
    }
    --m_index;
    return PageTurn::Down;
}

std::optional<PageTurn> DaysUntilPhoto::nextItem() {
    // The guard stops the index at the last entry.
    if (!rightArrowEnabled()) {
        return std::nullopt;
    }
    ++m_index;
    return PageTurn::Up;
}

} // namespace vantro
