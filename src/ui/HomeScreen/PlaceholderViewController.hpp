// Stands in for a tool whose screen has not landed yet: its name as the title over an empty screen.
#pragma once

#include "Common/Navigation/ViewController.hpp"

namespace vantro::ui {

class PlaceholderViewController : public ViewController {
    Q_OBJECT

public:
    explicit PlaceholderViewController(const QString& toolName);
    void viewDidLoad() override;
};

} // namespace vantro::ui
