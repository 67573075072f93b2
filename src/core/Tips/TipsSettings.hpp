// The options screen of the tip calculator (`TipsSettingTableViewController`): one section "Options"
// with the switches "Tax" and "Split". Cancel leaves the calculator alone; Save copies both switches into
// it. The calculator shows and stores the new options when its screen appears again.
//
//     TipsSettings settings(tips);
//     settings.setUseSplitSwitch(false);
//     settings.save();                       // tips.useSplit() == false
#pragma once

#include <string>

namespace vantro {

class TipsCalculator;

class TipsSettings {
public:
    static constexpr float kRowHeight = 50;
    static constexpr const char* kCellIdentifier = "DisplayCell_ID";

    explicit TipsSettings(TipsCalculator& viewController);

    std::string title() const;         // "Tip Calc"
    std::string sectionHeader() const; // "Options"
    static constexpr int numberOfRows() { return 2; }
    // "Tax" for row 0, "Split" for row 1, empty otherwise.
    std::string rowTitle(int row) const;

    bool useTaxSwitch() const { return m_useTaxSwitch; }
    bool useSplitSwitch() const { return m_useSplitSwitch; }
    void setUseTaxSwitch(bool on) { m_useTaxSwitch = on; }
    void setUseSplitSwitch(bool on) { m_useSplitSwitch = on; }

    void save();
    void cancel() {}

private:
    TipsCalculator& m_viewController;
    bool m_useTaxSwitch;
    bool m_useSplitSwitch;
};

} // namespace vantro
