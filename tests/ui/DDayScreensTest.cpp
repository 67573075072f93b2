/*
 * UI tests for the "Days Until" tool, each building Services, launching the app and opening the
 * photo view through the launcher's "pressDDay" button, then moving through the list and the
 * editor found on top of the navigation stack. PicturesHome points HOME and XDG_CONFIG_HOME at a
 * temporary folder so the folder the photo chooser is asked to open can be checked, and the
 * chooser itself is replaced by a lambda that returns a chosen file. hugePngHeader builds a PNG
 * start whose header chunk carries a correct CRC, so the stated size is the only thing wrong with
 * it. The tests cover the default list, adding and deleting an entry with a picture, a title cut
 * at its end, Qt's translated dialogs, pictures that cannot be read, and a damaged list.
 */
#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Controls/PictureButton.hpp"
#include "Common/Files/Documents.hpp"
#include "Common/Files/PropertyList.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Services/QtTranslations.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Tables/DatePickerView.hpp"
#include "Common/Text/Formatters.hpp"
#include "DDay/DDayData.hpp"
#include "DDay/DDayEditView.hpp"
#include "DDay/DDayPicture.hpp"
#include "DDay/DDayTableCell.hpp"
#include "DDay/DDayTableViewController.hpp"
#include "DDay/DaysUntilPhotoViewController.hpp"
#include "DDay/FlipNumberView.hpp"
#include "HomeScreen/RootViewController.hpp"
#include "HomeScreen/VantroAppDelegate.hpp"
#include "UiTestSupport.hpp"

#include <QAccessible>
#include <QApplication>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QWheelEvent>
#include <QtTest>
#include <cstdint>
#include <fstream>
#include <sys/stat.h>

namespace vantro::ui::test {

namespace {

// Clicks at (40,40) in the launcher button and returns the pushed screen, or null if it is not the
// photo view.
DaysUntilPhotoViewController* openTool(VantroAppDelegate& app) {
    QTest::mouseClick(app.launcher()->buttonForAction(QStringLiteral("pressDDay")), Qt::LeftButton, {},
                      QPoint(40, 40));
    return qobject_cast<DaysUntilPhotoViewController*>(app.navigationController()->topViewController());
}

// Null when the top screen is of another type, so a failed navigation shows up as a failed check.
template <typename Screen>
Screen* top(VantroAppDelegate& app) {
    return qobject_cast<Screen*>(app.navigationController()->topViewController());
}

// A home folder of its own with a Pictures folder in it, for the photo dialog.
struct PicturesHome {
    // dir is declared before home and config, so it is built first and its path exists when the
    // variables are set; destruction runs in reverse, restoring the variables before the folder is
    // removed.
    explicit PicturesHome(bool withPictures = true)
        : home(QByteArray("HOME"), dir.path().toUtf8()),
          config(QByteArray("XDG_CONFIG_HOME"), dir.path().toUtf8()) {
        if (withPictures) {
            QDir(dir.path()).mkpath(QStringLiteral("Pictures"));
        }
    }
    // The Pictures path, whether or not it was created.
    QString pictures() const { return dir.path() + QStringLiteral("/Pictures"); }
    struct Variable {
        // Saves the old value before setting the new one, and the destructor puts the old value
        // back.
        Variable(QByteArray name, const QByteArray& value) : m_name(std::move(name)), m_old(qgetenv(m_name)) {
            qputenv(m_name, value);
        }
        ~Variable() { qputenv(m_name, m_old); }
        QByteArray m_name;
        QByteArray m_old;
    };
    QTemporaryDir dir;
    Variable home;
    Variable config;
};

// Each byte is XORed into the low bits and shifted out one bit at a time; the result is inverted
// at the end, as PNG chunk CRCs require.
std::uint32_t crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) {
            // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is XORed in only after a 1 bit is shifted out.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// The start of a PNG that says it is 20000 x 20000 pixels.
QByteArray hugePngHeader() {
    // The chunk type, then width and height as four big-endian bytes each; 20000 is 0x4E20, giving
    // 00 00 4E 20.
    QByteArray chunk("IHDR");
    for (const std::uint32_t side : {20000u, 20000u}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            chunk.append(static_cast<char>((side >> shift) & 0xFF));
        }
    }
    // The rest of the header data, appended as given.
    chunk.append(QByteArray::fromHex("0806000000"));
    // The fixed prefix goes before the chunk, and the CRC over type and data goes after it,
    // big-endian like the sizes.
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d") + chunk;
    const std::uint32_t crc = crc32(chunk);
    for (int shift = 24; shift >= 0; shift -= 8) {
        png.append(static_cast<char>((crc >> shift) & 0xFF));
    }
    // Padding after the header so the file is more than the header alone.
    return png + QByteArray(64, '\0');
}

} // namespace

