// The inclinometer's screen: it hides the bars while shown and brings them back however it is left,
// listens to the accelerometer at 0.05 s, and its buttons drive the faces, the lock and calibration.
#include "Common/FittingFont.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Navigation/PhoneScreen.hpp"
#include "Common/Services/Accelerometer.hpp"
#include "Inclinometer/CalibrationView.hpp"
#include "Inclinometer/Inclinometer.hpp"
#include "Inclinometer/InclinometerView.hpp"
#include "Inclinometer/InclinometerViewController.hpp"
#include "Inclinometer/TurnedButton.hpp"
#include "UiTestSupport.hpp"

#include <QtTest>
#include <algorithm>

namespace vantro::ui::test {

namespace {

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A touch on a calibration page at a point of its landscape frame.
void touchPage(CalibrationView* page, const QRectF& landscape) {
    const QPointF at = landscape.center();
    QTest::mouseClick(page, Qt::LeftButton, {},
                      QPoint(static_cast<int>(at.y()), page->height() - static_cast<int>(at.x())));
}

} // namespace

class InclinometerScreenTest : public QObject {
    Q_OBJECT

private slots:
    void fullScreenFacesLockAndCalibration() {
        Services services;
        PhoneScreen screen;
        auto* navigation = new NavigationController(new ViewController);
        screen.setRootNavigationController(navigation);
        auto* meter = new InclinometerViewController;
        navigation->pushViewController(meter, false);

        QVERIFY(screen.isStatusBarHidden());
        QVERIFY(navigation->isNavigationBarHidden());
        QCOMPARE(meter->size(), QSize(320, 480));
        QCOMPARE(Accelerometer::shared().delegate(), meter);
        QCOMPARE(Accelerometer::shared().updateInterval(), 0.05);

        // Lying flat and level: the Surface bubble rests at the face's centre moved by (+6, +63).
        for (int i = 0; i < 300; ++i) {
            Accelerometer::shared().deliver({0, 0, -1});
        }
        QCOMPARE(meter->shownView(), meter->surfaceView());
        const QPointF level = meter->surfaceView()->bubbleCentre();
        for (int i = 0; i < 300; ++i) {
            Accelerometer::shared().deliver({0.2, 0, -0.98});
        }
        QVERIFY(meter->surfaceView()->bubbleCentre().x() < level.x() - 20);

        // Flip to the Bubble face, lock it: calibration is off while locked.
        click(meter->flipViewButton());
        QCOMPARE(meter->shownView(), meter->barView());
        QCOMPARE(meter->flipViewButton()->title(), QStringLiteral("Surface"));
        click(meter->lockButton());
        QCOMPARE(meter->lockButton()->title(), QStringLiteral("Unlock"));
        QVERIFY(!meter->calibrateButton()->isEnabled());
        click(meter->lockButton());
        QVERIFY(meter->calibrateButton()->isEnabled());

        // Calibration on the Bubble page: step 1, step 2, the alert's Done returns to the face.
        for (int i = 0; i < 500; ++i) {
            Accelerometer::shared().deliver({std::cos(0.02), std::sin(0.02), 0});
        }
        // Esc on a calibration page does what its Back does: back to the face, not out of the tool.
        click(meter->calibrateButton());
        QCOMPARE(meter->shownView(), meter->calibrationViewForBubble());
        QTest::keyClick(&screen, Qt::Key_Escape);
        QCOMPARE(meter->shownView(), meter->barView());
        QCOMPARE(navigation->topViewController(), meter);
        click(meter->calibrateButton());
        CalibrationView* page = meter->calibrationViewForBubble();
        QCOMPARE(meter->shownView(), page);
        QVERIFY(!meter->unitButton()->isVisible());
        touchPage(page, CalibrationView::calibrate2Frame()); // disabled before step 1
        QVERIFY(!AlertView::current());
        touchPage(page, CalibrationView::calibrate1Frame());
        QVERIFY(page->pageState().button2Enabled);
        for (int i = 0; i < 500; ++i) {
            Accelerometer::shared().deliver({std::cos(-0.04), std::sin(-0.04), 0});
        }
        touchPage(page, CalibrationView::calibrate2Frame());
        AlertView* alert = AlertView::current();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("Inclinometer"));
        alert->pressButton(1);
        QCOMPARE(meter->shownView(), meter->barView());
        QVERIFY(std::abs(services.preferences->floatForKey("kCalibrationOffsetKeyForBubble") - 0.01f) < 1e-3);

