// The skinned message box through the form's message-box operations, over
// skin fixtures activated in the client skins manager (offscreen): the
// buttons, the collapsed surplus lines, the answer with the check box, and
// the native box when the skin cannot make one. Also the Quick dialog
// base's background order on the software scene graph.
#include "PanelFixture.h"

#include "client_cpp/scl/WhenModalShown.h"
#include "clientcore/SimpleAppManager.h"
#include "gui/base/SkinsManager.h"
#include "gui/ui/MessageBoxDialog.h"
#include "scl/base/QtText.h"
#include "scl/private/Quick/QtQuickControl.h"
#include "scl/ui/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using guitest::CWidgetTestForm;
using hol::base::CStringUtf8;
using Zavez::gui::CMessageBoxDialog;
using Zavez::scl::IWindow;

CStringUtf8 fixture(const char* name)
{
    return CStringUtf8(ZAVEZ_TEST_DATA_DIR) + "/gui/" + name;
}

using scltest::whenModalShown;

template <typename T> QWidget* widget(T* control)
{
    return qobject_cast<QWidget*>(Zavez::scl::WIN(control)->qObject());
}

class MessageBoxTest : public ::testing::Test, public guitest::CModelFixture
{
protected:
    void SetUp() override
    {
        Zavez::gui::CClientSkinsManager::Instance().SetSkinPath(fixture("msgbox"));
        Zavez::scl::IForm::setSkinnedMessageBoxes(true);
        m_owner.createTopLevelForm(nullptr);
        m_owner.setWindowVisible(true);
    }
    void TearDown() override { Zavez::scl::IForm::setSkinnedMessageBoxes(false); }

    guitest::CTestSkin m_skin{"<res><owner><original-size w=\"300\" h=\"200\"/>"
                              "<img w=\"300\" h=\"200\" color=\"#e0e0e0\"/></owner></res>"};
    CWidgetTestForm m_owner{&model, &pump, m_skin, "/owner"};
};

TEST_F(MessageBoxTest, AYesNoBoxShowsItsTranslatedButtonsAndOnlyTheLinesItNeeds)
{
    bool checked = false;
    bool seen = false;
    whenModalShown(
        [&](QWidget* modal)
        {
            auto* box = dynamic_cast<CMessageBoxDialog*>(IWindow::windowFromQObject(modal));
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(modal->windowTitle(), QStringLiteral("Tischwahl"));
            auto* yes = qobject_cast<QAbstractButton*>(widget(box->button(CMessageBoxDialog::Button::yes)));
            auto* no = qobject_cast<QAbstractButton*>(widget(box->button(CMessageBoxDialog::Button::no)));
            ASSERT_TRUE(yes && no);
            EXPECT_EQ(yes->text(), QStringLiteral("Jawohl"));
            EXPECT_EQ(no->text(), QStringLiteral("Niemals"));
            EXPECT_TRUE(yes->isVisible());
            EXPECT_TRUE(no->isVisible());
            EXPECT_FALSE(widget(box->button(CMessageBoxDialog::Button::ok))->isVisible());
            // A one-line text keeps the first of five lines; the other four
            // collapse and the box is shorter by the band from the second
            // line down to the check box.
            ASSERT_EQ(box->lines().size(), 5u);
            EXPECT_TRUE(widget(box->lines()[0].get())->isVisible());
            for (size_t i = 1; i < box->lines().size(); ++i)
                EXPECT_FALSE(widget(box->lines()[i].get())->isVisible()) << "line " << i + 1;
            EXPECT_EQ(modal->height(), 220 - (120 - 40));
            EXPECT_TRUE(widget(box->checkBox())->isVisible());
            EXPECT_FALSE(box->iconStatic()->m_images.isEmpty());
            modal->grab().save(QStringLiteral("/tmp/i72-message-box.png"));

            QTest::mouseClick(widget(box->checkBox()), Qt::LeftButton, {}, QPoint(4, 9));
            QTest::mouseClick(yes, Qt::LeftButton);
        });
    const int answer =
        m_owner.showNativeMessageBox(Zavez::scl::kMessageBoxWarning, "Leave the table now?", "msgbox.caption",
                                     true, false, "Remember", &checked, "", "");
    EXPECT_TRUE(seen);
    EXPECT_EQ(answer, Zavez::scl::kMessageBoxYes);
    EXPECT_TRUE(checked);

    // No leaves the caller's value alone.
    checked = false;
    whenModalShown(
        [&](QWidget* modal)
        {
            auto* box = dynamic_cast<CMessageBoxDialog*>(IWindow::windowFromQObject(modal));
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(widget(box->checkBox()), Qt::LeftButton, {}, QPoint(4, 9));
            QTest::mouseClick(widget(box->button(CMessageBoxDialog::Button::no)), Qt::LeftButton);
        });
    EXPECT_EQ(m_owner.showNativeMessageBox(Zavez::scl::kMessageBoxQuestion, "Sit out?", "", true, false,
                                           "Remember", &checked, "", ""),
              Zavez::scl::kMessageBoxNo);
    EXPECT_FALSE(checked);
}

