#include "CarrierHarness.h"
#include "ClientProfile.h"

#include "clientcore/AppManager.h"
#include "clientcore/FileText.h"
#include "clientcore/Settings.h"
#include "clientcore/SimpleAppManager.h"
#include "platform/Folders.h"
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

namespace
{

using zavez::test::CClientProfile;

class CRecordingOpener : public Zavez::cc::IUrlOpener
{
public:
    bool open(const QUrl& url) override
    {
        opened.push_back(url.toString().toStdString());
        return true;
    }
    std::vector<std::string> opened;
};

TEST(PlatformTest, OnlyWebAddressesReachTheBrowser)
{
    auto opener = std::make_shared<CRecordingOpener>();
    Zavez::cc::setUrlOpener(opener);
    const std::pair<const char*, bool> cases[] = {
        {"https://solvanta-zavez.example/download", true},
        {"HTTP://solvanta-zavez.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"smb://host/share", false},
        {"/usr/bin/xterm", false},
        {"http://", false},
        {"", false},
    };
    for (const auto& [url, expected] : cases)
    {
        opener->opened.clear();
        EXPECT_EQ(Zavez::cc::openUrlInBrowser(url), expected) << url;
        EXPECT_EQ(opener->opened.size(), expected ? 1u : 0u) << url;
    }
    Zavez::cc::setUrlOpener(nullptr);
}

TEST(PlatformTest, FoldersFollowTheProfileAndTheResourceSetting)
{
    CClientProfile profile;
    EXPECT_EQ(Zavez::cc::getAppSupportFolderPath(), profile.appSupport().c_str());
    EXPECT_EQ(Zavez::cc::getDataFolderPath(), profile.path("cache/DovovudaVavaz/").c_str());
    EXPECT_EQ(Zavez::cc::getAppDataPath(), profile.content().c_str());
    EXPECT_EQ(Zavez::cc::getBundleContentPath(), profile.bundleContent().c_str());
    EXPECT_EQ(Zavez::cc::withTrailingSlash("/a/"), "/a/");
    EXPECT_EQ(Zavez::cc::withTrailingSlash("/a"), "/a/");
    EXPECT_EQ(Zavez::cc::xmlEscaped("/tmp/a&b\"<c>'"), "/tmp/a&amp;b&quot;&lt;c&gt;&apos;");
}

TEST(PlatformTest, FileTextIsEmptyForWhatIsNotThere)
{
    CClientProfile profile;
    CClientProfile::writeFile(profile.path("empty.txt"), "");
    CClientProfile::writeFile(profile.path("text.txt"), "certificate");
    EXPECT_EQ(Zavez::cc::readFileText(":/certs/ca.crt"), "");
    EXPECT_EQ(Zavez::cc::readFileText(profile.path("missing.txt").c_str()), "");
    EXPECT_EQ(Zavez::cc::readFileText(profile.path("empty.txt").c_str()), "");
    EXPECT_EQ(Zavez::cc::readFileText(profile.path("text.txt").c_str()), "certificate");
}

// No Secret Service runs here: the credential is not kept, and never in the
// clear; one an older build left in the clear is still read.
TEST(PlatformTest, TheSessionCredentialIsNeverStoredInTheClear)
{
    zavez::test::application();
    CClientProfile profile;
    Zavez::cc::CAppManager manager(nullptr);
    Zavez::cc::CSettings().setString("LastSessionAuth", "old-clear-value");
    EXPECT_EQ(manager.getLastSessionAuth(), "old-clear-value");
    manager.setLastSessionAuth("new-session-secret");
    EXPECT_FALSE(Zavez::cc::CSettings().contains("LastSessionAuth"));
    const std::string settings = CClientProfile::readFile(profile.path("config/Quorvane Gaming/Solvanta Zavez.conf"));
    EXPECT_EQ(settings.find("new-session-secret"), std::string::npos);
}

} // namespace
