/*
 * A banner strip that stays transparent and lets touches through until adReceived. From then on it
 * takes touches and its delegate styles it, by default with a black background.
 * addStoreButtonAndBanner lays a StoreButton and a banner on the same strip. The banner is created
 * later and so is stacked above, which means the store button gets the taps and shows through
 * until an ad arrives.
 */
#include "BannerView.hpp"

#include "Common/FittingFont.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Settings/SystemSettings.hpp"
#include "Common/Theme.hpp"

#include <QPainter>

namespace vantro::ui {

namespace {
BannerViewDelegate& defaultDelegate() {
    // One delegate shared by all banners requested without their own.
    static BannerViewDelegate delegate;
    return delegate;
}
} // namespace

QString BannerViewDelegate::applicationKey() {
    return QString::fromStdString(AppServices::settings().adKey);
}

void BannerViewDelegate::didReceiveAd(BannerView& banner) {
    banner.setBackgroundColor(Qt::black);
}

BannerView::BannerView(BannerViewDelegate* delegate, QWidget* parent)
    : QWidget(parent), m_delegate(delegate) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents); // nothing to touch until an ad shows
    resize(theme::kScreenWidth, theme::kBannerHeight);
}

BannerView* BannerView::requestBanner(BannerViewDelegate* delegate, QWidget* parent) {
    // A null delegate is replaced by the shared default, so banners made here always have one to
    // call in adReceived.
    return new BannerView(delegate ? delegate : &defaultDelegate(), parent);
}

void BannerView::setBackgroundColor(const QColor& color) {
    m_background = color;
    update();
}

void BannerView::adReceived() {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (m_delegate) {
        m_delegate->didReceiveAd(*this);
    }
}

void BannerView::paintEvent(QPaintEvent*) {
    // A fully transparent background paints nothing, leaving whatever lies beneath visible.
    if (m_background.alpha() == 0) {
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), m_background);
}

StoreButton::StoreButton(QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(theme::kScreenWidth, theme::kBannerHeight);
    setCursor(Qt::PointingHandCursor);
    // Without a store link to open, the button is shown disabled.
    setEnabled(AppServices::storeLink().has_value());
    connect(this, &QAbstractButton::clicked, this, [] { MRVButton(); });
}

void StoreButton::MRVButton() {
    AppServices::openLink(AppServices::storeLink());
}

void StoreButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap picture = imageNamed(QStringLiteral("bt_MRV.png"));
    // Without the picture a dark fill is drawn instead, so the text drawn afterwards can still be
    // read.
    if (picture.isNull()) {
        p.fillRect(rect(), QColor(30, 30, 34));
    } else {
        p.drawPixmap(rect(), picture);
    }
    // The picture holds the badge, the name and the pill; the line under the name and the pill's word are
    // the user's language.
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF line(54, 26, 190, 16);
    // Both texts are fitted to their boxes: the line to its 190 px width, and the word to the 64
    // px pill minus 8 px of margin.
    const FittedLine pitch = fitLine(localized("No ads, every tool"), line.width(), 11, 8, false);
    p.setFont(pitch.font);
    p.setPen(QColor(170, 176, 188));
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, pitch.text);
    const QRectF pill(246, 12, 64, 26);
    const FittedLine get = fitLine(localized("GET"), pill.width() - 8, 12, 8, true);
    p.setFont(get.font);
    p.setPen(Qt::white);
    p.drawText(pill, Qt::AlignCenter, get.text);
    // Pressed darkens lightly and disabled more heavily; both are drawn last, over the picture and
    // the text.
    if (isDown()) {
        p.fillRect(rect(), QColor(0, 0, 0, 70));
    }
    if (!isEnabled()) {
        p.fillRect(rect(), QColor(0, 0, 0, 140));
    }
}

QRect bannerStripRect() {
    return {0, theme::kBannerTop, theme::kScreenWidth, theme::kBannerHeight};
}

BannerView* addStoreButtonAndBanner(QWidget* view, BannerViewDelegate* delegate) {
    auto* button = new StoreButton(view);
    button->setObjectName(QStringLiteral("MRVButton"));
    button->setGeometry(bannerStripRect());
    button->show();
    BannerView* banner = BannerView::requestBanner(delegate, view);
    banner->setGeometry(bannerStripRect());
    banner->show();
    return banner;
}

} // namespace vantro::ui
