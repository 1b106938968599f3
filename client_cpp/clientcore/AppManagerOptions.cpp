// The application manager's side of the player's game options, preferences
// and responsible-gaming limits.

#include "clientcore/AppManager.h"

#include "clientcore/FeatureSwitches.h"
#include "clientcore/SessionDurationManager.h"
#include "clientcore/Settings.h"
#include "clientcore/SoundSettings.h"
#include "clientcore/TableLayouts.h"

#include "cdm/AccountData.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Currencies.h"
#include "cdm/NewMessage.h"
#include "cdm/Notification.h"
#include "cdm/Servers.h"
#include "config/MiniConfig.h"
#include "datetime/DateTime.h"
#include "gui/table/ForegroundQueue.h"
#include "gui/ui/ZavezDialog.h"
#include "utils/ColorText.h"
#include "wire/CurrencyInfo.h"
#include "wire/PlayerLevelInfo.h"

#include <QColor>
#include <QColorDialog>
#include <QString>
#include <QStringList>

#include <exception>
#include <utility>

using hol::base::CStringUtf8;

namespace Zavez::cc
{

namespace
{

// The player's options are in place (the avatar flag changed).
constexpr cdm::NotificationType kPlayerOptionsChanged = 76;

// ClientChangePlayerLimits operations.
constexpr int32_t kSelfExclusion = 1;
constexpr int32_t kCashTableLimit = 3;
constexpr int32_t kMttBuyInLimit = 4;
constexpr int32_t kSngBuyInLimit = 5;
constexpr int32_t kWeeklyDepositLimit = 6;

constexpr uint32_t kOneWeekSeconds = 604800;
constexpr int32_t kOneDaySeconds = 86400;
constexpr int32_t kFlagOnAvatarFeature = 40215;

// Saves the fields of an option record that changed, and those whose plain
// key older versions left in the settings (they move to the server).
class CFieldSaver
{
public:
    CFieldSaver(cdm::CClientDataModel& model, const void* requester) : m_model(model), m_requester(requester)
    {
    }

    void text(const char* key, const CStringUtf8& held, const CStringUtf8& value)
    {
        if (held != value || wanted(key))
            m_model.requestCustomOptionsQuery(key, value, m_requester);
    }
    void flag(const char* key, bool held, bool value)
    {
        if (held != value || wanted(key))
            m_model.setPlayerOptionBool(key, value, m_requester);
    }
    void number(const char* key, uint32_t held, uint32_t value)
    {
        if (held != value || wanted(key))
            m_model.setPlayerOptionUInt(key, value, m_requester);
    }
    // A NaN on either side compares unequal, so it counts as changed.
    void number(const char* key, double held, double value)
    {
        if (!(held == value) || wanted(key))
            m_model.setPlayerOptionDouble(key, value, m_requester);
    }
    // The text carries no alpha: a change of alpha alone sends the same text.
    void color(const char* key, uint32_t held, uint32_t value)
    {
        if (held != value || wanted(key))
            m_model.requestCustomOptionsQuery(key, utils::htmlColor(value, false), m_requester);
    }

private:
    bool wanted(const char* key) const { return m_settings.contains(key); }

