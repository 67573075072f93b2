/*
 * Drives the on-screen number keypad and shake-to-clear against a small test screen. ToolScreen
 * wires a MyNumPadView to a label and a RecordingDelegate, plus a ShakeToClear whose callback
 * resets the label and counts clears. viewWillAppear slides the keypad in and, only on a listening
 * screen, starts listening; viewWillDisappear stops it. Tests press keys by mouse, handleKey and
 * pressKey, then compare the label, the delegate's event log and the sounds recorded by Services.
 * The shake tests depend on the kDefaultUseShakeToAllClear preference and on the shared
 * Accelerometer, whose replay loader is also checked on its own.
 */
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Keypad/ShakeToClear.hpp"
#include "Common/Navigation/ViewController.hpp"
#include "Common/Services/Accelerometer.hpp"
#include "ScreenInput.hpp"
#include "UiTestSupport.hpp"

#include <QtTest>

namespace vantro::ui::test {

namespace {
// Logs every delegate callback in call order. keyPressed also records the receiver's text at the
// moment of the call, so the log shows the text after each key.
struct RecordingDelegate : MyNumPadViewDelegate {
    void willCareInput(NumPadModel&) override { events << QStringLiteral("willCareInput"); }
    void keyPressed(NumPadModel& pad) override {
        events << QStringLiteral("keyPressed:") + QString::fromStdString(pad.receiver()->text());
    }
    void dataChanged(NumPadModel&) override { events << QStringLiteral("dataChanged"); }
    void commitAllClear(NumPadModel&) override { events << QStringLiteral("commitAllClear"); }
    QStringList events;
};

// Returns the integer centre of the named key's frame. The key must exist on the pad, because
// indexOfKey's result is dereferenced directly.
QPoint centreOf(const NumPadModel& pad, const char* key) {
    const NumPadRect& r = pad.buttons()[*pad.indexOfKey(key)].frame;
    return QPoint(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
}

// A tool screen with a keypad and, when asked, shake to clear.
class ToolScreen : public ViewController {
public:
    explicit ToolScreen(bool listens) : m_listens(listens) {
        // The 416-point height puts the keypad's bottom edge at y = 416, which the geometry check
        // in the first test relies on.
        resize(320, 416);
        label = new QLabel(QStringLiteral("0"), this);
        pad = new MyNumPadView({.useAllClear = true, .useDone = true, .autoDeleteDot = true}, this);
        pad->setReceiver(label);
        pad->model().setDelegate(&delegate);
        // The clear callback resets the label to "0" and counts clears, so tests can tell a
        // handled shake from an ignored one.
        shake = new ShakeToClear(
            [this] {
                label->setText(QStringLiteral("0"));
                ++clears;
            },
            this);
    }
    void viewWillAppear(bool) override {
        pad->slideIn();
        // Only a listening screen starts the shake listener, so a quiet screen never clears, even
        // with the preference on.
        if (m_listens) {
            shake->startListening();
        }
    }
    void viewWillDisappear(bool) override { shake->stopListening(); }

    QLabel* label;
    MyNumPadView* pad;
    ShakeToClear* shake;
    RecordingDelegate delegate;
    int clears = 0;

private:
    bool m_listens;
};

} // namespace

class NumPadAndShakeTest : public QObject {
    Q_OBJECT

private slots:
    void keypadEditsItsLabelAndReportsEachKey() {
        Services services;
        ToolScreen screen(false);
        screen.viewWillAppear(false);
        // The keypad slides in at its full 161-point height, flush with the bottom of the
        // 416-point screen.
        QCOMPARE(screen.pad->geometry(), QRect(0, 416 - 161, 320, 161));
        for (const char* key : {"1", ".", "5"}) {
            QTest::mouseClick(screen.pad, Qt::LeftButton, {}, centreOf(screen.pad->model(), key));
        }
        QCOMPARE(screen.label->text(), QStringLiteral("1.5"));
        // The physical keyboard reaches the keypad of the screen through handleKey.
        QVERIFY(screen.handleKey(Qt::Key_Backspace, QString()));
        QVERIFY(screen.handleKey(Qt::Key_Backspace, QString()));
        QVERIFY(screen.handleKey(Qt::Key_7, QStringLiteral("7")));
        QCOMPARE(screen.label->text(), QStringLiteral("7")); // "1." goes whole, "0" then 7
        // Return appears in the log as dataChanged, not as a keyPressed entry.
        QVERIFY(screen.handleKey(Qt::Key_Return, QString()));
        QVERIFY(screen.pad->pressKey(QStringLiteral("P")));
        QCOMPARE(screen.label->text(), QStringLiteral("7")); // clear-all is the tool's business
        // An unmapped letter is refused, so handleKey returns false and the log gains nothing.
        QVERIFY(!screen.handleKey(Qt::Key_A, QStringLiteral("a")));
        const QStringList expected = {"willCareInput", "keyPressed:1",   "willCareInput", "keyPressed:1.",
                                      "willCareInput", "keyPressed:1.5", "willCareInput", "keyPressed:1.",
                                      "willCareInput", "keyPressed:0",   "willCareInput", "keyPressed:7",
                                      "dataChanged",   "commitAllClear"};
        QCOMPARE(screen.delegate.events, expected);
        // The count of 8 equals the six keyPressed entries plus the Return and P presses.
        QCOMPARE(services.sounds.played.count(QStringLiteral("Click")), 8);
    }

