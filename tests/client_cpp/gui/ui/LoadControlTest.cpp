// Child panels placed by the skin loader: real Widgets panels (a form with
// the dialog base and the panel side) inside a real top-level form, over
// res.xml texts of the tests' own (offscreen).
#include "TestDialog.h"

#include "gui/base/ResLoader.h"
#include "gui/ui/ZavezPanel.h"
#include "scl/base/QtText.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include "hol/base/Exception.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CResLoader;
using Zavez::gui::IZavezPanel;
using Zavez::scl::CPosition;
using Zavez::scl::CSize;

// A panel as the panel bases make one: a new window on every creation, its
// window following its position.
class CTestPanel final : public guitest::CTestDialog, public IZavezPanel
{
public:
    explicit CTestPanel(const char* path) : m_path(path) {}

    CStringUtf8 skinPath() const override { return m_path; }
    void createPanel(Zavez::scl::IWindow* parent) override
    {
        if (isWindow())
            destroyWindow();
        CWidgetForm::createPanel(parent);
        // A shown, focusable panel, so that hiding it and taking the tab
        // stop away show.
        if (!isWindow())
            return;
        setTabStop(true);
        setWindowVisible(true);
    }
    void updateGeometry() override
    {
        if (isWindow())
            setGeometry(IZavezPanel::position());
    }
    void onPositionLoaded() override { ++positionLoads; }

    int positionLoads = 0;

private:
    CStringUtf8 m_path;
};

class LoadControlTest : public ::testing::Test
{
protected:
    LoadControlTest() : m_loader(&m_provider, nullptr)
    {
        m_provider.setRootDir(Zavez::scl::fromQString(m_root.path()));
        m_parent.createShown();
        m_parent.setClientSize(400, 300);
    }

    void skin(const char* panels)
    {
        m_loader.loadText(CStringUtf8("<res><testdlg><pos x=\"0\" y=\"0\" w=\"400\" h=\"300\"/>") + panels +
                          "</testdlg></res>");
    }
    static QWidget* widgetOf(Zavez::scl::IWindow& window) { return qobject_cast<QWidget*>(window.qObject()); }
    static bool hiddenByLoader(Zavez::scl::IWindow& window) { return widgetOf(window)->isHidden(); }

    QTemporaryDir m_root;
    Zavez::gui::CResFSDataProvider m_provider;
    CResLoader m_loader;
    guitest::CTestDialog m_parent;
};

TEST_F(LoadControlTest, PlacesThePanelWithItsRulesAnchorsAndDesignSize)
{
    skin(R"(<filters h-anchor="center"><pos x="10" y="20" w="100" h="50"/>
              <resize w="K"/><resize-alt h="K"/></filters>)");
    CTestPanel panel("/testdlg/filters");
    m_loader.loadControl(&m_parent, 7, 0, &panel);

    ASSERT_TRUE(panel.isWindow());
    EXPECT_EQ(7, panel.dlgCtrlId());
    EXPECT_EQ(CPosition(10, 20, 100, 50), panel.IZavezPanel::position());
    EXPECT_EQ(QRect(10, 20, 100, 50), widgetOf(panel)->geometry());
    EXPECT_EQ(2, panel.resizeParams().widthMode);
    EXPECT_EQ(0, panel.resizeParams().heightMode);
    EXPECT_EQ(2, panel.altResizeParams().heightMode);
    EXPECT_EQ(3, panel.anchorFlags());
    // No background image: the panel keeps the size the skin gave it.
    EXPECT_EQ(CSize(100, 50), panel.referenceLayoutSize());
    EXPECT_EQ(CSize(100, 50), panel.designSize());
    EXPECT_EQ(1, panel.positionLoads);
    EXPECT_FALSE(hiddenByLoader(panel));
    EXPECT_TRUE(panel.isTabStop());

    // Placed again: a new window at the same place.
    m_loader.loadControl(&m_parent, 8, 0, &panel);
    EXPECT_EQ(8, panel.dlgCtrlId());
    EXPECT_EQ(QRect(10, 20, 100, 50), widgetOf(panel)->geometry());
    EXPECT_EQ(2, panel.positionLoads);
}

TEST_F(LoadControlTest, AnchorsVisibilityAndTabStops)
{
    skin(R"(<top v-anchor="top"><pos w="10" h="10"/></top>
            <none h-anchor="sideways"><pos w="10" h="10"/></none>
            <both h-anchor="right" v-anchor="middle"><pos w="10" h="10"/></both>
            <hidden visible="false" tabStop="false"><pos w="10" h="10"/></hidden>)");
    const struct
    {
        const char* path;
        int style;
        int expectedAnchors;
        bool shown;
        bool tabStop;
    } cases[] = {
        {"/testdlg/top", 0, 4, true, true},
        {"/testdlg/none", 0, 8, true, true},
        {"/testdlg/both", 0, 14, true, true},
        {"/testdlg/hidden", 0, 8, false, false},
        {"/testdlg/top", 0x40, 4, false, true},
        {"/testdlg/top", 0x800, 4, true, false},
    };
    for (const auto& c : cases)
    {
        CTestPanel panel(c.path);
        panel.setAnchorFlags(8);
        m_loader.loadControl(&m_parent, -1, c.style, &panel);
        EXPECT_EQ(c.expectedAnchors, panel.anchorFlags()) << c.path << " " << c.style;
        EXPECT_EQ(!c.shown, hiddenByLoader(panel)) << c.path << " " << c.style;
        EXPECT_EQ(c.tabStop, panel.isTabStop()) << c.path << " " << c.style;
    }
}