    cdm::CClientDataModel& m_model;
    const void* m_requester;
    CSettings m_settings;
};

CStringUtf8 joinPlayers(const std::vector<uint32_t>& players)
{
    CStringUtf8 text;
    for (uint32_t player : players)
    {
        if (!text.isEmpty())
            text += ",";
        text += CStringUtf8::fromUInt32(player);
    }
    return text;
}

CStringUtf8 backlightOption(uint32_t playerId)
{
    return CStringUtf8("player_avatar_backlight_") + CStringUtf8::fromUInt32(playerId);
}

} // namespace

// One override's two halves: the manager's own holder, and a dialog's
// holder through the same virtual setter.
#define ZAVEZ_STORE(setter, ...) [&] { gui::CGameOptionsHolder::setter(__VA_ARGS__); }
#define ZAVEZ_FORWARD(setter, ...) [&](gui::CGameOptionsHolder& dialog) { dialog.setter(__VA_ARGS__); }
#define ZAVEZ_BOTH(setter, ...) ZAVEZ_STORE(setter, __VA_ARGS__), ZAVEZ_FORWARD(setter, __VA_ARGS__)

bool CAppManager::isLoggedIn() const
{
    return m_dataModel != nullptr && m_dataModel->servers().isLoggedIn();
}

std::vector<std::pair<gui::IZavezDialog*, gui::CGameOptionsHolder*>> CAppManager::optionsDialogs() const
{
    std::vector<std::pair<gui::IZavezDialog*, gui::CGameOptionsHolder*>> holders;
    // A dialog destroyed without unregistering is no longer in the live
    // set: it is not touched.
    for (const auto& entry : m_zavezDialogs)
        if (entry.second != nullptr && gui::IZavezDialog::isZavezDialog(entry.second))
            if (auto* holder = dynamic_cast<gui::CGameOptionsHolder*>(entry.second))
                holders.emplace_back(entry.second, holder);
    return holders;
}

template <typename Store, typename Forward> void CAppManager::storeAndForward(Store store, Forward forward)
{
    store();
    // A dialog that reacts may close another one: each is asked only while
    // it still lives.
    for (const auto& entry : optionsDialogs())
        if (gui::IZavezDialog::isZavezDialog(entry.first))
            forward(*entry.second);
}

template <typename Store, typename Forward>
void CAppManager::saveOnServer(const char* key, bool held, bool value, Store store, Forward forward)
{
    if (!isLoggedIn())
        return;
    if (held != value || CSettings().contains(key))
        m_dataModel->setPlayerOptionBool(key, value, requester());
    if (held != value)
        storeAndForward(store, forward);
}

template <typename Store, typename Forward>
void CAppManager::saveWhenChanged(const char* key, bool held, bool value, Store store, Forward forward)
{
    if (!isLoggedIn() || held == value)
        return;
    m_dataModel->setPlayerOptionBool(key, value, requester());
    storeAndForward(store, forward);
}

void CAppManager::loadGameOptions()
{
    using Holder = gui::CGameOptionsHolder;
    CSettings settings;
    // Before the model exists the configuration's built-in values apply.
    std::unique_ptr<CMiniConfig> builtIn;
    const CMiniConfig* config = nullptr;
    if (m_dataModel != nullptr)
        config = &m_dataModel->miniConfig();
    else
    {
        builtIn = std::make_unique<CMiniConfig>();
        config = builtIn.get();
    }

    Holder::setAnimationOption(settings.getBool("Animation", config->getAnimation()));
    Holder::setSoundOption(settings.getBool("Sound", config->getSounds()));
    setSoundsMuted(!Holder::soundOption());
    Holder::setDisplayBetAmountsOption(settings.getBool("DisplayBetAmounts", config->getDisplayBetAmounts()));
    Holder::setMuckLosingHandOption(settings.getBool("MuckLosingHand", config->getAutoMuckCards()));
    Holder::setAutoPostBlindsOption(settings.getBool("AutoPostBlinds", config->getAutoPostBlinds()));
    Holder::setAutoPostAnteOption(settings.getBool("AutoPostAnte", config->getAutoPostAnte()));
    Holder::setRunItTwiceOption(settings.getBool("RunItTwice", config->getRunItTwice()));
    Holder::setAutoStraddleOption(settings.getBool("AutoStraddle", config->getAutoStraddle()));
    Holder::setUseFoldAsFastFoldOption(settings.getBool("UseFoldAsFastFold", false));
    Holder::setBankUpOption(settings.getBool("BankUp", config->getBankUp()));
    Holder::setHideOtherPlayersBankUpOption(
        settings.getBool("HideOtherPlayersBankUp", config->getHideOtherPlayersBankUp()));
    Holder::setDisablePopUpChatMessagesOption(
        settings.getBool("DisablePopUpChatMessages", config->getDisablePopUpChatMessages()));
    Holder::setDisableDealerChatMessagesOption(
        settings.getBool("DisableDealerChatMessages", config->getDisableDealerChatMessages()));
    Holder::setAutoOpenTableOption(settings.getBool("AutoOpenTable", config->getShowTableOnYourTurn()));
    gui::CForegroundQueue::instance().setAutoOpen(Holder::autoOpenTableOption());
    Holder::setBetOnEnterPressedOption(
        settings.getBool("BetOnEnterPressed", config->getBetRaiseUsingEnterKey()));
    Holder::setDisableStatisticsOption(settings.getBool("DisableStatistics", config->getDisableStatistics()));
    Holder::setDontOpenTournLobbyOnStartOption(
        settings.getBool("DontOpenTournLobbyOnStart", config->getDontOpenTournLobbyOnStart()));

    for (int slot = 0; slot < QColorDialog::customCount(); ++slot)
    {
        const CStringUtf8 key = CStringUtf8("CustomColors/Color") + CStringUtf8::fromInt32(slot);
        if (!settings.contains(key))
            continue;
        QColor color;
        color.setNamedColor(QString::fromLatin1(settings.getString(key).c_str()));
        QColorDialog::setCustomColor(slot, color);
    }

    if (settings.contains("ChineseLeavedCardsDisplayOption"))
        Holder::setChineseLeavedCardsDisplayOption(settings.getInt("ChineseLeavedCardsDisplayOption"));
    if (settings.contains("ChinesePocketCardsSortOrder"))
        Holder::setChinesePocketCardsSortOrderOption(settings.getInt("ChinesePocketCardsSortOrder"));
    // The one option that reaches the open dialogs at load.
    if (settings.contains("DontConfirmFold"))
        setDontConfirmFoldOption(settings.getBool("DontConfirmFold"));
    if (settings.contains("LockTableOrientation"))
        Holder::setLockTableOrientationOption(settings.getBool("LockTableOrientation"));
    Holder::setDisplayFlagOnAvatarOption(
        settings.getBool("DisplayFlagOnAvatar", isFeatureEnabled(kFlagOnAvatarFeature)));

    // A stored display currency counts once the room offers it for display.
    if (m_dataModel != nullptr && settings.contains("Lobby/DisplayMoneyType"))
    {
        const int32_t moneyType = settings.getInt("Lobby/DisplayMoneyType");
        for (const CCurrencyInfo& currency : m_dataModel->currencies().getCurrencies())
            if (currency.mt == moneyType)
            {
                m_dataModel->setDisplayMoneyType(moneyType);
                break;
            }
    }
}

void CAppManager::setAnimationOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setAnimationOption, value));
}

