// The tip calculator's screen: owns a `TipsCalculator`, paints it through `TipsView` and forwards
// touches, keys and timer firings to it.
#pragma once

#include "Common/ViewController.hpp"

#include <memory>

namespace vantro {
class TipsCalculator;
}

namespace vantro::ui {

class TipsView;
class ToolScreenEffects;

class TipsViewController : public ViewController {
    Q_OBJECT

public:
    explicit TipsViewController(QWidget* parent = nullptr);
    ~TipsViewController() override;

    TipsCalculator& calculator() { return *m_calculator; }
    bool useTax() const;
    bool useSplit() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool handleKey(int key, const QString& text) override;

    // Pushes the options screen.
    void settingAction();

private:
    ToolScreenEffects* m_effects;
    std::unique_ptr<TipsCalculator> m_calculator;
    TipsView* m_view = nullptr;
};

} // namespace vantro::ui
