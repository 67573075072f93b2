/*
 * Draws and drives the report's file type switch: a track, with the knob drawn at m_knobX, or
 * plain rounded rectangles when the images are missing. A press arms dragging, each move slides
 * the knob with the pointer, and a release settles the knob on the half under the pointer and
 * tells onChange. setFileTypeCSV snaps the knob to its rest position and ignores the animated
 * flag.
 */
#include "LoanFileTypeSwitch.hpp"

#include "AccessibleLoanControls.hpp"
#include "Common/Controls/StretchedPixmap.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace vantro::ui {
namespace {
// These are the knob's left edges for the two halves, kLeft for CSV and kRight for TXT. With the
// 44-point knob they keep it inside the 94-point track (4 to 48, 47 to 91).
constexpr double kLeft = 4;
constexpr double kRight = 47;
constexpr double kKnobWidth = 44;
} // namespace

LoanFileTypeSwitch::LoanFileTypeSwitch(QWidget* parent) : QWidget(parent) {
    resize(94, 36);
    installAccessibleLoanControls();
}

void LoanFileTypeSwitch::setFileTypeCSV(bool csv, bool /*animated*/) {
    m_csv = csv;
    m_knobX = csv ? kLeft : kRight;
    update();
}

void LoanFileTypeSwitch::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0, 1, 94, 34);
    const QPixmap background = imageNamed(QStringLiteral("bg_seg.png"));
    // When the image is missing, a drawn rounded track stands in, so the switch still shows.
    if (background.isNull()) {
        painter.setPen(QPen(QColor(140, 150, 170), 1));
        painter.setBrush(QColor(40, 44, 56));
        painter.drawRoundedRect(track.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    } else {
        drawStretchedPixmap(painter, track, background, 10, 10);
    }
    const QRectF knob(m_knobX, 0, kKnobWidth, 36);
    const QPixmap on = imageNamed(QStringLiteral("bg_seg_on.png"));
    if (on.isNull()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 149, 0, 170));
        painter.drawRoundedRect(knob, 8, 8);
    } else {
        drawStretchedPixmap(painter, knob, on, 15, 14);
    }
    painter.setPen(Qt::white);
    painter.setFont(theme::font(14, true));
    painter.drawText(track, Qt::AlignCenter, QStringLiteral(".TSV   .TXT"));
}

void LoanFileTypeSwitch::mousePressEvent(QMouseEvent* /*event*/) {
    m_fileTypeTouchOn = true;
}

void LoanFileTypeSwitch::mouseMoveEvent(QMouseEvent* event) {
    if (!m_fileTypeTouchOn) {
        return;
    }
    // The knob's centre follows the pointer but stays 22 points from each end, so its left edge
    // runs from 0 to 50. For example, a pointer at x 90 puts the centre at 72 and the knob at 50.
    const double centre = std::clamp(event->position().x(), kKnobWidth / 2, 94 - kKnobWidth / 2);
    m_knobX = centre - kKnobWidth / 2;
    update();
}

void LoanFileTypeSwitch::mouseReleaseEvent(QMouseEvent* event) {
    m_fileTypeTouchOn = false;
    // The choice goes by where the pointer is released, not by where the knob was dragged. x 48 or
    // less is CSV, so a tap on the left half picks CSV without any drag.
    const bool csv = event->position().x() <= 48;
    setFileTypeCSV(csv, true);
    // onChange is called on every release, even when the choice did not change.
    if (onChange) {
        onChange(csv);
    }
}

} // namespace vantro::ui
