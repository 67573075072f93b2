/*
 * Runs the unit converter screen around one UnitConverter, which is built from its document file
 * and the preference store and shares the keypad's effects. viewDidLoad builds the picker and a
 * strip for the keypad. refresh brings the picker to the converter's category and its from and to
 * rows, and paintEvent draws the title, the panel and the category bar from the converter's state.
 * Category buttons are chosen by a press and a release on the same enabled button, or through the
 * accessible fields, and both paths call unitSelector. m_shownCategory records which category's
 * rows the picker holds, so rows are reloaded only when the category changes.
 */
#include "UnitConverterViewController.hpp"

#include "Common/Controls/ConverterDisplay.hpp"
#include "Common/Files/Documents.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Theme.hpp"
#include "UnitConverter/UnitConverter.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace vantro::ui {
namespace {

// Top to bottom: the title line, the picker between its frame pieces, the number and result panel, the
// keypad and the category bar.
constexpr int kTitleHeight = 15;
// The picker starts below the title line and the upper frame piece.
constexpr int kPickerTop = kTitleHeight + static_cast<int>(kPickerFrameHeight);
constexpr int kPickerHeight = 98; // the selected row and one row above and below it
constexpr int kComponentWidth = 138;
// The lower frame piece sits between the picker and the panel.
constexpr int kPanelTop = kPickerTop + kPickerHeight + static_cast<int>(kPickerFrameHeight);
constexpr int kPanelHeight = 72;
constexpr int kKeypadTop = kPanelTop + kPanelHeight;
// The category bar starts below the keypad and fills the rest of the content height.
constexpr int kButtonsTop = kKeypadTop + MyNumPadView::kHeight;

// A category button: its pictogram in the upper part of the picture, the title under it.
constexpr double kCaptionTop = 31;
constexpr double kCaptionHeight = 19;
constexpr double kLargestCaption = 11;
constexpr double kSmallestCaption = 9;

// A caption still too wide at the smallest size is narrowed to its button's width rather than cut.
void drawCaption(QPainter& painter, const QRectF& box, const QString& caption) {
    // Measured with the painter's current font, so the caption font must be set before this is
    // called.
    const double width = painter.fontMetrics().horizontalAdvance(caption);
    if (width <= box.width()) {
        painter.drawText(box, Qt::AlignCenter, caption);
        return;
    }
    painter.save();
    painter.translate(box.center());
    // Only the width is scaled. For example, a caption 60 wide in a 50-wide box is drawn 60 wide
    // around the origin and squeezed by 50/60 ≈ 0.83, so it ends up exactly 50 wide with its
    // height unchanged.
    painter.scale(box.width() / width, 1);
    painter.drawText(QRectF(-width / 2, -box.height() / 2, width, box.height()), Qt::AlignCenter, caption);
    // Undoes the translate and the scale so the next caption starts from the plain painter.
    painter.restore();
}

} // namespace

// m_converter takes m_keypad's effects, so m_keypad must stay declared before m_converter, since
// members are built in declaration order.
UnitConverterViewController::UnitConverterViewController(QWidget* parent, ShakeDetector::Clock shakeClock)
    : ViewController(parent), m_keypad(new KeypadToolScreen(this, std::move(shakeClock))),
      m_converter(std::make_unique<UnitConverter>(documentPath(UnitConverterData::kFileName),
                                                  &AppServices::preferences(), m_keypad->effects())) {
    setTitle(QString::fromStdString(m_converter->title()));
    // Any keypad input redraws through refresh without animating the picker.
    m_keypad->attach(*m_converter, [this] { refresh(false); });
    // The fields are asked for again at each use, so screen readers always get the current texts
    // and the current category.
    describeKeypadFields(
        this, *m_converter, [this] { return accessibleFields(); }, [this] { refresh(false); });
}

QRectF UnitConverterViewController::displayPanel() {
    return {0, kPanelTop, theme::kScreenWidth, kPanelHeight};
}

DisplayTexts UnitConverterViewController::displayTexts() const {
    const UnitConverter& units = *m_converter;
    return {QString::fromStdString(units.numberField()), QString::fromStdString(units.fromUnit()),
            QString::fromStdString(units.resultField()), QString::fromStdString(units.toUnit())};
}

