// The unit converter's screen: title line, the two-column unit picker, the number and result panel, the
// keypad and the six category buttons, painted from its `UnitConverter`.
#pragma once

#include "Common/ViewController.hpp"

#include <memory>

namespace vantro {
class UnitConverter;
}

namespace vantro::ui {

class ToolScreenEffects;

class UnitConverterViewController : public ViewController {
    Q_OBJECT

public:
    explicit UnitConverterViewController(QWidget* parent = nullptr);
    ~UnitConverterViewController() override;

    UnitConverter& converter() { return *m_converter; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool handleKey(int key, const QString& text) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    ToolScreenEffects* m_effects;
    std::unique_ptr<UnitConverter> m_converter;
};

} // namespace vantro::ui
