// The basic control loaders over real skin files into real Widgets controls:
// buttons (state bits, rows probed on the grab, icon, texts, placeholder),
// check boxes, statics (sizes from the image on a scaled loader), hyperlinks,
// edit fields and graphics texts.
#include "LoaderFixture.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"
#include "scl/ui/Button.h"
#include "scl/ui/Edit.h"
#include "scl/ui/GraphicsText.h"
#include "scl/ui/HyperLink.h"
#include "scl/ui/Static.h"

#include <QAbstractButton>

#include <memory>

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez::scl;
using guitest::grabbedColor;

using guitest::kBlue;
using guitest::kGreen;
using guitest::kGrey;
using guitest::kRed;

class CLoaderEvents : public IButtonEvents,
                      public ICheckBoxEvents,
                      public IHyperLinkEvents,
                      public IEditEvents
{
public:
    void buttonClicked(IButton*) override {}
    void checkBoxClicked(ICheckBox*) override {}
};

class ControlLoadersTest : public guitest::CLoaderFixture
{
protected:
    std::unique_ptr<IButton> button()
    {
        return std::unique_ptr<IButton>(
            IButton::createInstance(WindowingSubsystem::wsWidgets, &m_events, false, false));
    }

    CLoaderEvents m_events;
};

TEST_F(ControlLoadersTest, ButtonStateBitsChooseTheRowsOfTheStrip)
{
    writeStrip("btn.png", 60, 30, {kRed, kGreen, kBlue, kGrey});
    writeStrip("btn3.png", 60, 30, {kRed, kGreen, kBlue});
    load(
        "<res><dlg><pos x='0' y='0'/>"
        "<both><pos x='10' y='20' w='60' h='30'/><img src='btn.png' hasHot='true' hasDisabled='true'/></both>"
        "<nohot><pos x='10' y='20' w='60' h='30'/><img src='btn3.png' hasHot='false' "
        "hasDisabled='true'/></nohot>"
        "</dlg></res>");
    const struct
    {
        const char* path;
        int style;
        int rows;
        QColor disabled;
    } cases[] = {{"/dlg/both", 0x2B, 4, kGrey}, {"/dlg/nohot", 0x21, 3, kBlue}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        auto control = button();
        m_loader.loadButtonControl(m_parent.get(), 5, c.path, 11, "Go", control.get());
        EXPECT_EQ(CTRL(*control).style(), c.style);
        EXPECT_EQ(control->m_images.rows(), c.rows);
        EXPECT_EQ(control->m_images.cols(), 1);
        QWidget* widget = qobject_cast<QWidget*>(WIN(*control).qObject());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), QRect(10, 20, 60, 30));
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(grabbedColor(widget, 3, 3), kRed);
        WIN(*control).setEnabled(false);
        EXPECT_EQ(grabbedColor(widget, 3, 3), c.disabled);
    }
}

