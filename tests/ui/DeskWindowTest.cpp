/*
 * Checks the desktop window that hosts the phone screen. The tests cover how it scales and centres
 * the 320 by 480 screen and how clicks and accessibility queries reach the screen through the
 * scale. They also check that the window stores its frame in preferences and restores it after a
 * restart, unless a start scale is given or the stored frame is unusable. Finally, they check that
 * keys pressed on the window reach the launcher and that F11 toggles full screen. Each test builds
 * its own Services.
 */
#include "app/DeskWindow.hpp"

#include "Common/Navigation/PhoneScreen.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "HomeScreen/RootViewController.hpp"
#include "HomeScreen/VantroAppDelegate.hpp"
#include "UiTestSupport.hpp"

#include <QAccessible>
#include <QGraphicsProxyWidget>
#include <QtTest>

namespace vantro::ui::test {

class DeskWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theScreenFillsTheWindowKeepingItsProportions() {
        Services services;
        PhoneScreen screen;
        DeskWindow window(screen, *services.preferences);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Each case gives the smaller of width/320 and height/480: 1000 by 480 gives min(3.125,
        // 1.0) = 1.0 with bars beside, and 240 by 480 gives 0.75 with bars below.
        const struct {
            QSize window;
            double scale;
        } cases[] = {
            {{320, 480}, 1.0}, {{640, 960}, 2.0}, {{1000, 480}, 1.0}, {{320, 960}, 1.0}, {{240, 480}, 0.75},
        };
        for (const auto& c : cases) {
            window.resize(c.window);
            // The resize is handled through events, so they are processed before the scale is
            // read.
            QCoreApplication::processEvents();
            QCOMPARE(window.screenScale(), c.scale);
            // Centred, whole, with the bars beside or below it.
            const QRect shown = window.mapFromScene(QRectF(0, 0, 320, 480)).boundingRect();
            // The mapped rectangle may round one pixel past the viewport, hence the one-pixel
            // margin.
            QVERIFY(window.viewport()->rect().adjusted(-1, -1, 1, 1).contains(shown));
            // Centring is checked to within a pixel on each axis.
            QVERIFY(std::abs(shown.center().x() - window.viewport()->rect().center().x()) <= 1);
            QVERIFY(std::abs(shown.center().y() - window.viewport()->rect().center().y()) <= 1);
        }
        // Touches still reach the screen's widgets through the scale.
        window.resize(640, 960);
        QCoreApplication::processEvents();
        // At scale 2 the window point (320, 600) maps to about (160, 300) in the scene, inside the
        // screen, so the item hit is the screen's proxy widget.
        QCOMPARE(window.itemAt(QPoint(320, 600)), static_cast<QGraphicsItem*>(screen.graphicsProxyWidget()));
        // Screen readers find the phone screen in the window, not an empty view.
        QAccessibleInterface* desk = QAccessible::queryAccessibleInterface(&window);
        // The window exposes exactly one accessible child, the phone screen, and finds it again at
        // index 0.
        QCOMPARE(desk->childCount(), 1);
        QCOMPARE(desk->child(0)->object(), &screen);
        QCOMPARE(desk->indexOfChild(desk->child(0)), 0);
    }

    void theFrameIsRememberedAndTheStartScaleWins() {
        Services services;
        const QRect frame(40, 30, 400, 600);
        {
            PhoneScreen screen;
            DeskWindow window(screen, *services.preferences);
            QCOMPARE(window.size(), QSize(320, 480)); // nothing remembered: the phone's own size
            window.setGeometry(frame);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.close();
        }
        PreferenceStore& restarted = services.restart(); // written, not only held in memory
        // rememberedFrame reads the saved frame back from the restarted store.
        QCOMPARE(DeskWindow::rememberedFrame(restarted), frame);
        {
            PhoneScreen screen;
            DeskWindow window(screen, restarted);
            QCOMPARE(window.geometry(), frame);
        }
        {
            PhoneScreen screen;
            // An explicit start scale of 1.5 overrides the stored frame: 320 by 480 times 1.5
            // gives 480 by 720.
            DeskWindow window(screen, restarted, 1.5);
            QCOMPARE(window.size(), QSize(480, 720));
        }
        // A frame that is on no screen any more, or nonsense, is not given back.
        for (const QRect& lost : {QRect(90000, 90000, 400, 600), QRect(0, 0, 3, 4)}) {
            // Writes a bad frame straight under its four keys: one far off every screen and one
            // too small to use.
            restarted.setInteger("kDefaultWindowFrameX", lost.x());
            restarted.setInteger("kDefaultWindowFrameY", lost.y());
            restarted.setInteger("kDefaultWindowFrameWidth", lost.width());
            restarted.setInteger("kDefaultWindowFrameHeight", lost.height());
            PhoneScreen screen;
            DeskWindow window(screen, restarted);
            // Either bad frame is ignored, and the window falls back to the phone's own size.
            QCOMPARE(window.size(), QSize(320, 480));
        }
    }

    void keysReachTheLauncherThroughTheWindowAfterATouch() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        // The window wraps the app's own phone window, so keys pressed on it reach the launcher.
        DeskWindow window(*app.window(), *services.preferences);
        window.resize(640, 960);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        RootViewController* launcher = app.launcher();
        // A touch on a tool button released outside it, then the keys: the ring shows and moves, Enter
        // opens the tool.
        const QPoint currency = window.mapFromScene(QPointF(56, 120));
        QTest::mousePress(window.viewport(), Qt::LeftButton, {}, currency);
        // The release is far from the press point, so nothing opens and the stack stays at one
        // screen.
        QTest::mouseRelease(window.viewport(), Qt::LeftButton, {}, QPoint(320, 940));
        QCOMPARE(app.navigationController()->viewControllers().size(), std::size_t{1});
        // Down and then Right move the keyboard focus ring onto the button whose action is
        // pressDDay.
        QTest::keyClick(&window, Qt::Key_Down);
        QTest::keyClick(&window, Qt::Key_Right);
        QVERIFY(launcher->keyboardFocusButton());
        QCOMPARE(launcher->keyboardFocusButton()->action(), QStringLiteral("pressDDay"));
        // Return pushes that tool's screen, and Escape pops it back off.
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(app.navigationController()->viewControllers().size(), std::size_t{2});
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(app.navigationController()->viewControllers().size(), std::size_t{1});
    }

    void f11TogglesFullScreen() {
        Services services;
        PhoneScreen screen;
        DeskWindow window(screen, *services.preferences);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F11);
        // QTRY_VERIFY polls because the full-screen state may change only after the key event has
        // been handled.
        QTRY_VERIFY(window.isFullScreen());
        QTest::keyClick(&window, Qt::Key_F11);
        QTRY_VERIFY(!window.isFullScreen());
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::DeskWindowTest)
#include "DeskWindowTest.moc"
