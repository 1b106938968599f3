// The swipe view loader into a real Qt Quick swipe view on a shown Quick
// form (offscreen, software scene graph), and a Quick date picker, which
// takes no calendar style sheet.
#include "LoaderFixture.h"

#include "hol/base/Exception.h"
#include "scl/ui/DateTimePicker.h"
#include "scl/ui/SwipeView.h"
#include "scl/ui/quick/QuickForm.h"

#include <QQuickWindow>

#include <memory>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez::scl;

using guitest::kBlue;
using guitest::kGreen;
using guitest::kRed;

class CLoaderQuickForm final : public CQuickForm
{
};

class CQuietPickerEvents final : public IDateTimePickerEvents
{
};

struct SLoaderState
{
    CSize design;
    CSize target;
    CTextOffsets margins;
};

bool operator==(const SLoaderState& a, const SLoaderState& b)
{
    return a.design == b.design && a.target == b.target && a.margins.left == b.margins.left &&
           a.margins.top == b.margins.top && a.margins.right == b.margins.right &&
           a.margins.bottom == b.margins.bottom;
}

class SwipeViewLoaderTest : public guitest::CLoaderFixture
{
protected:
    void SetUp() override
    {
        guitest::CLoaderFixture::SetUp();
        m_form.createTopLevelForm(nullptr);
        m_form.setGeometry(CPosition(40, 40, 800, 600));
        m_form.setWindowVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow*>(m_form.qObject())));
    }
    void TearDown() override
    {
        m_form.destroyWindow();
        guitest::CLoaderFixture::TearDown();
    }

    std::unique_ptr<ISwipeView> swipeView() const
    {
        return std::unique_ptr<ISwipeView>(ISwipeView::createInstance(WindowingSubsystem::wsQuick));
    }
    SLoaderState loaderState() const
    {
        return {m_loader.designSize(), m_loader.targetSize(), m_loader.safeAreaMargins()};
    }
    static CSize shownSize(ISwipeView& view)
    {
        const CPosition frame = WIN(view).getWindowRect();
        return CSize(frame.width, frame.height);
    }

    CLoaderQuickForm m_form;
};

// Sides the pos leaves open come from the image; a resize rule with
// apply-to-scaled brings the image to the control's size even unscaled.
TEST_F(SwipeViewLoaderTest, SizeFromTheImageAndImageToTheSize)
{
    writeStrip("page.png", 320, 200, {kBlue});
    writeStrip("dots.png", 12, 12, {kRed, kGreen});
    load("<res><dlg>"
         "<open><pos x='10' y='20'/><img src='page.png'/>"
         "<page-indicator><img src='dots.png'/></page-indicator></open>"
         "<fitted><pos x='10' y='20' w='640' h='400'/><resize w='K' h='K' apply-to-scaled='true'/>"
         "<img src='page.png'/></fitted>"
         "<fixed><pos x='10' y='20' w='640' h='400'/><resize w='K' h='K'/><img src='page.png'/></fixed>"
         "<matrix><pos x='10' y='20'/><imgm cols='1' rows='1'><img src='page.png'/></imgm></matrix>"
         "</dlg></res>");
    struct Case
    {
        const char* path;
        CSize control;
        CSize cell;
    };
    const Case cases[] = {{"/dlg/open", {320, 200}, {320, 200}},
                          {"/dlg/fitted", {640, 400}, {640, 400}},
                          {"/dlg/fixed", {640, 400}, {320, 200}},
                          {"/dlg/matrix", {320, 200}, {320, 200}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        auto view = swipeView();
        m_loader.loadSwipeView(&m_form, 50, c.path, 0, view);
        ASSERT_TRUE(WIN(*view).isWindow());
        EXPECT_EQ(shownSize(*view), c.control);
        EXPECT_EQ(CSize(view->m_images.cellWidth(), view->m_images.cellHeight()), c.cell);
        EXPECT_EQ(loaderState(), (SLoaderState{CSize(), CSize(), CTextOffsets()}));
    }

    auto view = swipeView();
    m_loader.loadSwipeView(&m_form, 50, "/dlg/open", 0, view);
    EXPECT_EQ(view->m_pageIndicatorImages.rows(), 2);
    EXPECT_EQ(view->m_pageIndicatorImages.cellHeight(), 12);
}

// The loader's sizes and margins are what they were after a load and after
// a load that throws half-way; a missing element changes nothing at all.
TEST_F(SwipeViewLoaderTest, LoaderStateSurvivesLoadsAndThrows)
{
    writeStrip("page.png", 320, 200, {kBlue});
    load("<res><dlg>"
         "<good><pos x='10' y='20'/><img src='page.png'/></good>"
         "<badmatrix><pos x='10' y='20'/><imgm cols='two' rows='1'><img src='page.png'/></imgm></badmatrix>"
         "<noindicator><pos x='10' y='20'/><img src='page.png'/><page-indicator/></noindicator>"
         "</dlg></res>");
    m_loader.setSizes(CSize(800, 600), CSize(1600, 1200));
    m_loader.setSafeAreaMargins(1, 2, 3, 4);
    const SLoaderState before = loaderState();

    auto good = swipeView();
    m_loader.loadSwipeView(&m_form, 50, "/dlg/good", 0, good);
    EXPECT_EQ(loaderState(), before);
    EXPECT_EQ(shownSize(*good), CSize(320, 200)); // a default rule: the image size is not scaled

    auto bad = swipeView();
    EXPECT_THROW(m_loader.loadSwipeView(&m_form, 51, "/dlg/badmatrix", 0, bad),
                 hol::base::EConversionException);
    EXPECT_EQ(loaderState(), before);
    EXPECT_THROW(m_loader.loadSwipeView(&m_form, 52, "/dlg/noindicator", 0, bad),
                 hol::base::xml::EElementNotFound);
    EXPECT_EQ(loaderState(), before);

    auto untouched = swipeView();
    untouched->m_images.loadImage(CImage(5, 5, 0xff0000ffu), 1, 1);
    EXPECT_THROW(m_loader.loadSwipeView(&m_form, 53, "/dlg/missing", 0, untouched),
                 hol::base::xml::EElementNotFound);
    EXPECT_FALSE(untouched->m_images.isEmpty());
    EXPECT_FALSE(WIN(*untouched).isWindow());
}

// A picker of the Quick back-end is made without any calendar style sheet.
TEST_F(SwipeViewLoaderTest, QuickPickerTakesNoStyleSheet)
{
    writeStrip("p2.png", 100, 20, {kRed, kGreen});
    load("<res><calendar-style-sheet>QCalendarWidget { color: red; }</calendar-style-sheet><dlg>"
         "<picker><pos x='5' y='5' w='100' h='20'/><img src='p2.png'/>"
         "<style-sheet>QWidget { color: blue; }</style-sheet></picker></dlg></res>");
    CQuietPickerEvents events;
    std::unique_ptr<IDateTimePicker> picker(
        IDateTimePicker::createInstance(WindowingSubsystem::wsQuick, &events, 1));
    ASSERT_NE(picker, nullptr);
    m_loader.loadDateTimePicker(&m_form, 54, "/dlg/picker", 0, picker);
    EXPECT_TRUE(WIN(*picker).isWindow());
    EXPECT_EQ(picker->m_images.rows(), 2);
}

} // namespace
