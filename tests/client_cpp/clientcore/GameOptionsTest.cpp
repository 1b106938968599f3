// The application manager's game options, preferences and limits against a
// real data model on the loopback room: what the manager holds, what reaches
// the registered dialogs and what the room receives.

#include "CarrierHarness.h"
#include "ClientProfile.h"

#include "catalogue/MessageTypeIds.h"
#include "cdm/AccountData.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Currencies.h"
#include "cdm/NewMessage.h"
#include "cdm/Servers.h"
#include "clientcore/AppManager.h"
#include "clientcore/FeatureSwitches.h"
#include "clientcore/SessionDurationManager.h"
#include "clientcore/Settings.h"
#include "clientcore/SoundSettings.h"
#include "clientcore/TableLayouts.h"
#include "config/MiniConfig.h"
#include "datetime/DateTime.h"
#include "gui/GameOptionsHolder.h"
#include "gui/table/ForegroundQueue.h"
#include "hol/base/xml/XmlElem.h"
#include "serializer/VecHolder.h"
#include "wire/CurrencyInfo.h"
#include "wire/PlayerLevelInfo.h"
#include "wire/PlayerOptionInfo.h"

#include "../gui/ui/TestDialog.h"
#include "support/RoomServer.h"
#include "support/TestPki.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <QColor>
#include <QColorDialog>
#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Zavez::cc::CAppManager;
using Zavez::cc::CSettings;
using zavez::test::CRoomServer;
using zavez::test::MessagePtr;
namespace msg = Zavez::msg;

using Strings = std::vector<std::string>;

template <class Record> std::vector<Record>& recordsOf(Zavez::CMessage& message, const char* field)
{
    return message.getHolder<Zavez::CVecHolder<Record, Zavez::CSerializer<Zavez::ISerializable>>>(field)
        .elements();
}

CStringUtf8 pkiText(const std::string& text)
{
    return CStringUtf8(text.c_str());
}

template <typename Condition> bool waitUntil(Condition condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < end)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return condition();
}

// A dialog that holds game options, as table windows and the options dialog
// do; it records the calls that reach it.
class COptionsDialog : public guitest::CTestDialog, public Zavez::gui::CGameOptionsHolder
{
public:
    COptionsDialog(Zavez::gui::CZavezDialogsHolder* holder, const char* name) : CTestDialog(holder, name) {}

    void setAnimationOption(bool value) override
    {
        heard.push_back(std::string("Animation=") + (value ? "1" : "0"));
        CGameOptionsHolder::setAnimationOption(value);
        if (onAnimation)
            onAnimation();
    }
    void setRunItTwiceOption(bool value) override
    {
        heard.push_back(std::string("RunItTwice=") + (value ? "1" : "0"));
        CGameOptionsHolder::setRunItTwiceOption(value);
    }
    void setAutoStraddleOption(bool value) override
    {
        heard.push_back(std::string("AutoStraddle=") + (value ? "1" : "0"));
        CGameOptionsHolder::setAutoStraddleOption(value);
    }
    void setDontConfirmFoldOption(bool value) override
    {
        heard.push_back(std::string("DontConfirmFold=") + (value ? "1" : "0"));
        CGameOptionsHolder::setDontConfirmFoldOption(value);
    }
    void setHidePlayerAvatar(uint32_t playerId, bool hide) override
    {
        heard.push_back("HidePlayerAvatar " + std::to_string(playerId) + (hide ? "=1" : "=0"));
        CGameOptionsHolder::setHidePlayerAvatar(playerId, hide);
    }

    Strings heard;
    std::function<void()> onAnimation;
};

// The manager that tests call, with the table frames' refresh recorded.
class CTestAppManager : public CAppManager
{
public:
    CTestAppManager() : CAppManager(nullptr) {}
    void refreshTableFrames() override { frameRefreshes.push_back(hotKeysOptions().useColoredFrames); }
    std::vector<bool> frameRefreshes;
};

// A manager with its model on the loopback lobby, optionally logged in.
struct GameOptionsTest : ::testing::Test
{
    GameOptionsTest() { zavez::test::application(); }

    zavez::test::CClientProfile profile;
    zavez::test::CLoopbackRoom room;
    CTestAppManager manager;
    Zavez::cdm::CClientDataModel* model = nullptr;

    void SetUp() override
    {
        room.lobby.answerPings();
        manager.adoptDataModel(new Zavez::cdm::CClientDataModel(
            pkiText(zavez::test::testPki().client.combined), pkiText(zavez::test::testPki().ca.certificate)));
        model = manager.getDataModel();
        model->setLobbyServer(
            Zavez::cdm::CServerAddress("127.0.0.1", static_cast<uint32_t>(room.lobby.port())));
        ASSERT_TRUE(room.lobby.waitForHandshakes(1));
        // A login asked for before the model has greeted the lobby is never
        // sent: the tests start greeted.
        ASSERT_TRUE(waitUntil([&] { return model->lobbyServer().isReady(); }));
    }

    void TearDown() override { model->setExternalWorker(nullptr); }

