/*
 * Each test builds a Services and a VantroAppDelegate and calls
 * applicationDidFinishLaunching(false) before it uses the launcher, the window or the navigation
 * controller. The tests cover registered defaults against stored values across a restart, touch
 * and keyboard navigation on the launcher buttons, the links and the info screen's rows, the
 * banner's dependence on being on screen and on the reachability answer, mail outcome alerts, and
 * German captions. Opened links are not sent to the desktop: they are collected in
 * services.urls.opened, and the tests compare that list. Reachability answers come from a worker
 * thread, so tests that wait for a banner use QTRY.
 */
#include "Common/Controls/BannerView.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Navigation/PhoneScreen.hpp"
#include "Common/Services/Diagnostics.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/StringTable.hpp"
#include "Common/Theme.hpp"
#include "HomeScreen/InfoViewController.hpp"
#include "HomeScreen/PlaceholderViewController.hpp"
#include "HomeScreen/RootViewController.hpp"
#include "HomeScreen/VantroAppDelegate.hpp"
#include "UiTestSupport.hpp"

#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace vantro::ui::test {

class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    // Defaults registered at launch are read until a stored value replaces them.
    void registeredDefaultsYieldToStoredValuesAcrossARestart() {
        Services services;
        {
            VantroAppDelegate app;
            app.applicationDidFinishLaunching(false);
            const PreferenceStore& store = *services.preferences;
            QVERIFY(!store.boolForKey("HolidayShowLunarDate"));
            QVERIFY(store.boolForKey("HolidaySortWithDate"));
            QVERIFY(store.boolForKey("kDefaultUseShakeToAllClear"));
            QVERIFY(store.boolForKey("kDefaultCurrencyUpdateRatesAuto"));
            // Registration alone writes nothing.
            QVERIFY(!std::filesystem::exists(services.preferencesFile()));
            services.preferences->setBool("kDefaultUseShakeToAllClear", false);
            services.preferences->setBool("HolidaySortWithDate", false);
            QVERIFY(services.preferences->synchronize());
        }
        // The second launch registers the defaults again, yet the two stored false values win. The
        // keys that were never set keep their defaults.
        PreferenceStore& store = services.restart();
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        QVERIFY(!store.boolForKey("kDefaultUseShakeToAllClear"));
        QVERIFY(!store.boolForKey("HolidaySortWithDate"));
        QVERIFY(!store.boolForKey("HolidayShowLunarDate"));
        QVERIFY(store.boolForKey("kDefaultCurrencyUpdateRatesAuto"));
    }

    void launcherShowsItsButtonsAndOpensEachTool() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        RootViewController* launcher = app.launcher();
        QVERIFY(launcher);
        QCOMPARE(launcher->title(), QStringLiteral("Vantro Lite"));
        QCOMPARE(launcher->rightBarButton()->text, QStringLiteral("Settings"));
        QCOMPARE(launcher->leftBarButton()->text, QStringLiteral("Info"));
        // The launcher has 12 buttons in all. The tools listed by toolScreens are each looked up
        // by their action name.
        QCOMPARE(launcher->buttons().size(), std::size_t{12});
        for (const ToolScreen& tool : toolScreens()) {
            LauncherButton* button = launcher->buttonForAction(tool.action);
            QVERIFY2(button, qPrintable(tool.action));
            const QRect home = button->geometry();
            // Held, then released inside: the bounce stops, the button is back, the tool is pushed.
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 40));
            QVERIFY(launcher->bounce().hasPendingTimer());
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 40));
            QVERIFY(!launcher->bounce().hasPendingTimer());
            QCOMPARE(button->geometry(), home);
            // Two controllers: the launcher and the opened tool.
            QCOMPARE(app.navigationController()->viewControllers().size(), std::size_t{2});
            // The tool's own screen, or its placeholder titled with the tool's name.
            ViewController* opened = app.navigationController()->topViewController();
            QVERIFY(opened != launcher);
            if (qobject_cast<PlaceholderViewController*>(opened)) {
                QCOMPARE(opened->title(), QString::fromUtf8(tool.name));
            }
            // Popped so the next tool starts from the launcher alone.
            app.navigationController()->popViewControllerAnimated(false);
        }
        // Released outside: no tool, no bounce.
        LauncherButton* tips = launcher->buttonForAction(QStringLiteral("pressTips"));
        QTest::mousePress(tips, Qt::LeftButton, {}, QPoint(40, 40));
        // Released at (40, 300), which the test treats as outside the button: nothing opens and no
        // bounce remains.
        QTest::mouseRelease(tips, Qt::LeftButton, {}, QPoint(40, 300));
        QVERIFY(!launcher->bounce().hasPendingTimer());
        QCOMPARE(app.navigationController()->viewControllers().size(), std::size_t{1});
    }

    void arrowKeysMoveAFocusRingAndEnterOpensTheToolEscReturns() {
        Services services;
        // Empty destinations disable their buttons, so the focus ring skips them, as the steps
        // below rely on.
        services.settings.storeLink = ""; // their buttons are disabled, and the ring passes them over
        services.settings.makerWebSite = "";
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        RootViewController* launcher = app.launcher();
        PhoneScreen* screen = app.window();
        // No ring is shown until a key is used.
        QVERIFY(!launcher->keyboardFocusButton()); // no ring until a key is used
        const auto focused = [&] {
            return launcher->keyboardFocusButton() ? launcher->keyboardFocusButton()->action() : QString();
        };
        struct Step {
            Qt::Key key;
            const char* lands;
        };
        // Each step names the button the ring must land on. A key with no enabled button in its
        // direction leaves the ring where it is.
        const Step steps[] = {
            {Qt::Key_Down, "pressCurrency"}, // the first key shows the ring on the first button
            {Qt::Key_Right, "pressDDay"},
            {Qt::Key_Right, "pressDateCalculator"},
            {Qt::Key_Right, "pressDateCalculator"}, // nothing further that way
            {Qt::Key_Down, "pressMyGirlsDay"},
            {Qt::Key_Down, "pressPriceGrab"},
            {Qt::Key_Down, "pressInclinometer"}, // the disabled buttons below are passed over
            {Qt::Key_Up, "pressTips"},
            {Qt::Key_Left, "pressTips"},
        };
        for (const Step& step : steps) {
            // Keys go to the phone window, which passes them to the launcher.
            QTest::keyClick(screen, step.key);
            QCOMPARE(focused(), QString::fromLatin1(step.lands));
        }
        QVERIFY(launcher->keyboardFocusButton()->isKeyboardFocused());

        // Return opens the tool under the ring, making two controllers.
        QTest::keyClick(screen, Qt::Key_Return);
        QCOMPARE(app.navigationController()->viewControllers().size(), std::size_t{2});
        QTest::keyClick(screen, Qt::Key_Escape); // the tool's back button
        QCOMPARE(app.navigationController()->topViewController(), launcher);
        // After Esc returns from the tool, the ring is still on the Tips button.
        QCOMPARE(focused(), QStringLiteral("pressTips")); // the ring stays where it was

        // A touch takes the ring away.
        LauncherButton* currency = launcher->buttonForAction(QStringLiteral("pressCurrency"));
        // A press removes the ring at once, before any release.
        QTest::mousePress(currency, Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(!launcher->keyboardFocusButton());
        QVERIFY(!launcher->buttonForAction(QStringLiteral("pressTips"))->isKeyboardFocused());
        // Released far outside the button, so no tool opens.
        QTest::mouseRelease(currency, Qt::LeftButton, {}, QPoint(400, 400));
        QTest::keyClick(screen, Qt::Key_Enter); // nothing focused: nothing opens
        QCOMPARE(app.navigationController()->viewControllers().size(), std::size_t{1});
    }

    // Three entries in order: the full-version button and the info screen's store button both open
    // the store link, and more apps opens the maker site. The fourth call adds nothing once the
    // store link is cleared.
    void linksOpenTheConfiguredAddresses() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        app.launcher()->vantroPro();
        app.launcher()->moreApps();
        StoreButton::MRVButton();
        services.settings.storeLink.clear();
        app.launcher()->vantroPro(); // nothing configured: nothing opens
        const std::vector<QUrl> expected = {QUrl("https://store.example.org/full"),
                                            QUrl("https://maker.example.org"),
                                            QUrl("https://store.example.org/full")};
        QCOMPARE(services.urls.opened, expected);
    }

    void bannerOnlyWhileOnScreenAndReachable() {
        Services services;
        VantroAppDelegate app;
        // Launched while offline: no banner.
        app.applicationDidFinishLaunching(false); // offline
        RootViewController* launcher = app.launcher();
        QVERIFY(!launcher->bannerView());
        QCOMPARE(services.reachability.hostName(), std::string("probe.test"));

        services.online = true;
        // The settings screen now covers the launcher, so going online does not bring a banner
        // while the launcher is hidden.
        launcher->settingAction();
        QVERIFY(!launcher->bannerView());
        // The diagnostic line goes to its category, silent unless asked for.
        QVERIFY(!diagnostics().isInfoEnabled());
        // Enables the info category, so the request line is logged. ignoreMessage expects that
        // line once and keeps it out of the output.
        QLoggingCategory::setFilterRules(QStringLiteral("vantro.diagnostics.info=true"));
        QTest::ignoreMessage(QtInfoMsg, "Ad requested");
        app.navigationController()->popViewControllerAnimated(false);
        // The reachability answer arrives from a worker thread, so the banner check polls.
        QTRY_VERIFY(launcher->bannerView()); // the probe's answer comes back from its worker
        BannerView* banner = launcher->bannerView();
        // The banner spans the full 320 px width, 50 px high, with its top at y = 366.
        QCOMPARE(banner->geometry(), QRect(0, 366, 320, 50));
        QCOMPARE(banner->delegate()->applicationKey(), QStringLiteral("ad-key-123"));
        // Transparent until an ad arrives, then black.
        QCOMPARE(banner->backgroundColor().alpha(), 0);
        banner->adReceived();
        QCOMPARE(banner->backgroundColor(), QColor(Qt::black));

        // Leaving the launcher drops the banner.
        launcher->settingAction(); // leaving drops the banner
        QVERIFY(!launcher->bannerView());
        // Restores the default rules, so the info category is silent again.
        QLoggingCategory::setFilterRules({});
    }

    void reachabilityIsProbedOffTheMainThreadAndALateAnswerIsDropped() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        RootViewController* launcher = app.launcher();
        // A probe that answers "reachable" only when the test lets it.
        struct Gate {
            std::mutex mutex;
            std::condition_variable opened;
            bool open = false;
            // Atomic, because the connector writes these on the probe's thread while the test
            // reads them on the main thread.
            std::atomic<int> asked = 0;
            std::atomic<bool> offMainThread = true;
        };
        auto gate = std::make_shared<Gate>();
        const QThread* mainThread = QThread::currentThread();
        services.reachability.setConnector(
            [gate, mainThread](const std::string&, int, std::chrono::milliseconds) {
                if (QThread::currentThread() == mainThread) {
                    gate->offMainThread = false;
                }
                ++gate->asked;
                std::unique_lock lock(gate->mutex);
                // wait_for with a predicate returns the predicate's value, so this is true once
                // `open` is set, or false on timeout.
                return gate->opened.wait_for(lock, std::chrono::seconds(5), [&] { return gate->open; });
            });
        auto openGate = [gate] {
            const std::lock_guard lock(gate->mutex);
            gate->open = true;
            gate->opened.notify_all();
        };

        // The launcher comes back while the answer is still out: no waiting, no banner yet.
        launcher->settingAction();
        app.navigationController()->popViewControllerAnimated(false);
        // The pop returned while the probe was still blocked, so the launcher did not wait for the
        // answer. The probe was asked exactly once.
        QTRY_COMPARE(gate->asked.load(), 1);
        QVERIFY(!launcher->bannerView());
        // It leaves before the answer: the answer of that appearance requests nothing.
        launcher->settingAction();
        // The gate opens after the launcher has left. The 100 ms wait lets that late answer
        // arrive, and it brings no banner.
        openGate();
        QTest::qWait(100);
        QVERIFY(!launcher->bannerView());
        // Back on screen with the network up: a banner.
        // The diagnostic line goes to its category, silent unless asked for.
        QVERIFY(!diagnostics().isInfoEnabled());
        QLoggingCategory::setFilterRules(QStringLiteral("vantro.diagnostics.info=true"));
        // The next appearance probes again, and the open gate answers at once.
        app.navigationController()->popViewControllerAnimated(false);
        QTRY_VERIFY(launcher->bannerView());
        // Checked last, so every probe made in this test is covered.
        QVERIFY(gate->offMainThread);
    }

    // A destination that is not configured, or not safe to open, counts as not configured: its controls
    // are disabled and nothing reaches the desktop opener.
    void unconfiguredOrUnsafeDestinationsAreDisabled() {
        Services services;
        // A file link, an empty site and an address carrying extra query fields each count as not
        // configured.
        services.settings.storeLink = "file:///etc/passwd";
        services.settings.makerWebSite = "";
        services.settings.supportMail = "x@y.z?attach=/home/user/.ssh/id_rsa&cc=evil@example.org";
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        RootViewController* launcher = app.launcher();
        QVERIFY(!launcher->buttonForAction(QStringLiteral("vantroPro"))->isEnabled());
        QVERIFY(!launcher->buttonForAction(QStringLiteral("moreApps"))->isEnabled());
        QVERIFY(launcher->buttonForAction(QStringLiteral("pressTips"))->isEnabled());
        // These calls must open nothing, which the empty list checks below.
        launcher->vantroPro();
        launcher->moreApps();
        StoreButton::MRVButton();

        launcher->informationPage();
        auto* info =
            qobject_cast<InfoViewController*>(launcher->infoNavigationController()->rootViewController());
        QVERIFY(info);
        QVERIFY(!info->findChild<StoreButton*>(QStringLiteral("MRVButton"))->isEnabled());
        // Rows (1, 0) and (1, 1) are the two mail rows and are disabled. The row checked next
        // stays enabled.
        QVERIFY(!info->tableView()->cellForRowAtIndexPath({1, 0})->isEnabled());
        QVERIFY(!info->tableView()->cellForRowAtIndexPath({1, 1})->isEnabled());
        QVERIFY(info->tableView()->cellForRowAtIndexPath({2, 0})->isEnabled()); // "Tell A Friend"
        info->tableView()->selectRowAtIndexPath({1, 0});
        info->tableView()->selectRowAtIndexPath({1, 1});
        QVERIFY(services.urls.opened.empty());

        // Configured: enabled again on the next screens built.
        services.settings.storeLink = "https://store.example.org/full";
        // A plain http loopback address is accepted as configured.
        services.settings.makerWebSite = "http://127.0.0.1:8080/";
        VantroAppDelegate configured;
        configured.applicationDidFinishLaunching(false);
        QVERIFY(configured.launcher()->buttonForAction(QStringLiteral("vantroPro"))->isEnabled());
        QVERIFY(configured.launcher()->buttonForAction(QStringLiteral("moreApps"))->isEnabled());
        configured.launcher()->moreApps();
        // Only moreApps was called after configuring, so the list holds one entry: the maker site.
        QCOMPARE(services.urls.opened, std::vector<QUrl>{QUrl("http://127.0.0.1:8080/")});
    }

    void informationScreenIsOneInstanceThatKeepsItsState() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        RootViewController* launcher = app.launcher();
        launcher->informationPage();
        NavigationController* info = launcher->infoNavigationController();
        QVERIFY(info);
        // The info screen is presented modally over the app's navigation.
        QCOMPARE(app.navigationController()->modalViewController(), info);
        auto* screen = qobject_cast<InfoViewController*>(info->rootViewController());
        QVERIFY(screen);
        QCOMPARE(screen->title(), QStringLiteral("Info"));
        // State left on it: a screen pushed on its own stack, the table's position.
        TableView* table = screen->tableView();
        // The offset is read back rather than assumed, since the table may adjust the 30.
        table->setContentOffset(30);
        const int offset = table->contentOffset();
        auto* pushed = new PlaceholderViewController(QStringLiteral("Pushed"));
        info->pushViewController(pushed, false);
        // Dismissed with a screen still pushed on its stack. Reopening must return the same
        // navigation controller, root screen, pushed screen and offset.
        info->dismissModalViewControllerAnimated(false);
        QVERIFY(!app.navigationController()->modalViewController());
        launcher->informationPage();
        QCOMPARE(launcher->infoNavigationController(), info);
        QCOMPARE(info->rootViewController(), screen);
        QCOMPARE(info->topViewController(), pushed);
        QCOMPARE(screen->tableView()->contentOffset(), offset);
        info->popViewControllerAnimated(false);
        // Pops back to the root first, so the done button is the info screen's own.
        screen->leftBarButton()->action(); // the done button dismisses
        QVERIFY(!app.navigationController()->modalViewController());

        table->selectRowAtIndexPath({1, 0});
        table->selectRowAtIndexPath({1, 1});
        // Section 0 is not selectable, so this adds no entry: three rows were tried after it, and
        // three addresses result.
        table->selectRowAtIndexPath({0, 0}); // not selectable
        table->selectRowAtIndexPath({2, 0});
        QCOMPARE(services.urls.opened.size(), std::size_t{3});
        QCOMPARE(services.urls.opened[0].toEncoded(),
                 QByteArray("mailto:support@example.org?subject=Vantro%20Lite%20Bug%20Report"));
        QCOMPARE(services.urls.opened[1].toEncoded(),
                 QByteArray("mailto:support@example.org?subject=Vantro%20Lite%20General%20Help"));
        QVERIFY(services.urls.opened[2].toEncoded().startsWith("mailto:?subject=Try%20Vantro%20Lite&body="));
    }

    void mailLinksEscapeUtf8AndPercent() {
        // Non-ASCII text is percent-encoded as UTF-8 bytes: ü becomes %C3%BC and ß becomes %C3%9F.
        // The space becomes %20, and the literal % becomes %25.
        QCOMPARE(InfoViewController::mailLink(QStringLiteral("mailto:a@b.c?subject=Grüße 100%")).toEncoded(),
                 QByteArray("mailto:a@b.c?subject=Gr%C3%BC%C3%9Fe%20100%25"));
    }

    void mailOutcomeAlerts() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        app.window()->statusBar()->setNetworkActivityIndicatorVisible(true);
        // Either outcome hides the network indicator and shows a one-button alert.
        app.launcher()->messageSent();
        QVERIFY(!app.window()->statusBar()->networkActivityIndicatorVisible());
        QVERIFY(AlertView::current());
        QCOMPARE(AlertView::current()->title(), QStringLiteral("Loan"));
        QCOMPARE(AlertView::current()->message(), QStringLiteral("Mail sent successfully!"));
        QCOMPARE(AlertView::current()->buttonTitles(), QStringList{QStringLiteral("OK")});
        AlertView::current()->pressButton(0);

        app.window()->statusBar()->setNetworkActivityIndicatorVisible(true);
        // The error code and text are not shown. The alert always carries the fixed failure
        // message.
        app.launcher()->messageFailed(7, QStringLiteral("Could not connect"));
        QVERIFY(!app.window()->statusBar()->networkActivityIndicatorVisible());
        QCOMPARE(AlertView::current()->message(),
                 QStringLiteral("Mail send failed! Please check network connection or e-mail address."));
        AlertView::current()->pressButton(0);
    }

    void germanTextsOnLauncherAndSettings() {
        Services services;
        ScopedDeviceContext german(DeviceContext::forLocale("de_DE"));
        // Reloaded after the German context is set, so the launcher is built with German strings.
        StringTable::reload();
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        RootViewController* launcher = app.launcher();
        QCOMPARE(launcher->title(), QStringLiteral("Vantro Lite")); // never looked up
        QCOMPARE(launcher->rightBarButton()->text, QStringLiteral("Einstellungen"));
        QCOMPARE(launcher->buttonForAction(QStringLiteral("pressCurrency"))->caption(),
                 QStringLiteral("Währung"));
        // Every caption has the one size at which the longest fits its button, and none is cut short.
        const double captionSize = launcher->buttons().front()->captionSize();
        bool oneFitsOnlyJust = false;
        for (const LauncherButton* button : launcher->buttons()) {
            QCOMPARE(button->captionSize(), captionSize);
            const QFontMetricsF metrics(theme::font(captionSize, true));
            QVERIFY2(metrics.horizontalAdvance(button->caption()) <= button->width(),
                     qPrintable(button->caption()));
            const QFontMetricsF larger(theme::font(captionSize + 0.5, true));
            // Set if any caption would overflow at half a point larger, which proves the size
            // could not grow.
            oneFitsOnlyJust =
                oneFitsOnlyJust || larger.horizontalAdvance(button->caption()) > button->width();
        }
        // Either the size stayed at 12, or one caption fits only just.
        QVERIFY(captionSize == 12 || oneFitsOnlyJust); // no larger size would do
        launcher->settingAction();
        QCOMPARE(app.navigationController()->topViewController()->title(), QStringLiteral("Einstellungen"));
        QCOMPARE(app.navigationController()->topViewController()->leftBarButton()->text,
                 QStringLiteral("Abbrechen"));
        StringTable::reload();
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::LauncherTest)
#include "LauncherTest.moc"
