#pragma once

// The main lobby window: the player's main window, shown by the entry point
// once the loader window has gone; closing it ends the program. One large
// Qt Widgets dialog whose controls are all members, bound to the client
// skin's "/mainlobby" element by LoadSkin, which runs again on every skin
// reload. Its lists are filled from the data model's notifications by the
// list half of the class. GUI thread only.

#include "gui/PlayerRating.h"
#include "gui/ZavezDialogsHolder.h"
#include "gui/base/VLayout.h"
#include "gui/ui/BannerContainer.h"
#include "gui/ui/ZavezDialogBases.h"
#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/base/Position.h"
#include "scl/sclbuttonsgroup/ButtonsGroup.h"
#include "scl/ui/Button.h"
#include "scl/ui/Edit.h"
#include "scl/ui/RichEdit.h"
#include "scl/ui/widgets/Grid.h"
#include "scl/ui/widgets/ListBox.h"
#include "scl/ui/widgets/WidgetBanner.h"
#include "scl/ui/widgets/WidgetButton.h"
#include "scl/ui/widgets/WidgetEdit.h"
#include "scl/ui/widgets/WidgetMenu.h"
#include "scl/ui/widgets/WidgetRichEdit.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include "hol/base/StringUtf8.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Zavez::forms
{

// A control member of the lobby with its element below "/mainlobby" and its
// control id (-1 none). Several controls share an id; the member tells them
// apart.
struct SLobbyControlNode
{
    const char* member;
    const char* node;
    int controlId;
};

class CMainLobby : public gui::CWidgetZavezDialog,
                   public gui::CZavezDialogsHolder,
                   public gui::CBannerContainer,
                   public scl::IButtonEvents,
                   public scl::ICheckBoxEvents,
                   public scl::IGridEvents,
                   public scl::IEditEvents,
                   public scl::IRichEditEvents
{
public:
    // Style flags of the lobby's loads: plain, lobby button, hidden after
    // loading (the lobby shows it when needed) and both.
    static constexpr int kStylePlain = 0;
    static constexpr int kStyleButton = 11;
    static constexpr int kStyleHidden = 64;
    static constexpr int kStyleHiddenButton = 75;

    static constexpr int kDetailsTimerId = 2000;
    static constexpr int kListRefreshTimerId = 2001;
    static constexpr int kClockTimerId = 2002;
    static constexpr int kLobbyStateTimerId = 2003;

    static constexpr int kListKindButtons = 6;
    static constexpr int kGameTypeButtons = 52;
    static constexpr int kSpecialTabs = 20;
    static constexpr int kFilterPanels = 6;
    static constexpr int kChildPanels = 12;

    // Slots of m_childPanels.
    enum EChildPanel
    {
        cpCashier,
        cpLanguageButton,
        cpInfoButton,
        cpCustomTextMessage,
        cpGameTypeBanner,
        cpTournamentDetails,
        cpWallet,
        cpMoreMenu,
        cpJackpot,
        cpTablePreview,
        cpTablesRowPanel,
        cpTournamentsRowPanel,
    };

    // The label of a list row: image, packed colour (red in the lowest
    // byte), position and font.
    struct SListLabelStyle
    {
        scl::CImage image;
        uint32_t color = 0xff0000ffu;
        scl::CPosition position;
        scl::CFont font;
    };

    // Colours of list rows and cells, packed as above.
    struct SRowColors
    {
        uint32_t activatedItemColor = 0;
        uint32_t activatedItemBgColor = 0;
        uint32_t highStakesItemColor = 0;
        uint32_t highStakesItemBgColor = 0;
        uint32_t userTournamentItemColor = 0;
        uint32_t userTournamentItemBgColor = 0;
        uint32_t startDateShortPeriodColor = 0;
        uint32_t startDateLateRegColor = 0;
        uint32_t startDateNoLateRegColor = 0;
    };

    // One balance row of the player area: money type code, caption, value.
    struct SMoneyRow
    {
        int moneyType = 0;
        std::unique_ptr<scl::CWidgetStatic> caption;
        std::unique_ptr<scl::CWidgetStatic> value;
    };

    CMainLobby(cdm::CClientDataModel* model, cc::CNotificationPump* pump);
    ~CMainLobby() override;

    hol::base::CStringUtf8 skinPath() const override;
    hol::base::CStringUtf8 dialogName() const override { return skinPath(); }
    // The base set-up with the skin, then the lobby's defaults. A failure
    // tells the player the program ends and closes the form with -1.
    void InitDialog() override;
    void LoadSkin() override;
    // Stops the timers, closes the lobby's panels and ends the program's
    // event loop.
    void closeForm(int code) override;

    // ---- events of the controls
    void buttonClicked(scl::IButton* source) override;
    void checkBoxClicked(scl::ICheckBox* source) override;
    int gridRowCount(scl::CGrid* grid) override;
    hol::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const hol::base::CStringUtf8& columnId) override;

    // ---- small skin loaders shared by the lobby's loading areas
    // Stores the element's "auto-adjust" attribute in the window's tag (empty
    // without one); a missing element throws.
    void loadAutoAdjustTag(const hol::base::CStringUtf8& relativePath, scl::IWindow* window);
    // True and the colour when the element has a non-empty attribute; the
    // colour is left alone otherwise.
    bool loadSkinColor(const hol::base::CStringUtf8& relativePath, const hol::base::CStringUtf8& attribute,
                       uint32_t& color) const;
    // Hides the control and answers false when the lobby element lacks the
    // relative path.
    bool hasSkinNode(const hol::base::CStringUtf8& relativePath, scl::IWindow* control) const;

    // ---- game-type indexes: 1 to 30 the cash-game types, each one letter of
    // the game-type table; 0 all games; above 30 the lobby's other lists.
    static int gameTypeIndexByLetter(int letter);
    static int gameTypeLetterByIndex(int index);
    static int gameTypesCount() { return 30; }
    static int tournamentTypeIndex(int letter);
    static int tournamentTypeLetter(int index);

    // The list-kind buttons leave a poker list shown (or there are none).
    bool isPokerSection() const;
    bool isTablesTab(int index) const;
    bool isTournamentsTab(int index) const;
    // A list is shown: a poker section, and not one of the two web views.
    bool isListView() const;
    // Asks the data model for the shown list: the tournaments list (and the
    // player's own tournaments for the special tabs), or the tables of the
    // selected game type. Without an application server, or while it (or,
    // for tournaments, the lobby connection) is down when onlyWhenConnected
    // is set, nothing is asked. Answers come as notifications.
    void requestLists(bool onlyWhenConnected, bool force);

    // Every control member with a skin element, in declaration order.
    static const std::vector<SLobbyControlNode>& controlNodes();

    // ---- read by the tests and the list half
    int gameTypeIndex() const { return m_gameTypeIndex; }
    const SListLabelStyle& tableLabelStyle() const { return m_tableLabelStyle; }
    const SListLabelStyle& tournamentLabelStyle() const { return m_tournamentLabelStyle; }
    const SRowColors& rowColors() const { return m_rowColors; }
    bool hasTakeSeatButton() const { return m_hasTakeSeatButton; }
    const std::array<int, kSpecialTabs>& specialTabIndexes() const { return m_specialTabIndexes; }

protected:
    // Full element path of a relative one ("/x" or "x").
    hol::base::CStringUtf8 lobbyPath(const hol::base::CStringUtf8& relativePath) const;

    // ---- steps of LoadSkin
    void resetSkinState();
    void loadLabelStyles();
    void loadListGrids();
    void loadRowColors();
    void loadListCaptions();
    void applyDefaultSorting();

protected:
    // ---- the controls, in declaration order
    scl::CWidgetMenu m_mainMenu{true};
    scl::CWidgetStatic m_lblTableName;
    scl::CWidgetStatic m_lblTableInfo;
    scl::CWidgetStatic m_lblTournamentName;
    scl::CWidgetStatic m_lblTournamentInfo;
    scl::CWidgetStatic m_lblTournamentGtdInfo;
    scl::CWidgetCheckBox m_chkHideFull{this};
    scl::CWidgetCheckBox m_chkHideEmpty{this};
    scl::CWidgetCheckBox m_chkShowReg{this};
    scl::CWidgetCheckBox m_chkHidePlayMoney{this};
    scl::CWidgetCheckBox m_chkUseFilter{this};
    scl::CWidgetButton m_btnFilter{this, false, false};
    scl::CWidgetEdit m_edtNameFilter{this, false};
    scl::CWidgetStatic m_stFilterBackground;
    scl::CWidgetButton m_btnPlayMoney{this, false, false};
    scl::CWidgetButton m_btnCustMoney1{this, false, false};
    scl::CWidgetButton m_btnMyTournaments{this, false, false};
    scl::CWidgetButton m_btnSupport{this, false, false};
    scl::CWidgetStatic m_lblTables;
    scl::CWidgetStatic m_lblCapTables;
    scl::CWidgetStatic m_lblTablesNonEmpty;
    scl::CWidgetStatic m_lblCapTablesNonEmpty;
    scl::CWidgetStatic m_lblOnline;
    scl::CWidgetStatic m_lblCapOnline;
    scl::CWidgetStatic m_lblSeated;
    scl::CWidgetStatic m_lblCapSeated;
    scl::CWidgetStatic m_lblCapTime;
    scl::CWidgetStatic m_lblTime;
    scl::CWidgetStatic m_lblSessions;
    scl::CWidgetStatic m_lblCapSessions;
    scl::CWidgetStatic m_stConnectionState;
    scl::CWidgetStatic m_lblTablesList;
    scl::CWidgetStatic m_lblTableDetails;
    scl::CWidgetStatic m_lblAnnouncements;
    scl::CWidgetStatic m_lblTournamentsList;
    scl::CWidgetStatic m_lblTournamentDetails;
    scl::CWidgetStatic m_lblTournamentAnnouncements;
    scl::CStatusBar m_statusBar;
    std::vector<std::unique_ptr<scl::CWidgetButton>> m_listKindButtons; // six, made by the constructor
    scl::CButtonsGroup m_listKindGroup;
    scl::CWidgetButton m_privateTypeTabAll{this, false, false};
    scl::CWidgetButton m_privateTypeTabPrivate{this, false, false};
    scl::CWidgetButton m_privateTypeTabFree{this, false, false};
    scl::CButtonsGroup m_privateTypeGroup;
    std::vector<std::unique_ptr<scl::CWidgetButton>> m_gameTypeButtons; // 52, made by the constructor
    scl::CButtonsGroup m_gameTypeGroup;
    std::map<int, gui::IZavezPanel*> m_gameTypeTabBars;
    std::vector<uint64_t> m_gameTypeTabBarLayoutIds;
    scl::CWidgetButton m_moneyTypeTabPlayMoney{this, false, false};
    scl::CWidgetButton m_moneyTypeTabRealMoney{this, false, false};
    scl::CWidgetButton m_moneyTypeTabCashGamePoints{this, false, false};
    scl::CWidgetButton m_moneyTypeTabAll{this, false, false};
    scl::CButtonsGroup m_moneyTypeGroup;
    scl::CWidgetButton m_potTypeTabFixed{this, false, false};
    scl::CWidgetButton m_potTypeTabPotLimit{this, false, false};
    scl::CWidgetButton m_potTypeTabUnlimited{this, false, false};
    scl::CWidgetButton m_potTypeTabAll{this, false, false};
    scl::CButtonsGroup m_potTypeGroup;
    scl::CWidgetButton m_scheduledTypeTabAll{this, false, false};
    scl::CWidgetButton m_scheduledTypeTabRegular{this, false, false};
    scl::CWidgetButton m_scheduledTypeTabFreeroll{this, false, false};
    scl::CWidgetButton m_scheduledTypeTabSatellite{this, false, false};
    scl::CWidgetButton m_scheduledTypeTabSpecial{this, false, false};
    scl::CWidgetButton m_scheduledTypeTabSng{this, false, false};
    scl::CWidgetButton m_scheduledTypeTabMultiFlightQualifying{this, false, false};
    scl::CWidgetButton m_scheduledTypeTabPrivate{this, false, false};
    scl::CWidgetButton m_scheduledTypeTabCompleted{this, false, false};
    scl::CWidgetButton m_scheduledTypeTabRunning{this, false, false};
    scl::CWidgetButton m_scheduledTypeTabInADay{this, false, false};
    scl::CWidgetButton m_scheduledTypeTabInAHour{this, false, false};
    scl::CWidgetButton m_scheduledTypeTabLateReg{this, false, false};
    scl::CButtonsGroup m_scheduledTypeGroup;
    scl::CButtonsGroup m_spareTabsGroup;
    scl::CWidgetButton m_sngTypeTabAll{this, false, false};
    scl::CWidgetButton m_sngTypeTabSingleTable{this, false, false};
    scl::CWidgetButton m_sngTypeTabMultipleTables{this, false, false};
    scl::CWidgetButton m_sngTypeTabHeadsUp{this, false, false};
    scl::CWidgetButton m_sngTypeTabSatellite{this, false, false};
    scl::CWidgetButton m_sngTypeTabSpecial{this, false, false};
    scl::CButtonsGroup m_sngTypeGroup;
    std::vector<std::unique_ptr<scl::CWidgetButton>> m_casinoCategoryButtons;
    scl::CButtonsGroup m_casinoCategoryGroup;
    scl::CWidgetButton m_specialTournTypeTabAll{this, false, false};
    scl::CWidgetButton m_specialTournTypeTabProDuel{this, false, false};
    scl::CWidgetButton m_specialTournTypeTabSuperProBattle{this, false, false};
    scl::CButtonsGroup m_specialTournTypeGroup;
    scl::CWidgetButton m_stakesTabAll{this, false, false};
    scl::CWidgetButton m_stakesTabHigh{this, false, false};
    scl::CWidgetButton m_stakesTabMedium{this, false, false};
    scl::CWidgetButton m_stakesTabLow{this, false, false};
    scl::CWidgetButton m_stakesTabMicro{this, false, false};
    scl::CButtonsGroup m_stakesGroup;
    scl::CWidgetButton m_groupActivityTabAll{this, false, false};
    scl::CWidgetButton m_groupActivityTab1{this, false, false};
    scl::CWidgetButton m_groupActivityTab2{this, false, false};
    scl::CWidgetButton m_groupActivityTab3{this, false, false};
    scl::CWidgetButton m_groupActivityTab4{this, false, false};
    scl::CButtonsGroup m_groupActivityGroup;
    scl::CWidgetButton m_btnGoto{this, false, false};
    scl::CWidgetButton m_btnGotoTournamentLobby{this, false, false};
    scl::CWidgetButton m_btnWaitList{this, false, false};
    scl::CWidgetButton m_btnRegisterForTournament{this, false, false};
    scl::CWidgetButton m_btnUnregisterFromTournament{this, false, false};
    scl::CWidgetButton m_btnReentryForTournament{this, false, false};
    scl::CWidgetButton m_btnMySpinTournament{this, false, false};
    scl::CWidgetButton m_btnSpinAndGoRules{this, false, false};
    scl::CWidgetButton m_btnCashier{this, false, false};
    scl::CWidgetButton m_btnLogin{this, false, false};
    scl::CWidgetButton m_btnOAuthLogin{this, false, false};
    scl::CWidgetButton m_btnLogout{this, false, false};
    scl::CWidgetButton m_btnSignUpOAuth{this, false, false};
    scl::CWidgetButton m_btnLuckySpin{this, false, false};
    scl::CWidgetButton m_btnSupportChatPanel{this, false, false};
    scl::CWidgetButton m_btnChat{this, false, false};
    scl::CWidgetButton m_btnRefreshExternalBalance{this, false, false};
    scl::CWidgetButton m_btnBonusInfo{this, false, false};
    scl::CWidgetButton m_btnWebPromotions{this, false, false};
    scl::CWidgetBanner m_bannerInfo;
    scl::CWidgetBanner m_banner1;
    scl::CWidgetBanner m_banner2;
    scl::CWidgetBanner m_banner3;
    scl::CWidgetBanner m_banner4;
    scl::CWidgetStatic m_jackpotBackground;
    scl::CWidgetStatic m_jackpotLabel;
    scl::CWidgetStatic m_playerAvatar;
    scl::CWidgetStatic m_stPlayerInfoImage;
    scl::CImage m_defaultAvatarImage;
    scl::CWidgetStatic m_stAvatarMask;
    scl::CWidgetStatic m_playerRatingTxt;
    scl::CWidgetStatic m_playerRatingImgLabel;
    gui::CPlayerRating m_playerRating;
    scl::CWidgetStatic m_playerNick;
    scl::CWidgetStatic m_playerLevelTxt;
    scl::CWidgetStatic m_playerPlayMoney;
    scl::CWidgetStatic m_playerRealMoney;
    scl::CWidgetStatic m_playerCustomMoney1;
    scl::CWidgetStatic m_playerCustomMoney2;
    scl::CWidgetStatic m_playerRatingLabel;
    scl::CWidgetStatic m_playerLevelLabel;
    scl::CWidgetStatic m_levelImage;
    scl::CWidgetStatic m_playerPlayMoneyLabel;
    scl::CWidgetStatic m_playerRealMoneyLabel;
    scl::CWidgetStatic m_playerCustomMoney1Label;
    scl::CWidgetStatic m_playerCustomMoney2Label;
    std::vector<SMoneyRow> m_moneyRows;
    scl::CWidgetStatic m_playerFilteredMoneyLabel;
    scl::CWidgetStatic m_playerFilteredMoney;
    scl::CWidgetStatic m_playerBalanceTotalLabel;
    scl::CWidgetStatic m_playerBalanceTotal;
    scl::CWidgetStatic m_playerBalanceIngameLabel;
    scl::CWidgetStatic m_playerBalanceIngame;
    scl::CWidgetStatic m_playerBalanceAvailableLabel;
    scl::CWidgetStatic m_playerBalanceAvailable;
    bool m_showAllRealMoneyBalances = false;
    scl::CWidgetStatic m_labelComment;
    scl::CWidgetStatic m_comment;
    scl::CWidgetRichEdit m_chatWindow{this};
    scl::CWidgetStatic m_stSelectedTournamentInfoBackground;
    scl::CWidgetStatic m_stPrizePoolCaption;
    scl::CWidgetStatic m_stPrizePool;
    scl::CWidgetStatic m_stPlayersRegisteredCaption;
    scl::CWidgetStatic m_stPlayersRegistered;
    scl::CWidgetStatic m_stPrizePositionsCaption;
    scl::CWidgetStatic m_stPrizePositions;
    scl::CWidgetStatic m_stStartCaption;
    scl::CWidgetStatic m_stStart;
    scl::CWidgetStatic m_stStartUtc;
    scl::CWidgetStatic m_stRegistrationStartCaption;
    scl::CWidgetStatic m_stRegistrationStart;
    scl::CWidgetStatic m_stRegistrationStartUtc;
    scl::CWidgetStatic m_stGameTypeCaption;
    scl::CWidgetStatic m_stGameType;
    scl::CWidgetStatic m_stSpeedCaption;
    scl::CWidgetStatic m_stSpeed;
    scl::CWidgetStatic m_stKnockoutCaption;
    scl::CWidgetStatic m_stKnockout;
    scl::CWidgetStatic m_stProgressiveKnockoutCaption;
    scl::CWidgetStatic m_stProgressiveKnockout;
    scl::CWidgetStatic m_stLateRegistrationCaption;
    scl::CWidgetStatic m_stLateRegistration;
    scl::CWidgetStatic m_stLateRegistrationEndCaption;
    scl::CWidgetStatic m_stLateRegistrationEnd;
    scl::CWidgetStatic m_stLobbyServerStateText;
    scl::CWidgetStatic m_stGameServerStateText;
    scl::CWidgetStatic m_stLobbyServerGoodStateImage;
    scl::CWidgetStatic m_stLobbyServerBadStateImage;
    scl::CWidgetStatic m_stLobbyServerUnknownStateImage;
    scl::CWidgetStatic m_stGameServerGoodStateImage;
    scl::CWidgetStatic m_stGameServerBadStateImage;
    scl::CWidgetStatic m_stGameServerUnknownStateImage;
    scl::CGrid m_gameTablesGrid{this};
    scl::CGrid m_gameTablesChineseGrid{this};
    scl::CGrid m_gameTablesChineseOpenFaceGrid{this};
    scl::CGrid m_gameTableInfoGrid{this};
    scl::CGrid m_chineseTableInfoGrid{this};
    scl::CGrid m_countryFlagsGrid{this};
    scl::CGrid m_gameTablesAllGrid{this};
    scl::CGrid m_gameTablesMixedGrid{this};
    scl::CGrid m_gameTablesRummyGrid{this};
    scl::CGrid m_tournamentsGrid{this};
    scl::CGrid m_sitAndGoGrid{this};
    scl::CGrid m_spinAndGoGrid{this};
    scl::CGrid m_luckyHandGrid{this};
    scl::CGrid m_myTournamentsGrid{this};
    scl::CWidgetButton m_btnOffers{this, false, false};
    scl::CWidgetButton m_btnWallet{this, false, false};
    scl::CWidgetButton m_btnSettings{this, false, false};
    scl::CWidgetButton m_btnNotifications{this, false, false};
    scl::CWidgetButton m_btnMore{this, false, false};

protected:
    // ---- state, after the controls
    std::array<gui::IZavezPanel*, kFilterPanels> m_filterPanels{};
    std::array<gui::IZavezPanel*, kChildPanels> m_childPanels{};
    bool m_hasTakeSeatButton = false;
    gui::CVLayout m_controlsLayout;
    std::vector<uint64_t> m_layoutGroupIds;
    SRowColors m_rowColors;
    std::vector<int> m_tableCounts;
    std::map<int, int> m_tableCountsByGameType;
    int32_t m_detailsTimerId = kDetailsTimerId;
    int32_t m_listRefreshTimerId = kListRefreshTimerId;
    int32_t m_clockTimerId = kClockTimerId;
    int32_t m_lobbyStateTimerId = kLobbyStateTimerId;
    int32_t m_listRefreshInterval = 30000;
    int32_t m_listRefreshLongInterval = 600000;
    int32_t m_lobbyStateInterval = 30000;
    int32_t m_gameTypeIndex = -1;
    bool m_listRefreshActive = false;
    uint32_t m_selectedTableId = 0;
    uint32_t m_pendingRegistrationTournamentId = 0;
    int32_t m_rowActionValue = 0;
    uint64_t m_bannerValue = 0;
    bool m_playMoneyToggle = true;
    int32_t m_playMoneyButtonColor = 0;
    bool m_serverStateControlsLoaded = false;
    bool m_cashierOnlyForAuthorized = false;
    bool m_moneyControlsForUnauthorized = false;
    std::vector<uint32_t> m_ratingColors;
    SListLabelStyle m_tableLabelStyle;
    SListLabelStyle m_tournamentLabelStyle;
    std::map<hol::base::CStringUtf8, scl::CImage> m_imageCache;
    std::map<hol::base::CStringUtf8, scl::CImage> m_secondImageCache;
    std::array<int32_t, kSpecialTabs> m_specialTabIndexes;
    hol::base::CStringUtf8 m_oauthProviderName;
};

} // namespace Zavez::forms