    void logIn(const char* playerId = "1234", const char* nickname = "ace77")
    {
        model->requestLogin("player", "pw-1", "", '_', nullptr);
        MessagePtr login = room.lobby.expect(msg::kLogin);
        ASSERT_NE(login, nullptr);
        MessagePtr answer = CRoomServer::create(msg::kResult);
        answer->getHolder<Zavez::CVHolder<int>>("resultCode").setValue(2);
        answer->getHolder<Zavez::CVHolder<CStringUtf8>>("text").setValue(CStringUtf8(playerId));
        room.lobby.reply(*login, std::move(answer));
        MessagePtr details = CRoomServer::create(msg::kUserDetails);
        details->getHolder<Zavez::CVHolder<CStringUtf8>>("nickName").setValue(CStringUtf8(nickname));
        details->getHolder<Zavez::CVHolder<int>>("playerLevel").setValue(2);
        room.lobby.push(std::move(details));
        ASSERT_TRUE(waitUntil(
            [&]
            {
                return model->servers().isLoggedIn() &&
                       model->accountData().getPlayerProfile().nickName == CStringUtf8(nickname);
            }));
    }

    // Runs the action, then a read request as a marker: everything the
    // action sent arrives before it. The options stored or removed, as
    // "key=value" or "-key".
    Strings sentOptions(const std::function<void()>& action)
    {
        action();
        model->requestGetCustomOptions({"marker"}, nullptr);
        Strings sent;
        for (;;)
        {
            MessagePtr query = room.lobby.expect(msg::kCustomOptionsQuery);
            if (query == nullptr)
            {
                ADD_FAILURE() << "no marker";
                return sent;
            }
            const auto operation = query->getHolder<Zavez::CVHolder<unsigned int>>("operation").value();
            if (operation == 'G')
                return sent;
            for (const Zavez::CPlayerOptionInfo& option :
                 recordsOf<Zavez::CPlayerOptionInfo>(*query, "optionsList"))
                sent.push_back(operation == 'R'
                                   ? std::string("-") + option.key.c_str()
                                   : std::string(option.key.c_str()) + "=" + option.value.c_str());
        }
    }

    // The limit requests the action sent, as "operation active value".
    Strings sentLimits(const std::function<void()>& action)
    {
        sentOptions(action);
        Strings sent;
        while (room.lobby.hasReceived(msg::kClientChangePlayerLimits))
        {
            MessagePtr request = room.lobby.expect(msg::kClientChangePlayerLimits);
            sent.push_back(std::to_string(Zavez::cdm::field<int>(*request, "operation")) + " " +
                           (Zavez::cdm::field<bool>(*request, "active") ? "1 " : "0 ") +
                           std::to_string(Zavez::cdm::field<long long>(*request, "value")) + " " +
                           std::to_string(Zavez::cdm::field<int>(*request, "moneyType")));
        }
        return sent;
    }
};

TEST(FeatureSwitchesTest, AnswersFromTheBuildsList)
{
    const struct
    {
        int32_t feature;
        bool enabled;
    } cases[] = {{40215, false}, {40112, true}, {0, true},      {40000, true},  {40007, false},
                 {40100, false}, {40217, true}, {40199, false}, {40222, false}, {-1, false}};
    for (const auto& each : cases)
        EXPECT_EQ(Zavez::cc::isFeatureEnabled(each.feature), each.enabled) << each.feature;
}

TEST(PlayerKeysTest, PlayerIdsAreWrittenUnsigned)
{
    EXPECT_EQ(Zavez::cc::playerSpecificKey(1234u, "HidePlayerAvatar"),
              "PlayerSpecificOptions/1234/HidePlayerAvatar");
    EXPECT_EQ(Zavez::cc::playerSpecificKey(2147483648u, "X"), "PlayerSpecificOptions/2147483648/X");
    EXPECT_EQ(Zavez::cc::playerSpecificKey(CStringUtf8("ace77"), "QuickSeatingEnabled"),
              "PlayerSpecificOptions/ace77/QuickSeatingEnabled");
    EXPECT_EQ(Zavez::cc::tablesLayoutKey(7u, Zavez::cc::kCurrentLayout),
              "PlayerSpecificOptions/7/TablesLayouts/CurrentLayout");
}

TEST_F(GameOptionsTest, EmptySettingsGiveTheDefaults)
{
    Zavez::cc::setSoundsMuted(true);
    Zavez::gui::CForegroundQueue::instance().setAutoOpen(false);
    ASSERT_TRUE(manager.useFoldAsFastFoldOption()) << "the holder's own start value";
    manager.loadGameOptions();

    EXPECT_TRUE(manager.animationOption());
    EXPECT_TRUE(manager.soundOption());
    EXPECT_TRUE(manager.displayBetAmountsOption());
    EXPECT_TRUE(manager.autoOpenTableOption());
    EXPECT_TRUE(manager.betOnEnterPressedOption());
    for (bool off : {manager.muckLosingHandOption(), manager.autoPostBlindsOption(),
                     manager.autoPostAnteOption(), manager.runItTwiceOption(), manager.autoStraddleOption(),
                     manager.useFoldAsFastFoldOption(), manager.bankUpOption(),
                     manager.hideOtherPlayersBankUpOption(), manager.disablePopUpChatMessagesOption(),
                     manager.disableDealerChatMessagesOption(), manager.disableStatisticsOption(),
                     manager.dontOpenTournLobbyOnStartOption(), manager.displayFlagOnAvatarOption()})
        EXPECT_FALSE(off);
    EXPECT_FALSE(Zavez::cc::isSoundsMuted());
    EXPECT_TRUE(Zavez::gui::CForegroundQueue::instance().autoOpen());
}

