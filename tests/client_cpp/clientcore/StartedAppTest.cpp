// A started application manager: the start configures logging, loads the
// strings and binds the translations for the whole process, so these tests
// run in a program of their own; the others expect an unconfigured process
// (log lines in the start-up buffer, untranslated keys).

#include "CarrierHarness.h"
#include "ClientProfile.h"
#include "TestAppManager.h"

#include "clientcore/Settings.h"
#include "clientcore/SimpleAppManager.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinsManager.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using zavez::test::CClientProfile;
using zavez::test::CTestManager;

class CLocaleFollowingManager : public CTestManager
{
public:
    std::vector<std::string> calls;

    void initLocale() override
    {
        calls.push_back("initLocale");
        CTestManager::initLocale();
    }
    void saveLocale() override
    {
        calls.push_back("saveLocale");
        CTestManager::saveLocale();
    }
};

// The system's language changes while the client runs: the change that
// reaches the application runs initLocale and then saveLocale, once per
// change (Qt sends it to every widget too), and only while the manager runs.
TEST(LocaleTest, ASystemLocaleChangeRunsInitLocaleThenSaveLocale)
{
    QApplication& application = zavez::test::application();
    CClientProfile profile;
    CLocaleFollowingManager manager;
    Zavez::cc::CSimpleAppManager::instance = &manager;
    ASSERT_TRUE(manager.startApp(true, false));
    EXPECT_EQ(Zavez::gui::CNLSDictionary::instance().getPrefix(), ""); // "en-US" at the start
    manager.calls.clear();

    manager.language = "ka-GE";
    QWidget widget;
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&widget, &change);
    EXPECT_TRUE(manager.calls.empty());
    QCoreApplication::sendEvent(&application, &change);
    EXPECT_EQ(manager.calls, (std::vector<std::string>{"initLocale", "saveLocale"}));
    EXPECT_EQ(Zavez::gui::CNLSDictionary::instance().getPrefix(), "ge");
    EXPECT_EQ(Zavez::cc::CSettings((profile.content() + "Client.ini").c_str()).getString("Settings/locale2"),
              "ge");

    manager.stopApp();
    manager.calls.clear();
    QCoreApplication::sendEvent(&application, &change);
    EXPECT_TRUE(manager.calls.empty());
    Zavez::cc::CSimpleAppManager::instance = nullptr;
    Zavez::gui::CNLSDictionary::instance().setPrefix("");
}

// A fresh profile: the start installs the bundled skins and activates the
// client's "base"; the control library's default face draws in the family
// that stands in for it.
TEST(StartTest, AFreshProfileGetsTheBaseClientSkinAndTheDefaultFace)
{
    zavez::test::application();
    CClientProfile profile;
    CTestManager manager;
    Zavez::cc::CSimpleAppManager::instance = &manager;
    ASSERT_TRUE(manager.startApp(true, false));
    // Qt keeps substitutes in lower case.
    EXPECT_EQ(QFont::substitute(QStringLiteral("Arial")), QStringLiteral("liberation sans"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"), 10)).family(), QStringLiteral("Liberation Sans"));
    const std::string skin = Zavez::gui::CClientSkinsManager::Instance().GetSkinPath().c_str();
    EXPECT_EQ(skin, profile.content() + "skins/client/base");
    EXPECT_TRUE(Zavez::gui::CClientSkinsManager::Instance().resLoader().hasNode("/message_box"));
    manager.stopApp();
    Zavez::cc::CSimpleAppManager::instance = nullptr;
}

} // namespace
