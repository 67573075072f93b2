/*
 * Shows the Days Until entries one at a time. DaysUntilPhoto decides the current index, the
 * counter, the texts and which arrows are enabled; this controller draws what it decides. It
 * rebuilds a DDayPhotoView for the current entry and refreshes the flip counter and the plate
 * labels from the model. On an arrow press it grabs the screen before and after the change and
 * plays a page curl between the two images. The photo widget is deleted when the screen disappears
 * and made again when it appears, and the DDayData owned here is lent by reference to the list
 * screen.
 */
#include "DaysUntilPhotoViewController.hpp"

#include "Common/Controls/PictureButton.hpp"
#include "Common/Files/Documents.hpp"
#include "Common/Keypad/ToolScreenEffects.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Text/CommonUI.hpp"
#include "Common/Theme.hpp"
#include "DDayPicture.hpp"
#include "DDayTableViewController.hpp"
#include "DDayText.hpp"
#include "FlipNumberView.hpp"
#include "PageCurlView.hpp"

#include <QLabel>
#include <QPainter>

namespace vantro::ui {
namespace {

// Layout sizes in points: the counter band at the top, the plate at the bottom, and the square
// arrow buttons.
constexpr int kCounterTop = 17;
constexpr int kCounterHeight = 70;
constexpr int kPlateHeight = 60;
constexpr int kArrowSide = 56;

constexpr double kTitleSize = 20;
constexpr double kDateSize = 16;
// The smallest point size that setFittedText may shrink a plate text to.
constexpr double kSmallestSize = 8;

// A white centred label with a black shadow.
QLabel* plateLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    addBlackTextShadow(label);
    return label;
}

} // namespace

DDayPhotoView::DDayPhotoView(QImage picture, QWidget* parent)
    : QWidget(parent), m_picture(std::move(picture)) {
    // Every pixel is painted, black first, so Qt does not need to paint a background underneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DDayPhotoView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (m_picture.isNull()) {
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The fitted rectangle keeps the picture's aspect ratio inside the whole view; the uncovered
    // parts stay black.
    const Rect fitted = MYUTgetImageRectInFrame(
        {0, 0, static_cast<float>(width()), static_cast<float>(height())},
        static_cast<float>(m_picture.width()), static_cast<float>(m_picture.height()));
    p.drawImage(QRectF(fitted.x, fitted.y, fitted.width, fitted.height), m_picture);
}

DaysUntilPhotoViewController::DaysUntilPhotoViewController(DDayData::Clock clock)
    : m_data(documentsDirectory(), clock), m_effects(new ToolScreenEffects(this)),
      m_model(std::make_unique<DaysUntilPhoto>(m_data, m_effects->effects(), clock)) {
    setTitle(localized("Days Until"));
}

DaysUntilPhotoViewController::~DaysUntilPhotoViewController() = default;

void DaysUntilPhotoViewController::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    m_counter = new FlipNumberView(this);
    m_counter->setGeometry(0, kCounterTop, theme::kScreenWidth, kCounterHeight);

    m_plate = new QWidget(this);
    m_plate->setGeometry(0, theme::kContentHeight - kPlateHeight, theme::kScreenWidth, kPlateHeight);
    m_plate->setAutoFillBackground(true);
    QPalette platePalette = m_plate->palette();
    // Half-transparent black, so the photo still shows through behind the plate.
    platePalette.setColor(QPalette::Window, QColor(0, 0, 0, 128));
    m_plate->setPalette(platePalette);
    // Centres the arrows in the plate: (60 - 56) / 2 = 2 points from the top.
    const int arrowTop = (kPlateHeight - kArrowSide) / 2;
    m_left = new PictureButton({}, QStringLiteral("bt_left_arrow.png"), 0, 0, m_plate);
    m_left->setDisabledPicture(QStringLiteral("bt_left_arrow_dis.png"));
    m_left->setGeometry(0, arrowTop, kArrowSide, kArrowSide);
    m_left->setToolTip(localized("Previous Entry"));
    m_left->setAccessibleName(m_left->toolTip());
    connect(m_left, &QAbstractButton::clicked, this, [this] { prevItem(); });
    m_right = new PictureButton({}, QStringLiteral("bt_right_arrow.png"), 0, 0, m_plate);
    m_right->setDisabledPicture(QStringLiteral("bt_right_arrow_dis.png"));
    m_right->setGeometry(theme::kScreenWidth - kArrowSide, arrowTop, kArrowSide, kArrowSide);
    m_right->setToolTip(localized("Next Entry"));
    m_right->setAccessibleName(m_right->toolTip());
    connect(m_right, &QAbstractButton::clicked, this, [this] { nextItem(); });
    // The labels span the space between the two arrows, with 4 points of margin on each side.
    const int labelWidth = theme::kScreenWidth - 2 * kArrowSide - 8;
    m_titleLabel = plateLabel(m_plate);
    m_titleLabel->setGeometry(kArrowSide + 4, 5, labelWidth, 26);
    m_dateLabel = plateLabel(m_plate);
    m_dateLabel->setGeometry(kArrowSide + 4, 32, labelWidth, 22);

    setRightBarButton(BarButton{localized("Edit"), BarButton::Style::Bordered, [this] { editAction(); }});
}

