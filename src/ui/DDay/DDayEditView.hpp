// The Days Until entry editor: the title field, the 60 x 60 photo ("Select\r\nImage" until there is
// one), the date with its picker, and Delete for an entry being edited. Save writes through the list
// screen's list and goes back; Cancel goes back without a change. The photo comes from a file dialog on
// the user's Pictures folder, turned upright and cut to a 480 x 480 square. The rules live in
// `DDayEditor`.
#pragma once

#include "Common/Navigation/ViewController.hpp"
#include "DDay/DDayEditor.hpp"

#include <QImage>
#include <functional>

class QLabel;
class QLineEdit;

namespace vantro::ui {

class DatePickerView;
class DDayTableViewController;
class PictureButton;

// The 60 x 60 photo of the editor, with its caption over the blank picture until a photo is chosen.
class DDayEditPhoto : public QWidget {
    Q_OBJECT

public:
    explicit DDayEditPhoto(QWidget* parent);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QString m_caption;
};

class DDayEditView : public ViewController {
    Q_OBJECT

public:
    // Gives the file chosen in a folder, or nothing: a test's stand-in for the file dialog (none
    // restores the dialog).
    using PhotoChooser = std::function<QString(QWidget* parent, const QString& folder)>;
    static void setPhotoChooser(PhotoChooser chooser);

    // `picture`: the entry's picture in edit mode when it could be read.
    DDayEditView(DDayTableViewController& parent, DDayEditor editor, const QImage& picture);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void selectPhoto();
    void save();
    void cancel();
    void deleteItem();

    DDayEditor& editor() { return m_editor; }
    QLineEdit* titleField() const { return m_titleField; }
    QLabel* dateField() const { return m_dateField; }
    DDayEditPhoto* photoView() const { return m_photo; }
    // The invisible button over the photo.
    PictureButton* photoButton() const { return m_photoButton; }
    DatePickerView* datePicker() const { return m_picker; }
    PictureButton* deleteButton() const { return m_delete; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void dateChanged();
    void back();

    DDayTableViewController& m_parent;
    DDayEditor m_editor;
    QImage m_initialPicture;
    QLineEdit* m_titleField = nullptr;
    QLabel* m_dateField = nullptr;
    DDayEditPhoto* m_photo = nullptr;
    PictureButton* m_photoButton = nullptr;
    DatePickerView* m_picker = nullptr;
    PictureButton* m_delete = nullptr;
};

} // namespace vantro::ui