TEST_F(GameOptionsTest, StoredValuesWinAndOnlyDontConfirmFoldReachesTheDialogs)
{
    COptionsDialog dialog(&manager, "t1");
    manager.registerZavezDialog(&dialog, "t1");
    {
        CSettings settings;
        settings.setBool("Sound", false);
        settings.setBool("UseFoldAsFastFold", true);
        settings.setBool("DontConfirmFold", true);
        settings.setBool("Animation", false);
        settings.setBool("DisplayFlagOnAvatar", true);
        settings.setInt("ChineseLeavedCardsDisplayOption", 3);
        settings.setString("CustomColors/Color1", "#123456");
        settings.setString("CustomColors/Color2", "not a colour");
    }
    QColorDialog::setCustomColor(0, QColor(1, 2, 3));
    QColorDialog::setCustomColor(2, QColor(9, 9, 9));
    manager.loadGameOptions();

    EXPECT_TRUE(Zavez::cc::isSoundsMuted()) << "Sound false mutes at once";
    EXPECT_FALSE(manager.soundOption());
    EXPECT_FALSE(manager.animationOption());
    EXPECT_TRUE(manager.useFoldAsFastFoldOption());
    EXPECT_TRUE(manager.dontConfirmFoldOption());
    EXPECT_TRUE(manager.displayFlagOnAvatarOption());
    EXPECT_EQ(manager.chineseLeavedCardsDisplayOption(), 3);
    EXPECT_EQ(dialog.heard, Strings{"DontConfirmFold=1"});
    EXPECT_EQ(QColorDialog::customColor(0), QColor(1, 2, 3)) << "an absent slot stays";
    EXPECT_EQ(QColorDialog::customColor(1), QColor(0x12, 0x34, 0x56));
    EXPECT_NE(QColorDialog::customColor(2), QColor(9, 9, 9)) << "what the toolkit makes of a bad name";

    CSettings().setBool("Sound", true);
    manager.loadGameOptions();
    EXPECT_FALSE(Zavez::cc::isSoundsMuted());
    manager.unregisterZavezDialog(&dialog, "t1", 0);
}

TEST_F(GameOptionsTest, ServerConfigurationGivesTheDefaultOfAnOptionNeverStored)
{
    const char* text = "<mini-config><custom-options/><rate-table/><reserved-endpoints/>"
                       "<property-bool name=\"Sounds\" value=\"false\"/>"
                       "<property-bool name=\"ShowTableOnYourTurn\" value=\"false\"/></mini-config>";
    TiXmlDocument document;
    hol::base::xml::parseDocument(document, CStringUtf8(text));
    model->miniConfig().load(hol::base::xml::CXmlElem(document.RootElement()));
    manager.loadGameOptions();
    EXPECT_TRUE(Zavez::cc::isSoundsMuted());
    EXPECT_FALSE(manager.autoOpenTableOption());
    EXPECT_FALSE(Zavez::gui::CForegroundQueue::instance().autoOpen());
    CSettings().setBool("Sound", true);
    manager.loadGameOptions();
    EXPECT_FALSE(Zavez::cc::isSoundsMuted());
}

// The three kinds of setter over login, held value and the old local key.
TEST_F(GameOptionsTest, SettersStoreForwardAndSendByTheirKind)
{
    COptionsDialog first(&manager, "b");
    COptionsDialog second(&manager, "a");
    manager.registerZavezDialog(&first, "b");
    manager.registerZavezDialog(&second, "a");

    enum Kind
    {
        F,
        S,
        C
    };
    const struct
    {
        const char* what;
        Kind kind;
        bool loggedIn;
        bool value; // the held value is false
        bool legacyKey;
        bool stored;
        bool forwarded;
        Strings sent;
    } cases[] = {
        {"F logged out, same value", F, false, false, false, false, true, {}},
        {"S logged out", S, false, true, true, false, false, {}},
        {"C logged out", C, false, true, false, false, false, {}},
        {"F logged in, new value", F, true, true, false, true, true, {}},
        {"S same value", S, true, false, false, false, false, {}},
        {"S same value, old key", S, true, false, true, false, false, {"RunItTwice=0"}},
        {"S new value", S, true, true, false, true, true, {"RunItTwice=1"}},
        {"C same value, old key", C, true, false, true, false, false, {}},
        {"C new value", C, true, true, false, true, true, {"AutoStraddle=1"}},
    };
    bool loggedIn = false;
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.what);
        if (each.loggedIn && !loggedIn)
        {
            logIn();
            loggedIn = true;
        }
        // Held false everywhere, the settings as the case wants.
        manager.Zavez::gui::CGameOptionsHolder::setAnimationOption(false);
        manager.Zavez::gui::CGameOptionsHolder::setRunItTwiceOption(false);
        manager.Zavez::gui::CGameOptionsHolder::setAutoStraddleOption(false);
        const char* key = each.kind == F ? "Animation" : each.kind == S ? "RunItTwice" : "AutoStraddle";
        CSettings().remove(key);
        if (each.legacyKey)
            CSettings().setBool(key, true);
        first.heard.clear();
        second.heard.clear();

        const Strings sent = sentOptions(
            [&]
            {
                if (each.kind == F)
                    manager.setAnimationOption(each.value);
                else if (each.kind == S)
                    manager.setRunItTwiceOption(each.value);
                else
                    manager.setAutoStraddleOption(each.value);
            });
        const bool held = each.kind == F   ? manager.animationOption()
                          : each.kind == S ? manager.runItTwiceOption()
                                           : manager.autoStraddleOption();
        EXPECT_EQ(held, each.stored && each.value);
        const std::string heard = std::string(key) + "=" + (each.value ? "1" : "0");
        EXPECT_EQ(second.heard, each.forwarded ? Strings{heard} : Strings{});
        EXPECT_EQ(first.heard, second.heard);
        EXPECT_EQ(sent, each.sent);
    }
    manager.unregisterZavezDialog(&first, "b", 0);
    manager.unregisterZavezDialog(&second, "a", 0);
}

