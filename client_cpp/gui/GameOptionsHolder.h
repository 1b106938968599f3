#pragma once

// The player's game options: one value per option, the bet-preset buttons,
// the table hot keys and four per-player tables. A plain holder with
// virtual accessors: the application manager keeps the master copy (its
// setters save and pass a change on to every open holder), table windows
// and option forms carry copies. Reads and writes no settings itself. GUI
// thread only.

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Zavez::gui
{

// The four bet-preset buttons of a table: a pre-flop and a post-flop kind
// each ("cbt.min", "cbt.bb", "cbt.12", "cbt.bank", "cbt.allin",
// "cbt.percent"), the percent of a "cbt.percent" kind and the big-blind
// multiple of a "cbt.bb" kind.
struct BetButtonsOptions
{
    BetButtonsOptions();

    hol::base::CStringUtf8 btn1PreKey;
    hol::base::CStringUtf8 btn1PostKey;
    hol::base::CStringUtf8 btn2PreKey;
    hol::base::CStringUtf8 btn2PostKey;
    hol::base::CStringUtf8 btn3PreKey;
    hol::base::CStringUtf8 btn3PostKey;
    hol::base::CStringUtf8 btn4PreKey;
    hol::base::CStringUtf8 btn4PostKey;
    uint32_t percent1;
    uint32_t percent2;
    uint32_t percent3;
    uint32_t percent4;
    double bbValue1;
    double bbValue2;
    double bbValue3;
    double bbValue4;
};

// Table hot keys (key sequence texts) and the coloured frames of the active,
// the next and an insisting table (alpha in the top byte, red in the
// lowest).
struct HotKeysOptions
{
    HotKeysOptions();

    bool useHotKeys;
    bool useAutoBet;
    bool useColoredFrames;
    bool useMoveCursorOnActiveTable;
    bool activateTableOnMouseMove;
    hol::base::CStringUtf8 checkHotKeySequence;
    hol::base::CStringUtf8 foldHotKeySequence;
    hol::base::CStringUtf8 betHotKeySequence;
    hol::base::CStringUtf8 callHotKeySequence;
    hol::base::CStringUtf8 allInHotKeySequence;
    hol::base::CStringUtf8 incrementBetAmountHotKeySequence;
    hol::base::CStringUtf8 decrementBetAmountHotKeySequence;
    hol::base::CStringUtf8 tableTileHotKeySequence;
    hol::base::CStringUtf8 tableCascadeHotKeySequence;
    hol::base::CStringUtf8 extraEntryHotKeySequence;
    uint32_t activeFrameColor;
    uint32_t nextFrameColor;
    uint32_t insistentFrameColor;
};

class CGameOptionsHolder
{
public:
    CGameOptionsHolder();
    virtual ~CGameOptionsHolder() = default;

    // The application's master copy (the application manager's); null until
    // it sets one.
    static CGameOptionsHolder* applicationOptions() { return sm_applicationOptions; }
    static void setApplicationOptions(CGameOptionsHolder* options) { sm_applicationOptions = options; }

    virtual bool animationOption() const { return m_animation; }
    virtual bool soundOption() const { return m_sound; }
    virtual bool displayBetAmountsOption() const { return m_displayBetAmounts; }
    virtual bool autoOpenTableOption() const { return m_autoOpenTable; }
    virtual bool betOnEnterPressedOption() const { return m_betOnEnterPressed; }
    virtual bool disableStatisticsOption() const { return m_disableStatistics; }
    virtual bool dontOpenTournLobbyOnStartOption() const { return m_dontOpenTournLobbyOnStart; }
    virtual bool muckLosingHandOption() const { return m_muckLosingHand; }
    virtual bool autoPostBlindsOption() const { return m_autoPostBlinds; }
    virtual bool autoPostAnteOption() const { return m_autoPostAnte; }
    virtual bool runItTwiceOption() const { return m_runItTwice; }
    virtual bool bankUpOption() const { return m_bankUp; }
    virtual bool hideOtherPlayersBankUpOption() const { return m_hideOtherPlayersBankUp; }
    virtual bool activateWheelEventForRatesSliderOption() const { return m_activateWheelEventForRatesSlider; }
    virtual bool ratesSliderWheelStepEqualBBOption() const { return m_ratesSliderWheelStepEqualBB; }
    virtual bool showRatesSliderButtonsOption() const { return m_showRatesSliderButtons; }
    virtual const BetButtonsOptions& betButtonsOptions() const { return m_betButtonsOptions; }
    virtual bool hidePlayerAvatar(uint32_t playerId) const { return flagOf(m_hidePlayerAvatar, playerId); }
    virtual bool disablePopUpChatMessagesOption() const { return m_disablePopUpChatMessages; }
    virtual bool disableDealerChatMessagesOption() const { return m_disableDealerChatMessages; }
    virtual bool hidePlayerPopupChatMessages(uint32_t playerId) const
    {
        return flagOf(m_hidePlayerPopupChatMessages, playerId);
    }
    virtual bool blockPlayerChatMessages(uint32_t playerId) const
    {
        return flagOf(m_blockPlayerChatMessages, playerId);
    }
    // False, with the colour untouched, for a player without an entry.
    virtual bool playerAvatarBacklight(uint32_t playerId, uint32_t& color) const;
    virtual bool convertTableFundsToBBOption() const { return m_convertTableFundsToBB; }
    virtual bool convertTournamentTableFundsToBBOption() const { return m_convertTournamentTableFundsToBB; }
    virtual bool useFoldAsFastFoldOption() const { return m_useFoldAsFastFold; }
    virtual bool dontConfirmFoldOption() const { return m_dontConfirmFold; }
    virtual bool autoStraddleOption() const { return m_autoStraddle; }
    virtual bool noStraddleOption() const { return m_noStraddle; }
    virtual bool lockTableOrientationOption() const { return m_lockTableOrientation; }
    virtual const uint32_t& playerChatColor() const { return m_playerChatColor; }
    virtual bool displayFlagOnAvatarOption() const { return m_displayFlagOnAvatar; }
    virtual bool cardsCommandFlag() const { return m_cardsCommandFlag; }

    virtual void setAnimationOption(bool value) { m_animation = value; }
    virtual void setSoundOption(bool value) { m_sound = value; }
    virtual void setDisplayBetAmountsOption(bool value) { m_displayBetAmounts = value; }
    virtual void setAutoOpenTableOption(bool value) { m_autoOpenTable = value; }
    virtual void setBetOnEnterPressedOption(bool value) { m_betOnEnterPressed = value; }
    virtual void setDisableStatisticsOption(bool value) { m_disableStatistics = value; }
    virtual void setDontOpenTournLobbyOnStartOption(bool value) { m_dontOpenTournLobbyOnStart = value; }
    virtual void setMuckLosingHandOption(bool value) { m_muckLosingHand = value; }
    virtual void setAutoPostBlindsOption(bool value) { m_autoPostBlinds = value; }
    virtual void setAutoPostAnteOption(bool value) { m_autoPostAnte = value; }
    virtual void setRunItTwiceOption(bool value) { m_runItTwice = value; }
    virtual void setBankUpOption(bool value) { m_bankUp = value; }
    virtual void setHideOtherPlayersBankUpOption(bool value) { m_hideOtherPlayersBankUp = value; }
    virtual void setActivateWheelEventForRatesSliderOption(bool value)
    {
        m_activateWheelEventForRatesSlider = value;
    }
    virtual void setRatesSliderWheelStepEqualBBOption(bool value) { m_ratesSliderWheelStepEqualBB = value; }
    virtual void setShowRatesSliderButtonsOption(bool value) { m_showRatesSliderButtons = value; }
    // Every field of the record, texts included.
    virtual void setBetButtonsOptions(const BetButtonsOptions& options) { m_betButtonsOptions = options; }
    virtual void setHidePlayerAvatar(uint32_t playerId, bool hide) { m_hidePlayerAvatar[playerId] = hide; }
    virtual void setDisablePopUpChatMessagesOption(bool value) { m_disablePopUpChatMessages = value; }
    virtual void setDisableDealerChatMessagesOption(bool value) { m_disableDealerChatMessages = value; }
    virtual void setHidePlayerPopupChatMessages(uint32_t playerId, bool hide)
    {
        m_hidePlayerPopupChatMessages[playerId] = hide;
    }
    virtual void setBlockPlayerChatMessages(uint32_t playerId, bool block)
    {
        m_blockPlayerChatMessages[playerId] = block;
    }
    virtual void setPlayerAvatarBacklight(uint32_t playerId, const uint32_t& color)
    {
        m_playerAvatarBacklight[playerId] = color;
    }
    virtual void removePlayerAvatarBacklight(uint32_t playerId) { m_playerAvatarBacklight.erase(playerId); }
    virtual void setConvertTableFundsToBBOption(bool value) { m_convertTableFundsToBB = value; }
    virtual void setConvertTournamentTableFundsToBBOption(bool value)
    {
        m_convertTournamentTableFundsToBB = value;
    }
    virtual void setHotKeysOptions(const HotKeysOptions& options) { m_hotKeysOptions = options; }
    virtual void setChineseLeavedCardsDisplayOption(int32_t value) { m_chineseLeavedCardsDisplay = value; }
    virtual void setChinesePocketCardsSortOrderOption(int32_t value)
    {
        m_chinesePocketCardsSortOrder = value;
    }
    virtual void setUseFoldAsFastFoldOption(bool value) { m_useFoldAsFastFold = value; }
    virtual void setDontConfirmFoldOption(bool value) { m_dontConfirmFold = value; }
    // The two straddle choices exclude each other; clearing one leaves the
    // other as it is.
    virtual void setAutoStraddleOption(bool value);
    virtual void setNoStraddleOption(bool value);
    virtual void setLockTableOrientationOption(bool value) { m_lockTableOrientation = value; }
    virtual void setPlayerChatColor(const uint32_t& color) { m_playerChatColor = color; }
    virtual void setDisplayFlagOnAvatarOption(bool value) { m_displayFlagOnAvatar = value; }
    // Kept by the poker table window only; never saved.
    virtual void setCardsCommandFlag(bool value) { m_cardsCommandFlag = value; }

    const HotKeysOptions& hotKeysOptions() const { return m_hotKeysOptions; }
    int32_t chineseLeavedCardsDisplayOption() const { return m_chineseLeavedCardsDisplay; }
    int32_t chinesePocketCardsSortOrderOption() const { return m_chinesePocketCardsSortOrder; }

    // The players whose flag is true, ascending.
    std::vector<uint32_t> hiddenAvatarPlayers() const { return playersFlagged(m_hidePlayerAvatar); }
    std::vector<uint32_t> hiddenPopupChatPlayers() const
    {
        return playersFlagged(m_hidePlayerPopupChatMessages);
    }
    std::vector<uint32_t> blockedChatPlayers() const { return playersFlagged(m_blockPlayerChatMessages); }

private:
    using PlayerFlags = std::map<uint32_t, bool>;

    static bool flagOf(const PlayerFlags& flags, uint32_t playerId);
    static std::vector<uint32_t> playersFlagged(const PlayerFlags& flags);

    bool m_animation = true;
    bool m_sound = true;
    bool m_displayBetAmounts = true;
    bool m_autoOpenTable = false;
    bool m_betOnEnterPressed = true;
    bool m_disableStatistics = false;
    bool m_dontOpenTournLobbyOnStart = false;
    bool m_muckLosingHand = false;
    bool m_autoPostBlinds = false;
    bool m_autoPostAnte = false;
    bool m_runItTwice = false;
    bool m_bankUp = false;
    bool m_hideOtherPlayersBankUp = false;
    bool m_activateWheelEventForRatesSlider = true;
    bool m_ratesSliderWheelStepEqualBB = true;
    bool m_showRatesSliderButtons = true;
    bool m_disablePopUpChatMessages = false;
    bool m_disableDealerChatMessages = false;
    bool m_convertTableFundsToBB = false;
    bool m_convertTournamentTableFundsToBB = false;
    bool m_useFoldAsFastFold = true;
    bool m_dontConfirmFold = false;
    bool m_autoStraddle = false;
    bool m_noStraddle = false;
    bool m_lockTableOrientation;
    uint32_t m_playerChatColor = 0;
    bool m_displayFlagOnAvatar = true;
    bool m_cardsCommandFlag = false;
    int32_t m_chineseLeavedCardsDisplay = 1;
    int32_t m_chinesePocketCardsSortOrder = 0;
    BetButtonsOptions m_betButtonsOptions;
    HotKeysOptions m_hotKeysOptions;
    PlayerFlags m_hidePlayerAvatar;
    PlayerFlags m_hidePlayerPopupChatMessages;
    PlayerFlags m_blockPlayerChatMessages;
    std::map<uint32_t, uint32_t> m_playerAvatarBacklight;

private:
    static CGameOptionsHolder* sm_applicationOptions;
};

} // namespace Zavez::gui
