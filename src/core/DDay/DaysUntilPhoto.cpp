#include "DDay/DaysUntilPhoto.hpp"

#include "Common/Formatters.hpp"
#include "Common/StringTable.hpp"
#include "DDay/DDayCount.hpp"

namespace vantro {
namespace {

std::string replacePlaceholder(std::string text, const std::string& value) {
    if (const auto at = text.find("%@"); at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

} // namespace

DaysUntilPhoto::DaysUntilPhoto(DDayData& data, ScreenEffects effects, DDayData::Clock clock)
    : m_data(data), m_effects(effects), m_clock(clock ? std::move(clock) : DDayData::Clock(now)) {}

void DaysUntilPhoto::viewWillAppear() {
    m_index = 0;
    if (m_data.readDataFromFile() != DDayData::LoadResult::Damaged || m_effects.alerts == nullptr) {
        return;
    }
    const std::string message =
        m_data.keptAside()
            ? replacePlaceholder(StringTable::lookup("The saved list could not be read. It was kept as %@."),
                                 m_data.keptAside()->filename().string())
            : StringTable::lookup("The saved list could not be read. Changes will not be saved.");
    m_effects.alerts->showAlert({StringTable::lookup("Days Until"), message, StringTable::lookup("OK"), {}});
}

const DDayEntry* DaysUntilPhoto::entry() const {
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
        return std::string(kEmptyListText);
    }
    return DateFormatter::withStyle(DateFormatter::Style::Long).format(dayOf(shown->date));
}

std::optional<PageTurn> DaysUntilPhoto::prevItem() {
    if (!leftArrowEnabled()) {
        return std::nullopt;
    }
    --m_index;
    return PageTurn::Down;
}

std::optional<PageTurn> DaysUntilPhoto::nextItem() {
    if (!rightArrowEnabled()) {
        return std::nullopt;
    }
    ++m_index;
    return PageTurn::Up;
}

} // namespace vantro
