// The swipe view template over the Quick control base: a page list of the
// tests' own stands in for the Quick swipe item, which the Quick back-end's
// controls bring. It checks what the template adds: the page kept over a
// re-creation, the disabled state row, the natural size and the factory.

#include "QuickFixtures.h"

#include "scl/ui/SwipeView.h"
#include "scl/ui/quick/QuickWindow.h"

#include <gtest/gtest.h>

#include <QQuickWindow>

#include <algorithm>
#include <memory>
#include <vector>

namespace Zavez::scl::test
{
namespace
{

class CPagedSwipeView : public CSwipeViewImpl<CQuickControl>
{
public:
    void create(IWindow* parent, const CPosition& position, unsigned style, int controlId) override
    {
        m_defaultDrawing = m_images.isEmpty();
        SavedParamList saved = saveOrApplyParam(static_cast<int>(style));
        m_index = m_pages.empty() ? -1 : 0;
        auto* host = new QtQuickTestHost(this);
        setQuickHost(host);
        ASSERT_TRUE(host->createItem(parent->qObject()));
        postCreateControlAndRestoreParams(host->item(), controlId, saved);
        ISwipeView::create(parent, position, style, controlId);
    }
    void getText(hol::base::CStringUtf8& text) const override { text = hol::base::CStringUtf8(); }
    void setText(const hol::base::CStringUtf8& text) override { (void)text; }

    int count() const override { return static_cast<int>(m_pages.size()); }
    int currentIndex() const override { return m_index; }
    IWindow* currentItem() const override { return m_index >= 0 ? m_pages[m_index] : nullptr; }
    std::vector<IWindow*> items() const override { return m_pages; }
    void addSwipeViewItem(IWindow* page) override { m_pages.push_back(page); }
    void decrementCurrentIndex() override { setCurrentIndex(m_index - 1); }
    void incrementCurrentIndex() override { setCurrentIndex(m_index + 1); }
    void insertSwipeViewItem(int index, IWindow* page) override
    {
        m_pages.insert(m_pages.begin() + index, page);
    }
    IWindow* itemAt(int index) const override { return m_pages.at(static_cast<size_t>(index)); }
    void removeItem(IWindow* page) override
    {
        m_pages.erase(std::remove(m_pages.begin(), m_pages.end(), page), m_pages.end());
    }
    IWindow* takeItem(int index) override
    {
        IWindow* page = itemAt(index);
        m_pages.erase(m_pages.begin() + index);
        return page;
    }
    void setCurrentIndex(int index) override
    {
        if (index >= -1 && index < count())
            m_index = index;
    }

private:
    std::vector<IWindow*> m_pages;
    int m_index = -1;
};

class SwipeViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* window = new QQuickWindow();
        window->resize(200, 120);
        m_window = std::make_unique<CQuickWindow>(window, true);
        for (auto& page : m_pages)
            m_view.addSwipeViewItem(&page);
    }

    std::unique_ptr<CQuickWindow> m_window;
    CQuickTestControl m_pages[4];
    CPagedSwipeView m_view;
};

TEST_F(SwipeViewTest, RecreationShowsTheSamePage)
{
    m_view.create(m_window.get(), CPosition(0, 0, 100, 60), 0, 3);
    EXPECT_EQ(m_view.currentIndex(), 0);
    m_view.setCurrentIndex(3);
    m_view.create(m_window.get(), CPosition(0, 0, 100, 60), 0, 3);
    EXPECT_EQ(m_view.currentIndex(), 3);
    EXPECT_EQ(m_view.currentItem(), &m_pages[3]);
    CSize size;
    ASSERT_TRUE(m_view.getControlSize(size));
    EXPECT_EQ(size, CSize(100, 60)) << "a toolkit-drawn view answers its position";
}

TEST_F(SwipeViewTest, DisabledRowFollowsTheStyle)
{
    struct Case
    {
        unsigned style;
        int disabledRow;
    };
    for (const Case& c : {Case{0x20, 1}, Case{0x20 | 0x8, 2}, Case{0, 0}})
    {
        CPagedSwipeView view;
        view.m_images.loadImage(filledImage(20, 60, 0xff0000ffu), 1, 3);
        view.create(m_window.get(), CPosition(0, 0, 20, 20), c.style, 4);
        view.setEnabled(false);
        EXPECT_EQ(view.m_imageRow, c.disabledRow) << c.style;
        view.setEnabled(true);
        EXPECT_EQ(view.m_imageRow, 0) << c.style;
        CSize size;
        ASSERT_TRUE(view.getControlSize(size));
        EXPECT_EQ(size, CSize(20, 20)) << "one image cell";
    }
    EXPECT_EQ(ISwipeView::createInstance(WindowingSubsystem::wsWidgets), nullptr);
}

} // namespace
} // namespace Zavez::scl::test