std::vector<KeypadFieldView> UnitConverterViewController::accessibleFields() {
    const DisplayTexts texts = displayTexts();
    // Uses the same layout that paintEvent draws, so the fields' frames match what is on screen.
    std::vector<KeypadFieldView> fields = displayFields(layoutDisplay(displayPanel(), texts), texts);
    // The category buttons, a choice of one; the current one cannot be pressed again.
    for (std::size_t category = 0; category < kUnitCategoryCount; ++category) {
        KeypadFieldView button{
            QString::fromStdString(m_converter->arrayOfTitles()[category]), {}, categoryButtonRect(category)};
        button.role = QAccessible::RadioButton;
        // The current category's button is disabled, and it is the checked one of the group.
        button.checked = !m_converter->categoryButtonEnabled(category);
        button.press = [this, category] {
            // Checked again at press time, since the category may have changed after the fields
            // were listed.
            if (m_converter->categoryButtonEnabled(category)) {
                m_converter->unitSelector(category);
            }
        };
        fields.push_back(std::move(button));
    }
    return fields;
}

UnitConverterViewController::~UnitConverterViewController() = default;

// Splits the screen width equally. For example, with a width of 320 and six categories, each
// button is about 53.3 wide and button 2 starts at about 106.7. Each button runs from kButtonsTop
// down to the content height.
QRectF UnitConverterViewController::categoryButtonRect(std::size_t category) {
    const double width = theme::kScreenWidth / static_cast<double>(kUnitCategoryCount);
    return {width * static_cast<double>(category), static_cast<double>(kButtonsTop), width,
            static_cast<double>(theme::kContentHeight - kButtonsTop)};
}

void UnitConverterViewController::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);
    // The view is loaded first, because its current category decides which rows the picker shows.
    m_converter->loadView();
    // This records the category about to be loaded, so the first refresh does not reload the rows
    // a second time.
    m_shownCategory = m_converter->currentUnit();
    m_picker = new PickerView(this);
    m_picker->setGeometry(0, kPickerTop, theme::kScreenWidth, kPickerHeight);
    m_picker->setComponentWidths({kComponentWidth, kComponentWidth});
    m_picker->setTitleFont(16, 10, true);
    m_picker->setDelegate(this);
    // The rows are loaded after the delegate is set, because they come from this controller.
    m_picker->reloadAllComponents();
    m_picker->show();
    // The keypad rests on a strip of its own height, so it sits between the panel and the buttons.
    auto* keypadHost = new QWidget(this);
    keypadHost->setGeometry(0, kKeypadTop, theme::kScreenWidth, MyNumPadView::kHeight);
    keypadHost->show();
    m_numPad = m_keypad->createNumPad(keypadHost);
    // The keypad is always shown on this screen, so it slides in as soon as it is made.
    m_numPad->slideIn();
    refresh(false);
}

void UnitConverterViewController::viewWillAppear(bool /*animated*/) {
    // refresh shows whatever the converter changed while the screen was away.
    m_converter->viewWillAppear();
    m_keypad->startListening();
    refresh(false);
}

void UnitConverterViewController::viewWillDisappear(bool /*animated*/) {
    m_converter->viewWillDisappear();
    // This pairs with startListening in viewWillAppear, so shakes and keypad input stop reaching
    // the converter while the screen is hidden.
    m_keypad->stopListening();
}

void UnitConverterViewController::refresh(bool animated) {
    // The picker does not exist before viewDidLoad, and refresh can be called earlier through the
    // keypad callback; then the screen is only repainted.
    if (m_picker != nullptr) {
        // The rows are reloaded before selecting, so that from and to index the new category's
        // rows.
        if (m_shownCategory != m_converter->currentUnit()) {
            m_shownCategory = m_converter->currentUnit();
            m_picker->reloadAllComponents();
        }
        // Component 0 is the from unit and component 1 the to unit.
        m_picker->selectRow(static_cast<int>(m_converter->from()), 0, animated);
        m_picker->selectRow(static_cast<int>(m_converter->to()), 1, animated);
    }
    update();
}

int UnitConverterViewController::numberOfComponentsInPickerView(PickerView& /*picker*/) {
    return UnitConverter::numberOfComponentsInPickerView();
}

