// The converter's add screen ("Currency Country"): every catalogue currency by letter, with a search
// field above the table and a check mark on every marked currency. Save applies the marks to the
// favourite list and goes back; the back button ("Cancel") drops them. The rules live in `CurrencyAdd`.
#pragma once

#include "Common/Tables/CatalogueAddViewController.hpp"
#include "Currency/CurrencyAdd.hpp"

#include <optional>

namespace vantro::ui {

class ToolScreenEffects;

class CurrencyAddViewController : public CatalogueAddViewController {
    Q_OBJECT

public:
    // `favorites` is the converter's list; it outlives this screen.
    explicit CurrencyAddViewController(CurrencyList& favorites);

    CurrencyAdd& model() { return *m_model; }

protected:
    CatalogueChecklist& setUpDisplayList() override;

private:
    CurrencyList& m_favorites;
    ToolScreenEffects* m_effects;
    std::optional<CurrencyAdd> m_model;
};

} // namespace vantro::ui