void CAppManager::setSoundOption(bool value)
{
    storeAndForward(
        [&]
        {
            gui::CGameOptionsHolder::setSoundOption(value);
            setSoundsMuted(!value);
        },
        ZAVEZ_FORWARD(setSoundOption, value));
}

void CAppManager::setDisplayBetAmountsOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setDisplayBetAmountsOption, value));
}

void CAppManager::setAutoOpenTableOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setAutoOpenTableOption, value));
    gui::CForegroundQueue::instance().setAutoOpen(value);
}

void CAppManager::setBetOnEnterPressedOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setBetOnEnterPressedOption, value));
}

void CAppManager::setDisableStatisticsOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setDisableStatisticsOption, value));
}

void CAppManager::setMuckLosingHandOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setMuckLosingHandOption, value));
}

void CAppManager::setAutoPostBlindsOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setAutoPostBlindsOption, value));
}

void CAppManager::setAutoPostAnteOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setAutoPostAnteOption, value));
}

void CAppManager::setRunItTwiceOption(bool value)
{
    saveOnServer("RunItTwice", gui::CGameOptionsHolder::runItTwiceOption(), value,
                 ZAVEZ_BOTH(setRunItTwiceOption, value));
}

void CAppManager::setBankUpOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setBankUpOption, value));
}

void CAppManager::setHideOtherPlayersBankUpOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setHideOtherPlayersBankUpOption, value));
}

void CAppManager::setActivateWheelEventForRatesSliderOption(bool value)
{
    saveOnServer("ActivateWheelEventForRatesSlider",
                 gui::CGameOptionsHolder::activateWheelEventForRatesSliderOption(), value,
                 ZAVEZ_BOTH(setActivateWheelEventForRatesSliderOption, value));
}

void CAppManager::setRatesSliderWheelStepEqualBBOption(bool value)
{
    saveOnServer("RatesSliderWheelStepEqualBB", gui::CGameOptionsHolder::ratesSliderWheelStepEqualBBOption(),
                 value, ZAVEZ_BOTH(setRatesSliderWheelStepEqualBBOption, value));
}

