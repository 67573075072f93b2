#include "UnitConverterViewController.hpp"

#include "Common/Documents.hpp"
#include "Common/PreferenceStore.hpp"
#include "Common/Theme.hpp"
#include "Common/ToolScreenEffects.hpp"
#include "UnitConverter/UnitConverter.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace vantro::ui {
namespace {

const QColor kNumber = QColor::fromRgbF(0.992f, 0.737f, 0.353f);
const QColor kResult = QColor::fromRgbF(0.753f, 1.0f, 0.478f);

constexpr double kTitleHeight = 15;
constexpr double kRowHeight = 30;
constexpr int kVisibleRows = 3;
constexpr double kPickerTop = kTitleHeight;
constexpr double kPickerHeight = kRowHeight * kVisibleRows;
constexpr double kComponentWidth = 138;
constexpr double kPanelTop = kPickerTop + kPickerHeight + 6;
constexpr double kPanelHeight = 76;
constexpr double kKeypadTop = kPanelTop + kPanelHeight + 4;
constexpr double kButtonsTop = kKeypadTop + kNumPadHeight;

double componentX(int component) {
    return 22 + component * kComponentWidth;
}

QRectF buttonRect(std::size_t category) {
    const double width = 320.0 / kUnitCategoryCount;
    return {width * static_cast<double>(category), kButtonsTop, width, theme::kContentHeight - kButtonsTop};
}

} // namespace

UnitConverterViewController::UnitConverterViewController(QWidget* parent)
    : ViewController(parent), m_effects(new ToolScreenEffects(this)),
      m_converter(std::make_unique<UnitConverter>(documentPath(UnitConverterData::kFileName),
                                                  &PreferenceStore::standard(), m_effects->effects())) {
    setTitle(QString::fromStdString(m_converter->title()));
}

UnitConverterViewController::~UnitConverterViewController() = default;

void UnitConverterViewController::viewDidLoad() {
    m_converter->loadView();
}

void UnitConverterViewController::viewWillAppear(bool /*animated*/) {
    m_converter->viewWillAppear();
    update();
}

void UnitConverterViewController::viewWillDisappear(bool /*animated*/) {
    m_converter->viewWillDisappear();
}

bool UnitConverterViewController::handleKey(int key, const QString& text) {
    std::optional<std::string> pad = keypadKeyFor(key, text);
    if (text == QLatin1String("-")) {
        pad = std::string(1, 'P'); // "-" is the sign-change key
    }
    if (!pad) {
        return false;
    }
    m_converter->pressKey(*pad);
    update();
    return true;
}

void UnitConverterViewController::paintEvent(QPaintEvent* /*event*/) {
    UnitConverter& units = *m_converter;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(28, 30, 36));
    painter.fillRect(QRectF(0, 0, 320, kTitleHeight), QColor(220, 222, 228));
    painter.setPen(Qt::black);
    painter.setFont(theme::font(9));
    painter.drawText(
        QRectF(4, 0, 312, kTitleHeight), Qt::AlignCenter,
        painter.fontMetrics().elidedText(QString::fromStdString(units.unitTitle()), Qt::ElideRight, 312));

    painter.fillRect(QRectF(0, kPickerTop, 320, kPickerHeight), QColor(240, 240, 244));
    painter.fillRect(QRectF(componentX(0), kPickerTop + kRowHeight, 2 * kComponentWidth, kRowHeight),
                     QColor(200, 214, 240));
    painter.setFont(theme::font(14, true));
    for (int component = 0; component < 2; ++component) {
        const std::size_t selected = component == 0 ? units.from() : units.to();
        for (int offset = -1; offset <= 1; ++offset) {
            const long row = static_cast<long>(selected) + offset;
            if (row < 0 || static_cast<std::size_t>(row) >= units.numberOfRowsInComponent(component)) {
                continue;
            }
            painter.setPen(offset == 0 ? Qt::black : QColor(120, 120, 130));
            painter.drawText(
                QRectF(componentX(component), kPickerTop + kRowHeight * (offset + 1), kComponentWidth,
                       kRowHeight),
                Qt::AlignCenter,
                QString::fromStdString(units.titleForRow(static_cast<std::size_t>(row), component)));
        }
    }

    painter.fillRect(QRectF(6, kPanelTop, 308, kPanelHeight), QColor(16, 18, 22));
    painter.setFont(theme::font(20));
    painter.setPen(kNumber);
    painter.drawText(QRectF(12, kPanelTop + 2, 230, 30), Qt::AlignVCenter | Qt::AlignRight,
                     QString::fromStdString(units.numberField()));
    painter.setFont(theme::font(26));
    painter.setPen(kResult);
    painter.drawText(QRectF(12, kPanelTop + 34, 230, 40), Qt::AlignVCenter | Qt::AlignRight,
                     QString::fromStdString(units.resultField()));
    painter.setFont(theme::font(13, true));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(248, kPanelTop + 2, 64, 30), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromStdString(units.fromUnit()));
    painter.drawText(QRectF(248, kPanelTop + 34, 64, 40), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromStdString(units.toUnit()));

    drawKeypad(painter, units.numPad(), QPointF(0, kKeypadTop));

    painter.setFont(theme::font(9, true));
    for (std::size_t category = 0; category < kUnitCategoryCount; ++category) {
        const QRectF r = buttonRect(category).adjusted(2, 4, -2, -4);
        const bool current = !units.categoryButtonEnabled(category);
        painter.fillRect(r, current ? QColor(0, 122, 255) : QColor(58, 62, 72));
        painter.setPen(Qt::white);
        painter.drawText(r, Qt::AlignCenter, QString::fromStdString(units.arrayOfTitles()[category]));
    }
}

void UnitConverterViewController::mousePressEvent(QMouseEvent* event) {
    UnitConverter& units = *m_converter;
    const QPointF p = event->position();
    if (p.y() >= kButtonsTop) {
        for (std::size_t category = 0; category < kUnitCategoryCount; ++category) {
            if (buttonRect(category).contains(p)) {
                units.unitSelector(category);
            }
        }
    } else if (p.y() >= kKeypadTop) {
        if (const auto key = keypadKeyAt(units.numPad(), p - QPointF(0, kKeypadTop))) {
            units.numPad().buttonPressed(*key);
        }
    } else if (p.y() >= kPickerTop && p.y() < kPickerTop + kPickerHeight) {
        const int component = p.x() < componentX(1) ? 0 : 1;
        const int offset = static_cast<int>((p.y() - kPickerTop) / kRowHeight) - 1;
        const long row = static_cast<long>(component == 0 ? units.from() : units.to()) + offset;
        if (offset != 0 && row >= 0) {
            units.pickerDidSelectRow(static_cast<std::size_t>(row), component);
        }
    }
    update();
}

void UnitConverterViewController::wheelEvent(QWheelEvent* event) {
    UnitConverter& units = *m_converter;
    const QPointF p = event->position();
    if (p.y() < kPickerTop || p.y() >= kPickerTop + kPickerHeight || event->angleDelta().y() == 0) {
        return;
    }
    const int component = p.x() < componentX(1) ? 0 : 1;
    const long step = event->angleDelta().y() > 0 ? -1 : 1;
    const long row = static_cast<long>(component == 0 ? units.from() : units.to()) + step;
    if (row >= 0) {
        units.pickerDidSelectRow(static_cast<std::size_t>(row), component);
    }
    update();
}

} // namespace vantro::ui
