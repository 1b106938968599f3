// The base client skin's message box as the program shows it (built
// content, offscreen): every kind opens as the skinned box, not the native
// one, with its icon, translated buttons and no missing-image placeholder.

#include "client_cpp/gui/GuiTestSupport.h"
#include "client_cpp/gui/ui/PanelFixture.h"

#include "client_cpp/scl/WhenModalShown.h"
#include "gui/base/FilePaths.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinsManager.h"
#include "gui/ui/MessageBoxDialog.h"
#include "scl/base/QtText.h"
#include "scl/ui/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CMessageBoxDialog;

using scltest::whenModalShown;

// Every text shown in the box's widgets.
QStringList shownTexts(QWidget* box)
{
    QStringList texts;
    for (QWidget* child : box->findChildren<QWidget*>())
        if (child->isVisible())
            if (auto* window = Zavez::scl::IWindow::windowFromQObject(child))
                texts << Zavez::scl::toQString(window->getText());
    return texts;
}

TEST(BaseMessageBox, EveryKindOpensSkinnedWithItsIconAndTexts)
{
    Zavez::gui::clearDirExistsCache();
    guitest::CGlobalStrings globalStrings;
    {
        Zavez::gui::CNLSDictionary& global = Zavez::gui::CNLSDictionary::instance();
        hol::base::system::CMutexLocker lock(global.mutex());
        global.bundle().loadFromFile(CStringUtf8(ZAVEZ_CONTENT_DIR) + "/strings.txt");
    }
    Zavez::gui::CClientSkinsManager::Instance().SetSkinPath(CStringUtf8(ZAVEZ_CONTENT_DIR) +
                                                            "/skins/client/base");
    guitest::CModelFixture models;
    guitest::CTestSkin skin("<res><owner><original-size w=\"300\" h=\"200\"/>"
                            "<img w=\"300\" h=\"200\" color=\"#e0e0e0\"/></owner></res>");
    guitest::CWidgetTestForm owner(&models.model, &models.pump, skin, "/owner");
    owner.createTopLevelForm(nullptr);
    owner.setWindowVisible(true);
    Zavez::scl::IForm::setSkinnedMessageBoxes(true);

    for (int kind = Zavez::scl::kMessageBoxInformation; kind <= Zavez::scl::kMessageBoxQuestion; ++kind)
    {
        SCOPED_TRACE(kind);
        const bool yesNo = kind == Zavez::scl::kMessageBoxQuestion;
        bool skinned = false;
        whenModalShown(
            [&](QWidget* modal)
            {
                auto* box = dynamic_cast<CMessageBoxDialog*>(Zavez::scl::IWindow::windowFromQObject(modal));
                if (box == nullptr)
                {
                    modal->close();
                    return;
                }
                skinned = true;
                EXPECT_FALSE(box->iconStatic()->m_images.isEmpty());
                const QStringList texts = shownTexts(modal);
                for (const QString& text : texts)
                    EXPECT_FALSE(text.startsWith(QStringLiteral(".."))) << text.toStdString();
                EXPECT_TRUE(texts.contains(yesNo ? QStringLiteral("Yes") : QStringLiteral("OK")))
                    << texts.join(QStringLiteral("|")).toStdString();
                if (kind == Zavez::scl::kMessageBoxCritical)
                    modal->grab().save(QStringLiteral("/tmp/i72-base-message-box.png"));
                const auto which = yesNo ? CMessageBoxDialog::Button::yes : CMessageBoxDialog::Button::ok;
                auto* button = qobject_cast<QAbstractButton*>(Zavez::scl::WIN(box->button(which))->qObject());
                ASSERT_NE(button, nullptr);
                button->click();
            });
        const int answer = owner.showNativeMessageBox(kind, "The table is closing.\nPlease pick another one.",
                                                      "Lobby", yesNo, false, "", nullptr, "", "");
        EXPECT_TRUE(skinned);
        EXPECT_EQ(answer, yesNo ? Zavez::scl::kMessageBoxYes : Zavez::scl::kMessageBoxOk);
    }
    Zavez::scl::IForm::setSkinnedMessageBoxes(false);
    Zavez::gui::clearDirExistsCache();
}

} // namespace
