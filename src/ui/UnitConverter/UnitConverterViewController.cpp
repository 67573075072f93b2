#include "UnitConverterViewController.hpp"

#include "Common/AppServices.hpp"
#include "Common/Documents.hpp"
#include "Common/FittingFont.hpp"
#include "Common/MyNumPadView.hpp"
#include "Common/PreferenceStore.hpp"
#include "Common/Theme.hpp"
#include "UnitConverter/UnitConverter.hpp"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace vantro::ui {
namespace {

const QColor kNumber = QColor::fromRgbF(0.992f, 0.737f, 0.353f);
const QColor kResult = QColor::fromRgbF(0.753f, 1.0f, 0.478f);

constexpr int kTitleHeight = 15;
constexpr int kPickerTop = kTitleHeight;
constexpr int kPickerHeight = 120;
constexpr int kComponentWidth = 138;
constexpr int kPanelTop = kPickerTop + kPickerHeight;
constexpr int kPanelHeight = 70;
constexpr int kKeypadTop = kPanelTop + kPanelHeight;
constexpr int kButtonsTop = kKeypadTop + MyNumPadView::kHeight;

// The category captions share one size: the largest from 11 down to 7 points at which every caption fits
// its button on one line, a long one narrowed to no less than 80 % of its width. A caption that still does
// not fit at 7 points goes on two lines, broken at a space or hyphen when it has one, else in the middle.
constexpr double kNarrowest = 0.8;

double captionSize(const std::array<std::string, kUnitCategoryCount>& captions, double width) {
    double size = 11;
    for (const std::string& caption : captions) {
        const QString text = QString::fromStdString(caption);
        while (size > 7 &&
               QFontMetricsF(theme::font(size, true)).horizontalAdvance(text) * kNarrowest > width) {
            size -= 0.5;
        }
    }
    return size;
}

void drawCaption(QPainter& painter, const QRectF& box, const QString& caption, double size) {
    const QFont font = theme::font(size, true);
    painter.setFont(font);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(caption);
    if (textWidth <= box.width()) {
        painter.drawText(box, Qt::AlignCenter, caption);
        return;
    }
    if (textWidth * kNarrowest <= box.width()) {
        const double narrow = box.width() / textWidth;
        painter.save();
        painter.translate(box.center());
        painter.scale(narrow, 1);
        painter.drawText(QRectF(-textWidth / 2, -box.height() / 2, textWidth, box.height()), Qt::AlignCenter,
                         caption);
        painter.restore();
        return;
    }
    QString first;
    QString second;
    const auto brk = caption.lastIndexOf(QRegularExpression(QStringLiteral("[ \\-/]")));
    if (brk > 0) {
        first = caption.left(caption[brk] == u' ' ? brk : brk + 1);
        second = caption.mid(brk + 1);
    } else {
        const auto half = (caption.size() + 1) / 2;
        first = caption.left(half) + QChar(u'-');
        second = caption.mid(half);
    }
    painter.drawText(box, Qt::AlignCenter, first + QChar(u'\n') + second);
}

} // namespace

UnitConverterViewController::UnitConverterViewController(QWidget* parent, ShakeDetector::Clock shakeClock)
    : ViewController(parent), m_keypad(new KeypadToolScreen(this, std::move(shakeClock))),
      m_converter(std::make_unique<UnitConverter>(documentPath(UnitConverterData::kFileName),
                                                  &AppServices::preferences(), m_keypad->effects())) {
    setTitle(QString::fromStdString(m_converter->title()));
    m_keypad->attach(*m_converter, [this] { refresh(false); });
}

UnitConverterViewController::~UnitConverterViewController() = default;

QRectF UnitConverterViewController::categoryButtonRect(std::size_t category) {
    const double width = theme::kScreenWidth / static_cast<double>(kUnitCategoryCount);
    return {width * static_cast<double>(category), static_cast<double>(kButtonsTop), width,
            static_cast<double>(theme::kContentHeight - kButtonsTop)};
}

void UnitConverterViewController::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);
    m_converter->loadView();
    m_shownCategory = m_converter->currentUnit();
    m_picker = new PickerView(this);
    m_picker->setGeometry(0, kPickerTop, theme::kScreenWidth, kPickerHeight);
    m_picker->setComponentWidths({kComponentWidth, kComponentWidth});
    m_picker->setTitleFont(16, 10, true);
    m_picker->setDelegate(this);
    m_picker->reloadAllComponents();
    m_picker->show();
    // The keypad rests on a strip of its own height, so it sits between the panel and the buttons.
    auto* keypadHost = new QWidget(this);
    keypadHost->setGeometry(0, kKeypadTop, theme::kScreenWidth, MyNumPadView::kHeight);
    keypadHost->show();
    m_numPad = m_keypad->createNumPad(keypadHost);
    m_numPad->slideIn();
    refresh(false);
}

