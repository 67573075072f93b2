/*
 * Builds the Days Until add and edit screen on fixed rectangles: a title field, a square photo
 * button, the long-form date and a date picker, plus Delete in edit mode. A `DDayEditor` holds
 * every change. The widgets push into it: the title at Save, the date on each picker change, the
 * photo on selection. Save writes through the editor into the parent's data and pops; Cancel only
 * pops; Delete asks the parent to remove the row, then pops. A process-wide photo chooser can
 * replace the file dialog.
 */
#include "DDayEditView.hpp"

#include "Common/Controls/PictureButton.hpp"
#include "Common/DeclaredFonts.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Tables/DatePickerView.hpp"
#include "Common/Text/Formatters.hpp"
#include "Common/Theme.hpp"
#include "DDayPicture.hpp"
#include "DDayTableViewController.hpp"
#include "DDayText.hpp"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardPaths>

namespace vantro::ui {
namespace {

// The photo sits to the right of the title field, and the date picker fills the bottom of the
// screen from y 200 to 416.
constexpr int kMargin = 12;
constexpr QRect kHeading(10, 6, 300, 26);
constexpr QRect kWhatRow(kMargin, 38, 220, 22);
constexpr QRect kTitleField(kMargin, 62, 226, 31);
constexpr QRect kPhoto(250, 40, 60, 60);
constexpr QRect kWhenRow(kMargin, 104, 220, 22);
constexpr QRect kDateField(kMargin, 128, 296, 28);
constexpr QRect kDeleteButton(60, 164, 200, 32);
constexpr QRect kDatePicker(0, 200, 320, 216);
constexpr int kIconSide = 18;

// A test's stand-in for the file dialog, if any.
DDayEditView::PhotoChooser& photoChooser() {
    // A function-local static: one chooser for the whole process, shared by every editor. It stays
    // empty until setPhotoChooser sets it.
    static DDayEditView::PhotoChooser chooser;
    return chooser;
}

QString choosePhoto(QWidget* parent, const QString& folder) {
    if (photoChooser()) {
        // A set chooser replaces the dialog entirely, including its title and file filter.
        return photoChooser()(parent, folder);
    }
    // The dialog returns an empty string when cancelled, which selectPhoto treats as no change.
    return QFileDialog::getOpenFileName(parent, localized("Select Image"), folder,
                                        localized("Images") +
                                            QStringLiteral(" (*.png *.jpg *.jpeg *.gif *.bmp *.webp)"));
}

// Where the photo library opens: the user's Pictures folder, or the home folder when there is none.
QString picturesFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the path is empty or the folder does not exist on disk.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

QString longDate(Instant date) {
    // The instant is reduced to its day first, so no time of day is shown.
    return QString::fromStdString(DateFormatter::withStyle(DateFormatter::Style::Long).format(dayOf(date)));
}

// "What?" or "When?" with the input icon before it.
void drawRowHeading(QPainter& p, const QRect& row, const QString& text) {
    const QPixmap icon = imageNamed(QStringLiteral("icon_input.png"));
    // The icon is centred vertically. For a 22-point row its top is row top + (22 - 18) / 2 = row
    // top + 2.
    const QRectF iconRect(row.left(), row.top() + (row.height() - kIconSide) / 2.0, kIconSide, kIconSide);
    if (!icon.isNull()) {
        p.drawPixmap(iconRect, icon, icon.rect());
    }
    p.setFont(theme::font(15, true));
    p.setPen(theme::primaryText());
    // The text starts 24 points in: the 18-point icon plus a 6-point gap.
    p.drawText(QRectF(row).adjusted(kIconSide + 6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace

// ---- photo ------------------------------------------------------------------------------------------

DDayEditPhoto::DDayEditPhoto(QWidget* parent) : QWidget(parent) {}

void DDayEditPhoto::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void DDayEditPhoto::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void DDayEditPhoto::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_picture.isNull()) {
        // The picture is stretched to fill the widget's rect.
        p.drawImage(QRectF(rect()), m_picture);
    } else {
        const QPixmap blank = imageNamed(QStringLiteral("days_blank.png"));
        if (blank.isNull()) {
            // Without the blank picture, a plain fill stands in for it.
            p.fillRect(rect(), theme::secondaryText());
        } else {
            p.drawPixmap(rect(), blank);
        }
    }
    if (!m_caption.isEmpty()) {
        p.setFont(theme::font(13, true));
        p.setPen(Qt::white);
        // "\r\n" breaks the caption as a line break does.
        QString text = m_caption;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        p.drawText(rect(), Qt::AlignCenter, text);
    }
}

// ---- editor -----------------------------------------------------------------------------------------

void DDayEditView::setPhotoChooser(PhotoChooser chooser) {
    // Affects every later choosePhoto call, in any editor, until it is replaced. An empty function
    // brings back the dialog.
    photoChooser() = std::move(chooser);
}

DDayEditView::DDayEditView(DDayTableViewController& parent, DDayEditor editor, const QImage& picture)
    : m_parent(parent), m_editor(std::move(editor)), m_initialPicture(picture) {
    setTitle(localized("Days Until"));
    // The back button is hidden, so the screen is left only through Cancel, Save or Delete, and
    // each of these pops.
    setHidesBackButton(true);
    setLeftBarButton(BarButton{localized("Cancel"), BarButton::Style::Bordered, [this] { cancel(); }});
    setRightBarButton(BarButton{localized("Save"), BarButton::Style::Done, [this] { save(); }});
    if (m_editor.hasPhoto() && !m_initialPicture.isNull()) {
        // Saved unchanged, the picture shown is written back into its file.
        m_editor.setShownPhoto(pngBytes(m_initialPicture));
    }
}

void DDayEditView::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);