void CAppManager::setShowRatesSliderButtonsOption(bool value)
{
    saveOnServer("ShowRatesSliderButtons", gui::CGameOptionsHolder::showRatesSliderButtonsOption(), value,
                 ZAVEZ_BOTH(setShowRatesSliderButtonsOption, value));
}

void CAppManager::setDisableDealerChatMessagesOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setDisableDealerChatMessagesOption, value));
}

void CAppManager::setConvertTableFundsToBBOption(bool value)
{
    saveOnServer("ConvertTableFundsToBB", gui::CGameOptionsHolder::convertTableFundsToBBOption(), value,
                 ZAVEZ_BOTH(setConvertTableFundsToBBOption, value));
}

void CAppManager::setConvertTournamentTableFundsToBBOption(bool value)
{
    saveOnServer("ConvertTournamentTableFundsToBB",
                 gui::CGameOptionsHolder::convertTournamentTableFundsToBBOption(), value,
                 ZAVEZ_BOTH(setConvertTournamentTableFundsToBBOption, value));
}

void CAppManager::setChineseLeavedCardsDisplayOption(int32_t value)
{
    storeAndForward(
        [&]
        {
            gui::CGameOptionsHolder::setChineseLeavedCardsDisplayOption(value);
            CSettings().setInt("ChineseLeavedCardsDisplayOption", value);
        },
        ZAVEZ_FORWARD(setChineseLeavedCardsDisplayOption, value));
}

void CAppManager::setChinesePocketCardsSortOrderOption(int32_t value)
{
    gui::CGameOptionsHolder::setChinesePocketCardsSortOrderOption(value);
    CSettings().setInt("ChinesePocketCardsSortOrder", value);
}

void CAppManager::setUseFoldAsFastFoldOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setUseFoldAsFastFoldOption, value));
}

void CAppManager::setDisablePopUpChatMessagesOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setDisablePopUpChatMessagesOption, value));
}

void CAppManager::setDontConfirmFoldOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setDontConfirmFoldOption, value));
}

void CAppManager::setDontOpenTournLobbyOnStartOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setDontOpenTournLobbyOnStartOption, value));
}

void CAppManager::setAutoStraddleOption(bool value)
{
    saveWhenChanged("AutoStraddle", gui::CGameOptionsHolder::autoStraddleOption(), value,
                    ZAVEZ_BOTH(setAutoStraddleOption, value));
}

void CAppManager::setNoStraddleOption(bool value)
{
    saveWhenChanged("NoStraddle", gui::CGameOptionsHolder::noStraddleOption(), value,
                    ZAVEZ_BOTH(setNoStraddleOption, value));
}

void CAppManager::setLockTableOrientationOption(bool value)
{
    storeAndForward(ZAVEZ_BOTH(setLockTableOrientationOption, value));
}

void CAppManager::setPlayerChatColor(const uint32_t& color)
{
    const uint32_t value = color;
    if (gui::CGameOptionsHolder::playerChatColor() == value || !isLoggedIn())
        return;
    // Only a level that grants it may change the colour; the dialogs learn
    // of it from the player's options.
    if (!m_dataModel->getPlayerLevelInfo().allowChangeChatColor())
        return;
    m_dataModel->requestCustomOptionsQuery("PlayerChatColor", utils::htmlColor(value, false), requester());
    gui::CGameOptionsHolder::setPlayerChatColor(value);
}

void CAppManager::setDisplayFlagOnAvatarOption(bool value)
{
    if (gui::CGameOptionsHolder::displayFlagOnAvatarOption() == value)
        return;
    storeAndForward(ZAVEZ_BOTH(setDisplayFlagOnAvatarOption, value));
    if (m_dataModel != nullptr)
        m_dataModel->notifications().pushNew(kPlayerOptionsChanged);
}

