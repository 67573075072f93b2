// The phone's 320 x 480 point screen: the status bar strip and the main navigation stack below it.
// Alerts are shown over it; the physical keyboard reaches the screen on top through it.
#pragma once

#include "NavigationController.hpp"

#include <QWidget>

namespace vantro::ui {

class StatusBar : public QWidget {
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent = nullptr);
    void setNetworkActivityIndicatorVisible(bool visible);
    bool networkActivityIndicatorVisible() const { return m_activity; }
    // The clock: the current time in the locale's short style ("15:04" in de_DE).
    static QString clockText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_activity = false;
};

class PhoneScreen : public QWidget {
    Q_OBJECT

public:
    explicit PhoneScreen(QWidget* parent = nullptr);

    void setRootNavigationController(NavigationController* navigation);
    NavigationController* rootNavigationController() const { return m_navigation; }
    StatusBar* statusBar() const { return m_statusBar; }
    // Hides the status bar and lets the main stack fill the whole screen (a full-screen tool), or
    // brings both back to their normal frames.
    void setStatusBarHidden(bool hidden);
    bool isStatusBarHidden() const { return m_statusBarHidden; }

    // The one screen of the application (alerts attach to it).
    static PhoneScreen* instance();

    // The controller on top of everything, which receives keys and shakes.
    ViewController* topViewController() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab move between the fields of the screen on top when it has fields.
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

private:
    StatusBar* m_statusBar;
    NavigationController* m_navigation = nullptr;
    bool m_statusBarHidden = false;
};

} // namespace vantro::ui
