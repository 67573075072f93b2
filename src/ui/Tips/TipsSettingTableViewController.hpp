// The tip calculator's options: "Tax" and "Split" switches; Cancel leaves them, Save hands them over.
#pragma once

#include "Common/ViewController.hpp"

#include <memory>

namespace vantro {
class TipsSettings;
}

namespace vantro::ui {

class TipsViewController;

class TipsSettingTableViewController : public ViewController {
    Q_OBJECT

public:
    explicit TipsSettingTableViewController(TipsViewController* viewController, QWidget* parent = nullptr);

    ~TipsSettingTableViewController() override;

    TipsSettings& settings() { return *m_settings; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static QRectF rowRect(int row);
    std::unique_ptr<TipsSettings> m_settings;
};

} // namespace vantro::ui
