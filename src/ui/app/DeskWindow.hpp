// The window on the desk: the phone screen scaled to fill it with its proportions kept (black bars
// beside or below it), painted through the scale rather than enlarged afterwards, so texts and lines
// stay sharp at any size. The window's frame is remembered in the preference store when it closes and
// given back at the next start, as long as it still lies on a screen; F11 toggles full screen.
//
//     DeskWindow window(*delegate.window(), AppServices::preferences(), 2.0); // --scale 2
//     window.show();
#pragma once

#include <QGraphicsView>
#include <QRect>
#include <optional>

class QGraphicsProxyWidget;

namespace vantro {
class PreferenceStore;
}

namespace vantro::ui {

class PhoneScreen;

class DeskWindow : public QGraphicsView {
    Q_OBJECT

public:
    // `startScale` (the --scale factor) sets the first size and wins over a remembered one; 0: the
    // remembered frame, else the phone's own size.
    DeskWindow(PhoneScreen& screen, PreferenceStore& preferences, double startScale = 0);
    ~DeskWindow() override;

    PhoneScreen* phoneScreen() const { return &m_screen; }
    // How many window pixels one point of the phone screen takes now.
    double screenScale() const;
    void toggleFullScreen();

    // The frame stored in the preference store, if any.
    static std::optional<QRect> rememberedFrame(const PreferenceStore& preferences);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitScreen();
    void rememberFrame();

    PhoneScreen& m_screen;
    PreferenceStore& m_preferences;
    QGraphicsProxyWidget* m_proxy;
};

} // namespace vantro::ui
