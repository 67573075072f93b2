/*
 * Exercises the navigation bar's title layout, its button touch areas and tooltips, and the status
 * bar clock under different locales. The static layoutTitle is checked directly for a 320-point
 * bar between given button edges. Its returned rect and point size are compared with font metrics
 * from theme::font. The widget tests build a ViewController with bar buttons, hand it to showItem,
 * then probe buttonRect and send mouse or help events at those rects. The tooltip test installs a
 * Korean ScopedDeviceContext and reloads the StringTable so that localized() returns Korean text.
 */
#include "Common/Navigation/NavigationBar.hpp"

#include "Common/Navigation/PhoneScreen.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/StringTable.hpp"
#include "Common/Theme.hpp"

#include <QToolTip>
#include <QtTest>

namespace vantro::ui::test {

class NavigationBarTest : public QObject {
    Q_OBJECT

private slots:
    // Centring on x = 160 limits each half of the title to the nearer button. For example,
    // "Holidays" between edges 100 and 250 gets min(160 - 100, 250 - 160) = 60 points each side,
    // 120 in all, and must still fit at full size.
    void titleIsCentredAndShrinksOnlyWhenItWouldReachAButton() {
        const struct {
            const char* title;
            double left;  // where the left buttons end
            double right; // where the right buttons start
            bool fullSize;
        } cases[] = {
            {"Holidays", 70, 250, true},                 // short: full size
            {"Holidays", 100, 250, true},                // uneven buttons: still centred
            {"Einstellungen", 90, 230, false},           // would touch a button: smaller
            {"Reihenfolge der Feiertage", 0, 320, true}, // no buttons: fits as it is
        };
        for (const auto& c : cases) {
            const QString title = QString::fromUtf8(c.title);
            const NavigationBar::TitleLayout layout = NavigationBar::layoutTitle(title, 320, c.left, c.right);
            QCOMPARE(layout.rect.center().x(), 160.0); // centred
            QVERIFY(layout.rect.left() >= c.left && layout.rect.right() <= c.right);
            // The boolean outcome is compared rather than an exact size, so a case expected to
            // shrink accepts whatever smaller size the layout picks; 19 is the full size.
            QCOMPARE(layout.pointSize == 19, c.fullSize);
            if (!c.fullSize) {
                // The largest size that fits: one point more would reach a button.
                const QFontMetricsF fits(theme::font(layout.pointSize, true));
                const QFontMetricsF larger(theme::font(layout.pointSize + 1, true));
                // At the 13-point floor the title may still be wider than its rect, so the fit
                // check is waived there. The next size up must always overflow, which proves the
                // chosen size is the largest that fits.
                QVERIFY(fits.horizontalAdvance(title) <= layout.rect.width() || layout.pointSize == 13);
                QVERIFY(larger.horizontalAdvance(title) > layout.rect.width());
            }
        }
    }

    void aTitleTooLongToBeCentredUsesTheRoomBetweenTheButtons() {
        // A narrow back button and a wide right one: centred, "Vantro Lite" would not fit even at 13 points.
        const QString title = QStringLiteral("Vantro Lite");
        // With edges 50 and 200, centring would allow only min(110, 40) = 40 points a side, 80 in
        // all. Requiring a width above 108 forces the layout to drop centring and use the 150
        // points between the buttons, while the title still fits at its size.
        const NavigationBar::TitleLayout layout = NavigationBar::layoutTitle(title, 320, 50, 200);
        QVERIFY(layout.rect.left() >= 50 && layout.rect.right() <= 200);
        QVERIFY(layout.rect.width() > 120 - 12);
        QVERIFY(QFontMetricsF(theme::font(layout.pointSize, true)).horizontalAdvance(title) <=
                layout.rect.width());
    }

