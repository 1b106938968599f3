// The game options holder: its defaults, the straddle pair, the per-player
// tables and the two records.

#include "gui/GameOptionsHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Zavez::gui::BetButtonsOptions;
using Zavez::gui::CGameOptionsHolder;
using Zavez::gui::HotKeysOptions;

std::string betButtonsText(const BetButtonsOptions& o)
{
    std::string text;
    for (const auto* key : {&o.btn1PreKey, &o.btn1PostKey, &o.btn2PreKey, &o.btn2PostKey, &o.btn3PreKey,
                            &o.btn3PostKey, &o.btn4PreKey, &o.btn4PostKey})
        text += std::string(key->c_str()) + " ";
    for (uint32_t percent : {o.percent1, o.percent2, o.percent3, o.percent4})
        text += std::to_string(percent) + " ";
    for (double multiple : {o.bbValue1, o.bbValue2, o.bbValue3, o.bbValue4})
        text += std::to_string(multiple) + " ";
    return text;
}

std::string hotKeysText(const HotKeysOptions& o)
{
    std::string text;
    for (bool flag : {o.useHotKeys, o.useAutoBet, o.useColoredFrames, o.useMoveCursorOnActiveTable,
                      o.activateTableOnMouseMove})
        text += flag ? "1" : "0";
    for (const auto* key :
         {&o.checkHotKeySequence, &o.foldHotKeySequence, &o.betHotKeySequence, &o.callHotKeySequence,
          &o.allInHotKeySequence, &o.incrementBetAmountHotKeySequence, &o.decrementBetAmountHotKeySequence,
          &o.tableTileHotKeySequence, &o.tableCascadeHotKeySequence, &o.extraEntryHotKeySequence})
        text += std::string(" ") + key->c_str();
    for (uint32_t colour : {o.activeFrameColor, o.nextFrameColor, o.insistentFrameColor})
        text += " " + std::to_string(colour);
    return text;
}

TEST(GameOptionsHolder, NewHolderAnswersTheDefaults)
{
    const CGameOptionsHolder h;
    const std::vector<std::pair<const char*, bool>> flags = {
        {"Animation", h.animationOption()},
        {"Sound", h.soundOption()},
        {"DisplayBetAmounts", h.displayBetAmountsOption()},
        {"AutoOpenTable", h.autoOpenTableOption()},
        {"BetOnEnterPressed", h.betOnEnterPressedOption()},
        {"DisableStatistics", h.disableStatisticsOption()},
        {"DontOpenTournLobbyOnStart", h.dontOpenTournLobbyOnStartOption()},
        {"MuckLosingHand", h.muckLosingHandOption()},
        {"AutoPostBlinds", h.autoPostBlindsOption()},
        {"AutoPostAnte", h.autoPostAnteOption()},
        {"RunItTwice", h.runItTwiceOption()},
        {"BankUp", h.bankUpOption()},
        {"HideOtherPlayersBankUp", h.hideOtherPlayersBankUpOption()},
        {"ActivateWheelEventForRatesSlider", h.activateWheelEventForRatesSliderOption()},
        {"RatesSliderWheelStepEqualBB", h.ratesSliderWheelStepEqualBBOption()},
        {"ShowRatesSliderButtons", h.showRatesSliderButtonsOption()},
        {"DisablePopUpChatMessages", h.disablePopUpChatMessagesOption()},
        {"DisableDealerChatMessages", h.disableDealerChatMessagesOption()},
        {"ConvertTableFundsToBB", h.convertTableFundsToBBOption()},
        {"ConvertTournamentTableFundsToBB", h.convertTournamentTableFundsToBBOption()},
        {"UseFoldAsFastFold", h.useFoldAsFastFoldOption()},
        {"DontConfirmFold", h.dontConfirmFoldOption()},
        {"AutoStraddle", h.autoStraddleOption()},
        {"NoStraddle", h.noStraddleOption()},
        {"LockTableOrientation", h.lockTableOrientationOption()},
        {"DisplayFlagOnAvatar", h.displayFlagOnAvatarOption()},
        {"cards command", h.cardsCommandFlag()},
    };
    std::string set;
    for (const auto& flag : flags)
        if (flag.second)
            set += std::string(flag.first) + " ";
    EXPECT_EQ(set,
              "Animation Sound DisplayBetAmounts BetOnEnterPressed ActivateWheelEventForRatesSlider "
              "RatesSliderWheelStepEqualBB ShowRatesSliderButtons UseFoldAsFastFold LockTableOrientation "
              "DisplayFlagOnAvatar ");
    EXPECT_EQ(h.playerChatColor(), 0u);
    EXPECT_EQ(h.chineseLeavedCardsDisplayOption(), 1);
    EXPECT_EQ(h.chinesePocketCardsSortOrderOption(), 0);
    EXPECT_EQ(
        betButtonsText(h.betButtonsOptions()),
        "cbt.min cbt.min cbt.bb cbt.12 cbt.bank cbt.bank cbt.allin cbt.allin 60 60 60 60 2.500000 2.500000 "
        "2.500000 2.500000 ");
    EXPECT_EQ(hotKeysText(h.hotKeysOptions()),
              "00000 C F R K A Up Down T Q S 4292072403 4292072403 4292072403");
    EXPECT_FALSE(h.hidePlayerAvatar(5));
    EXPECT_TRUE(h.hiddenAvatarPlayers().empty());
}

