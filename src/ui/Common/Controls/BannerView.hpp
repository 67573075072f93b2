// The advertising strip at the bottom of a screen: 320 x 50 points at y 366 of the content.
//
// `BannerView` stands where an ad network's banner would: it has no network behind it. Its delegate
// answers the mediation application key and paints the banner black when an ad has been received
// (`adReceived`, which only a real network or a test would call). Until then the banner is transparent,
// so a store button placed under it shows through.
//
// Two kinds of hosting:
//   - the launcher requests a banner only while it is on screen and the network is reachable;
//   - other screens call `addStoreButtonAndBanner(view)`: the store button ("bt_MRV.png", opening the
//     store link) and a banner over it, whatever the network.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QRect>
#include <QWidget>

namespace vantro::ui {

class BannerView;

class BannerViewDelegate {
public:
    virtual ~BannerViewDelegate() = default;
    // The mediation service's application key (a setting).
    virtual QString applicationKey();
    // An ad arrived: paints the banner's background black.
    virtual void didReceiveAd(BannerView& banner);
};

class BannerView : public QWidget {
    Q_OBJECT

public:
    // Asks the (absent) network for a banner with `delegate`; the banner is not placed or shown yet.
    static BannerView* requestBanner(BannerViewDelegate* delegate, QWidget* parent = nullptr);

    BannerViewDelegate* delegate() const { return m_delegate; }
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color);
    // An ad was received (tests and a future network).
    void adReceived();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BannerView(BannerViewDelegate* delegate, QWidget* parent);
    BannerViewDelegate* m_delegate;
    QColor m_background = Qt::transparent;
};

// The store button of the strip: its picture is "bt_MRV.png"; touch-up-inside opens the store link.
class StoreButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit StoreButton(QWidget* parent = nullptr);
    // `MRVButton`: opens the store link (nothing, and the button is disabled, when it is not configured).
    static void MRVButton();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The strip's frame in its host's content coordinates.
QRect bannerStripRect();

// The second kind of hosting: the store button, then a banner over it, in the strip of `view`.
// The returned banner is a child of `view`; the delegate is the view's own default one when null.
BannerView* addStoreButtonAndBanner(QWidget* view, BannerViewDelegate* delegate = nullptr);

} // namespace vantro::ui
