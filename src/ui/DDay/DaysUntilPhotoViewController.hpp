// The Days Until tool's first screen: one entry at a time, its picture filling the view, the flip
// counter of its days at the top and a plate with its title, its date and arrows to the entries before
// and after it. "Edit" opens the list screen on the same list; the list is read again each time this
// screen comes on screen. The rules live in `DaysUntilPhoto`; this class draws them.
#pragma once

#include "Common/Navigation/ViewController.hpp"
#include "DDay/DDayData.hpp"
#include "DDay/DaysUntilPhoto.hpp"

#include <QImage>
#include <QPointer>
#include <memory>

class QLabel;

namespace vantro::ui {

class FlipNumberView;
class PictureButton;
class ToolScreenEffects;

// The picture of an entry on black, fitted into the whole view with its aspect ratio kept.
class DDayPhotoView : public QWidget {
    Q_OBJECT

public:
    DDayPhotoView(QImage picture, QWidget* parent);
    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

class DaysUntilPhotoViewController : public ViewController {
    Q_OBJECT

public:
    static constexpr int kPageCurlMilliseconds = 1000;

    explicit DaysUntilPhotoViewController(DDayData::Clock clock = now);
    ~DaysUntilPhotoViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // The arrows and the Edit button.
    void prevItem();
    void nextItem();
    void editAction();

    DaysUntilPhoto& model() { return *m_model; }
    DDayData& data() { return m_data; }
    FlipNumberView* counterView() const { return m_counter; }
    DDayPhotoView* photoView() const { return m_photo; }
    PictureButton* leftButton() const { return m_left; }
    PictureButton* rightButton() const { return m_right; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* dateLabel() const { return m_dateLabel; }

private:
    void setPhotoWithIndex(std::optional<PageTurn> turn);
    void setTextWithIndex();
    void setButtonOnOff();

    DDayData m_data;
    ToolScreenEffects* m_effects;
    std::unique_ptr<DaysUntilPhoto> m_model;
    QPointer<DDayPhotoView> m_photo;
    FlipNumberView* m_counter = nullptr;
    QWidget* m_plate = nullptr;
    PictureButton* m_left = nullptr;
    PictureButton* m_right = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_dateLabel = nullptr;
};

} // namespace vantro::ui