void CAppManager::setBetButtonsOptions(const gui::BetButtonsOptions& options)
{
    if (!isLoggedIn())
        return;
    const gui::BetButtonsOptions held = gui::CGameOptionsHolder::betButtonsOptions();
    const gui::BetButtonsOptions next = options;
    storeAndForward(ZAVEZ_BOTH(setBetButtonsOptions, next));

    CFieldSaver save(*m_dataModel, requester());
    save.text("ChangeCashBtn1PreKey", held.btn1PreKey, next.btn1PreKey);
    save.text("ChangeCashBtn2PreKey", held.btn2PreKey, next.btn2PreKey);
    save.text("ChangeCashBtn3PreKey", held.btn3PreKey, next.btn3PreKey);
    save.text("ChangeCashBtn4PreKey", held.btn4PreKey, next.btn4PreKey);
    save.text("ChangeCashBtn1PostKey", held.btn1PostKey, next.btn1PostKey);
    save.text("ChangeCashBtn2PostKey", held.btn2PostKey, next.btn2PostKey);
    save.text("ChangeCashBtn3PostKey", held.btn3PostKey, next.btn3PostKey);
    save.text("ChangeCashBtn4PostKey", held.btn4PostKey, next.btn4PostKey);
    save.number("ChangeCashPercent1", held.percent1, next.percent1);
    save.number("ChangeCashPercent2", held.percent2, next.percent2);
    save.number("ChangeCashPercent3", held.percent3, next.percent3);
    save.number("ChangeCashPercent4", held.percent4, next.percent4);
    save.number("ChangeCashBBValue1", held.bbValue1, next.bbValue1);
    save.number("ChangeCashBBValue2", held.bbValue2, next.bbValue2);
    save.number("ChangeCashBBValue3", held.bbValue3, next.bbValue3);
    save.number("ChangeCashBBValue4", held.bbValue4, next.bbValue4);
}

void CAppManager::setHotKeysOptions(const gui::HotKeysOptions& options)
{
    if (!isLoggedIn())
        return;
    const gui::HotKeysOptions held = gui::CGameOptionsHolder::hotKeysOptions();
    const gui::HotKeysOptions next = options;
    storeAndForward(ZAVEZ_BOTH(setHotKeysOptions, next));
    // The frames show the new choice before the server hears of it.
    refreshTableFrames();

    CFieldSaver save(*m_dataModel, requester());
    save.flag("TableHotKeys_UseHotKeys", held.useHotKeys, next.useHotKeys);
    save.flag("TableHotKeys_UseAutoBet", held.useAutoBet, next.useAutoBet);
    save.flag("TableHotKeys_UseMoveCursorOnActiveTable", held.useMoveCursorOnActiveTable,
              next.useMoveCursorOnActiveTable);
    save.flag("TableHotKeys_UseColoredFrames", held.useColoredFrames, next.useColoredFrames);
    save.flag("TableHotKeys_ActivateTableOnMouseMove", held.activateTableOnMouseMove,
              next.activateTableOnMouseMove);
    save.text("TableHotKeys_CheckHotKeySequence", held.checkHotKeySequence, next.checkHotKeySequence);
    save.text("TableHotKeys_FoldHotKeySequence", held.foldHotKeySequence, next.foldHotKeySequence);
    save.text("TableHotKeys_BetHotKeySequence", held.betHotKeySequence, next.betHotKeySequence);
    save.text("TableHotKeys_CallHotKeySequence", held.callHotKeySequence, next.callHotKeySequence);
    save.text("TableHotKeys_AllInHotKeySequence", held.allInHotKeySequence, next.allInHotKeySequence);
    save.text("TableHotKeys_IncrementBetAmountHotKeySequence", held.incrementBetAmountHotKeySequence,
              next.incrementBetAmountHotKeySequence);
    save.text("TableHotKeys_DecrementBetAmountHotKeySequence", held.decrementBetAmountHotKeySequence,
              next.decrementBetAmountHotKeySequence);
    save.text("TableHotKeys_TableTileHotKeySequence", held.tableTileHotKeySequence,
              next.tableTileHotKeySequence);
    save.text("TableHotKeys_TableCascadeHotKeySequence", held.tableCascadeHotKeySequence,
              next.tableCascadeHotKeySequence);
    save.color("TableHotKeys_ActiveFrameColor", held.activeFrameColor, next.activeFrameColor);
    save.color("TableHotKeys_NextFrameColor", held.nextFrameColor, next.nextFrameColor);
    save.color("TableHotKeys_InsistentFrameColor", held.insistentFrameColor, next.insistentFrameColor);
    save.text("TableHotKeys_ExtraEntryHotKeySequence", held.extraEntryHotKeySequence,
              next.extraEntryHotKeySequence);
}

