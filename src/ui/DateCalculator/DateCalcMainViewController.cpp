/*
 * Builds the date calculator's screen in viewDidLoad: one page widget per mode, a tab bar along
 * the bottom whose selections go through selectPage, and a hidden host for the keypad, which is
 * filled only by the Adding page's createNumPad. showPage swaps the visible page and keeps the
 * keypad host stacked above it. selectPage also stores the choice in preferences and starts that
 * page's keypad listening. Keys, clipboard actions and appearance events go to the visible page's
 * keypad, or return false when there is no page.
 */
#include "DateCalcMainViewController.hpp"

#include "Common/Controls/TabBar.hpp"
#include "Common/Keypad/KeypadToolScreen.hpp"
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Theme.hpp"
#include "DateCalcViewControllers.hpp"
#include "DateCalculator/DateCalcPreferences.hpp"
#include "DateCalculator/DateCalculator.hpp"

namespace vantro::ui {
namespace {

// The keypad's top lies 203 points above the bottom of the application frame, which is the content's.
constexpr int kNumPadTop = theme::kContentHeight - static_cast<int>(DateCalculator::kNumPadTopFromBottom);

} // namespace

DateCalcMainViewController::DateCalcMainViewController(QWidget* parent, ShakeDetector::Clock shakeClock)
    : ViewController(parent), m_shakeClock(std::move(shakeClock)) {
    setTitle(QString::fromStdString(DateCalculator::title()));
}

DateCalcMainViewController::~DateCalcMainViewController() = default;

DateCalcViewControllers* DateCalcMainViewController::page(int index) const {
    // An index outside the array gives null rather than failing, and before viewDidLoad every slot
    // is null anyway.
    return index >= 0 && index < static_cast<int>(m_pages.size()) ? m_pages[static_cast<std::size_t>(index)]
                                                                  : nullptr;
}

DateCalcViewControllers* DateCalcMainViewController::visiblePage() const {
    return page(m_visible);
}

void DateCalcMainViewController::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);
    std::vector<TabBar::Item> items;
    for (int mode = 0; mode < DateCalculator::kPageCount; ++mode) {
        auto* page = new DateCalcViewControllers(mode, this, m_shakeClock);
        page->hide();
        m_pages[static_cast<std::size_t>(mode)] = page;
        items.push_back({QString::fromStdString(page->calculator().tabTitle()),
                         QString::fromStdString(DateCalculator::tabImage(mode))});
    }
    m_tabBar = new TabBar(std::move(items), this);
    m_tabBar->setGeometry(0, theme::kContentHeight - TabBar::kHeight, theme::kScreenWidth, TabBar::kHeight);
    connect(m_tabBar, &TabBar::didSelectItem, this, [this](int index) { selectPage(index); });

    m_numPadHost = new QWidget(this);
    m_numPadHost->setGeometry(0, kNumPadTop, theme::kScreenWidth, MyNumPadView::kHeight);
    m_numPadHost->hide();
    // Only the Adding page is given the keypad; the other pages keep a null m_numPad, so their
    // refresh never touches the host.
    m_numPad = m_pages[DateCalculator::kAdding]->createNumPad(m_numPadHost);
    m_numPad->hide();

    // The page stored in preferences comes back first; an invalid stored index is ignored by
    // showPage, which leaves every page hidden.
    showPage(DateCalcPreferences(&AppServices::preferences()).lastView());
}

void DateCalcMainViewController::showPage(int index) {
    if (page(index) == nullptr) {
        return;
    }
    // The page being left drops its keypad and refreshes before hiding, so its keypad slides out;
    // showing the page that is already visible skips this step.
    if (DateCalcViewControllers* leaving = visiblePage(); leaving != nullptr && index != m_visible) {
        leaving->calculator().hideNumpad();
        leaving->refresh();
        leaving->hide();
    }
    m_visible = index;
    m_tabBar->setSelectedIndex(index);
    visiblePage()->show();
    visiblePage()->raise();
    // Raised after the page, so the keypad host stays above the page that was just raised.
    m_numPadHost->raise();
}

void DateCalcMainViewController::selectPage(int index) {
    // The registered screens call this right after the push, so the view may not be built yet;
    // this builds it before the page lookup.
    loadViewIfNeeded();
    if (page(index) == nullptr) {
        return;
    }
    showPage(index);
    DateCalcPreferences(&AppServices::preferences()).setLastView(index);
    visiblePage()->keypad().startListening();
}

void DateCalcMainViewController::viewDidAppear(bool /*animated*/) {
    if (DateCalcViewControllers* page = visiblePage()) {
        page->keypad().startListening();
    }
}

void DateCalcMainViewController::viewWillDisappear(bool /*animated*/) {
    // Every page: one left just before may still wait to write what was entered there.
    for (DateCalcViewControllers* page : m_pages) {
        if (page != nullptr) {
            page->keypad().stopListening();
        }
    }
}

bool DateCalcMainViewController::copyToClipboard() {
    DateCalcViewControllers* page = visiblePage();
    return page != nullptr && page->keypad().copyToClipboard();
}

bool DateCalcMainViewController::pasteFromClipboard() {
    DateCalcViewControllers* page = visiblePage();
    return page != nullptr && page->keypad().pasteFromClipboard();
}

bool DateCalcMainViewController::handleKey(int key, const QString& text) {
    DateCalcViewControllers* page = visiblePage();
    return page != nullptr && page->keypad().handleKey(key, text);
}

} // namespace vantro::ui