int UnitConverterViewController::numberOfRowsInComponent(PickerView& /*picker*/, int component) {
    return static_cast<int>(m_converter->numberOfRowsInComponent(component));
}

QString UnitConverterViewController::titleForRow(PickerView& /*picker*/, int row, int component) {
    return QString::fromStdString(m_converter->titleForRow(static_cast<std::size_t>(row), component));
}

void UnitConverterViewController::didSelectRow(PickerView& /*picker*/, int row, int component) {
    m_converter->pickerDidSelectRow(static_cast<std::size_t>(row), component);
    // This only repaints: the picker already shows the row the user chose, so no selectRow is
    // needed.
    update();
}

double UnitConverterViewController::categoryCaptionSize() const {
    std::vector<std::pair<QString, double>> captions;
    for (std::size_t category = 0; category < kUnitCategoryCount; ++category) {
        captions.emplace_back(QString::fromStdString(m_converter->arrayOfTitles()[category]),
                              categoryButtonRect(category).width());
    }
    // One size is used for all captions. A caption still too wide at the smallest size is squeezed
    // by drawCaption.
    return sharedFittingSize(captions, kLargestCaption, kSmallestCaption, false);
}

void UnitConverterViewController::paintEvent(QPaintEvent* /*event*/) {
    const UnitConverter& units = *m_converter;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(28, 30, 36));

    drawTitleStrip(painter, QRectF(0, 0, theme::kScreenWidth, kTitleHeight),
                   QString::fromStdString(units.unitTitle()));
    // The frame follows the picker's geometry, so it is skipped until the picker exists.
    if (m_picker != nullptr) {
        drawPickerFrame(painter, m_picker->geometry());
    }
    drawPicture(painter, displayPanel(), QStringLiteral("bg_currency.png"));
    drawDisplay(painter, layoutDisplay(displayPanel(), displayTexts()));

    // The category bar: the current category's button is disabled and shows its "on" picture, as does
    // a button while it is held down.
    drawPicture(painter, QRectF(0, kButtonsTop, theme::kScreenWidth, theme::kContentHeight - kButtonsTop),
                QStringLiteral("bg_ucBt.png"));
    // The font is set once before the loop, because drawCaption measures with the painter's font.
    painter.setFont(theme::font(categoryCaptionSize()));
    for (std::size_t category = 0; category < kUnitCategoryCount; ++category) {
        const QRectF button = categoryButtonRect(category);
        // A button shows "on" when it is the current category or when it is held down.
        const bool on = !units.categoryButtonEnabled(category) || m_heldCategory == category;
        drawPicture(painter, button,
                    QString::fromStdString(UnitConverter::categoryButtonImage(category, on)));
        painter.setPen(on ? theme::accent() : QColor(214, 218, 226));
        drawCaption(painter,
                    QRectF(button.left(), button.top() + kCaptionTop, button.width(), kCaptionHeight),
                    QString::fromStdString(units.arrayOfTitles()[category]));
    }
}

std::optional<std::size_t> UnitConverterViewController::categoryButtonAt(QPointF point) const {
    for (std::size_t category = 0; category < kUnitCategoryCount; ++category) {
        // The current category's button is never returned, so pressing it neither lights it nor
        // selects it again.
        if (categoryButtonRect(category).contains(point) && m_converter->categoryButtonEnabled(category)) {
            return category;
        }
    }
    return std::nullopt;
}

void UnitConverterViewController::mousePressEvent(QMouseEvent* event) {
    // This is empty when the press is outside any enabled button.
    m_heldCategory = categoryButtonAt(event->position());
    update();
}

void UnitConverterViewController::mouseReleaseEvent(QMouseEvent* event) {
    const auto held = m_heldCategory;
    // Cleared before the check, so the button is drawn "off" again whatever happens.
    m_heldCategory.reset();
    // The selection counts only when released over the same enabled button that was pressed;
    // sliding off cancels it.
    if (const auto category = categoryButtonAt(event->position()); category && category == held) {
        m_converter->unitSelector(*category);
        // The picker animates to the new category's rows.
        refresh(true);
    }
    // Repaints even without a selection, to clear the held look.
    update();
}

} // namespace vantro::ui