void CAppManager::storePlayerList(const char* name, const std::vector<uint32_t>& players)
{
    const uint32_t ownId = m_dataModel != nullptr ? m_dataModel->accountData().getPlayerId() : 0;
    CSettings().setString(playerSpecificKey(ownId, name), joinPlayers(players));
}

void CAppManager::setHidePlayerAvatar(uint32_t playerId, bool hide)
{
    gui::CGameOptionsHolder::setHidePlayerAvatar(playerId, hide);
    storePlayerList("HidePlayerAvatar", hiddenAvatarPlayers());
    storeAndForward([] {}, ZAVEZ_FORWARD(setHidePlayerAvatar, playerId, hide));
}

void CAppManager::setHidePlayerPopupChatMessages(uint32_t playerId, bool hide)
{
    gui::CGameOptionsHolder::setHidePlayerPopupChatMessages(playerId, hide);
    storePlayerList("HidePlayerPopupChatMessages", hiddenPopupChatPlayers());
    storeAndForward([] {}, ZAVEZ_FORWARD(setHidePlayerPopupChatMessages, playerId, hide));
}

void CAppManager::setBlockPlayerChatMessages(uint32_t playerId, bool block)
{
    gui::CGameOptionsHolder::setBlockPlayerChatMessages(playerId, block);
    storePlayerList("BlockPlayerChatMessages", blockedChatPlayers());
    storeAndForward([] {}, ZAVEZ_FORWARD(setBlockPlayerChatMessages, playerId, block));
}

void CAppManager::setPlayerAvatarBacklight(uint32_t playerId, const uint32_t& color)
{
    const uint32_t value = color;
    storeAndForward(ZAVEZ_BOTH(setPlayerAvatarBacklight, playerId, value));
    if (m_dataModel != nullptr)
        m_dataModel->requestCustomOptionsQuery(backlightOption(playerId), utils::htmlColor(value, true),
                                               requester());
}

void CAppManager::removePlayerAvatarBacklight(uint32_t playerId)
{
    storeAndForward(ZAVEZ_BOTH(removePlayerAvatarBacklight, playerId));
    // Sent even without an entry: the server may hold one another computer
    // stored.
    if (m_dataModel != nullptr)
        m_dataModel->requestRemoveCustomOption(backlightOption(playerId), requester());
}

#undef ZAVEZ_BOTH
#undef ZAVEZ_FORWARD
#undef ZAVEZ_STORE

CStringUtf8 CAppManager::nicknameKey(const char* name)
{
    return playerSpecificKey(m_dataModel->accountData().getPlayerProfile().nickName, name);
}

void CAppManager::setQuickSeatingEnabled(bool enabled)
{
    if (!isLoggedIn())
        return;
    CSettings().setBool(nicknameKey("QuickSeatingEnabled"), enabled);
    m_quickSeatingEnabled = enabled;
}

void CAppManager::setQuickSeatingAmountInBb(int64_t amount)
{
    if (!isLoggedIn())
        return;
    // The settings keep the low 32 bits, as they always have.
    CSettings().setInt(nicknameKey("QuickSeatingAmountInBb"),
                       static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(amount))));
    m_quickSeatingAmountInBb = amount;
}

void CAppManager::setFastTournamentRegistration(bool enabled)
{
    if (!isLoggedIn())
        return;
    CSettings().setBool(nicknameKey("FastTournamentRegistration"), enabled);
    m_fastTournamentRegistration = enabled;
}

void CAppManager::setAutoRebuyEnabled(bool enabled)
{
    if (!isLoggedIn() || enabled == m_autoRebuyEnabled)
        return;
    m_autoRebuyEnabled = enabled;
    m_dataModel->setPlayerOptionBool("AutoRebuyEnabled", m_autoRebuyEnabled, requester());
}

void CAppManager::setAutoRebuyMinLimitInBb(int64_t amount)
{
    if (!isLoggedIn() || amount == m_autoRebuyMinLimitInBb)
        return;
    m_autoRebuyMinLimitInBb = amount;
    m_dataModel->setPlayerOptionInt64("AutoRebuyMinLimitInBb", m_autoRebuyMinLimitInBb, requester());
}

void CAppManager::setAutoRebuyAmountInBb(int64_t amount)
{
    if (!isLoggedIn() || amount == m_autoRebuyAmountInBb)
        return;
    m_autoRebuyAmountInBb = amount;
    m_dataModel->setPlayerOptionInt64("AutoRebuyAmountInBb", m_autoRebuyAmountInBb, requester());
}

