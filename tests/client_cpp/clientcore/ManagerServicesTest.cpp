#include "CarrierHarness.h"
#include "ClientProfile.h"

#include "cdm/ClientDataModel.h"
#include "cdm/Notification.h"
#include "cdm/NotificationType.h"
#include "cdm/Servers.h"
#include "clientcore/AnalyticsTracker.h"
#include "clientcore/AppManager.h"
#include "clientcore/FileText.h"
#include "clientcore/SoundProvider.h"
#include "config/MiniConfig.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinsManager.h"
#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"
#include "scl/ui/BannerNavigation.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using zavez::test::CClientProfile;
using zavez::test::textOf;

class CRecordingTracker : public Zavez::cc::IAnalyticsTracker
{
public:
    explicit CRecordingTracker(std::vector<std::string>& hits) : m_hits(hits) {}
    void trackScreenView(const CStringUtf8& clientId, const CStringUtf8& screenName) override
    {
        m_hits.push_back(std::string("screenview cd=") + screenName.c_str() + " cid=" + clientId.c_str());
    }
    void trackChatSent(const CStringUtf8& clientId) override { record("chat/sent", clientId); }
    void trackCashierClick(const CStringUtf8& clientId) override { record("cashier/click", clientId); }
    void trackOpenAccountClick(const CStringUtf8& clientId) override
    {
        record("openaccount/click", clientId);
    }
    void trackSitToTableClick(const CStringUtf8& clientId) override { record("sit2table/click", clientId); }

private:
    void record(const char* hit, const CStringUtf8& clientId)
    {
        m_hits.push_back(std::string("event ") + hit + " cid=" + clientId.c_str());
    }
    std::vector<std::string>& m_hits;
};

template <typename TRegistry>
std::vector<Zavez::gui::CSkinsManagerBase*> allManagersOf(const TRegistry& registry)
{
    const auto managers = registry.GetAllSkinsManagers();
    return {managers.begin(), managers.end()};
}

void reportAllHits(Zavez::cc::CAppManager& manager)
{
    manager.trackScreenView("Lobby");
    manager.trackChatMessageSent();
    manager.trackCashierClick();
    manager.trackOpenAccountClick();
    manager.trackSitToTable();
}

TEST(ManagerServicesTest, AnalyticsHitsWaitForLoginAndATracker)
{
    zavez::test::application();
    CClientProfile profile;
    Zavez::cc::CAppManager manager(nullptr);
    std::vector<std::string> hits;
    manager.setAnalyticsUserId("cid-7");
    reportAllHits(manager); // no tracker, no model
    manager.setAnalyticsTracker(std::make_unique<CRecordingTracker>(hits));
    reportAllHits(manager); // no model
    manager.createDataModel(false);
    reportAllHits(manager); // not logged in
    EXPECT_TRUE(hits.empty());

    manager.getDataModel()->servers().setLoggedIn(true);
    reportAllHits(manager);
    const std::vector<std::string> expected = {
        "screenview cd=Lobby cid=cid-7",   "event chat/sent cid=cid-7",
        "event cashier/click cid=cid-7",   "event openaccount/click cid=cid-7",
        "event sit2table/click cid=cid-7",
    };
    EXPECT_EQ(hits, expected);
    manager.getDataModel()->servers().setLoggedIn(false);
}

TEST(ManagerServicesTest, NearlySameRectComparesEachValueWithinTheTolerance)
{
    using Zavez::cc::CAppManager;
    const struct
    {
        int a[4];
        int b[4];
        int tolerance;
        bool expected;
    } cases[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}, 0, true},
        {{1, 2, 3, 4}, {1, 2, 3, 5}, 0, false},
        {{10, 20, 300, 400}, {13, 17, 303, 397}, 3, true},
        {{10, 20, 300, 400}, {14, 20, 300, 400}, 3, false},
        {{10, 20, 300, 400}, {10, 20, 300, 404}, 3, false},
        {{-5, 0, 0, 0}, {5, 0, 0, 0}, 10, true},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, -1, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CAppManager::isNearlySameRect(each.a[0], each.a[1], each.a[2], each.a[3], each.b[0],
                                                each.b[1], each.b[2], each.b[3], each.tolerance),
                  each.expected)
            << each.tolerance;
}

