// Touches and shakes as a user makes them, for screen tests: keys typed on the keypad view by touching
// their pictures, one shake of the device, the centre of a core rectangle.
#pragma once

#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Services/Accelerometer.hpp"
#include "Common/Text/CommonUI.hpp"

#include <QPoint>
#include <QString>
#include <QtTest>

namespace vantro::ui::test {

inline QPoint centre(const Rect& r) {
    return QPoint(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
}

// Touches each key of `keys` ("12.5") on the keypad view.
inline void type(MyNumPadView* pad, const QString& keys) {
    for (const QChar key : keys) {
        const auto index = pad->model().indexOfKey(QString(key).toStdString());
        QVERIFY(index.has_value());
        const NumPadRect& r = pad->model().buttons()[*index].frame;
        QTest::mouseClick(pad, Qt::LeftButton, {},
                          QPoint(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2)));
    }
}

// Two strong samples the other way round: one shake for the shake detector.
inline void shakeOnce() {
    for (const Acceleration& sample : {Acceleration{3, 0, -1}, Acceleration{-3, 0, -1}}) {
        Accelerometer::shared().deliver(sample);
    }
}

} // namespace vantro::ui::test
