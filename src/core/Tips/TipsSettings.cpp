/*
 * Holds the options screen's two switches, seeded from the calculator's current tax and split
 * settings when constructed; save copies both back through setUseTax and setUseSplit, cancel
 * changes nothing, and the screen's title and row texts come from StringTable lookups.
 */
#include "TipsSettings.hpp"

#include "Common/Text/StringTable.hpp"
#include "TipsCalculator.hpp"

namespace vantro {

TipsSettings::TipsSettings(TipsCalculator& viewController)
    : m_viewController(viewController), m_useTaxSwitch(viewController.useTax()),
      m_useSplitSwitch(viewController.useSplit()) {}

std::string TipsSettings::title() const {
    return StringTable::lookup("Tip Calc");
}

std::string TipsSettings::sectionHeader() const {
    return StringTable::lookup("Options");
}

std::string TipsSettings::rowTitle(int row) const {
    if (row == 0) {
        return StringTable::lookup("Tax");
    }
    if (row == 1) {
        return StringTable::lookup("Split");
    }
    return {};
}

void TipsSettings::save() {
    m_viewController.setUseTax(m_useTaxSwitch);
    m_viewController.setUseSplit(m_useSplitSwitch);
}

} // namespace vantro
