// A form over the dialog base on a Widgets form, initialised from a skin of
// the test's own (offscreen): size rules, background, caption, icon,
// registration, the skin reload and the hot keys.
#include "DemoDialog.h"
#include "TestDialog.h"

#include "cdm/ClientDataModel.h"
#include "clientcore/NotificationPump.h"
#include "gui/ZavezDialogsHolder.h"
#include "gui/ui/ZavezDialogImpl.h"
#include "scl/ui/widgets/WidgetForm.h"
#include "support/TestPki.h"
#include "valuetext/ValueTextConverters.h"

#include "hol/base/Exception.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using Zavez::scl::CSize;

hol::base::CStringUtf8 pkiText(const std::string& value)
{
    return hol::base::CStringUtf8(value.c_str());
}

const char* const kDemoSkin = R"(<res>
  <demo>
    <original-size w="320" h="160"/>
    <img w="320" h="160" color="#2040c0"/>
    <st-caption><pos x="10" y="8" w="200" h="20"/><font face="Sans" size="12" bold="true"/></st-caption>
  </demo>
  <bare/>
</res>)";

using guitest::CDemoDialog;

class DialogSkin : public ::testing::Test
{
protected:
    void SetUp() override { Zavez::registerValueTextConverters(); }

    Zavez::cdm::CClientDataModel model{pkiText(zavez::test::testPki().client.combined),
                                       pkiText(zavez::test::testPki().ca.certificate)};
    Zavez::cc::CNotificationPump pump{&model, false};
    Zavez::gui::CZavezDialogsHolder holder;
    guitest::CTestSkin skin{kDemoSkin};
};

TEST_F(DialogSkin, InitDialogSizesTheFormAndLoadsBackgroundAndCaption)
{
    CDemoDialog dialog(&model, &pump, &holder, skin, "/demo");
    dialog.createTopLevelForm(nullptr);
    dialog.setText("&Vorf\xC3\xBChrung");
    dialog.forceEnableControls();
    dialog.setWindowVisible(true);

    EXPECT_EQ(dialog.designSize(), CSize(320, 160));
    EXPECT_EQ(dialog.minSize(), CSize(320, 160));
    EXPECT_EQ(CSize(dialog.getClientRect()), CSize(320, 160));
    // The loader is unscaled again once the form is laid out.
    EXPECT_EQ(skin.loader().designSize(), CSize());
    EXPECT_EQ(holder.findZavezDialog("demo", false), &dialog);

    Zavez::scl::IWindow* caption = Zavez::scl::WIN(dialog.caption());
    ASSERT_TRUE(caption->isWindow());
    EXPECT_EQ(std::string(caption->getText().c_str()), "Vorf\xC3\xBChrung");
    EXPECT_EQ(CSize(caption->getWindowRect()), CSize(200, 20));

    const QImage shot = dialog.widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(300, 150), QColor(0x20, 0x40, 0xc0));
}

TEST_F(DialogSkin, MissingCaptionElementDestroysTheCaptionWindow)
{
    CDemoDialog dialog(&model, &pump, &holder, skin, "/demo");
    dialog.createTopLevelForm(nullptr);
    ASSERT_TRUE(Zavez::scl::WIN(dialog.caption())->isWindow());
    skin.load("<res><demo><original-size w='320' h='160'/></demo></res>");
    dialog.ReloadSkin(true);
    EXPECT_FALSE(Zavez::scl::WIN(dialog.caption())->isWindow());
    // EnableControls leaves the gone caption alone.
    dialog.EnableControls();
}

TEST_F(DialogSkin, MissingFormElementLeavesInitDialogAndUnscalesTheLoader)
{
    CDemoDialog dialog(&model, &pump, &holder, skin, "/nothing");
    skin.loader().setSizes(CSize(10, 10), CSize(20, 20));
    EXPECT_THROW(dialog.createTopLevelForm(nullptr), hol::base::xml::EElementNotFound);
    EXPECT_FALSE(dialog.isLayoutFrozen());
    EXPECT_EQ(skin.loader().designSize(), CSize());
    EXPECT_EQ(holder.findZavezDialog("demo", false), nullptr);
}

