// Colours, fonts and metrics shared by every screen: the look of the phone in one place.
#pragma once

#include <QColor>
#include <QFont>

namespace vantro::ui::theme {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 480;
inline constexpr int kStatusBarHeight = 20;
inline constexpr int kNavigationBarHeight = 44;
inline constexpr int kContentHeight = 416; // below the navigation bar
inline constexpr int kBannerTop = 366;     // of the content area
inline constexpr int kBannerHeight = 50;

inline QColor barBackground() {
    return QColor(24, 26, 30);
}
inline QColor barTint() {
    return QColor(52, 56, 64);
}
inline QColor barText() {
    return QColor(245, 246, 248);
}
inline QColor accent() {
    return QColor(255, 149, 0);
}
inline QColor groupedBackground() {
    return QColor(232, 234, 239);
}
inline QColor cellBackground() {
    return QColor(255, 255, 255);
}
inline QColor separator() {
    return QColor(206, 209, 216);
}
inline QColor primaryText() {
    return QColor(20, 22, 26);
}
inline QColor secondaryText() {
    return QColor(120, 126, 138);
}
inline QColor selection() {
    return QColor(0, 122, 255);
}
// The field being edited on the calculating tools (its text, and the arrows around it).
inline QColor fieldHighlight() {
    return QColor::fromRgbF(0.992f, 0.737f, 0.353f);
}
// Computed results on the calculating tools: light green.
inline QColor resultText() {
    return QColor::fromRgbF(0.753f, 1.0f, 0.478f);
}

// The system font, or the family the texts name ("Helvetica"), drawn with its declared fonts.
QFont font(double pointSize, bool bold = false, const QString& family = {});

} // namespace vantro::ui::theme
