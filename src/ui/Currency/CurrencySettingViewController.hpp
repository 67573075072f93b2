// The converter's arrange screen ("Currency Country"): the favourites in editing mode for reordering and
// deleting, never below two. The Add button opens `CurrencyAddViewController` on the same list; Done goes
// back to the converter, which saves the list. The rules live in `CurrencySetting`.
#pragma once

#include "Common/Tables/ArrangeListViewController.hpp"
#include "Currency/CurrencySetting.hpp"

namespace vantro::ui {

class CurrencySettingViewController : public ArrangeListViewController {
    Q_OBJECT

public:
    // `favorites` is the converter's list; it outlives this screen.
    explicit CurrencySettingViewController(CurrencyList& favorites);

    // The Add button: the add screen on the favourite list.
    void addCurrency() { pushAddScreen(); }

    CurrencySetting& model() { return m_model; }

protected:
    ArrangeList& arrangeList() override { return m_model; }
    ViewController* createAddScreen() override;

private:
    CurrencySetting m_model;
};

} // namespace vantro::ui