TEST(ManagerServicesTest, FileTextRefusesBytesThatAreNotUtf8)
{
    CClientProfile profile;
    CClientProfile::writeFile(profile.path("latin1.txt"), "caf\xe9");
    CClientProfile::writeFile(profile.path("nul.txt"), std::string("head\0tail", 9));
    CClientProfile::writeFile(profile.path("utf8.txt"), "caf\xc3\xa9\n");
    EXPECT_THROW(Zavez::cc::readFileText(profile.path("latin1.txt").c_str()),
                 hol::base::EUtf8EncodingException);
    EXPECT_EQ(Zavez::cc::readFileText(profile.path("nul.txt").c_str()), "head");
    EXPECT_EQ(Zavez::cc::readFileText(profile.path("utf8.txt").c_str()), "caf\xc3\xa9\n");
    EXPECT_EQ(Zavez::cc::readFileText(":/no/such/resource.txt"), "");
    EXPECT_EQ(Zavez::cc::readFileText(profile.path("").c_str()), "") << "a folder";
}

// The content's skins: every table-related registry gets its key-0 manager
// with the kind's default skin (the Chinese one only while switched on), and
// every manager follows the dictionary's language; the client skin brings
// the lobby sounds.
TEST(ManagerServicesTest, LoadSkinsFillsTheTableRegistriesAtKeyZero)
{
    zavez::test::application();
    CClientProfile profile;
    CClientProfile::copyFolder(QStringLiteral(ZAVEZ_SOURCE_DIR "/tests/data/sounds/skins"),
                               QString::fromStdString(profile.content() + "skins"));
    Zavez::cc::CAppManager manager(nullptr);
    Zavez::gui::CNLSDictionary::instance().setPrefix("de");
    // The registries are the process's: start from key 0 and one table.
    Zavez::gui::CClientTableSkinsManager::Instance().RemoveCustomSkinsManagers();
    Zavez::gui::CClientTableSkinsManager::Instance().AddSkinsManager(6710);
    const auto chineseBefore = Zavez::gui::CClientTableSkinsManager::ChineseInstance().GetAllSkinsManagers();
    ASSERT_FALSE(Zavez::gui::separateChineseTableSkins);
    manager.loadSkins();

    const std::string content = profile.content();
    using namespace Zavez::gui;
    EXPECT_EQ(textOf(CClientSkinsManager::Instance().GetSkinPath()), content + "skins/client/base");
    EXPECT_EQ(CClientSkinsManager::Instance().skinStrings().getPrefix(), "de");
    EXPECT_EQ(CClientTableSkinsManager::ChineseInstance().GetAllSkinsManagers(), chineseBefore);
    const struct
    {
        CSkinsManagerBase* manager;
        std::vector<CSkinsManagerBase*> all;
        const char* folder;
    } kinds[] = {
        {CClientTableSkinsManager::Instance().GetSkinsManager(0),
         allManagersOf(CClientTableSkinsManager::Instance()), "skins/table/base"},
        {CClientTableBackgroundSkinsManager::Instance().GetSkinsManager(0),
         {CClientTableBackgroundSkinsManager::Instance().GetSkinsManager(0)},
         "skins/table_background/base"},
        {CClientFeltSkinsManager::Instance().GetSkinsManager(0),
         {CClientFeltSkinsManager::Instance().GetSkinsManager(0)},
         "skins/felt/base"},
        {CClientCardsSkinsManager::Instance().GetSkinsManager(0),
         {CClientCardsSkinsManager::Instance().GetSkinsManager(0)},
         "skins/cards/base"},
        {CClientCardBackSkinsManager::Instance().GetSkinsManager(0),
         {CClientCardBackSkinsManager::Instance().GetSkinsManager(0)},
         "skins/card_back/base"},
    };
    for (const auto& kind : kinds)
    {
        ASSERT_NE(kind.manager, nullptr) << kind.folder;
        EXPECT_EQ(textOf(kind.manager->GetSkinPath()), content + kind.folder);
        for (CSkinsManagerBase* each : kind.all)
            EXPECT_EQ(each->skinStrings().getPrefix(), "de") << kind.folder;
    }
    EXPECT_EQ(CClientTableSkinsManager::Instance().GetAllSkinsManagers().size(), 2u);
    // The lobby's sounds came with the client skin.
    EXPECT_EQ(textOf(Zavez::cc::getSoundProvider().soundMap().at(1)),
              content + "skins/client/base/sounds/error.wav");

    // A language change reaches the client skin and the table skins.
    Zavez::gui::CNLSDictionary::instance().setPrefix("fr");
    manager.saveLocale();
    EXPECT_EQ(CClientSkinsManager::Instance().skinStrings().getPrefix(), "fr");
    for (CSkinsManagerBase* each : allManagersOf(CClientTableSkinsManager::Instance()))
        EXPECT_EQ(each->skinStrings().getPrefix(), "fr");

    separateChineseTableSkins = true;
    manager.loadSkins();
    separateChineseTableSkins = false;
    ASSERT_NE(CClientTableSkinsManager::ChineseInstance().GetSkinsManager(0), nullptr);
    EXPECT_EQ(textOf(CClientTableSkinsManager::ChineseInstance().GetSkinsManager(0)->GetSkinPath()),
              content + "skins/table/base");
    Zavez::gui::CNLSDictionary::instance().setPrefix("");
}