TEST_F(GameOptionsTest, ForwardingFollowsIdentifierOrderAndSkipsClosedDialogs)
{
    Strings order;
    COptionsDialog first(&manager, "10_e");
    auto second = std::make_unique<COptionsDialog>(&manager, "2_e");
    COptionsDialog third(&manager, "30_e");
    guitest::CTestDialog plain(&manager, "lobby");
    manager.registerZavezDialog(&third, "30_e");
    manager.registerZavezDialog(second.get(), "2_e");
    manager.registerZavezDialog(&plain, "lobby");
    manager.registerZavezDialog(&first, "10_e");
    first.onAnimation = [&] { order.push_back("10_e"); };
    second->onAnimation = [&] { order.push_back("2_e"); };
    third.onAnimation = [&] { order.push_back("30_e"); };
    manager.setAnimationOption(true);
    EXPECT_EQ(order, (Strings{"10_e", "2_e", "30_e"})) << "identifier text order";

    // A dialog that closes another while it applies the value: the closed
    // one is not called.
    order.clear();
    first.onAnimation = [&] {
        order.push_back("10_e");
        second.reset();
    };
    manager.setAnimationOption(false);
    EXPECT_EQ(order, (Strings{"10_e", "30_e"}));
    EXPECT_FALSE(third.animationOption());
    manager.unregisterZavezDialog(&first, "10_e", 0);
    manager.unregisterZavezDialog(&third, "30_e", 0);
    manager.unregisterZavezDialog(&plain, "lobby", 0);
}

TEST_F(GameOptionsTest, StraddleClearsThePartnerWithoutSendingIt)
{
    COptionsDialog dialog(&manager, "t");
    dialog.CGameOptionsHolder::setNoStraddleOption(true);
    manager.registerZavezDialog(&dialog, "t");
    logIn();
    manager.Zavez::gui::CGameOptionsHolder::setNoStraddleOption(true);
    EXPECT_EQ(sentOptions([&] { manager.setAutoStraddleOption(true); }), Strings{"AutoStraddle=1"});
    EXPECT_FALSE(manager.noStraddleOption());
    EXPECT_FALSE(dialog.noStraddleOption());
    EXPECT_TRUE(dialog.autoStraddleOption());
    EXPECT_EQ(sentOptions([&] { manager.setNoStraddleOption(true); }), Strings{"NoStraddle=1"});
    EXPECT_FALSE(manager.autoStraddleOption());
    manager.unregisterZavezDialog(&dialog, "t", 0);
}

TEST_F(GameOptionsTest, OwnRules)
{
    COptionsDialog dialog(&manager, "t");
    manager.registerZavezDialog(&dialog, "t");

    // Sound mutes and unmutes at once, logged in or not.
    manager.setSoundOption(false);
    EXPECT_TRUE(Zavez::cc::isSoundsMuted());
    EXPECT_FALSE(dialog.soundOption());
    manager.setSoundOption(true);
    EXPECT_FALSE(Zavez::cc::isSoundsMuted());
    manager.setAutoOpenTableOption(false);
    EXPECT_FALSE(Zavez::gui::CForegroundQueue::instance().autoOpen());
    EXPECT_FALSE(dialog.autoOpenTableOption());

    // The Chinese options: both in the settings, only the first forwarded.
    manager.setChineseLeavedCardsDisplayOption(5);
    manager.setChinesePocketCardsSortOrderOption(2);
    EXPECT_EQ(CSettings().getInt("ChineseLeavedCardsDisplayOption"), 5);
    EXPECT_EQ(CSettings().getInt("ChinesePocketCardsSortOrder"), 2);
    EXPECT_EQ(dialog.chineseLeavedCardsDisplayOption(), 5);
    EXPECT_EQ(dialog.chinesePocketCardsSortOrderOption(), 0);
    EXPECT_EQ(manager.chinesePocketCardsSortOrderOption(), 2);

    // The chat colour needs a login and a level that allows it.
    const uint32_t red = 0xFF0000FFu;
    EXPECT_EQ(sentOptions([&] { manager.setPlayerChatColor(red); }), Strings{});
    EXPECT_EQ(manager.playerChatColor(), 0u);
    logIn();
    EXPECT_EQ(sentOptions([&] { manager.setPlayerChatColor(red); }), Strings{});
    EXPECT_EQ(manager.playerChatColor(), 0u) << "level 2 is not known yet: no rights";
    MessagePtr levels = CRoomServer::create(msg::kPlayerLevels);
    Zavez::CPlayerLevelInfo level;
    level.id = 2;
    level.flags = Zavez::CPlayerLevelInfo::kAllowChangeChatColor;
    recordsOf<Zavez::CPlayerLevelInfo>(*levels, "levels") = {level};
    room.lobby.push(std::move(levels));
    ASSERT_TRUE(waitUntil([&] { return model->getPlayerLevelInfo().allowChangeChatColor(); }));
    EXPECT_EQ(sentOptions([&] { manager.setPlayerChatColor(0x80563412u); }),
              Strings{"PlayerChatColor=#123456"});
    EXPECT_EQ(manager.playerChatColor(), 0x80563412u);
    EXPECT_EQ(dialog.playerChatColor(), 0u) << "not forwarded";

    // The flag on avatars: only a change reaches the dialogs (and queues 76).
    manager.Zavez::gui::CGameOptionsHolder::setDisplayFlagOnAvatarOption(false);
    dialog.CGameOptionsHolder::setDisplayFlagOnAvatarOption(true);
    manager.setDisplayFlagOnAvatarOption(false);
    EXPECT_TRUE(dialog.displayFlagOnAvatarOption());
    manager.setDisplayFlagOnAvatarOption(true);
    manager.setDisplayFlagOnAvatarOption(false);
    EXPECT_FALSE(dialog.displayFlagOnAvatarOption());
    manager.unregisterZavezDialog(&dialog, "t", 0);
}