        // The home button leaves, and the bars come back.
        click(meter->homeButton());
        QVERIFY(!screen.isStatusBarHidden());
        QVERIFY(!navigation->isNavigationBarHidden());
        QCOMPARE(navigation->viewControllers().size(), std::size_t(1));
        QVERIFY(Accelerometer::shared().delegate() == nullptr);
    }

    // A replay file always feeds the listener, whatever sensor backends Qt has; without it, a machine with
    // no accelerometer (Qt's dummy backend does not count) is simulated, and the face says so.
    void aReplayWinsAndNoSensorIsSaid() {
        struct Recording : AccelerometerDelegate {
            void didAccelerate(const Acceleration& sample) override { samples.push_back(sample); }
            std::vector<Acceleration> samples;
        } recording;
        Accelerometer& sensor = Accelerometer::shared();
        sensor.setDelegate(&recording, 0.05);
        QTRY_VERIFY_WITH_TIMEOUT(sensor.isSimulating(), 3000);
        QTRY_VERIFY(!recording.samples.empty());
        QCOMPARE(recording.samples.back().z, -1.0);
        QVERIFY(!InclinometerView::noSensorNotice().isEmpty());

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tilt.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("# seconds x y z\n0 0.5 0 -0.866\n");
        out.close();
        QVERIFY(sensor.loadReplay(file));
        QVERIFY(!sensor.usesDeviceSensor() && !sensor.isSimulating());
        // (A simulated sample already on its way may still come first.)
        QTRY_VERIFY(std::any_of(recording.samples.begin(), recording.samples.end(),
                                [](const Acceleration& sample) { return sample.x == 0.5; }));
        sensor.setDelegate(nullptr);
    }

    // Titles and messages shrink to their room: a font set in pixels must still step down (the button
    // titles once compared a point size that pixel-sized fonts do not have, and never shrank).
    void longTextsShrinkToTheirRoom() {
        const QString title = QStringLiteral("Schritt 1 kalibrieren");
        const QFont shrunk = fittingFont(title, 90, 13, 8, true);
        QVERIFY(shrunk.pixelSize() < 13);
        QVERIFY(QFontMetricsF(shrunk).horizontalAdvance(title) <= 90 || shrunk.pixelSize() == 8);
        QCOMPARE(fittingFont(QStringLiteral("Back"), 90, 13, 8, true).pixelSize(), 13);

        const QSizeF box(292, 96);
        const QString message =
            QStringLiteral("Schritt 2: Drehen Sie das Gerät an derselben Stelle um eine halbe Drehung, "
                           "weiter flach liegend. "
                           "Halten Sie es ruhig und tippen Sie auf \u201eSchritt 2 kalibrieren\u201c.");
        const QFont wrapped = fittingWrappedFont(message, box, 20, 9, false);
        const QRectF needed =
            QFontMetricsF(wrapped).boundingRect(QRectF(0, 0, box.width(), 1e6), Qt::TextWordWrap, message);
        QVERIFY(wrapped.pixelSize() < 20);
        QVERIFY(needed.height() <= box.height());
        QCOMPARE(fittingWrappedFont(QStringLiteral("Step 2"), box, 13, 9, false).pixelSize(), 13);
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::InclinometerScreenTest)
#include "InclinometerScreenTest.moc"