    m_titleField = new QLineEdit(this);
    m_titleField->setGeometry(kTitleField);
    m_titleField->setFont(theme::font(17));
    m_titleField->setPlaceholderText(localized("Enter event"));
    m_titleField->setClearButtonEnabled(true);
    m_titleField->setText(QString::fromStdString(m_editor.ddayTitle()));
    m_titleField->setCursorPosition(0); // a long title shows its beginning
    m_titleField->setStyleSheet(QStringLiteral(
        "QLineEdit { color: black; background: white; border: 1px solid rgb(160,164,172); border-radius: 6px;"
        " padding: 0 6px; }"));
    // Return in the title field saves, as the Save button does.
    connect(m_titleField, &QLineEdit::returnPressed, this, [this] { save(); });

    m_photo = new DDayEditPhoto(this);
    m_photo->setGeometry(kPhoto);
    // The same condition as in the constructor, so the picture shown matches the editor's shown
    // photo.
    if (m_editor.hasPhoto() && !m_initialPicture.isNull()) {
        m_photo->setPicture(m_initialPicture);
    } else {
        m_photo->setCaption(localized("Select\r\nImage"));
    }
    // An empty picture button is created after the photo at the same rect, so it sits on top and
    // takes the clicks while DDayEditPhoto only paints.
    m_photoButton = new PictureButton({}, {}, 0, 0, this);
    m_photoButton->setGeometry(kPhoto);
    m_photoButton->setToolTip(localized("Select Image"));
    m_photoButton->setAccessibleName(m_photoButton->toolTip());
    connect(m_photoButton, &QAbstractButton::clicked, this, [this] { selectPhoto(); });

    m_dateField = new QLabel(this);
    m_dateField->setGeometry(kDateField);
    m_dateField->setFont(theme::font(20, false, fonts::helvetica()));
    QPalette datePalette = m_dateField->palette();
    datePalette.setColor(QPalette::WindowText, theme::fieldHighlight());
    m_dateField->setPalette(datePalette);
    addBlackTextShadow(m_dateField);
    m_dateField->setText(longDate(m_editor.dday()));

