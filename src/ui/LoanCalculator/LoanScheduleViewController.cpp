/*
 * Builds the schedule screen and recycles two LoanScheduleViews over one tall scroll content.
 * LoanScheduleBlocks supplies each block's frame, its row texts and the total height.
 * layoutSubviews runs on each scroll change: it gives view 1 the block at visible.upper and view 2
 * the block at visible.lower when there is one. With no months, the first view shows the empty
 * prompt and scrolling is disabled.
 */
#include "LoanScheduleViewController.hpp"

#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"
#include "LoanCalculator/LoanSchedule.hpp"
#include "LoanScheduleView.hpp"

#include <QScrollArea>
#include <QScrollBar>

namespace vantro::ui {

LoanScheduleViewController::LoanScheduleViewController(const LoanScheduleInput& input, QWidget* parent)
    : ViewController(parent), m_blocks(std::make_unique<LoanScheduleBlocks>(input)) {
    setTitle(localized("Loan"));
    setBackButtonTitle(localized("Back"));
}

LoanScheduleViewController::~LoanScheduleViewController() = default;

void LoanScheduleViewController::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);
    // The mail button only forwards to onMail, which the owner sets; while it is unset, a tap does
    // nothing.
    setRightBarButton(BarButton{QStringLiteral("✉"), BarButton::Style::Bordered,
                                [this] {
                                    if (onMail) {
                                        onMail();
                                    }
                                },
                                QStringLiteral("bt_email.png"), localized("Send by Mail")});
    auto* heading = new LoanScheduleReportHeaderView(this);
    // The heading view covers the whole content height. Its 16-point title strip shows above the
    // scroll area, which starts at kScrollTop.
    heading->setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight);
    m_scroll = new QScrollArea(this);
    constexpr int kScrollTop = 16;
    m_scroll->setGeometry(0, kScrollTop, theme::kScreenWidth, 366);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both scroll bars are hidden. The vertical bar's value still drives layoutSubviews below.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    // The scroll view runs on under the banner: the rows end that much higher, so that the last one
    // scrolls fully into sight above it.
    const int underBanner = kScrollTop + m_scroll->height() - theme::kBannerTop;
    content->resize(theme::kScreenWidth, static_cast<int>(m_blocks->scrollableHeight()) + underBanner);
    // Both views start hidden and with block -1, so the first call for any block fills them.
    for (auto& view : m_views) {
        view = new LoanScheduleView(content);
        view->hide();
    }
    m_scroll->setWidget(content);
    // Block 0 is filled now; later blocks come from layoutSubviews as the scroll bar's value
    // changes.
    if (m_blocks->input().numberOfMonth > 0) {
        addScheduleViewWithIndex(m_views[0], 0);
        connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this](int value) { layoutSubviews(value); });
    } else {
        // 384 points is 12 rows of 32, matching the twelve empty rows the view draws when it has
        // no rows.
        m_views[0]->setGeometry(0, 0, theme::kScreenWidth, 384);
        m_views[0]->setRows(0, {}, LoanScheduleBlocks::textSize(m_blocks->input().principal));
        m_views[0]->show();
        // The scroll area is disabled so the empty list cannot be scrolled.
        m_scroll->setEnabled(false);
    }
    addStoreButtonAndBanner(this, this);
}

void LoanScheduleViewController::addScheduleViewWithIndex(LoanScheduleView* view, std::int64_t block) {
    // A visible view that already shows the block is left alone, so scrolling within a block does
    // not rebuild its row texts.
    if (view->block() == block && !view->isHidden()) {
        return;
    }
    // The view is moved to the block's frame in content coordinates, so it scrolls with the
    // content.
    const Rect frame = m_blocks->blockFrame(block);
    view->setGeometry(0, static_cast<int>(frame.y), theme::kScreenWidth, static_cast<int>(frame.height));
    std::vector<QStringList> rows;
    for (const auto& texts : m_blocks->rowTexts(block)) {
        rows.push_back({QString::fromStdString(texts.number), QString::fromStdString(texts.date),
                        QString::fromStdString(texts.principal), QString::fromStdString(texts.interest),
                        QString::fromStdString(texts.balance)});
    }
    view->setRows(block, std::move(rows), LoanScheduleBlocks::textSize(m_blocks->input().principal));
    view->show();
}

void LoanScheduleViewController::layoutSubviews(double offset) {
    const auto visible = LoanScheduleBlocks::visibleBlocks(offset);
    const auto last = m_blocks->blockCount() - 1;
    // The upper block is capped at the last block, so an offset past the end still shows the final
    // block.
    addScheduleViewWithIndex(m_views[0], std::min(visible.upper, last));
    // View 2 shows the second visible block only when there is one within range. Otherwise it is
    // hidden, so an old block does not stay on screen.
    if (visible.lower && *visible.lower <= last) {
        addScheduleViewWithIndex(m_views[1], *visible.lower);
    } else {
        m_views[1]->hide();
    }
}

} // namespace vantro::ui