TEST_F(GameOptionsTest, BetPresetsSendTheFieldsThatChanged)
{
    Zavez::gui::BetButtonsOptions next;
    next.btn2PostKey = "cbt.13";
    EXPECT_EQ(sentOptions([&] { manager.setBetButtonsOptions(next); }), Strings{});
    EXPECT_EQ(manager.betButtonsOptions().btn2PostKey, "cbt.12") << "logged out: ignored";

    logIn();
    COptionsDialog dialog(&manager, "t");
    manager.registerZavezDialog(&dialog, "t");
    EXPECT_EQ(sentOptions([&] { manager.setBetButtonsOptions(next); }),
              Strings{"ChangeCashBtn2PostKey=cbt.13"});
    EXPECT_EQ(dialog.betButtonsOptions().btn2PostKey, "cbt.13");
    EXPECT_EQ(sentOptions([&] { manager.setBetButtonsOptions(next); }), Strings{}) << "equal record";

    next.bbValue1 = 3;
    next.percent4 = 75;
    next.btn1PreKey = "cbt.allin";
    EXPECT_EQ(sentOptions([&] { manager.setBetButtonsOptions(next); }),
              (Strings{"ChangeCashBtn1PreKey=cbt.allin", "ChangeCashPercent4=75", "ChangeCashBBValue1=3"}));
    next.bbValue2 = 1.0 / 3.0;
    next.bbValue3 = std::numeric_limits<double>::quiet_NaN();
    CSettings().setDouble("ChangeCashBBValue4", 2.5);
    EXPECT_EQ(
        sentOptions([&] { manager.setBetButtonsOptions(next); }),
        (Strings{"ChangeCashBBValue2=0.3333333333333", "ChangeCashBBValue3=nan", "ChangeCashBBValue4=2.5"}));
    manager.unregisterZavezDialog(&dialog, "t", 0);
}

TEST_F(GameOptionsTest, HotKeysRefreshTheFramesThenSendInTheirOrder)
{
    logIn();
    Zavez::gui::HotKeysOptions next;
    next.useColoredFrames = true;
    next.useHotKeys = true;
    next.extraEntryHotKeySequence = "E";
    next.activeFrameColor = 0xFF0000FFu;
    EXPECT_EQ(sentOptions([&] { manager.setHotKeysOptions(next); }),
              (Strings{"TableHotKeys_UseHotKeys=1", "TableHotKeys_UseColoredFrames=1",
                       "TableHotKeys_ActiveFrameColor=#FF0000", "TableHotKeys_ExtraEntryHotKeySequence=E"}));
    EXPECT_EQ(manager.frameRefreshes, std::vector<bool>{true});

    // Alpha alone changed: the same text goes again.
    next.activeFrameColor = 0x800000FFu;
    EXPECT_EQ(sentOptions([&] { manager.setHotKeysOptions(next); }),
              Strings{"TableHotKeys_ActiveFrameColor=#FF0000"});

    // An old local key makes every call send it.
    CSettings().setBool("TableHotKeys_UseHotKeys", false);
    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(sentOptions([&] { manager.setHotKeysOptions(next); }),
                  Strings{"TableHotKeys_UseHotKeys=1"});

    next.useColoredFrames = false;
    manager.setHotKeysOptions(next);
    EXPECT_EQ(manager.frameRefreshes.back(), false);
}

TEST_F(GameOptionsTest, PerPlayerListsAndBacklights)
{
    logIn("1234");
    COptionsDialog dialog(&manager, "t");
    manager.registerZavezDialog(&dialog, "t");
    const CStringUtf8 key = "PlayerSpecificOptions/1234/HidePlayerAvatar";
    manager.setHidePlayerAvatar(17, true);
    manager.setHidePlayerAvatar(4, true);
    manager.setHidePlayerAvatar(250, true);
    EXPECT_EQ(CSettings().getString(key), "4,17,250");
    manager.setHidePlayerAvatar(17, false);
    EXPECT_EQ(CSettings().getString(key), "4,250");
    manager.setHidePlayerAvatar(99, false);
    EXPECT_EQ(CSettings().getString(key), "4,250");
    manager.setHidePlayerAvatar(4, false);
    manager.setHidePlayerAvatar(250, false);
    EXPECT_TRUE(CSettings().contains(key));
    EXPECT_EQ(CSettings().getString(key), "");
    EXPECT_EQ(dialog.heard.size(), 7u);
    EXPECT_EQ(dialog.heard.front(), "HidePlayerAvatar 17=1");

    manager.setBlockPlayerChatMessages(4000000000u, true);
    manager.setHidePlayerPopupChatMessages(3, true);
    EXPECT_EQ(CSettings().getString("PlayerSpecificOptions/1234/BlockPlayerChatMessages"), "4000000000");
    EXPECT_EQ(CSettings().getString("PlayerSpecificOptions/1234/HidePlayerPopupChatMessages"), "3");
    EXPECT_TRUE(dialog.blockPlayerChatMessages(4000000000u));

    EXPECT_EQ(sentOptions([&] { manager.setPlayerAvatarBacklight(9, 0x80563412u); }),
              Strings{"player_avatar_backlight_9=#80123456"});
    uint32_t color = 0;
    EXPECT_TRUE(dialog.playerAvatarBacklight(9, color));
    EXPECT_EQ(color, 0x80563412u);
    EXPECT_EQ(sentOptions([&] { manager.removePlayerAvatarBacklight(9); }),
              Strings{"-player_avatar_backlight_9"});
    EXPECT_FALSE(dialog.playerAvatarBacklight(9, color));
    EXPECT_EQ(sentOptions([&] { manager.removePlayerAvatarBacklight(3000000000u); }),
              Strings{"-player_avatar_backlight_3000000000"})
        << "even without an entry";
    manager.unregisterZavezDialog(&dialog, "t", 0);
}