void CAppManager::setConsiderReRegisterInSpin(bool consider)
{
    if (consider == m_considerReRegisterInSpin)
        return;
    m_considerReRegisterInSpin = consider;
    if (m_dataModel != nullptr)
        m_dataModel->setPlayerOptionBool("ConsiderReRegisterInSpin", consider, requester());
}

void CAppManager::setDailyResetStatistics(bool reset)
{
    if (reset == m_dailyResetStatistics)
        return;
    m_dailyResetStatistics = reset;
    if (m_dataModel != nullptr)
        m_dataModel->setPlayerOptionBool("DailyResetStatistics", reset, requester());
}

void CAppManager::setPlayerCustomSubRate(int32_t rate)
{
    if (rate == m_playerCustomSubRate)
        return;
    m_playerCustomSubRate = rate;
    if (m_dataModel != nullptr)
        m_dataModel->setPlayerOptionInt("PlayerCustomSubRate", rate, requester());
}

void CAppManager::setShowLoginMessage(bool show)
{
    if (show == m_showLoginMessage)
        return;
    m_showLoginMessage = show;
    if (m_dataModel != nullptr)
        m_dataModel->setPlayerOptionBool("HideLoginMessage", !m_showLoginMessage, requester());
}

std::vector<CStringUtf8> CAppManager::getSavedTableLayoutNames()
{
    std::vector<CStringUtf8> names;
    if (!isLoggedIn())
        return names;
    const QString player = QString::number(m_dataModel->accountData().getPlayerId());
    for (const QString& key : CSettings().allKeys())
    {
        const QStringList parts = key.split(QLatin1Char('/'));
        if (parts.size() < 4 || parts[0] != QLatin1String(kPlayerSpecificOptions) || parts[1] != player ||
            parts[2] != QLatin1String(kTablesLayouts) || parts[3] == QLatin1String(kCurrentLayout))
            continue;
        const QByteArray utf8 = parts[3].toUtf8();
        const CStringUtf8 name(utf8.constData());
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

void CAppManager::setDisplayMoneyType(int32_t moneyType)
{
    if (m_dataModel == nullptr)
        return;
    m_dataModel->setDisplayMoneyType(moneyType);
    CSettings().setInt("Lobby/DisplayMoneyType", m_dataModel->getDisplayMoneyType());
    // Every amount is drawn again, as after a change of language.
    queueLocaleChanged();
}

bool CAppManager::changeAmountLimit(int32_t operation, bool heldActive, int64_t heldAmount, bool active,
                                    int64_t amount, IQueuedNotificationSink* sink)
{
    if (active == heldActive && (!active || amount == heldAmount))
        return false;
    if (!isLoggedIn())
        return false;
    const void* from = sink != nullptr ? static_cast<const void*>(sink) : requester();
    m_dataModel->requestClientChangePlayerLimits(operation, active, amount, from);
    return true;
}

bool CAppManager::changeCashTableLimit(bool active, int64_t amount, IQueuedNotificationSink* sink)
{
    return changeAmountLimit(kCashTableLimit, m_playerLimits.lowBetLimitNLPLActive,
                             m_playerLimits.lowBetLimitNLPLAmount, active, amount, sink);
}

bool CAppManager::changeMttBuyInLimit(bool active, int64_t amount, IQueuedNotificationSink* sink)
{
    return changeAmountLimit(kMttBuyInLimit, m_playerLimits.mttBuyinLimitActive,
                             m_playerLimits.mttBuyinLimitAmount, active, amount, sink);
}

bool CAppManager::changeSngBuyInLimit(bool active, int64_t amount, IQueuedNotificationSink* sink)
{
    return changeAmountLimit(kSngBuyInLimit, m_playerLimits.sngBuyinLimitActive,
                             m_playerLimits.sngBuyinLimitAmount, active, amount, sink);
}

bool CAppManager::changeWeeklyDepositLimit(bool active, int64_t amount, IQueuedNotificationSink* sink)
{
    return changeAmountLimit(kWeeklyDepositLimit, m_playerLimits.weeklyDepositLimitActive,
                             m_playerLimits.weeklyDepositLimitAmount, active, amount, sink);
}

bool CAppManager::changeSelfExclusion(bool active, int32_t durationSeconds, IQueuedNotificationSink* sink)
{
    int64_t heldDuration = 0;
    if (m_playerLimits.selfExcludeActive)
    {
        try
        {
            heldDuration = timeDiff(m_playerLimits.selfExcludeEndDate, m_playerLimits.selfExcludeStartDate);
        }
        catch (const std::exception&)
        {
            // Dates the server sent that do not read match no request.
            heldDuration = -1;
        }
    }
    if (active == m_playerLimits.selfExcludeActive && (!active || durationSeconds == heldDuration))
        return false;
    if (!isLoggedIn())
        return false;
    const void* from = sink != nullptr ? static_cast<const void*>(sink) : requester();
    m_dataModel->requestClientChangePlayerLimits(kSelfExclusion, active, durationSeconds / 3600, from);
    return true;
}

void CAppManager::applyPlayerLimitsChange(const CMessage& request)
{
    const bool active = cdm::field<bool>(request, "active");
    const int64_t value = active ? cdm::field<long long>(request, "value") : 0;
    switch (cdm::field<int>(request, "operation"))
    {
    case kSelfExclusion:
        m_playerLimits.selfExcludeActive = active;
        if (active)
        {
            m_playerLimits.selfExcludeStartDate = utcNowAsString();
            m_playerLimits.selfExcludeEndDate =
                addSecondsToDateTime(m_playerLimits.selfExcludeStartDate, value * 3600);
        }
        else
        {
            m_playerLimits.selfExcludeEndDate = zeroDateTime();
            m_playerLimits.selfExcludeStartDate = zeroDateTime();
        }
        break;
    case kCashTableLimit:
        // One limit for every kind of stakes.
        m_playerLimits.lowBetLimitNLPLActive = active;
        m_playerLimits.lowBetLimitFLActive = active;
        m_playerLimits.lowBetLimitNLPLAmount = value;
        m_playerLimits.lowBetLimitFLAmount = value;
        break;
    case kMttBuyInLimit:
        m_playerLimits.mttBuyinLimitActive = active;
        m_playerLimits.mttBuyinLimitAmount = value;
        break;
    case kSngBuyInLimit:
        m_playerLimits.sngBuyinLimitActive = active;
        m_playerLimits.sngBuyinLimitAmount = value;
        break;
    case kWeeklyDepositLimit:
        m_playerLimits.weeklyDepositLimitActive = active;
        m_playerLimits.weeklyDepositLimitAmount = value;
        break;
    default:
        break;
    }
}

bool CAppManager::isSessionDurationLimitSet() const
{
    return m_sessionDurationManager != nullptr && m_sessionDurationManager->maxSessionSeconds() > 0;
}

bool CAppManager::isSessionDurationLimitReached() const
{
    return m_sessionDurationManager != nullptr && m_sessionDurationManager->isLimitReached();
}

int32_t CAppManager::sessionDurationLimit() const
{
    return m_sessionDurationManager != nullptr ? m_sessionDurationManager->maxSessionSeconds() : -1;
}

int32_t CAppManager::setSessionDurationLimit(int32_t seconds)
{
    CSessionDurationManager* limit = m_sessionDurationManager.get();
    if (limit == nullptr)
        return 0;
    const int32_t current = limit->maxSessionSeconds();
    if (seconds == current || !isLoggedIn())
        return 0;
    if (current <= 0 || (seconds > 0 && seconds <= current))
    {
        // Stricter: at once.
        if (limit->hasScheduledChange())
            limit->setScheduledMaxSessionSeconds(seconds);
        else
            limit->setMaxSessionSeconds(seconds);
        limit->applyLimit();
        return 0;
    }
    // Looser: only once the limit has held for a week, and a day later.
    // At exactly one week the wait is over (an answer of 0 would report a
    // change that was never made).
    const uint32_t since = limit->secondsSinceLimitChange();
    if (since < kOneWeekSeconds)
        return static_cast<int32_t>(since) - static_cast<int32_t>(kOneWeekSeconds);
    if (limit->hasScheduledChange())
        return kSessionLimitAlreadyScheduled + kOneDaySeconds;
    limit->scheduleMaxSessionSeconds(seconds);
    return kOneDaySeconds;
}

} // namespace Zavez::cc