class DDayScreensTest : public QObject {
    Q_OBJECT

private slots:
    // After launch the default list file exists and the view shows its single entry.
    void launcherOpensThePhotoViewOnTheDefaultList() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        DaysUntilPhotoViewController* photo = openTool(app);
        QVERIFY(photo);
        QCOMPARE(photo->title(), QStringLiteral("Days Until"));
        QCOMPARE(photo->rightBarButton()->text, QStringLiteral("Edit"));
        QVERIFY(std::filesystem::exists(*documentPath("DDayData.db")));
        QCOMPARE(photo->titleLabel()->text(), QStringLiteral("Valentine's Day"));
        // The counter shows the model's count, which is negative here.
        QCOMPARE(photo->counterView()->dday(), photo->model().counter());
        QVERIFY(photo->counterView()->dday() < 0);
        // With one entry, neither arrow can move.
        QVERIFY(!photo->leftButton()->isEnabled());
        QVERIFY(!photo->rightButton()->isEnabled());
        // Arrows without words: a tooltip says what they do, and screen readers name them so.
        QCOMPARE(photo->leftButton()->toolTip(), QStringLiteral("Previous Entry"));
        QCOMPARE(QAccessible::queryAccessibleInterface(photo->rightButton())->text(QAccessible::Name),
                 QStringLiteral("Next Entry"));
        // The default picture fills the view behind the counter and the plate.
        QVERIFY(photo->photoView());
        QVERIFY(!photo->photoView()->picture().isNull());
        // The photo view precedes the counter among the children, and Qt paints later siblings
        // over earlier ones, so the picture lies underneath.
        QVERIFY(photo->children().indexOf(photo->photoView()) <
                photo->children().indexOf(photo->counterView()));
    }

    void anEntryWithAPictureIsAddedThroughTheEditorAndDeleted() {
        Services services;
        PicturesHome home;
        // A landscape photo, red left and blue right, stored turned a quarter: upright it is portrait.
        QImage landscape(640, 480, QImage::Format_RGB32);
        landscape.fill(Qt::blue);
        for (int y = 0; y < 480; ++y) {
            // The left half, x 0 to 319, is red.
            for (int x = 0; x < 320; ++x) {
                landscape.setPixelColor(x, y, Qt::red);
            }
        }
        const QString file = home.pictures() + QStringLiteral("/trip.jpg");
        QImageWriter writer(file);
        // The rotation is stored as a tag rather than in the pixels, so a reader that applies it
        // sees a 480x640 portrait.
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        QVERIFY(writer.write(landscape));
        QString askedFolder;
        // Stands in for the file dialog: records the folder it is asked to open and returns the
        // test picture.
        DDayEditView::setPhotoChooser([&](QWidget*, const QString& folder) {
            askedFolder = folder;
            return file;
        });

        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        DaysUntilPhotoViewController* photo = openTool(app);
        photo->editAction();
        auto* list = top<DDayTableViewController>(app);
        QVERIFY(list);
        // The list opens already editing, with the back button hidden and the one default entry.
        QVERIFY(list->tableView()->isEditing());
        QVERIFY(list->hidesBackButton());
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 1);

        list->addDDay();
        auto* editor = top<DDayEditView>(app);
        QVERIFY(editor);
        // A new entry has no Delete button, and its photo area shows the "Select\r\nImage"
        // caption.
        QVERIFY(!editor->deleteButton());
        QCOMPARE(editor->photoView()->caption(), QStringLiteral("Select\r\nImage"));
        QTest::keyClicks(editor->titleField(), QStringLiteral("Trip"));
        // The photo button lies exactly over the photo view, so a click on the picture opens the
        // chooser.
        QCOMPARE(editor->photoButton()->geometry(), editor->photoView()->geometry());
        QTest::mouseClick(editor->photoButton(), Qt::LeftButton);
        QCOMPARE(askedFolder, home.pictures());
        QCOMPARE(editor->photoView()->caption(), QString());
        // The caption goes away and the chosen portrait becomes a 480x480 square.
        QCOMPARE(editor->photoView()->picture().size(), QSize(480, 480));
        // Three notches down the year wheel, as the user turns it: three years later.
        const Day started = dayOf(editor->editor().dday());
        PickerView* wheels = editor->datePicker();
        const QPointF yearWheel =
            wheels->componentRect(editor->datePicker()->componentOf(DateWheels::Field::Year)).center();
        for (int notch = 0; notch < 3; ++notch) {
            // An angle delta of (0,-120) is one notch downward, sent at the year wheel's centre.
            QWheelEvent turn(yearWheel, wheels->mapToGlobal(yearWheel), {}, {0, -120}, Qt::NoButton, {},
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(wheels, &turn);
        }
        const DayFields startedOn = fieldsOf(started);
        // The day is clamped to the target month; for example 29 February 2024 three years on is
        // 28 February 2027.
        const Day expectedDay =
            makeDay(startedOn.year + 3, startedOn.month,
                    std::min(startedOn.day, daysInMonth(startedOn.year + 3, startedOn.month)));
        QCOMPARE(
            editor->dateField()->text(),
            QString::fromStdString(DateFormatter::withStyle(DateFormatter::Style::Long).format(expectedDay)));
        QTest::keyClick(editor->titleField(), Qt::Key_Return); // saves

        // Saving pops back to the same list, now with two rows.
        QCOMPARE(top<DDayTableViewController>(app), list);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 2);
        // The new entry comes first in the stored array.
        const DDayEntry entry = photo->data().ddayArray()[0];
        QCOMPARE(entry.title, std::string("Trip"));
        QCOMPARE(dayOf(entry.date), expectedDay);
        const auto path = *documentPath(entry.imageFilename);
        // The stored picture is read as PNG from the documents folder.
        const QImage stored(QString::fromStdString(path.string()), "PNG");
        QCOMPARE(stored.size(), QSize(480, 480));
        // Upright, the red half is on top; the square is cut from the middle, so red above, blue below.
        QVERIFY(qRed(stored.pixel(240, 100)) > 200 && qBlue(stored.pixel(240, 100)) < 60);
        QVERIFY(qBlue(stored.pixel(240, 380)) > 200 && qRed(stored.pixel(240, 380)) < 60);
        // The list's first row shows the new title.
        const auto* cell = static_cast<DDayTableCell*>(list->tableView()->cellForRowAtIndexPath({0, 0}));
        QCOMPARE(cell->row().title, std::string("Trip"));

        // The photo view shows it on return.
        list->done();
        // Done pops back to the photo view, which now shows "Trip" with its picture and an enabled
        // right arrow.
        QCOMPARE(top<DaysUntilPhotoViewController>(app), photo);
        QCOMPARE(photo->titleLabel()->text(), QStringLiteral("Trip"));
        QVERIFY(photo->rightButton()->isEnabled());
        QCOMPARE(photo->photoView()->picture().size(), QSize(480, 480));

        // Opened by a touch on its row of the list (always in edit mode), the editor's Delete removes the
        // entry and its picture.
        photo->editAction();
        list = top<DDayTableViewController>(app);
        TableViewCell* row = list->tableView()->cellForRowAtIndexPath({0, 0});
        // Clicks the middle of the first row.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
        editor = top<DDayEditView>(app);
        // An existing entry's editor has a Delete button and its picture already loaded.
        QVERIFY(editor && editor->deleteButton());
        QCOMPARE(editor->titleField()->text(), QStringLiteral("Trip"));
        QCOMPARE(editor->photoView()->caption(), QString());
        QTest::mouseClick(editor->deleteButton(), Qt::LeftButton);
        // Delete pops back to the list with one row left, removes the picture file, and leaves one
        // entry in the stored list.
        QCOMPARE(top<DDayTableViewController>(app), list);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 1);
        QVERIFY(!std::filesystem::exists(path));
        const auto root = PropertyList::readFile(*documentPath("DDayData.db"));
        QCOMPARE(root->asArray()->size(), std::size_t{1});
        DDayEditView::setPhotoChooser(nullptr);
    }

    // A title too long even at the smallest size ends in "…" on the photo view, its start kept.
    void aLongTitleIsCutAtItsEnd() {
        Services services;
        const QString title =
            QStringLiteral("Off to the mountains for the whole summer, and nothing, neither "
                           "rain nor work nor anything else at all, must stop us");
        // The entry is stored before launch, with no picture.
        QVERIFY(DDayData(documentsDirectory()).insertDDay(title.toStdString(), now(), std::nullopt));
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        const QLabel* shown = openTool(app)->titleLabel();
        QVERIFY2(shown->text().endsWith(QChar(0x2026)), qPrintable(shown->text()));
        QVERIFY(title.startsWith(shown->text().chopped(1)));
        // What is shown fits the label's width.
        QVERIFY(QFontMetricsF(shown->font()).horizontalAdvance(shown->text()) <= shown->width());
    }

    // Without a Pictures folder the photo library opens in the home folder.
    void withoutAPicturesFolderThePhotoLibraryOpensAtHome() {
        Services services;
        // No Pictures folder is created; the chooser returns an empty string, as if cancelled.
        PicturesHome home(false);
        QString askedFolder;
        DDayEditView::setPhotoChooser([&](QWidget*, const QString& folder) {
            askedFolder = folder;
            return QString();
        });
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        openTool(app)->editAction();
        top<DDayTableViewController>(app)->addDDay();
        QTest::mouseClick(top<DDayEditView>(app)->photoButton(), Qt::LeftButton);
        // The folder asked for is the temporary home itself.
        QCOMPARE(askedFolder, home.dir.path());
        DDayEditView::setPhotoChooser(nullptr);
    }

    // The file dialog is Qt's own: it speaks the user's language. Arabic's translation does not turn the
    // screens, drawn at fixed points, right to left.
    void qtsOwnDialogsSpeakTheUsersLanguage() {
        // Arabic's own words are not checked, only that they are not English. English is last, for the
        // tests that follow.
        for (const auto& [locale, lookIn] :
             {std::pair{"de_DE", "Suchen in:"}, std::pair{"ar_EG", ""}, std::pair{"en_US", "Look in:"}}) {
            // Each locale is applied only for one pass of the loop.
            const ScopedDeviceContext device(DeviceContext::forLocale(locale));
            // Qt's translations must load for each locale except English.
            QVERIFY(loadQtTranslations() || std::string_view(locale) == "en_US");
            const QString shown = QCoreApplication::translate("QFileDialog", "Look in:");
            // An empty expectation only checks that the text is no longer the English one.
            if (*lookIn != '\0') {
                QCOMPARE(shown, QString::fromUtf8(lookIn));
            } else {
                QVERIFY(shown != QStringLiteral("Look in:"));
            }
            // Every locale, Arabic included, keeps left-to-right layout.
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        }
    }

    void picturesThatCannotBeReadShowTheDefaultPicture() {
        Services services;
        // Picture files that cannot be read: plain text and the huge PNG header; ddayimage3 is
        // never created.
        std::ofstream(*documentPath("ddayimage1")) << "not a picture";
        std::ofstream(*documentPath("ddayimage2"), std::ios::binary) << hugePngHeader().toStdString();
        // A FIFO would hold the window forever; a link would show (and back up) a file from elsewhere.
        QVERIFY(::mkfifo(documentPath("ddayimage4")->c_str(), 0600) == 0);
        // A red 8x8 PNG outside the documents folder, which on its own reads fine.
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("outside.png"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(outside, "PNG"));
        std::filesystem::create_symlink(outside.toStdString(), *documentPath("ddayimage5"));
        QVERIFY(!readPicture(outside).isNull());
        PlistArray list;
        // Five entries, each titled and pictured by the same name.
        for (const char* name : {"ddayimage1", "ddayimage2", "ddayimage3", "ddayimage4", "ddayimage5"}) {
            list.emplace_back(PlistDictionary{
                {"kKeyForDDayTitle", name}, {"kKeyForDDayDate", now()}, {"kKeyForDDayImageFilename", name}});
        }
        QVERIFY(PropertyList::writeFile(*documentPath("DDayData.db"), PlistValue(list)));
        // The huge header is rejected before any launch.
        QVERIFY(readPicture(*documentPath("ddayimage2")).isNull());
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        DaysUntilPhotoViewController* photo = openTool(app);
        // Each of the five entries in turn shows the default picture, stepping with nextItem.
        for (int entry = 0; entry < 5; ++entry) { // the third is missing
            QCOMPARE(photo->photoView()->picture(), defaultPicture());
            photo->nextItem();
        }
        // Kept as they are.
        QVERIFY(std::filesystem::exists(*documentPath("ddayimage1")));
        QVERIFY(std::filesystem::exists(*documentPath("ddayimage2")));
    }

    void anUnreadableListIsKeptAsideAndToldOnce() {
        Services services;
        // Overwrites the list file with bytes that are no list before launch.
        std::ofstream(*documentPath("DDayData.db")) << "garbage";
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        DaysUntilPhotoViewController* photo = openTool(app);
        QVERIFY(AlertView::current());
        // The shared notice (the file names may wrap at their dots).
        QVERIFY(AlertView::current()
                    ->message()
                    .remove(QChar(0x200B))
                    .contains(QStringLiteral("DDayData.db.damaged")));
        AlertView::current()->pressButton(0);
        // Waits 50 ms so a second alert, if any, would have appeared.
        QTest::qWait(50);
        QVERIFY(!AlertView::current()); // one alert, not the tool's own after the shared one
        photo->viewWillAppear(false);
        QVERIFY(!AlertView::current());
        // With no entries, the date label asks for days and the counter shows 0.
        QCOMPARE(photo->dateLabel()->text(), QStringLiteral("Tell me your days"));
        QCOMPARE(photo->counterView()->dday(), 0);
        // The bad file is kept aside under the ".damaged" name.
        QVERIFY(std::filesystem::exists(*documentPath("DDayData.db.damaged")));
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::DDayScreensTest)
#include "DDayScreensTest.moc"