void DaysUntilPhotoViewController::viewWillAppear(bool) {
    // The model reads the list again first, so isEmpty, the index and the texts below all reflect
    // the current data.
    m_model->viewWillAppear();
    if (m_model->isEmpty()) {
        // m_photo is a QPointer, so deleting it when it is already null does nothing. After an
        // empty list, only the black background, the empty-list text and a counter of zero remain.
        delete m_photo;
        setFittedText(m_titleLabel, QString(), kTitleSize, kSmallestSize);
        setFittedText(m_dateLabel, localized(DaysUntilPhoto::kEmptyListText), kDateSize, kSmallestSize);
        m_counter->setDday(0);
    } else {
        // No page turn is passed, so appearing never plays the curl.
        setPhotoWithIndex(std::nullopt);
    }
    setButtonOnOff();
}

void DaysUntilPhotoViewController::viewDidDisappear(bool) {
    // Frees the photo view and its decoded picture while another screen is on top; viewWillAppear
    // builds it again.
    delete m_photo;
}

void DaysUntilPhotoViewController::setPhotoWithIndex(std::optional<PageTurn> turn) {
    // The curl plays only for an arrow turn, with a photo already shown, animations enabled and
    // the screen visible. In every other case the photo simply switches.
    const bool curl = turn && m_photo && NavigationController::animationsEnabled() && isVisible();
    // The "before" image has to be grabbed now, while the old photo is still shown.
    const QImage before = curl ? grab().toImage() : QImage();
    auto* photo = new DDayPhotoView(getImageAtIndex(m_data, m_model->index()), this);
    photo->setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight);
    // The old photo is deleted only after its replacement exists, and m_photo then tracks the new
    // one.
    delete m_photo;
    m_photo = photo;
    // The photo always stays behind the counter and the plate.
    photo->lower();
    photo->show();
    setTextWithIndex();
    if (curl) {
        // The buttons are set before the second grab, so the "after" image shows the new arrow
        // states.
        setButtonOnOff();
        const QImage after = grab().toImage();
        auto* page = new PageCurlView(
            before, after,
            *turn == PageTurn::Up ? PageCurlView::Direction::Up : PageCurlView::Direction::Down, this);
        page->start(kPageCurlMilliseconds);
    }
}

void DaysUntilPhotoViewController::setTextWithIndex() {
    m_counter->setDday(m_model->counter());
    setFittedText(m_titleLabel, QString::fromStdString(m_model->titleText()), kTitleSize, kSmallestSize);
    setFittedText(m_dateLabel, QString::fromStdString(m_model->dateText()), kDateSize, kSmallestSize);
}

void DaysUntilPhotoViewController::setButtonOnOff() {
    m_left->setEnabled(m_model->leftArrowEnabled());
    m_right->setEnabled(m_model->rightArrowEnabled());
}

void DaysUntilPhotoViewController::prevItem() {
    // The model returns a turn only when the index moved. At either end nothing is redrawn, but
    // the buttons are still refreshed.
    if (const auto turn = m_model->prevItem()) {
        setPhotoWithIndex(turn);
    }
    setButtonOnOff();
}

void DaysUntilPhotoViewController::nextItem() {
    if (const auto turn = m_model->nextItem()) {
        setPhotoWithIndex(turn);
    }
    setButtonOnOff();
}

void DaysUntilPhotoViewController::editAction() {
    if (navigationController() != nullptr) {
        // The list screen edits this screen's m_data by reference, and viewWillAppear reads it
        // again on return.
        navigationController()->pushViewController(new DDayTableViewController(m_data), true);
    }
}

} // namespace vantro::ui
