// The base of every screen: a widget with a title, bar buttons and the appear/disappear lifecycle.
//
// A controller builds its content lazily in `viewDidLoad()` the first time it is shown, as the phone's
// controllers do; `NavigationController` calls the four lifecycle hooks around pushes, pops and modal
// presentations.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace vantro::ui {

class NavigationController;

struct BarButton {
    enum class Style { Plain, Bordered, Done };
    QString text;
    Style style = Style::Bordered;
    std::function<void()> action;
    // A picture shown instead of the text ("bt_email.png", drawn in 22 x 16 points); the text stands in
    // when the picture is missing.
    QString image = {};
    // What a button that shows only a picture or a symbol does, in words: its tooltip and the name a
    // screen reader says.
    QString toolTip = {};
};

class ViewController : public QWidget {
    Q_OBJECT

public:
    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    // The text of the back button that screens pushed above this one show; the title when unset.
    QString backButtonTitle() const { return m_backButtonTitle.value_or(m_title); }
    void setBackButtonTitle(const QString& text) { m_backButtonTitle = text; }

    const std::optional<BarButton>& leftBarButton() const { return m_left; }
    const std::optional<BarButton>& rightBarButton() const { return m_right; }
    void setLeftBarButton(std::optional<BarButton> button);
    void setRightBarButton(std::optional<BarButton> button);
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hide);

    NavigationController* navigationController() const { return m_navigation; }

    // Builds the view once (calls viewDidLoad); safe to call repeatedly.
    void loadViewIfNeeded();
    bool isViewLoaded() const { return m_loaded; }

    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { (void)animated; }
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }

    // Keys of the physical keyboard that the screen on top receives (digits, ".", Backspace, Enter, Tab).
    // By default they go to the keypad tool's field with the arrows (see KeypadToolScreen), or to the
    // screen's keypad while it is shown.
    virtual bool handleKey(int key, const QString& text);
    // Ctrl+C and Ctrl+V: a keypad tool copies its main result and pastes a number into the focused field;
    // false when the screen has nothing to copy or no field to paste into.
    virtual bool copyToClipboard();
    virtual bool pasteFromClipboard();

signals:
    void navigationItemChanged();

private:
    friend class NavigationController;
    QString m_title;
    std::optional<QString> m_backButtonTitle;
    std::optional<BarButton> m_left;
    std::optional<BarButton> m_right;
    bool m_hidesBackButton = false;
    bool m_loaded = false;
    NavigationController* m_navigation = nullptr;
};

} // namespace vantro::ui