TEST_F(GameOptionsTest, PreferencesKeptInTheSettingsOrOnTheServer)
{
    // Logged out: the settings-kept and auto-rebuy ones ignore the call, the
    // others still go out.
    manager.setQuickSeatingEnabled(true);
    EXPECT_FALSE(manager.quickSeatingEnabled());
    EXPECT_EQ(sentOptions(
                  [&]
                  {
                      manager.setAutoRebuyEnabled(true);
                      manager.setConsiderReRegisterInSpin(false);
                  }),
              Strings{"ConsiderReRegisterInSpin=0"});
    EXPECT_FALSE(manager.autoRebuyEnabled());

    logIn("1234", "ace77");
    manager.setQuickSeatingEnabled(true);
    manager.setQuickSeatingAmountInBb((int64_t(1) << 32) + 5);
    manager.setFastTournamentRegistration(true);
    EXPECT_TRUE(CSettings().getBool("PlayerSpecificOptions/ace77/QuickSeatingEnabled"));
    EXPECT_EQ(CSettings().getInt("PlayerSpecificOptions/ace77/QuickSeatingAmountInBb"), 5);
    EXPECT_EQ(manager.quickSeatingAmountInBb(), (int64_t(1) << 32) + 5);
    EXPECT_TRUE(CSettings().getBool("PlayerSpecificOptions/ace77/FastTournamentRegistration"));
    EXPECT_FALSE(manager.dontOpenTournLobbyOnStartOption()) << "fast registration is its own preference";

    EXPECT_EQ(sentOptions(
                  [&]
                  {
                      manager.setAutoRebuyEnabled(false); // unchanged
                      manager.setAutoRebuyEnabled(true);
                      manager.setAutoRebuyMinLimitInBb(-9000000000);
                      manager.setAutoRebuyAmountInBb(100);
                      manager.setAutoRebuyAmountInBb(100);
                      manager.setDailyResetStatistics(true);
                      manager.setPlayerCustomSubRate(7);
                      manager.setShowLoginMessage(false);
                      manager.setShowLoginMessage(false);
                  }),
              (Strings{"AutoRebuyEnabled=1", "AutoRebuyMinLimitInBb=-9000000000", "AutoRebuyAmountInBb=100",
                       "DailyResetStatistics=1", "PlayerCustomSubRate=7", "HideLoginMessage=1"}));
    EXPECT_EQ(manager.playerCustomSubRate(), 7);
    EXPECT_FALSE(manager.showLoginMessage());
    manager.setPlayerCustomSubRate(-1);
    EXPECT_EQ(manager.playerCustomSubRate(), 0) << "none chosen reads 0";
}

TEST_F(GameOptionsTest, SavedLayoutNamesOfTheLoggedInPlayerOnly)
{
    {
        CSettings settings;
        settings.setInt("PlayerSpecificOptions/3000000000/TablesLayouts/Evening/Table0/x", 1);
        settings.setInt("PlayerSpecificOptions/3000000000/TablesLayouts/Evening/Table1/x", 1);
        settings.setInt("PlayerSpecificOptions/3000000000/TablesLayouts/Morning/Table0/x", 1);
        settings.setString("PlayerSpecificOptions/3000000000/TablesLayouts/CurrentLayout", "Evening");
        settings.setInt("PlayerSpecificOptions/55/TablesLayouts/Other/Table0/x", 1);
    }
    EXPECT_TRUE(manager.getSavedTableLayoutNames().empty()) << "logged out";
    logIn("3000000000");
    std::vector<CStringUtf8> names = manager.getSavedTableLayoutNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<CStringUtf8>{"Evening", "Morning"}));
}

TEST_F(GameOptionsTest, DisplayMoneyTypeIsKeptAndStoredAndLoadedWhenOffered)
{
    manager.setDisplayMoneyType('E');
    EXPECT_EQ(model->getDisplayMoneyType(), 'E');
    EXPECT_EQ(CSettings().getInt("Lobby/DisplayMoneyType"), 'E');

    model->setDisplayMoneyType('R');
    manager.loadGameOptions();
    EXPECT_EQ(model->getDisplayMoneyType(), 'R') << "no currency known yet";

    MessagePtr list = CRoomServer::create(msg::kCurrencyList);
    Zavez::CCurrencyInfo euro;
    euro.id = 2;
    euro.mt = 'E';
    euro.isoCode = "EUR";
    euro.flags = (1u << Zavez::CCurrencyInfo::ActiveFlag) | (1u << Zavez::CCurrencyInfo::DisplayMoneyType);
    recordsOf<Zavez::CCurrencyInfo>(*list, "currencies") = {euro};
    room.lobby.push(std::move(list));
    ASSERT_TRUE(waitUntil([&] { return !model->currencies().getCurrencies().empty(); }));
    manager.loadGameOptions();
    EXPECT_EQ(model->getDisplayMoneyType(), 'E');
}

