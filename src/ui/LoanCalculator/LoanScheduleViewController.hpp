// The month-by-month schedule of the amortization page: the column headings, a scroll view of blocks of
// 32 rows drawn by two `LoanScheduleView`s that are re-assigned as the list scrolls (so 1200 months
// scroll as smoothly as 12), the banner strip and the e-mail button.
#pragma once

#include "Common/Controls/BannerView.hpp"
#include "Common/Navigation/ViewController.hpp"

#include <array>
#include <functional>
#include <memory>

class QScrollArea;

namespace vantro {
struct LoanScheduleInput;
class LoanScheduleBlocks;
} // namespace vantro

namespace vantro::ui {

class LoanScheduleView;

class LoanScheduleViewController : public ViewController, public BannerViewDelegate {
    Q_OBJECT

public:
    explicit LoanScheduleViewController(const LoanScheduleInput& input, QWidget* parent = nullptr);
    ~LoanScheduleViewController() override;

    // The container's `sendmailButton:`.
    std::function<void()> onMail;

    void viewDidLoad() override;

    const LoanScheduleBlocks& blocks() const { return *m_blocks; }
    QScrollArea* scrollView() const { return m_scroll; }
    LoanScheduleView* view1() const { return m_views[0]; }
    LoanScheduleView* view2() const { return m_views[1]; }
    // `layoutSubviews:` for a scroll offset.
    void layoutSubviews(double offset);

private:
    void addScheduleViewWithIndex(LoanScheduleView* view, std::int64_t block);

    std::unique_ptr<LoanScheduleBlocks> m_blocks;
    QScrollArea* m_scroll = nullptr;
    std::array<LoanScheduleView*, 2> m_views{};
};

} // namespace vantro::ui