TEST(GameOptionsHolder, StraddleChoicesExcludeEachOther)
{
    CGameOptionsHolder h;
    h.setNoStraddleOption(true);
    h.setAutoStraddleOption(true);
    EXPECT_TRUE(h.autoStraddleOption());
    EXPECT_FALSE(h.noStraddleOption());
    h.setNoStraddleOption(true);
    EXPECT_FALSE(h.autoStraddleOption());
    EXPECT_TRUE(h.noStraddleOption());
    // Clearing one leaves the other.
    h.setAutoStraddleOption(false);
    EXPECT_TRUE(h.noStraddleOption());
    h.setNoStraddleOption(false);
    EXPECT_FALSE(h.autoStraddleOption());
    EXPECT_FALSE(h.noStraddleOption());
}

TEST(GameOptionsHolder, PerPlayerTablesListTrueFlagsAscending)
{
    struct SCase
    {
        const char* name;
        void (CGameOptionsHolder::*set)(uint32_t, bool);
        bool (CGameOptionsHolder::*get)(uint32_t) const;
        std::vector<uint32_t> (CGameOptionsHolder::*list)() const;
    };
    const SCase cases[] = {
        {"HidePlayerAvatar", &CGameOptionsHolder::setHidePlayerAvatar, &CGameOptionsHolder::hidePlayerAvatar,
         &CGameOptionsHolder::hiddenAvatarPlayers},
        {"HidePlayerPopupChatMessages", &CGameOptionsHolder::setHidePlayerPopupChatMessages,
         &CGameOptionsHolder::hidePlayerPopupChatMessages, &CGameOptionsHolder::hiddenPopupChatPlayers},
        {"BlockPlayerChatMessages", &CGameOptionsHolder::setBlockPlayerChatMessages,
         &CGameOptionsHolder::blockPlayerChatMessages, &CGameOptionsHolder::blockedChatPlayers},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGameOptionsHolder h;
        for (uint32_t id : {4294967295u, 70u, 9u, 100000u, 0u})
            (h.*c.set)(id, true);
        (h.*c.set)(70, false);
        EXPECT_EQ((h.*c.list)(), (std::vector<uint32_t>{0, 9, 100000, 4294967295u}));
        EXPECT_FALSE((h.*c.get)(70));
        EXPECT_TRUE((h.*c.get)(9));
        // The false entry stays and can be set again.
        (h.*c.set)(70, true);
        EXPECT_EQ((h.*c.list)(), (std::vector<uint32_t>{0, 9, 70, 100000, 4294967295u}));
    }
    // The tables are separate.
    CGameOptionsHolder h;
    h.setHidePlayerAvatar(3, true);
    EXPECT_TRUE(h.hiddenPopupChatPlayers().empty());
    EXPECT_TRUE(h.blockedChatPlayers().empty());
}

