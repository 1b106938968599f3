#include "CarrierHarness.h"
#include "ClientProfile.h"
#include "TestAppManager.h"

#include "clientcore/Settings.h"
#include "clientcore/SimpleAppManager.h"
#include "gui/base/NLSDictionary.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <utime.h>

#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using zavez::test::CClientProfile;
using zavez::test::CTestManager;

TEST(LocaleTest, TheLanguageComesFromClientIniOrTheSystem)
{
    struct SCase
    {
        const char* configured;
        const char* system;
        const char* current;
        const char* expected;
    };
    const SCase cases[] = {
        {"", "ka-GE", "", "ge"},   // Georgian is listed under "ge"
        {"", "en-GB", "de", ""},   // English is the empty code
        {"", "zz-ZZ", "de", "de"}, // unlisted: the current language stays
        {" DE ", "fr-FR", "", "de"}, {"ru", "de-DE", "", "ru"}, {"", "", "es", "es"},
        {"en", "de", "fr", ""},      {"", "zz", "xx", ""}, // a current language not listed: the first entry
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Zavez::cc::resolveLanguage(c.configured, c.system, c.current), c.expected)
            << c.configured << "|" << c.system << "|" << c.current;
}

void setTime(const std::string& path, qint64 seconds)
{
    utimbuf times{static_cast<time_t>(seconds), static_cast<time_t>(seconds)};
    ::utime(path.c_str(), &times);
}

qint64 timeOf(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).lastModified().toSecsSinceEpoch();
}

TEST(LocaleTest, InitLocaleReadsClientIniAndSaveLocaleWritesIt)
{
    zavez::test::application();
    CClientProfile profile;
    CTestManager manager;
    manager.installContent();
    manager.language = "ka";
    manager.initLocale();
    EXPECT_EQ(Zavez::gui::CNLSDictionary::instance().getPrefix(), "ge");
    Zavez::gui::CNLSDictionary::instance().setPrefix("de");
    manager.saveLocale();
    EXPECT_EQ(Zavez::cc::CSettings((profile.content() + "Client.ini").c_str()).getString("Settings/locale2"),
              "de");
    manager.language = "ru";
    manager.initLocale();
    EXPECT_EQ(Zavez::gui::CNLSDictionary::instance().getPrefix(), "de");
    Zavez::gui::CNLSDictionary::instance().setPrefix("");
}

TEST(ContentInstallTest, NewerFilesOnlyAndTheRevisionDecidesWhatIsWiped)
{
    zavez::test::application();
    CClientProfile profile;
    const std::string data = profile.path("cache/DovovudaVavaz/");
    const std::string bundle = profile.bundleContent();
    CClientProfile::writeFile(bundle + "skins/base/form.xml", "<form/>");
    setTime(bundle + "Loader.ini", 1700000000);
    CClientProfile::writeFile(data + "fonts/old.ttf", "x");
    CClientProfile::writeFile(data + "banner.html", "x");
    CClientProfile::writeFile(data + "script.JS", "x");
    CClientProfile::writeFile(data + "keep.txt", "x");

    // A first start: no revision stored.
    CTestManager manager;
    manager.installContent();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(data + "fonts")));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(data + "banner.html")));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(data + "script.JS")));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(data + "keep.txt")));
    EXPECT_EQ(Zavez::cc::CSettings().getString("LastRunningRevision"), "156571");
    EXPECT_EQ(CClientProfile::readFile(profile.content() + "skins/base/form.xml"), "<form/>");
    EXPECT_EQ(timeOf(profile.content() + "Loader.ini"), 1700000000);

    struct SCase
    {
        const char* name;
        qint64 installedTime;
        const char* expected;
    };
    const SCase cases[] = {
        {"edited by the user, newer", 1800000000, "edited"},
        {"older than the bundle's", 1600000000, "[Update]\nURL=\n"},
        {"same second", 1700000000, "edited"},
    };
    for (const SCase& c : cases)
    {
        CClientProfile::writeFile(profile.content() + "Loader.ini", "edited");
        setTime(profile.content() + "Loader.ini", c.installedTime);
        CClientProfile::writeFile(data + "fonts/kept.ttf", "x");
        manager.installContent();
        EXPECT_EQ(CClientProfile::readFile(profile.content() + "Loader.ini"), c.expected) << c.name;
        // Same revision: the fonts stay.
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(data + "fonts/kept.ttf"))) << c.name;
    }

    // Another revision replaces the whole content folder.
    Zavez::cc::CSettings().setString("LastRunningRevision", "garbage");
    CClientProfile::writeFile(profile.content() + "stale.txt", "x");
    manager.installContent();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(profile.content() + "stale.txt")));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(data + "fonts/kept.ttf")));
    EXPECT_EQ(CClientProfile::readFile(profile.content() + "Loader.ini"), "[Update]\nURL=\n");
}

} // namespace