    // Only edit mode gets a Delete button.
    if (m_editor.isEditMode()) {
        m_delete = new PictureButton(localized("Delete"), QStringLiteral("bt_delete.png"), 0, 0, this);
        m_delete->setGeometry(kDeleteButton);
        m_delete->setTitleStyle({.size = 18, .shadow = QColor(96, 0, 0), .shadowOffset = QPointF(0, -1)});
        connect(m_delete, &QAbstractButton::clicked, this, [this] { deleteItem(); });
    }

    m_picker = new DatePickerView(this);
    m_picker->setGeometry(kDatePicker);
    // Set without animation to the editor's day. onDateChanged is attached only afterwards, so
    // this first set does not call dateChanged.
    m_picker->setDate(dayOf(m_editor.dday()), false);
    m_picker->onDateChanged = [this](Day) { dateChanged(); };
}

void DDayEditView::viewDidAppear(bool) {
    m_titleField->setFocus();
}

void DDayEditView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap background = imageNamed(QStringLiteral("bg_cont.png"));
    if (background.isNull()) {
        p.fillRect(rect(), theme::groupedBackground());
    } else {
        p.drawPixmap(rect(), background);
    }
    const QPixmap heading = imageNamed(QStringLiteral("bg_title.png"));
    if (!heading.isNull()) {
        p.drawPixmap(kHeading, heading);
    }
    p.setFont(theme::font(12, true));
    p.setPen(Qt::black);
    p.drawText(kHeading, Qt::AlignCenter, localized(m_editor.heading()));
    drawRowHeading(p, kWhatRow, localized("What?"));
    drawRowHeading(p, kWhenRow, localized("When?"));
}

void DDayEditView::mousePressEvent(QMouseEvent* event) {
    // The date row, from 20 points above the date field to 10 below it, puts the keyboard away.
    const QRect dateRow(0, kDateField.top() - 20, theme::kScreenWidth, kDateField.height() + 30);
    if (dateRow.contains(event->position().toPoint()) && m_titleField != nullptr) {
        m_titleField->clearFocus();
        setFocus();
    }
    // The base handler still runs after focus moves, so the press is not swallowed here.
    ViewController::mousePressEvent(event);
}

void DDayEditView::dateChanged() {
    // The picker's day goes into the editor, and the label is rebuilt from the editor's day, not
    // from the picker's.
    m_editor.setDay(m_picker->date());
    m_dateField->setText(longDate(m_editor.dday()));
}

void DDayEditView::selectPhoto() {
    const QString file = choosePhoto(this, picturesFolder());
    // A cancelled dialog leaves the editor and the photo unchanged.
    if (file.isEmpty()) {
        return;
    }
    const QImage picture = readPicture(file);
    // An unreadable file is ignored in the same way.
    if (picture.isNull()) {
        return;
    }
    // Squared before encoding, so the stored PNG and the shown picture are the same image.
    const QImage square = squarePicture(picture);
    m_editor.setPhoto(pngBytes(square));
    m_photo->setPicture(square);
    // Clearing the caption removes the "Select Image" text from over the new picture.
    m_photo->setCaption(QString());
}

void DDayEditView::save() {
    // The field's text is read only at Save. Before viewDidLoad there is no field, and the editor
    // keeps its own title.
    m_editor.setTitle(m_titleField != nullptr ? m_titleField->text().toStdString() : m_editor.ddayTitle());
    m_editor.save(m_parent.data());
    back();
}

void DDayEditView::cancel() {
    back();
}

void DDayEditView::deleteItem() {
    if (const auto index = m_editor.parentIndex()) {
        // The parent's row is section 0 at the editor's index. Without an index nothing is deleted
        // and the screen only pops.
        m_parent.deleteItemAtIndexPath({0, static_cast<int>(*index)});
    }
    back();
}

void DDayEditView::back() {
    // Outside a navigation stack, back() does nothing.
    if (navigationController() != nullptr) {
        navigationController()->popViewControllerAnimated(true);
    }
}

} // namespace vantro::ui