    void disabledKeysDoNothing() {
        Services services;
        // Done and P are refused because their options are not set, and notUseFraction disables
        // the dot. A refused key must neither edit the label nor play a sound.
        MyNumPadView pad({.notUseFraction = true});
        QLabel label(QStringLiteral("4"));
        pad.setReceiver(&label);
        QVERIFY(!pad.pressKey(QStringLiteral("Done")));
        QVERIFY(!pad.pressKey(QStringLiteral(".")));
        QVERIFY(!pad.pressKey(QStringLiteral("P")));
        QCOMPARE(label.text(), QStringLiteral("4"));
        QVERIFY(services.sounds.played.isEmpty());
    }

    void onlyTheListeningScreenClearsOnAShake() {
        Services services;
        // The preference defaults to YES here, so only listening decides whether a shake clears.
        services.preferences->registerDefault("kDefaultUseShakeToAllClear", "YES");
        ToolScreen quiet(false);
        quiet.viewWillAppear(false);
        quiet.label->setText(QStringLiteral("12"));
        shakeOnce();
        QCOMPARE(quiet.clears, 0);
        QCOMPARE(quiet.label->text(), QStringLiteral("12"));

        ToolScreen listening(true);
        listening.viewWillAppear(false);
        listening.label->setText(QStringLiteral("34"));
        shakeOnce();
        QCOMPARE(listening.clears, 1); // the second sample falls within the half second
        QCOMPARE(listening.label->text(), QStringLiteral("0"));
        QCOMPARE(services.sounds.played, QStringList{QStringLiteral("Erase")});
        // While listening, the shared accelerometer samples every 0.04 seconds.
        QCOMPARE(Accelerometer::shared().updateInterval(), 0.04);

        listening.viewWillDisappear(false);
        QVERIFY(!Accelerometer::shared().delegate());
        // The 600 ms wait is longer than the half-second window, so the unchanged count shows that
        // stopping the listener, not the window, blocked the shake.
        QTest::qWait(600);
        shakeOnce();
        QCOMPARE(listening.clears, 1);
    }

    void preferenceIsReadWhenTheScreenComesOnScreen() {
        Services services;
        services.preferences->registerDefault("kDefaultUseShakeToAllClear", "YES");
        // YES is registered as the default but false is stored, so the stored value must win. The
        // value is read when the screen appears, not when the shake arrives.
        services.preferences->setBool("kDefaultUseShakeToAllClear", false);
        ToolScreen screen(true);
        screen.viewWillAppear(false);
        shakeOnce();
        QCOMPARE(screen.clears, 0);
        screen.viewWillDisappear(false);
        services.preferences->setBool("kDefaultUseShakeToAllClear", true);
        shakeOnce();
        QCOMPARE(screen.clears, 0); // not on screen again yet
        screen.viewWillAppear(false);
        shakeOnce();
        QCOMPARE(screen.clears, 1);
        screen.viewWillDisappear(false);
    }

    void replayFileFeedsSamplesAndRejectsBadLines() {
        QTemporaryDir folder;
        const QString good = folder.filePath(QStringLiteral("good.txt"));
        const QString bad = folder.filePath(QStringLiteral("bad.txt"));
        {
            QFile f(good);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The good file has a comment line, two samples of time, x, y and z, and a trailing
            // blank line, all of which must be accepted.
            f.write("# seconds x y z\n0.00 0 0 -1\n0.04 3 0 -1\n\n");
        }
        {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("0.00 0 0\n");
        }
        QString error;
        // The bad file's only line lacks the z value. Loading must fail with an error that
        // contains ":1:", the position of that line.
        QVERIFY(!Accelerometer::shared().loadReplay(bad, &error));
        QVERIFY(error.contains(QStringLiteral(":1:")));
        QVERIFY(Accelerometer::shared().loadReplay(good, &error));
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::NumPadAndShakeTest)
#include "NumPadAndShakeTest.moc"