TEST_F(DialogSkin, HotKeys)
{
    CDemoDialog dialog(&model, &pump, &holder, skin, "/demo");
    dialog.createTopLevelForm(nullptr);
    struct SCase
    {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool closeOnEscape;
        bool consumed;
        int reloads;
    } cases[] = {
        {"Ctrl+F5 reloads", Qt::Key_F5, Qt::ControlModifier, false, true, 1},
        {"Ctrl+Shift+F5 is no hot key", Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier, false, false, 0},
        {"Ctrl+F12 switches the orientation", Qt::Key_F12, Qt::ControlModifier, false, true, 0},
        {"Escape without the flag", Qt::Key_Escape, Qt::NoModifier, false, false, 0},
    };
    for (const SCase& c : cases)
    {
        dialog.reloads = 0;
        dialog.setCloseOnEscape(c.closeOnEscape);
        EXPECT_EQ(dialog.formKeyPressed(c.key, c.modifiers, ""), c.consumed) << c.name;
        EXPECT_EQ(dialog.reloads, c.reloads) << c.name;
    }
    dialog.setCloseOnEscape(true);
    EXPECT_TRUE(dialog.formKeyPressed(Qt::Key_Escape, Qt::ShiftModifier, ""));
}

// Activation refreshes the controls at once, however recent the last
// refresh was.
TEST_F(DialogSkin, ActivationRefreshesTheCaption)
{
    CDemoDialog dialog(&model, &pump, &holder, skin, "/demo");
    dialog.createTopLevelForm(nullptr);
    dialog.markRefreshed();
    dialog.setText("Neu");
    dialog.formActivated(true, true);
    EXPECT_EQ(std::string(Zavez::scl::WIN(dialog.caption())->getText().c_str()), "Neu");
    EXPECT_GE(dialog.millisecondsSinceRefresh(), 86400000u);
    dialog.setText("Weg");
    dialog.formActivated(false, false);
    EXPECT_EQ(std::string(Zavez::scl::WIN(dialog.caption())->getText().c_str()), "Weg");
}

// The window's safe-area margins shift the form's controls, not its
// background, and the loader is clear of them once the form is laid out.
TEST_F(DialogSkin, SafeAreaMarginsShiftTheControlsNotTheBackground)
{
    CDemoDialog dialog(&model, &pump, &holder, skin, "/demo");
    Zavez::scl::CSafeAreaMargins margins;
    margins.left = 12;
    margins.top = 30;
    dialog.setSafeAreaMargins(margins);
    dialog.createTopLevelForm(nullptr);
    EXPECT_EQ(dialog.safeAreaMargins(), margins);
    Zavez::scl::IWindow* caption = Zavez::scl::WIN(dialog.caption());
    ASSERT_TRUE(caption->isWindow());
    EXPECT_EQ(caption->getWindowRect(), Zavez::scl::CPosition(22, 38, 200, 20, 0, 0));
    EXPECT_EQ(CSize(dialog.getClientRect()), CSize(320, 160));
    EXPECT_EQ(skin.loader().safeAreaMargins(), Zavez::scl::CTextOffsets());

    // A reload lays the controls out the same way.
    dialog.ReloadSkin(true);
    EXPECT_EQ(caption->getWindowRect(), Zavez::scl::CPosition(22, 38, 200, 20, 0, 0));
    EXPECT_EQ(skin.loader().safeAreaMargins(), Zavez::scl::CTextOffsets());
}

TEST(DialogCaption, AcceleratorMarksGo)
{
    EXPECT_STREQ(Zavez::gui::captionWithoutAccelerators("&Save && Close").c_str(), "Save & Close");
    EXPECT_STREQ(Zavez::gui::captionWithoutAccelerators("plain").c_str(), "plain");
    EXPECT_STREQ(Zavez::gui::captionWithoutAccelerators("end&").c_str(), "end");
}

} // namespace