TEST_F(MessageBoxTest, AnOkBoxAnswersOkAndLongTextsKeepEveryLine)
{
    whenModalShown(
        [&](QWidget* modal)
        {
            auto* box = dynamic_cast<CMessageBoxDialog*>(IWindow::windowFromQObject(modal));
            ASSERT_NE(box, nullptr);
            auto* ok = qobject_cast<QAbstractButton*>(widget(box->button(CMessageBoxDialog::Button::ok)));
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->text(), QStringLiteral("Gut"));
            EXPECT_FALSE(widget(box->button(CMessageBoxDialog::Button::yes))->isVisible());
            for (const auto& line : box->lines())
                EXPECT_TRUE(widget(line.get())->isVisible());
            // Without a check box text the check box collapses too.
            EXPECT_FALSE(widget(box->checkBox())->isVisible());
            QTest::mouseClick(ok, Qt::LeftButton);
        });
    EXPECT_EQ(m_owner.showInformationMessageBox("one\ntwo\nthree\nfour\nfive\nsix\nseven", "Cashier"),
              Zavez::scl::kMessageBoxOk);
}

// On a phone the box comes from its own element (the fixture's is 40 pixels
// taller than the desktop one).
TEST_F(MessageBoxTest, APhoneTakesThePhoneBox)
{
    const auto shownBox = [&](const char* expectedPath)
    {
        int height = 0;
        whenModalShown(
            [&](QWidget* modal)
            {
                auto* box = dynamic_cast<CMessageBoxDialog*>(IWindow::windowFromQObject(modal));
                if (box == nullptr)
                {
                    ADD_FAILURE() << "not the skinned box";
                    modal->close();
                    return;
                }
                EXPECT_EQ(box->skinPath(), expectedPath);
                height = modal->height();
                qobject_cast<QAbstractButton*>(widget(box->button(CMessageBoxDialog::Button::ok)))->click();
            });
        EXPECT_EQ(m_owner.showInformationMessageBox("Table closed", "Lobby"), Zavez::scl::kMessageBoxOk);
        return height;
    };
    const int desktop = shownBox("/message_box");
    Zavez::cc::setUiIdiom(3);
    const std::unique_ptr<void, void (*)(void*)> desktopAgain(this, [](void*) { Zavez::cc::setUiIdiom(0); });
    EXPECT_EQ(shownBox("/message_box_xphone"), desktop + 40);
}

TEST_F(MessageBoxTest, ASkinWithoutTheTextFallsBackToTheNativeBox)
{
    Zavez::gui::CClientSkinsManager::Instance().SetSkinPath(fixture("msgbox-broken"));
    bool native = false;
    whenModalShown(
        [&](QWidget* modal)
        {
            auto* box = qobject_cast<QMessageBox*>(modal);
            native = box != nullptr && QApplication::topLevelWidgets().contains(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QStringLiteral("Connection lost"));
            box->button(QMessageBox::Ok)->click();
        });
    EXPECT_EQ(m_owner.showInformationMessageBox("Connection lost", "Lobby"), Zavez::scl::kMessageBoxOk);
    EXPECT_TRUE(native);
}

TEST(QuickDialogBase, TheBackgroundItemIsDrawnBelowEveryOtherItem)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    {
        guitest::CModelFixture models;
        guitest::CTestSkin skin("<res><quick><original-size w=\"200\" h=\"120\"/>"
                                "<img w=\"200\" h=\"120\" color=\"#336699\"/></quick></res>");
        guitest::CSkinnedForm<Zavez::gui::CQuickZavezDialog> form(&models.model, &models.pump, skin,
                                                                  "/quick");
        form.createTopLevelForm(nullptr);
        ASSERT_TRUE(form.isWindow());
        Zavez::scl::IStatic* background = form.backgroundStatic();
        ASSERT_NE(background, nullptr);
        auto* item = qobject_cast<QQuickItem*>(Zavez::scl::WIN(background)->qObject());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->z(), -1.0);
    }
    // The program's one engine goes with the last Quick form.
    Zavez::scl::QtQuickControl::releaseEngine();
}

} // namespace