TEST_F(LoadControlTest, UnderAControlTheCornerIsTheParentsUnlessKept)
{
    skin(R"(<inner><pos x="30" y="40" w="50" h="20"/></inner>)");
    Zavez::scl::CWidgetStatic holder;
    CPosition place(0, 0, 200, 100);
    place.widthGiven = place.heightGiven = true;
    holder.create(&m_parent, place, CStringUtf8(), Zavez::scl::CFont(), 0, 70);

    CTestPanel moved("/testdlg/inner");
    m_loader.loadControl(&holder, -1, 0, &moved);
    EXPECT_EQ(CPosition(0, 0, 50, 20), moved.IZavezPanel::position());

    CTestPanel kept("/testdlg/inner");
    m_loader.loadControl(&holder, -1, static_cast<int>(0x80000000u), &kept);
    EXPECT_EQ(CPosition(30, 40, 50, 20), kept.IZavezPanel::position());
}

TEST_F(LoadControlTest, SafeAreaMarginsAndTheAspectTemplate)
{
    skin(R"(<spanning ignore-safe-area="true"><pos x="5" y="6" w="50" h="20"/></spanning>
            <inside><pos x="5" y="6" w="50" h="20"/></inside>
            <broken ignore-safe-area="true"><pos x="5" y="6" w="wide" h="20"/></broken>)");
    m_loader.setSafeAreaMargins(10, 20, 30, 40);
    m_loader.setAspectTemplate(3);
    m_loader.setDefaultAspectTemplateValue(9);
    const Zavez::scl::CTextOffsets margins{10, 20, 30, 40};

    CTestPanel inside("/testdlg/inside");
    m_loader.loadControl(&m_parent, -1, 0, &inside);
    EXPECT_FALSE(inside.ignoresSafeArea());
    EXPECT_EQ(15, inside.IZavezPanel::position().x);
    EXPECT_EQ(26, inside.IZavezPanel::position().y);
    EXPECT_EQ(3, m_loader.aspectTemplate());

    CTestPanel spanning("/testdlg/spanning");
    m_loader.loadControl(&m_parent, -1, 0, &spanning);
    EXPECT_TRUE(spanning.ignoresSafeArea());
    EXPECT_EQ(CPosition(5, 6, 50, 20), spanning.IZavezPanel::position());
    EXPECT_EQ(margins, m_loader.safeAreaMargins());
    // The shape without margins is the default one, and it stays.
    EXPECT_EQ(9, m_loader.aspectTemplate());

    // A bad number on the way: the loader's margins and sizes are back.
    m_loader.setSizes(CSize(400, 300), CSize(800, 600));
    CTestPanel broken("/testdlg/broken");
    EXPECT_THROW(m_loader.loadControl(&m_parent, -1, 0, &broken), hol::base::EException);
    EXPECT_EQ(margins, m_loader.safeAreaMargins());
    EXPECT_EQ(CSize(400, 300), m_loader.designSize());
    EXPECT_EQ(CSize(800, 600), m_loader.targetSize());
    CTestPanel missing("/testdlg/nothing");
    EXPECT_THROW(m_loader.loadControl(&m_parent, -1, 0, &missing), hol::base::xml::EElementNotFound);
}

TEST_F(LoadControlTest, ScaledPanelTakesItsDesignSizeFromTheImage)
{
    ASSERT_TRUE(QImage(60, 40, QImage::Format_ARGB32).save(m_root.filePath("bg.png")));
    skin(R"(<sized><pos x="10" y="10"/><img src="bg.png" w="120" h="80"/></sized>
            <half><pos x="10" y="10" w="90"/><img src="bg.png"/></half>)");
    m_loader.setSizes(CSize(400, 300), CSize(800, 600));

    CTestPanel sized("/testdlg/sized");
    m_loader.loadControl(&m_parent, -1, 0, &sized);
    EXPECT_EQ(CSize(120, 80), sized.designSize());
    EXPECT_EQ(CSize(400, 300), m_loader.designSize());
    EXPECT_EQ(CSize(800, 600), m_loader.targetSize());

    // A given side stays; only the missing one is measured.
    CTestPanel half("/testdlg/half");
    m_loader.loadControl(&m_parent, -1, 0, &half);
    EXPECT_EQ(CSize(90, 40), half.designSize());

    // A known design size is kept.
    CTestPanel known("/testdlg/sized");
    known.setDesignSize(CSize(33, 44));
    m_loader.loadControl(&m_parent, -1, 0, &known);
    EXPECT_EQ(CSize(33, 44), known.designSize());
}

} // namespace
