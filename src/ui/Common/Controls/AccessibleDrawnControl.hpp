// What a screen reader learns about a control we draw ourselves: the control's own role, name and value,
// and the parts drawn inside it (the wheels of a picker, the buttons of an alert or a bar, the fields
// of a calculating screen), each with its role, name, value, state, place and, if it can be pressed,
// what a press does. The parts are asked for afresh each time, so they follow what is on screen.
//
//     class AccessibleTabBar : public AccessibleDrawnControl {
//         std::vector<DrawnPart> parts() const override { ... one PageTab per item ... }
//     };
//
// A factory (AccessibleControls.hpp) hands these to Qt's accessibility for our widget classes.
#pragma once

#include <QAccessibleWidget>
#include <QRectF>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace vantro::ui {

struct DrawnPart {
    QAccessible::Role role = QAccessible::StaticText;
    QString name;
    QString value;
    QRectF rect; // in the control's coordinates
    QAccessible::State state = {};
    std::function<void()> press = {}; // none: the part cannot be pressed
};

class AccessibleDrawnControl : public QAccessibleWidget {
public:
    AccessibleDrawnControl(QWidget* widget, QAccessible::Role role, const QString& name = {});
    ~AccessibleDrawnControl() override;

    QWidget* control() const { return widget(); }
    virtual std::vector<DrawnPart> parts() const { return {}; }
    // The control's own value; none by default.
    virtual QString value() const { return {}; }

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

private:
    mutable std::map<int, QAccessible::Id> m_children;
};

} // namespace vantro::ui