TEST_F(GameOptionsTest, AmountLimitsSendOnlyChanges)
{
    EXPECT_FALSE(manager.changeWeeklyDepositLimit(true, 500));
    logIn();
    const struct
    {
        const char* what;
        std::function<bool()> change;
        Strings sent;
    } cases[] = {
        {"off stays off", [&] { return manager.changeCashTableLimit(false, 900); }, {}},
        {"deposit on", [&] { return manager.changeWeeklyDepositLimit(true, 500); }, {"6 1 500 82"}},
        {"mtt on", [&] { return manager.changeMttBuyInLimit(true, 20); }, {"4 1 20 82"}},
        {"sng on", [&] { return manager.changeSngBuyInLimit(true, 30); }, {"5 1 30 82"}},
        {"cash on", [&] { return manager.changeCashTableLimit(true, 40); }, {"3 1 40 82"}},
        {"self-exclusion 5400 s", [&] { return manager.changeSelfExclusion(true, 5400); }, {"1 1 1 82"}},
        {"self-exclusion off stays off", [&] { return manager.changeSelfExclusion(false, 7200); }, {}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.what);
        bool sent = false;
        EXPECT_EQ(sentLimits([&] { sent = each.change(); }), each.sent);
        EXPECT_EQ(sent, !each.sent.empty());
    }
    EXPECT_FALSE(manager.playerLimits().weeklyDepositLimitActive) << "only a confirmation changes the record";

    // Confirmations.
    auto confirm = [&](int operation, bool active, long long value)
    {
        std::unique_ptr<Zavez::CMessage> request = Zavez::cdm::newMessage(msg::kClientChangePlayerLimits);
        Zavez::cdm::setField(*request, "operation", operation);
        Zavez::cdm::setField(*request, "active", active);
        Zavez::cdm::setField(*request, "value", value);
        Zavez::cdm::setField(*request, "moneyType", int('R'));
        manager.applyPlayerLimitsChange(*request);
    };
    confirm(6, true, 500);
    EXPECT_TRUE(manager.playerLimits().weeklyDepositLimitActive);
    EXPECT_EQ(manager.playerLimits().weeklyDepositLimitAmount, 500);
    EXPECT_EQ(sentLimits([&] { manager.changeWeeklyDepositLimit(true, 500); }), Strings{});
    EXPECT_EQ(sentLimits([&] { manager.changeWeeklyDepositLimit(true, 600); }), Strings{"6 1 600 82"});
    confirm(3, true, 40);
    EXPECT_TRUE(manager.playerLimits().lowBetLimitFLActive);
    EXPECT_EQ(manager.playerLimits().lowBetLimitFLAmount, 40);
    EXPECT_EQ(manager.playerLimits().lowBetLimitNLPLAmount, 40);
    confirm(5, false, 30);
    EXPECT_FALSE(manager.playerLimits().sngBuyinLimitActive);
    EXPECT_EQ(manager.playerLimits().sngBuyinLimitAmount, 0);

    const CStringUtf8 before = Zavez::utcNowAsString();
    confirm(1, true, 24);
    const CStringUtf8 after = Zavez::utcNowAsString();
    const Zavez::CPlayerLimitsInfo& limits = manager.playerLimits();
    EXPECT_TRUE(limits.selfExcludeActive);
    EXPECT_EQ(Zavez::timeDiff(limits.selfExcludeEndDate, limits.selfExcludeStartDate), 86400);
    EXPECT_FALSE(limits.selfExcludeStartDate < before);
    EXPECT_FALSE(after < limits.selfExcludeStartDate);
    EXPECT_EQ(sentLimits([&] { manager.changeSelfExclusion(true, 86400); }), Strings{});
    confirm(1, false, 0);
    EXPECT_EQ(manager.playerLimits().selfExcludeEndDate, Zavez::zeroDateTime());

    // Dates from the server that do not read count as changed, not a crash.
    Zavez::CPlayerLimitsInfo broken;
    broken.selfExcludeActive = true;
    broken.selfExcludeStartDate = "yesterday";
    manager.setPlayerLimits(broken);
    EXPECT_EQ(sentLimits([&] { manager.changeSelfExclusion(true, 3600); }), Strings{"1 1 1 82"});
}