TEST_F(ControlLoadersTest, ButtonTextsAndPlaceholder)
{
    writeStrip("btn.png", 60, 30, {kRed, kGreen});
    load("<res><dlg-main>"
         "<btn-cashier-deposit><pos x='1' y='2' w='80' h='20'/></btn-cashier-deposit>"
         "<second useText='true'><pos x='1' y='2' w='80' h='20'/><img src='btn.png'/></second>"
         "<plain><pos x='1' y='2' w='80' h='20'/><img src='btn.png'/></plain>"
         "<hidden visible='no' align='right' valign='bottom'><pos x='1' y='2' w='80' h='20'/><img "
         "src='btn.png'/></hidden>"
         "</dlg-main></res>");
    const struct
    {
        const char* path;
        const char* second;
        const char* text;
    } cases[] = {
        {"/dlg-main/btn-cashier-deposit", "", "..hier-deposit"},
        {"/dlg-main/second", "Second", "Second"},
        {"/dlg-main/second", "", "Caption"},
        {"/dlg-main/plain", "Second", "Caption"},
        {"/dlg-main/hidden", "", "Caption"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        auto control = button();
        m_loader.loadButtonControl(m_parent.get(), 5, c.path, 0, "Caption", control.get(), c.second);
        EXPECT_EQ(WIN(*control).getText(), CStringUtf8(c.text));
        // Only visible="false" hides a control loaded by its path.
        EXPECT_TRUE(qobject_cast<QWidget*>(WIN(*control).qObject())->isVisible());
    }
    auto aligned = button();
    m_loader.loadButton(m_parent.get(), 5, "/dlg-main/hidden", 0, "Caption", aligned);
    EXPECT_EQ(aligned->m_textHAlign, 2);
    EXPECT_EQ(aligned->m_textVAlign, 2);
}

TEST_F(ControlLoadersTest, ButtonIconNeedsImageAndPosition)
{
    writeStrip("btn.png", 60, 30, {kRed, kGreen});
    writeStrip("icon.png", 16, 12, {kBlue, kGrey});
    load("<res><dlg><pos x='100' y='50'/>"
         "<ok><pos x='10' y='20' w='60' h='30'/><img src='btn.png'/>"
         "<icon><img src='icon.png'/><pos x='4' y='5'/><resize x='D' w='K'/></icon></ok>"
         "<bad><pos x='10' y='20' w='60' h='30'/><img src='btn.png'/><icon><img src='icon.png'/></icon></bad>"
         "</dlg></res>");
    auto control = button();
    m_loader.loadButtonControl(m_parent.get(), 5, "/dlg/ok", 0, "", control.get());
    EXPECT_EQ(control->m_iconImages.rows(), 2);
    EXPECT_EQ(control->m_iconSize, CSize(16, 12));
    // The icon's pos adds up the enclosing positions like any pos.
    EXPECT_EQ(control->m_iconPosition.x, 114);
    EXPECT_EQ(control->m_iconPosition.y, 75);
    EXPECT_EQ(control->m_iconReferencePosition.x, control->m_iconPosition.x);
    EXPECT_EQ(control->m_iconResizeRule.xMode, 1);
    EXPECT_EQ(control->m_iconAltResizeRule.widthMode, 2);

    auto broken = button();
    EXPECT_THROW(m_loader.loadButtonControl(m_parent.get(), 6, "/dlg/bad", 0, "", broken.get()),
                 hol::base::xml::EElementNotFound);
    EXPECT_THROW(m_loader.loadButtonControl(m_parent.get(), 6, "/dlg/none", 0, "", broken.get()),
                 hol::base::xml::EElementNotFound);
}

TEST_F(ControlLoadersTest, CheckBoxTextFollowsUseText)
{
    writeStrip("box.png", 20, 20, {kRed, kGreen});
    load("<res><dlg>"
         "<off useText='false'><pos x='5' y='6' w='120' h='20'/><img src='box.png'/></off>"
         "<plain tabStop='false'><pos x='5' y='6' w='120' h='20'/><img src='box.png'/>"
         "<top-left-text-offset x='24' y='3'/></plain>"
         "</dlg></res>");
    const struct
    {
        const char* path;
        const char* text;
    } cases[] = {{"/dlg/off", ""}, {"/dlg/plain", "Remember me"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        std::unique_ptr<ICheckBox> box(ICheckBox::createInstance(WindowingSubsystem::wsWidgets, &m_events));
        m_loader.loadCheckBoxControl(m_parent.get(), 3, c.path, 0, "Remember me", box.get());
        EXPECT_EQ(WIN(*box).getText(), CStringUtf8(c.text));
        EXPECT_EQ(box->m_images.rows(), 2);
        EXPECT_EQ(qobject_cast<QWidget*>(WIN(*box).qObject())->geometry(), QRect(5, 6, 120, 20));
    }
    std::unique_ptr<ICheckBox> box(ICheckBox::createInstance(WindowingSubsystem::wsWidgets, &m_events));
    m_loader.loadCheckBox(m_parent.get(), 3, "/dlg/plain", 0, "x", box);
    EXPECT_EQ(WIN(*box).textOffsets(), (CTextOffsets{24, 3, 0, 0}));
    EXPECT_NE(CTRL(*box).style() & kStyleNoTabStop, 0);
}

TEST_F(ControlLoadersTest, VisibleNoShowsByPathAndHidesByNode)
{
    load("<res><dlg><st visible='no'><pos x='1' y='1' w='50' h='20'/></st></dlg></res>");
    std::unique_ptr<IStatic> byPath(IStatic::createInstance(WindowingSubsystem::wsWidgets, nullptr));
    m_loader.loadStaticControl(m_parent.get(), 1, "/dlg/st", 0, "a", byPath.get());
    EXPECT_FALSE(WIN(*byPath).isHidden());
    std::unique_ptr<IStatic> byNode(IStatic::createInstance(WindowingSubsystem::wsWidgets, nullptr));
    m_loader.loadStaticNodeControl(m_parent.get(), 2, m_loader.getNode("/dlg/st"), 0, "a", byNode.get());
    EXPECT_TRUE(WIN(*byNode).isHidden());
    EXPECT_EQ(CTRL(*byNode).position(), CTRL(*byPath).position());

    std::unique_ptr<IStatic> hiddenByStyle(IStatic::createInstance(WindowingSubsystem::wsWidgets, nullptr));
    m_loader.loadStatic(m_parent.get(), 3, "/dlg/st", kStyleHidden, "a", hiddenByStyle);
    EXPECT_TRUE(WIN(*hiddenByStyle).isHidden());

    load("<res><dlg><st/></dlg></res>");
    std::unique_ptr<IStatic> noPos(IStatic::createInstance(WindowingSubsystem::wsWidgets, nullptr));
    EXPECT_THROW(
        m_loader.loadStaticNodeControl(m_parent.get(), 4, m_loader.getNode("/dlg/st"), 0, "", noPos.get()),
        hol::base::xml::EElementNotFound);
}

TEST_F(ControlLoadersTest, HyperLinkTakesItsCapitalisedChildText)
{
    load("<res><dlg><link><pos x='3' y='4' w='100' h='20'/><text capitalize='true'>Deposit</text></link>"
         "<plain><pos x='3' y='4' w='100' h='20'/><text>Deposit</text></plain></dlg></res>");
    std::unique_ptr<IHyperLink> link(IHyperLink::createInstance(WindowingSubsystem::wsWidgets, &m_events));
    m_loader.loadHyperLinkControl(m_parent.get(), 1, "/dlg/link", 0, "", link.get());
    EXPECT_EQ(WIN(*link).getText(), CStringUtf8("DEPOSIT"));
    std::unique_ptr<IHyperLink> given(IHyperLink::createInstance(WindowingSubsystem::wsWidgets, &m_events));
    m_loader.loadHyperLink(m_parent.get(), 1, "/dlg/plain", 0, "Given", given);
    EXPECT_EQ(WIN(*given).getText(), CStringUtf8("Given"));
    CStringUtf8 text;
    EXPECT_TRUE(m_loader.loadChildText("/dlg/plain", text, "text"));
    EXPECT_EQ(text, CStringUtf8("Deposit"));
    EXPECT_FALSE(m_loader.loadChildText("/dlg/plain", text, "nothing"));
}

TEST_F(ControlLoadersTest, EditTakesColourAndOffsetsAfterCreation)
{
    load("<res><dlg><edit bgcolor=' #102030 '><pos x='3' y='4' w='100' h='24'/>"
         "<offset l='4' t='2' r='3' b='1'/></edit>"
         "<bare bgcolor=''><pos x='3' y='4' w='100' h='24'/></bare></dlg></res>");
    std::unique_ptr<IEdit> edit(IEdit::createInstance(WindowingSubsystem::wsWidgets, &m_events, false));
    m_loader.loadEditControl(m_parent.get(), 1, "/dlg/edit", 0, "abc", edit.get());
    EXPECT_EQ(edit->m_backgroundColor, 0xff302010u);
    EXPECT_TRUE(WIN(*edit).isWindow());
    CTextOffsets expected;
    m_loader.loadTextOffset(m_loader.getNode("/dlg/edit"), expected);
    EXPECT_EQ(WIN(*edit).textOffsets(), expected);
    EXPECT_EQ(WIN(*edit).designTextOffsets(), expected);
    std::unique_ptr<IEdit> bare(IEdit::createInstance(WindowingSubsystem::wsWidgets, &m_events, false));
    m_loader.loadEdit(m_parent.get(), 1, "/dlg/bare", 0, "", bare);
    EXPECT_EQ(bare->m_backgroundColor, 0xff000000u);
}

TEST_F(ControlLoadersTest, GraphicsTextNeedsPositionAndFont)
{
    load("<res><table><font face='DejaVu Sans' size='9'/>"
         "<name capitalize='true'><pos x='10' y='20' w='100' h='20' align='center'/></name>"
         "</table><bare><pos x='1' y='2' w='3' h='4'/></bare></res>");
    CGraphicsText text(CPosition(0, 0, 0, 0));
    EXPECT_TRUE(m_loader.loadGraphicsText("/table/name", "player", text));
    EXPECT_EQ(text.position().x, 60);
    EXPECT_TRUE(text.capitalize());
    // Capitalised by the skin.
    EXPECT_EQ(text.getText(), CStringUtf8("PLAYER"));
    CGraphicsText bare(CPosition(0, 0, 0, 0));
    EXPECT_FALSE(m_loader.loadGraphicsText("/bare", "x", bare));
    EXPECT_EQ(bare.getText(), CStringUtf8("x"));
}

} // namespace