TEST(GameOptionsHolder, AvatarBacklightReadsOnlyWhatIsThere)
{
    CGameOptionsHolder h;
    uint32_t colour = 0x12345678u;
    h.removePlayerAvatarBacklight(8);
    EXPECT_FALSE(h.playerAvatarBacklight(8, colour));
    EXPECT_EQ(colour, 0x12345678u);
    h.setPlayerAvatarBacklight(8, 0xFF00FF00u);
    h.setPlayerAvatarBacklight(8, 0x800000FFu);
    EXPECT_TRUE(h.playerAvatarBacklight(8, colour));
    EXPECT_EQ(colour, 0x800000FFu);
    h.removePlayerAvatarBacklight(8);
    EXPECT_FALSE(h.playerAvatarBacklight(8, colour));
}

TEST(GameOptionsHolder, RecordSettersReplaceEveryFieldAndDefaultsRestore)
{
    CGameOptionsHolder h;
    BetButtonsOptions bets;
    bets.btn1PreKey = "cbt.bb";
    bets.btn4PostKey = "cbt.percent";
    bets.percent4 = 75;
    bets.bbValue1 = 3;
    h.setBetButtonsOptions(bets);
    EXPECT_EQ(betButtonsText(h.betButtonsOptions()), betButtonsText(bets));
    HotKeysOptions keys;
    keys.useHotKeys = true;
    keys.foldHotKeySequence = "Ctrl+F";
    keys.insistentFrameColor = 0xFF0000FFu;
    h.setHotKeysOptions(keys);
    EXPECT_EQ(hotKeysText(h.hotKeysOptions()), hotKeysText(keys));

    h.setBetButtonsOptions(BetButtonsOptions());
    h.setHotKeysOptions(HotKeysOptions());
    const CGameOptionsHolder fresh;
    EXPECT_EQ(betButtonsText(h.betButtonsOptions()), betButtonsText(fresh.betButtonsOptions()));
    EXPECT_EQ(hotKeysText(h.hotKeysOptions()), hotKeysText(fresh.hotKeysOptions()));
}

// A plain setter stores and does nothing else: each option read back alone.
TEST(GameOptionsHolder, PlainSettersStoreOneValue)
{
    struct SCase
    {
        const char* name;
        void (CGameOptionsHolder::*set)(bool);
        bool (CGameOptionsHolder::*get)() const;
    };
    const SCase cases[] = {
        {"Animation", &CGameOptionsHolder::setAnimationOption, &CGameOptionsHolder::animationOption},
        {"Sound", &CGameOptionsHolder::setSoundOption, &CGameOptionsHolder::soundOption},
        {"AutoOpenTable", &CGameOptionsHolder::setAutoOpenTableOption,
         &CGameOptionsHolder::autoOpenTableOption},
        {"RunItTwice", &CGameOptionsHolder::setRunItTwiceOption, &CGameOptionsHolder::runItTwiceOption},
        {"DontConfirmFold", &CGameOptionsHolder::setDontConfirmFoldOption,
         &CGameOptionsHolder::dontConfirmFoldOption},
        {"LockTableOrientation", &CGameOptionsHolder::setLockTableOrientationOption,
         &CGameOptionsHolder::lockTableOrientationOption},
        {"cards command", &CGameOptionsHolder::setCardsCommandFlag, &CGameOptionsHolder::cardsCommandFlag},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGameOptionsHolder h;
        const bool before = (h.*c.get)();
        (h.*c.set)(!before);
        EXPECT_EQ((h.*c.get)(), !before);
    }
    CGameOptionsHolder h;
    h.setPlayerChatColor(0xFF3366CCu);
    h.setChineseLeavedCardsDisplayOption(3);
    h.setChinesePocketCardsSortOrderOption(2);
    EXPECT_EQ(h.playerChatColor(), 0xFF3366CCu);
    EXPECT_EQ(h.chineseLeavedCardsDisplayOption(), 3);
    EXPECT_EQ(h.chinesePocketCardsSortOrderOption(), 2);
}

} // namespace