// The session limit with the clock set by the test.
TEST_F(GameOptionsTest, SessionDurationLimitCodes)
{
    Zavez::cc::CSessionDurationManager* limit = manager.sessionDurationManager();
    ASSERT_NE(limit, nullptr);
    CStringUtf8 now = "2026-03-10 12:00:00";
    limit->setClock([&] { return now; });
    EXPECT_EQ(manager.setSessionDurationLimit(3600), 0);
    EXPECT_EQ(manager.sessionDurationLimit(), -1) << "logged out: nothing";
    EXPECT_FALSE(manager.isSessionDurationLimitSet());
    logIn();

    EXPECT_EQ(sentOptions([&] { EXPECT_EQ(manager.setSessionDurationLimit(120), 0); }),
              (Strings{"MaxSessionSeconds=300", "MaxSessionSecondsChangeTime=2026-03-10 12:00:00"}));
    EXPECT_EQ(manager.sessionDurationLimit(), 300);
    EXPECT_TRUE(manager.isSessionDurationLimitSet());

    limit->setMaxSessionSeconds(3600);
    limit->setMaxSessionSecondsChangeTime("2026-03-07 12:00:00");
    EXPECT_EQ(manager.setSessionDurationLimit(7200), -345600) << "three days after the change";
    EXPECT_EQ(manager.sessionDurationLimit(), 3600);

    limit->setMaxSessionSecondsChangeTime("2026-03-03 12:00:00");
    EXPECT_EQ(sentOptions([&] { EXPECT_EQ(manager.setSessionDurationLimit(7200), 86400); }),
              (Strings{"ScheduledMaxSessionSeconds=7200",
                       "ScheduledMaxSessionSecondsChangeTime=2026-03-11 12:00:00"}))
        << "exactly one week: scheduled";
    EXPECT_EQ(limit->scheduledChangeTime(), "2026-03-11 12:00:00");
    EXPECT_EQ(manager.setSessionDurationLimit(7200), 3363100);
    EXPECT_EQ(manager.setSessionDurationLimit(0), 3363100) << "no limit is looser too";

    // Tightening replaces the scheduled value and takes effect at once.
    EXPECT_EQ(sentOptions([&] { EXPECT_EQ(manager.setSessionDurationLimit(1800), 0); }),
              (Strings{"-ScheduledMaxSessionSeconds", "-ScheduledMaxSessionSecondsChangeTime",
                       "MaxSessionSeconds=1800", "MaxSessionSecondsChangeTime=2026-03-11 12:00:00"}));
    EXPECT_FALSE(limit->hasScheduledChange());

    limit->setMaxSessionSeconds(7200);
    limit->setMaxSessionSecondsChangeTime("2026-02-01 00:00:00");
    EXPECT_EQ(sentOptions([&] { EXPECT_EQ(manager.setSessionDurationLimit(3600), 0); }),
              (Strings{"MaxSessionSeconds=3600", "MaxSessionSecondsChangeTime=2026-03-10 12:00:00"}));
    EXPECT_EQ(manager.sessionDurationLimit(), 3600);

    // Eight days after, nothing scheduled.
    limit->setMaxSessionSecondsChangeTime("2026-03-02 12:00:00");
    EXPECT_EQ(sentOptions([&] { EXPECT_EQ(manager.setSessionDurationLimit(10800), 86400); }),
              (Strings{"ScheduledMaxSessionSeconds=10800",
                       "ScheduledMaxSessionSecondsChangeTime=2026-03-11 12:00:00"}));
    EXPECT_EQ(manager.setSessionDurationLimit(3600), 0) << "the same value";
}

TEST_F(GameOptionsTest, SessionCountingSavesAndAppliesTheScheduledLimit)
{
    logIn();
    Zavez::cc::CSessionDurationManager* limit = manager.sessionDurationManager();
    CStringUtf8 now = "2026-03-10 23:55:00";
    limit->setClock([&] { return now; });
    limit->setMaxSessionSeconds(3600);
    limit->setSessionSeconds(100);
    limit->setScheduledMaxSessionSeconds(7200);
    limit->setScheduledChangeTime("2026-03-11 00:00:00");
    limit->start();
    EXPECT_EQ(limit->sessionStartingTime(), "2026-03-10 23:55:00");
    EXPECT_EQ(limit->sessionSeconds(), 100u);

    // Past midnight and past the scheduled time: the next tick starts the
    // new day's count and applies the scheduled limit.
    now = "2026-03-11 00:06:00";
    EXPECT_EQ(sentOptions([&] { limit->tick(); }),
              (Strings{"SessionStartingTime=2026-03-11 00:06:00", "SessionSeconds=0",
                       "-ScheduledMaxSessionSeconds", "-ScheduledMaxSessionSecondsChangeTime",
                       "MaxSessionSeconds=7200", "MaxSessionSecondsChangeTime=2026-03-11 00:00:00"}));
    EXPECT_EQ(limit->sessionSeconds(), 0u);
    EXPECT_EQ(limit->maxSessionSeconds(), 7200);
    EXPECT_FALSE(limit->hasScheduledChange());

    // Within ten minutes of the last save nothing goes out; a save sends the
    // count; the limit reached saves at every tick.
    now = "2026-03-11 00:07:00";
    EXPECT_EQ(sentOptions([&] { limit->tick(); }), Strings{});
    EXPECT_EQ(limit->sessionSeconds(), 60u);
    EXPECT_EQ(sentOptions([&] { limit->saveSession(); }), Strings{"SessionSeconds=60"});
    EXPECT_FALSE(limit->isLimitReached());
    now = "2026-03-11 02:06:00";
    EXPECT_EQ(sentOptions([&] { limit->tick(); }), Strings{"SessionSeconds=7200"});
    EXPECT_TRUE(manager.isSessionDurationLimitReached());
    EXPECT_EQ(sentOptions([&] { limit->onTimerFired(nullptr); }), Strings{}) << "not its own timer";

    limit->reset();
    EXPECT_EQ(limit->maxSessionSeconds(), -1);
    EXPECT_FALSE(limit->isCounting());
}

} // namespace