void UnitConverterViewController::viewWillAppear(bool /*animated*/) {
    m_converter->viewWillAppear();
    m_keypad->startListening();
    refresh(false);
}

void UnitConverterViewController::viewWillDisappear(bool /*animated*/) {
    m_converter->viewWillDisappear();
    m_keypad->stopListening();
}

void UnitConverterViewController::refresh(bool animated) {
    if (m_picker != nullptr) {
        if (m_shownCategory != m_converter->currentUnit()) {
            m_shownCategory = m_converter->currentUnit();
            m_picker->reloadAllComponents();
        }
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
    update();
}

void UnitConverterViewController::paintEvent(QPaintEvent* /*event*/) {
    UnitConverter& units = *m_converter;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(28, 30, 36));

    // Title strip.
    QLinearGradient strip(0, 0, 0, kTitleHeight);
    strip.setColorAt(0, QColor(246, 247, 250));
    strip.setColorAt(1, QColor(200, 204, 212));
    painter.fillRect(QRectF(0, 0, theme::kScreenWidth, kTitleHeight), strip);
    const QString title = QString::fromStdString(units.unitTitle());
    painter.setFont(fittingFont(title, 312, 9, 6, false));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(4, 0, 312, kTitleHeight), Qt::AlignCenter,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, 312));

    // Number and result panel.
    const QRectF panel(6, kPanelTop + 4, 308, kPanelHeight - 8);
    QLinearGradient glass(0, panel.top(), 0, panel.bottom());
    glass.setColorAt(0, QColor(44, 48, 56));
    glass.setColorAt(1, QColor(10, 11, 14));
    QPainterPath panelPath;
    panelPath.addRoundedRect(panel, 8, 8);
    painter.fillPath(panelPath, glass);
    painter.setPen(QPen(QColor(90, 96, 110), 1));
    painter.drawPath(panelPath);
    const QString number = QString::fromStdString(units.numberField());
    const QString result = QString::fromStdString(units.resultField());
    const QRectF numberBox(14, panel.top() + 2, 232, 26);
    const QRectF resultBox(14, panel.top() + 26, 232, 36);
    painter.setFont(fittingFont(number, numberBox.width(), 16, 9, false, QStringLiteral("Helvetica")));
    drawShadowedText(painter, numberBox, Qt::AlignVCenter | Qt::AlignRight, number, kNumber);
    painter.setFont(fittingFont(result, resultBox.width(), 22, 10, false, QStringLiteral("Helvetica")));
    drawShadowedText(painter, resultBox, Qt::AlignVCenter | Qt::AlignRight, result, kResult);
    const QString fromUnit = QString::fromStdString(units.fromUnit());
    const QString toUnit = QString::fromStdString(units.toUnit());
    painter.setFont(fittingFont(fromUnit, 58, 11, 7, true));
    drawShadowedText(painter, QRectF(252, numberBox.top(), 58, numberBox.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, fromUnit, Qt::white);
    painter.setFont(fittingFont(toUnit, 58, 11, 7, true));
    drawShadowedText(painter, QRectF(252, resultBox.top(), 58, resultBox.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, toUnit, Qt::white);

    // Category buttons on their bar.
    QLinearGradient bar(0, kButtonsTop, 0, theme::kContentHeight);
    bar.setColorAt(0, QColor(64, 68, 78));
    bar.setColorAt(1, QColor(22, 24, 28));
    painter.fillRect(QRectF(0, kButtonsTop, theme::kScreenWidth, theme::kContentHeight - kButtonsTop), bar);
    const double size = captionSize(units.arrayOfTitles(), categoryButtonRect(0).width() - 4);
    for (std::size_t category = 0; category < kUnitCategoryCount; ++category) {
        const QRectF r = categoryButtonRect(category).adjusted(1, 5, -1, -5);
        const bool current = !units.categoryButtonEnabled(category);
        QPainterPath button;
        button.addRoundedRect(r, 6, 6);
        QLinearGradient face(0, r.top(), 0, r.bottom());
        face.setColorAt(0, current ? QColor(255, 178, 60) : QColor(96, 102, 116));
        face.setColorAt(1, current ? theme::accent().darker(120) : QColor(52, 56, 66));
        painter.fillPath(button, face);
        painter.setPen(QPen(current ? QColor(255, 210, 140) : QColor(120, 126, 140), 1));
        painter.drawPath(button);
        painter.setPen(current ? QColor(40, 26, 0) : Qt::white);
        drawCaption(painter, r.adjusted(1, 1, -1, -1),
                    QString::fromStdString(units.arrayOfTitles()[category]), size);
    }
}

void UnitConverterViewController::mouseReleaseEvent(QMouseEvent* event) {
    for (std::size_t category = 0; category < kUnitCategoryCount; ++category) {
        if (categoryButtonRect(category).contains(event->position())) {
            m_converter->unitSelector(category);
            refresh(true);
        }
    }
}

} // namespace vantro::ui