// A content folder without skins: the start goes on with managers that have
// no skin.
TEST(ManagerServicesTest, LoadSkinsWithoutSkinsInTheContentGoesOn)
{
    zavez::test::application();
    CClientProfile profile;
    Zavez::cc::CAppManager manager(nullptr);
    EXPECT_NO_THROW(manager.loadSkins());
}

} // namespace

// ---- the room's web hosts: the banner pages that may send commands

namespace
{

// A client configuration with only its required sections and the given
// endpoint groups.
void loadConfiguration(Zavez::CMiniConfig& config, const std::string& endpoints)
{
    const std::string text =
        "<mini-config><custom-options/><rate-table/><reserved-endpoints>" + endpoints + "</reserved-endpoints></mini-config>";
    TiXmlDocument document;
    hol::base::xml::parseDocument(document, CStringUtf8(text.c_str()));
    config.load(hol::base::xml::CXmlElem(document.RootElement()));
}

std::vector<CStringUtf8> hostsOfConfiguration(const std::string& endpoints)
{
    Zavez::CMiniConfig config;
    loadConfiguration(config, endpoints);
    return Zavez::cc::roomWebHosts(config);
}

std::vector<std::string> texts(const std::vector<CStringUtf8>& values)
{
    std::vector<std::string> out;
    for (const CStringUtf8& value : values)
        out.emplace_back(value.c_str());
    return out;
}

} // namespace

TEST(RoomWebHosts, OnlyTheHttpsHostsOfTheEndpointsOfThisPlatform)
{
    std::vector<std::string> hosts = texts(hostsOfConfiguration(
        "<endpoints type=\"web\"><endpoint value=\"Web1.Example.com\" ping=\"/ping\"/>"
        "<endpoint value=\"http://plain.example.com/\"/><endpoint value=\"\"/>"
        "<endpoint value=\"https://web1.example.com:8443/cashier\"/></endpoints>"
        "<endpoints type=\"paged\"><endpoint value=\"pages.example.com/%option-path%?skin=blue\"/></endpoints>"
        "<endpoints type=\"web2\" platform=\"windows\"><endpoint value=\"windows.example.com\"/></endpoints>"
        "<endpoints type=\"ftp\"><endpoint value=\"ftp://files.example.com/\"/></endpoints>"
        "<endpoints type=\"odd\"><endpoint value=\"https://\"/><endpoint value=\"https://a b.example.com\"/></endpoints>"));
    // A set of hosts: the order of the groups does not matter.
    std::sort(hosts.begin(), hosts.end());
    EXPECT_EQ(hosts, (std::vector<std::string>{"pages.example.com", "web1.example.com"}))
        << "schemeless endpoints are https; plain http, other platforms, other schemes and broken ones are not the "
           "room's";
    EXPECT_TRUE(hostsOfConfiguration("").empty());
}

TEST(RoomWebHosts, TheServersConfigurationMakesItsPagesTrusted)
{
    zavez::test::application();
    CClientProfile profile;
    Zavez::cc::CAppManager manager(nullptr);
    manager.createDataModel(false);
    Zavez::scl::setTrustedBannerHosts({});
    loadConfiguration(manager.getDataModel()->miniConfig(),
                      "<endpoints type=\"web\"><endpoint value=\"rooms.example\"/></endpoints>");
    const Zavez::cdm::CNotification ready(Zavez::cdm::ntReady);
    manager.processNotification(&ready);
    EXPECT_TRUE(Zavez::scl::isTrustedBannerOrigin("https://rooms.example/cashier", Zavez::scl::trustedBannerHosts()));
    EXPECT_FALSE(Zavez::scl::isTrustedBannerOrigin("https://other.example/", Zavez::scl::trustedBannerHosts()));
    Zavez::scl::setTrustedBannerHosts({});
}