    void everyBarButtonCanBeTouchedOverAtLeast44Points() {
        ViewController item;
        item.setTitle(QStringLiteral("Holiday List"));
        item.setRightBarButton(BarButton{QStringLiteral("+"), BarButton::Style::Bordered, [] {}});
        NavigationBar bar;
        bar.resize(theme::kScreenWidth, theme::kNavigationBarHeight);
        bar.showItem(&item, QStringLiteral("OK"));
        // The back button carries the title "OK" and the right button the bordered "+"; both hit
        // areas must be at least 44 by 44.
        for (NavigationBar::Hit which : {NavigationBar::Hit::Back, NavigationBar::Hit::Right}) {
            const QRectF area = bar.buttonRect(which);
            QVERIFY(area.width() >= 44);
            QVERIFY(area.height() >= 44);
        }
        int pressed = 0;
        // The right button is replaced with one whose action counts presses, and the bar is shown
        // again with no back title before the click is sent.
        item.setRightBarButton(
            BarButton{QStringLiteral("+"), BarButton::Style::Bordered, [&] { ++pressed; }});
        bar.showItem(&item, QString());
        // A touch at the bar's bottom edge, left of the drawn "+", still presses it.
        const QRectF area = bar.buttonRect(NavigationBar::Hit::Right);
        // The click lands one point inside the hit area's left edge at y = 42, so a count of 1
        // shows the hit area, not just the drawn glyph, takes the touch.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(static_cast<int>(area.left()) + 1, 42));
        QCOMPARE(pressed, 1);
    }

    // The status bar's clock speaks the locale's short time style.
    void aButtonShowingOnlyASymbolHasItsTooltipInTheUsersLanguage() {
        // The Korean context is installed before the StringTable reload, so both localized() calls
        // below return Korean strings.
        ScopedDeviceContext korean(DeviceContext::forLocale("ko_KR"));
        StringTable::reload();
        ViewController item;
        item.setRightBarButton(
            BarButton{QStringLiteral("✉"), BarButton::Style::Bordered, [] {}, {}, localized("Send by Mail")});
        item.setLeftBarButton(BarButton{localized("Cancel"), BarButton::Style::Bordered, [] {}});
        NavigationBar bar;
        bar.resize(theme::kScreenWidth, theme::kNavigationBarHeight);
        bar.showItem(&item, QString());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Sends a synthetic ToolTip help event at the centre of a button's hit area. It returns
        // the tooltip text only when the bar accepted the event and a tooltip is showing;
        // otherwise it returns an empty string.
        const auto tipAt = [&](NavigationBar::Hit which) {
            const QPoint at = bar.buttonRect(which).center().toPoint();
            QHelpEvent help(QEvent::ToolTip, at, bar.mapToGlobal(at));
            QApplication::sendEvent(&bar, &help);
            return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // The symbol-only right button must show the Korean table's entry for the title passed as
        // its fifth field.
        QCOMPARE(tipAt(NavigationBar::Hit::Right), QStringLiteral("메일로 보내기"));
        QCOMPARE(tipAt(NavigationBar::Hit::Left), QString()); // a button with words needs none
        StringTable::reload();
    }

    // Each locale gets a pattern. English is a 12-hour clock with AM or PM after a space or a
    // narrow no-break space (U+202F). German is a two-digit 24-hour clock. Korean leads with one
    // of two Korean markers before the hour.
    void clockFollowsTheLocale() {
        const struct {
            const char* locale;
            QRegularExpression shape;
        } cases[] = {
            {"en_US", QRegularExpression(QStringLiteral("^\\d{1,2}:\\d{2}[\\s\\x{202F}](AM|PM)$"))},
            {"de_DE", QRegularExpression(QStringLiteral("^\\d{2}:\\d{2}$"))},
            {"ko_KR", QRegularExpression(QStringLiteral("^(오전|오후) \\d{1,2}:\\d{2}$"))},
        };
        for (const auto& c : cases) {
            ScopedDeviceContext context(DeviceContext::forLocale(c.locale));
            const QString clock = StatusBar::clockText();
            // On failure the message names the locale and the clock text actually produced.
            QVERIFY2(c.shape.match(clock).hasMatch(),
                     qPrintable(QString::fromLatin1(c.locale) + ": " + clock));
        }
    }
};

} // namespace vantro::ui::test

// QTEST_MAIN creates the application object and runs each private slot as a test function.
QTEST_MAIN(vantro::ui::test::NavigationBarTest)
#include "NavigationBarTest.moc"
