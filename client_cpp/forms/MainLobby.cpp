#include "forms/MainLobby.h"

#include "cdm/AccountData.h"
#include "cdm/ClientDataModel.h"
#include "cdm/GameServers.h"
#include "cdm/ServerCB.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/ResLoader.h"
#include "scl/ui/widgets/QtGridView.h"

#include "hol/base/xml/XmlElem.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <exception>

namespace Zavez::forms
{

using hol::base::CStringUtf8;

namespace
{

const char* const kLobbySkinPath = "/mainlobby";

// The list grids in their binding order: element, control id, style, whether
// the element is required (else the grid is hidden without it) or skipped
// when missing, and the key prefix of its column titles.
enum class EBind
{
    required,
    hideIfMissing,
    skipIfMissing,
};

struct SGridBinding
{
    scl::CGrid CMainLobby::*grid;
    const char* node;
    int controlId;
    int style;
    EBind rule;
    const char* headerPrefix;
};

// The captions of the list and details areas: static, id -1, style 64.
struct SCaptionBinding
{
    scl::CWidgetStatic CMainLobby::*label;
    const char* node;
    EBind rule;
    const char* textKey;
};

// The cash-game types of indexes 1 to 30, in index order.
const char kGameTypeLetters[] = "HOPXG[]YSTRNFUILMDBECQJ#6ZKAVW";
static_assert(sizeof(kGameTypeLetters) - 1 == 30);

// Slots of m_specialTabIndexes: the special tabs that show tables, and the
// web views that show no list.
constexpr int kSpecialTablesSlots[] = {0, 1, 3, 6, 10, 11, 17, 18};
constexpr int kCasinoViewSlot = 12;
constexpr int kSportsBookViewSlot = 13;
constexpr int kNoTournamentsSlot = 18;

constexpr int kOwnTournamentsIndex = 34;

} // namespace

CMainLobby::CMainLobby(cdm::CClientDataModel* model, cc::CNotificationPump* pump)
    : gui::CWidgetZavezDialog(model, pump, nullptr, true)
{
    // Tab buttons stay pushed inside their group; the group gives them that.
    m_listKindButtons.reserve(kListKindButtons);
    for (int i = 0; i < kListKindButtons; ++i)
        m_listKindButtons.push_back(std::make_unique<scl::CWidgetButton>(this, false, false));
    m_gameTypeButtons.reserve(kGameTypeButtons);
    for (int i = 0; i < kGameTypeButtons; ++i)
        m_gameTypeButtons.push_back(std::make_unique<scl::CWidgetButton>(this, false, false));
    // The tab bars of the game-type tree: the root, cash tables, Omaha and
    // stud; the skin loading gives them their panels.
    for (int bar : {-1, 1, 4, 12})
        m_gameTypeTabBars.emplace(bar, nullptr);
    m_specialTabIndexes.fill(-1);
    // The entry point owns the lobby on its stack.
    setDeleteOnClose(false);
}

CMainLobby::~CMainLobby()
{
    // Controls go before the form's window, children first.
    if (isWindow())
        destroyWindow();
}

CStringUtf8 CMainLobby::skinPath() const
{
    return kLobbySkinPath;
}

void CMainLobby::InitDialog()
{
    try
    {
        gui::CWidgetZavezDialog::InitDialog();
        // The clock shows at once, not a second later.
        if (scl::CTimer* clock = startTimer(m_clockTimerId, 1000, true))
            onTimerFired(clock);
        // Hidden until the player's custom money asks for it.
        if (m_btnCustMoney1.isWindow())
            m_btnCustMoney1.setVisible(false);
    }
    catch (const std::exception& e)
    {
        showCriticalMessageBox(CStringUtf8(e.what()) + "\n" + getString("common-string.app-will-terminate"),
                               gui::kProductName);
        closeForm(-1);
    }
}

void CMainLobby::closeForm(int code)
{
    stopTimer(m_clockTimerId);
    stopTimer(m_listRefreshTimerId);
    m_listRefreshActive = false;
    stopTimer(m_detailsTimerId);
    stopTimer(m_lobbyStateTimerId);
    for (auto& bar : m_gameTypeTabBars)
        closeAndDeletePanel(bar.second);
    for (gui::IZavezPanel*& panel : m_childPanels)
        closeAndDeletePanel(panel);
    for (gui::IZavezPanel*& panel : m_filterPanels)
        closeAndDeletePanel(panel);
    gui::CWidgetZavezDialog::closeForm(code);
    // Closing the lobby ends the program.
    QCoreApplication::quit();
}

void CMainLobby::LoadSkin()
{
    resetSkinState();
    m_hasTakeSeatButton = resLoader().hasNode(lobbyPath("/btn_take_seat"));
    loadLabelStyles();
    loadListGrids();
    loadRowColors();
    loadListCaptions();
    gui::CWidgetZavezDialog::LoadSkin();
    applyDefaultSorting();
}

CStringUtf8 CMainLobby::lobbyPath(const CStringUtf8& relativePath) const
{
    if (relativePath.isEmpty() || relativePath.startsWith("/"))
        return skinPath() + relativePath;
    return skinPath() + "/" + relativePath;
}

bool CMainLobby::hasSkinNode(const CStringUtf8& relativePath, scl::IWindow* control) const
{
    if (resLoader().hasNode(lobbyPath(relativePath)))
        return true;
    if (control != nullptr && control->isWindow())
        control->setVisible(false);
    return false;
}

void CMainLobby::loadAutoAdjustTag(const CStringUtf8& relativePath, scl::IWindow* window)
{
    if (window == nullptr)
        return;
    // A dialog or panel reads its own element with its own loader.
    const auto* dialog = dynamic_cast<const gui::IZavezDialog*>(window);
    const gui::CResLoader& loader = dialog != nullptr ? dialog->resLoader() : resLoader();
    CStringUtf8 path = dialog != nullptr ? dialog->skinPath() : skinPath();
    if (!relativePath.isEmpty())
        path += relativePath.startsWith("/") ? relativePath : "/" + relativePath;
    const hol::base::xml::CXmlElem element = loader.getNode(path);
    window->setCtrlTag(element.hasAttribute("auto-adjust")
                           ? CStringUtf8(element.attribute("auto-adjust").value())
                           : CStringUtf8());
}

bool CMainLobby::loadSkinColor(const CStringUtf8& relativePath, const CStringUtf8& attribute,
                               uint32_t& color) const
{
    const CStringUtf8 path = lobbyPath(relativePath);
    if (!resLoader().hasNode(path))
        return false;
    const hol::base::xml::CXmlElem element = resLoader().getNode(path);
    if (!element.hasAttribute(attribute))
        return false;
    const CStringUtf8 text = element.attribute(attribute).value();
    if (text.isEmpty())
        return false;
    color = gui::parseColor(text);
    return true;
}

void CMainLobby::resetSkinState()
{
    if (!m_controlsLayout.isEmpty())
    {
        m_controlsLayout.clear();
        m_layoutGroupIds.clear();
    }
    m_imageCache.clear();
    m_secondImageCache.clear();
    m_tableLabelStyle = SListLabelStyle();
    m_tournamentLabelStyle = SListLabelStyle();
}

void CMainLobby::loadLabelStyles()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 table = lobbyPath("/table-label");
    if (loader.hasNode(table))
    {
        loader.loadImage(table, m_tableLabelStyle.image);
        loadSkinColor("table-label/img", "base-color", m_tableLabelStyle.color);
        loader.loadFont(table, m_tableLabelStyle.font);
        loader.loadPosition(table, m_tableLabelStyle.position);
    }
    const CStringUtf8 tournament = lobbyPath("/tournament-label");
    if (loader.hasNode(tournament) && loader.loadImage(tournament, m_tournamentLabelStyle.image))
    {
        loadSkinColor("tournament-label/img", "base-color", m_tournamentLabelStyle.color);
        loader.loadFont(tournament, m_tournamentLabelStyle.font);
        loader.loadPosition(tournament, m_tournamentLabelStyle.position);
    }
    else
        m_tournamentLabelStyle = m_tableLabelStyle;
}

void CMainLobby::loadListGrids()
{
    static const SGridBinding kGridBindings[] = {
        {&CMainLobby::m_gameTablesGrid, "/game-tables-grid", 10933, 0, EBind::required,
         "dlg.mainlobby.game-tables-grid.hdr."},
        {&CMainLobby::m_gameTablesChineseGrid, "/game-tables-chinese-grid", 10934, 0, EBind::required,
         "dlg.mainlobby.game-tables-chinese-grid.hdr."},
        {&CMainLobby::m_gameTablesChineseOpenFaceGrid, "/game-tables-chinese-openface-grid", 10935, 0,
         EBind::required, "dlg.mainlobby.game-tables-chinese-grid.hdr."},
        {&CMainLobby::m_gameTableInfoGrid, "/game-table-info-grid", 10936, 64, EBind::hideIfMissing,
         "dlg.mainlobby.game-table-info-grid.hdr."},
        {&CMainLobby::m_gameTablesAllGrid, "/game-tables-all-grid", 10989, 0, EBind::hideIfMissing,
         "dlg.mainlobby.game-tables-grid.hdr."},
        {&CMainLobby::m_gameTablesMixedGrid, "/game-tables-mixed-grid", 10990, 0, EBind::hideIfMissing,
         "dlg.mainlobby.game-tables-grid.hdr."},
        {&CMainLobby::m_gameTablesRummyGrid, "/game-tables-rummy-grid", 10992, 0, EBind::skipIfMissing,
         "dlg.mainlobby.game-tables-rummy-grid.hdr."},
        {&CMainLobby::m_tournamentsGrid, "/tournaments-grid", 10937, 64, EBind::required,
         "dlg.mainlobby.tournaments-grid.hdr."},
        {&CMainLobby::m_sitAndGoGrid, "/sitandgo-grid", 10939, 0, EBind::required,
         "dlg.mainlobby.sitandgo-grid.hdr."},
        {&CMainLobby::m_luckyHandGrid, "/luckyhand-grid", 10995, 64, EBind::hideIfMissing,
         "dlg.mainlobby.luckyhand-grid.hdr."},
        {&CMainLobby::m_spinAndGoGrid, "/spin-and-go-grid", 10940, 64, EBind::required,
         "dlg.mainlobby.spin-and-go-grid.hdr."},
        {&CMainLobby::m_myTournamentsGrid, "/my-tournaments-grid", 10954, 64, EBind::required,
         "dlg.mainlobby.tournaments-grid.hdr."},
    };
    gui::CResLoader& loader = resLoader();
    for (const SGridBinding& binding : kGridBindings)
    {
        scl::CGrid& grid = this->*binding.grid;
        if (binding.rule == EBind::hideIfMissing && !hasSkinNode(binding.node, &grid))
            continue;
        if (binding.rule == EBind::skipIfMissing && !loader.hasNode(lobbyPath(binding.node)))
            continue;
        loader.loadGrid(this, binding.controlId, lobbyPath(binding.node), binding.style, &grid);
        localizeGridHeaders(binding.headerPrefix, grid);
        if (binding.grid == &CMainLobby::m_gameTableInfoGrid)
            loadAutoAdjustTag(binding.node, &grid);
    }
}

void CMainLobby::loadRowColors()
{
    // The first element that has the attribute wins; else the default.
    struct SColorSource
    {
        uint32_t SRowColors::*member;
        const char* first;
        const char* second;
        const char* attribute;
        uint32_t absent;
    };
    static const SColorSource kSources[] = {
        {&SRowColors::activatedItemColor, "game-tables-all-grid/activated-item",
         "game-tables-grid/activated-item", "color", 0xffff0000u},
        {&SRowColors::activatedItemBgColor, "game-tables-all-grid/activated-item",
         "game-tables-grid/activated-item", "bg-color", 0},
        {&SRowColors::highStakesItemColor, "game-tables-all-grid/high-stakes-item",
         "game-tables-grid/high-stakes-item", "color", 0},
        {&SRowColors::highStakesItemBgColor, "game-tables-all-grid/high-stakes-item",
         "game-tables-grid/high-stakes-item", "bg-color", 0},
        {&SRowColors::userTournamentItemColor, "user-tournament-item", nullptr, "color", 0xff0000ffu},
        {&SRowColors::userTournamentItemBgColor, "user-tournament-item", nullptr, "bg-color", 0},
        {&SRowColors::startDateShortPeriodColor, "start-date-short-period-cell", nullptr, "color", 0},
        {&SRowColors::startDateLateRegColor, "start-date-running-late-reg-cell", nullptr, "color", 0},
        {&SRowColors::startDateNoLateRegColor, "start-date-running-no-late-reg-cell", nullptr, "color", 0},
    };
    for (const SColorSource& source : kSources)
    {
        uint32_t& color = m_rowColors.*source.member;
        if (loadSkinColor(source.first, source.attribute, color))
            continue;
        if (source.second != nullptr && loadSkinColor(source.second, source.attribute, color))
            continue;
        color = source.absent;
    }
}

void CMainLobby::loadListCaptions()
{
    static const SCaptionBinding kCaptionBindings[] = {
        {&CMainLobby::m_lblTablesList, "/lbltableslist", EBind::hideIfMissing, nullptr},
        {&CMainLobby::m_lblTableDetails, "/lbltabledetails", EBind::hideIfMissing,
         "dlg.mainlobby.lbltabledetails"},
        {&CMainLobby::m_lblAnnouncements, "/lblannouncements", EBind::hideIfMissing,
         "dlg.mainlobby.lblannouncements"},
        {&CMainLobby::m_lblTableName, "/lbltablename", EBind::required, nullptr},
        {&CMainLobby::m_lblTableInfo, "/lbltableinfo", EBind::required, nullptr},
        {&CMainLobby::m_lblTournamentsList, "/lbltournamentslist", EBind::hideIfMissing, nullptr},
    };
    gui::CResLoader& loader = resLoader();
    for (const SCaptionBinding& binding : kCaptionBindings)
    {
        scl::CWidgetStatic& label = this->*binding.label;
        if (binding.rule == EBind::hideIfMissing && !hasSkinNode(binding.node, &label))
            continue;
        const CStringUtf8 text = binding.textKey != nullptr ? getString(binding.textKey) : CStringUtf8();
        loader.loadStatic(this, -1, lobbyPath(binding.node), kStyleHidden, text, &label);
        loadAutoAdjustTag(binding.node, &label);
    }
}

void CMainLobby::applyDefaultSorting()
{
    if (m_tournamentsGrid.isWindow())
        m_tournamentsGrid.setSorting("start", true);
}

int CMainLobby::gameTypeIndexByLetter(int letter)
{
    for (int index = 1; index <= gameTypesCount(); ++index)
        if (kGameTypeLetters[index - 1] == letter)
            return index;
    return 0;
}

int CMainLobby::gameTypeLetterByIndex(int index)
{
    if (index < 1 || index > gameTypesCount())
        return 0;
    return kGameTypeLetters[index - 1];
}

int CMainLobby::tournamentTypeIndex(int letter)
{
    if (letter == 'G')
        return 1;
    if (letter == 'M')
        return 2;
    return 0;
}

int CMainLobby::tournamentTypeLetter(int index)
{
    if (index == 1)
        return 'G';
    if (index == 2)
        return 'M';
    return 'S';
}

bool CMainLobby::isPokerSection() const
{
    if (m_listKindGroup.size() == 0)
        return true;
    const int pushed = m_listKindGroup.pushedIndex();
    return pushed >= 0 && pushed < 3;
}

bool CMainLobby::isTablesTab(int index) const
{
    if (!isPokerSection())
        return false;
    if (static_cast<unsigned>(index) <= 30u)
        return true;
    for (int slot : kSpecialTablesSlots)
        if (index == m_specialTabIndexes[slot])
            return true;
    return false;
}

bool CMainLobby::isTournamentsTab(int index) const
{
    if (!isPokerSection() || index <= 30 || isTablesTab(index))
        return false;
    for (int slot : {kCasinoViewSlot, kSportsBookViewSlot, kNoTournamentsSlot})
        if (index == m_specialTabIndexes[slot])
            return false;
    return true;
}

bool CMainLobby::isListView() const
{
    return isPokerSection() && m_gameTypeIndex != m_specialTabIndexes[kCasinoViewSlot] &&
           m_gameTypeIndex != m_specialTabIndexes[kSportsBookViewSlot];
}

void CMainLobby::requestLists(bool onlyWhenConnected, bool force)
{
    if (!isListView())
        return;
    cdm::CClientDataModel* model = dataModelPtr();
    if (isTournamentsTab(m_gameTypeIndex))
    {
        if (!onlyWhenConnected || model->lobbyServer().getConnectionState())
            model->requestTournamentsList(-1, this);
        if (m_gameTypeIndex >= kOwnTournamentsIndex && model->lobbyServer().isLoggedIn())
            model->requestPlayerTournaments(model->accountData().getPlayerId(), this);
        return;
    }
    cdm::CServerCB* server = model->gameServers().getAppServer();
    if (server == nullptr || (onlyWhenConnected && !server->getConnectionState()))
        return;
    int letter = 0;
    if (m_gameTypeIndex >= 0 && m_gameTypeIndex <= 30 && isTablesTab(m_gameTypeIndex))
    {
        // Before the counts per game type are known, a skin whose buttons
        // show counts asks for every game type so that all can be filled.
        const bool countsShown = skinStrings().contains("dlg.mainlobby.btn-gt.count");
        letter = m_tableCountsByGameType.empty() && countsShown ? 0 : gameTypeLetterByIndex(m_gameTypeIndex);
    }
    model->requestTablesList(letter, force, this);
}

void CMainLobby::buttonClicked(scl::IButton* source)
{
    (void)source;
}

void CMainLobby::checkBoxClicked(scl::ICheckBox* source)
{
    (void)source;
}

int CMainLobby::gridRowCount(scl::CGrid* grid)
{
    (void)grid;
    return 0;
}

CStringUtf8 CMainLobby::gridRowColData(scl::CGrid* grid, int row, const CStringUtf8& columnId)
{
    (void)grid;
    (void)row;
    (void)columnId;
    return CStringUtf8();
}

const std::vector<SLobbyControlNode>& CMainLobby::controlNodes()
{
    static const std::vector<SLobbyControlNode> nodes = {
        {"m_lblTableName", "/lbltablename", -1},
        {"m_lblTableInfo", "/lbltableinfo", -1},
        {"m_lblTournamentName", "/lbltournamentname", -1},
        {"m_lblTournamentInfo", "/lbltournamentinfo", -1},
        {"m_lblTournamentGtdInfo", "/lbltournamentgtdinfo", -1},
        {"m_chkHideFull", "/chkhidefull", 10820},
        {"m_chkHideEmpty", "/chk-hide-empty", 10821},
        {"m_chkShowReg", "/chkshowreg", 10822},
        {"m_chkHidePlayMoney", "/chkhideplaymoney", 10986},
        {"m_chkUseFilter", "/chkusefilter", 10948},
        {"m_btnFilter", "/btn_filter", 10949},
        {"m_edtNameFilter", "/edt_name_filter", 10982},
        {"m_stFilterBackground", "/st-filter-background", -1},
        {"m_btnPlayMoney", "/btn_play_money", 10957},
        {"m_btnCustMoney1", "/btn_cust_money1", 10991},
        {"m_btnMyTournaments", "/btn_my_tournaments", 40148},
        {"m_btnSupport", "/btn_support", 40155},
        {"m_lblTables", "/lbltables", 10816},
        {"m_lblCapTables", "/lblcaptables", 10812},
        {"m_lblTablesNonEmpty", "/lbltablesnonempty", -1},
        {"m_lblCapTablesNonEmpty", "/lblcaptablesnonempty", -1},
        {"m_lblOnline", "/lblonline", 10817},
        {"m_lblCapOnline", "/lblcaponline", 10813},
        {"m_lblSeated", "/lblseated", 10818},
        {"m_lblCapSeated", "/lblcapseated", 10814},
        {"m_lblCapTime", "/lblcaptime", 10815},
        {"m_lblTime", "/lbltime", 10819},
        {"m_lblSessions", "/lblsessions", 43100},
        {"m_lblCapSessions", "/lblcapsessions", 43100},
        {"m_stConnectionState", "/st_connection_state", -1},
        {"m_lblTablesList", "/lbltableslist", -1},
        {"m_lblTableDetails", "/lbltabledetails", -1},
        {"m_lblAnnouncements", "/lblannouncements", -1},
        {"m_lblTournamentsList", "/lbltournamentslist", -1},
        {"m_lblTournamentDetails", "/lbltournamentdetails", -1},
        {"m_lblTournamentAnnouncements", "/lbltournamentannouncements", -1},
        {"m_privateTypeTabAll", "/private-type-tabs/all", 12901},
        {"m_privateTypeTabPrivate", "/private-type-tabs/private", 12902},
        {"m_privateTypeTabFree", "/private-type-tabs/free", 12903},
        {"m_moneyTypeTabPlayMoney", "/money_type_tabs/play_money", 11995},
        {"m_moneyTypeTabRealMoney", "/money_type_tabs/real_money", 11996},
        {"m_moneyTypeTabCashGamePoints", "/money_type_tabs/cash_game_points", 11997},
        {"m_moneyTypeTabAll", "/money_type_tabs/all", 11998},
        {"m_potTypeTabFixed", "/pot_type_tabs/fixed", 10929},
        {"m_potTypeTabPotLimit", "/pot_type_tabs/pot_limit", 10930},
        {"m_potTypeTabUnlimited", "/pot_type_tabs/unlimited", 10931},
        {"m_potTypeTabAll", "/pot_type_tabs/all", 10932},
        {"m_scheduledTypeTabAll", "/scheduled_type_tabs/all", 10067},
        {"m_scheduledTypeTabRegular", "/scheduled_type_tabs/regular", 10068},
        {"m_scheduledTypeTabFreeroll", "/scheduled_type_tabs/freeroll", 10069},
        {"m_scheduledTypeTabSatellite", "/scheduled_type_tabs/satellite", 10070},
        {"m_scheduledTypeTabSpecial", "/scheduled_type_tabs/special", 10071},
        {"m_scheduledTypeTabSng", "/scheduled_type_tabs/sng", 10072},
        {"m_scheduledTypeTabMultiFlightQualifying", "/scheduled_type_tabs/multi-flight-qualifying", 10078},
        {"m_scheduledTypeTabPrivate", "/scheduled_type_tabs/private", 10079},
        {"m_scheduledTypeTabCompleted", "/scheduled_type_tabs/completed", 10073},
        {"m_scheduledTypeTabRunning", "/scheduled_type_tabs/running", 10074},
        {"m_scheduledTypeTabInADay", "/scheduled_type_tabs/in-a-day", 10075},
        {"m_scheduledTypeTabInAHour", "/scheduled_type_tabs/in-a-hour", 10076},
        {"m_scheduledTypeTabLateReg", "/scheduled_type_tabs/late-reg", 10077},
        {"m_sngTypeTabAll", "/sng_type_tabs/all", 10972},
        {"m_sngTypeTabSingleTable", "/sng_type_tabs/single_table", 10973},
        {"m_sngTypeTabMultipleTables", "/sng_type_tabs/multiple_tables", 10974},
        {"m_sngTypeTabHeadsUp", "/sng_type_tabs/heads_up", 10975},
        {"m_sngTypeTabSatellite", "/sng_type_tabs/satellite", 10976},
        {"m_sngTypeTabSpecial", "/sng_type_tabs/special", 10977},
        {"m_specialTournTypeTabAll", "/special_tourn_type_tabs/all", 10978},
        {"m_specialTournTypeTabProDuel", "/special_tourn_type_tabs/pro_duel", 10979},
        {"m_specialTournTypeTabSuperProBattle", "/special_tourn_type_tabs/super_pro_battle", 10980},
        {"m_stakesTabAll", "/stakes_tabs/all", 10958},
        {"m_stakesTabHigh", "/stakes_tabs/high", 10959},
        {"m_stakesTabMedium", "/stakes_tabs/medium", 10960},
        {"m_stakesTabLow", "/stakes_tabs/low", 10961},
        {"m_stakesTabMicro", "/stakes_tabs/micro", 10962},
        {"m_groupActivityTabAll", "/group_activity_tabs/group_activity_all", 11990},
        {"m_groupActivityTab1", "/group_activity_tabs/group_activity_1", 11991},
        {"m_groupActivityTab2", "/group_activity_tabs/group_activity_2", 11992},
        {"m_groupActivityTab3", "/group_activity_tabs/group_activity_3", 11993},
        {"m_groupActivityTab4", "/group_activity_tabs/group_activity_4", 11994},
        {"m_btnGoto", "/btn_goto", 10808},
        {"m_btnGotoTournamentLobby", "/btn_goto_tournament_lobby", 12869},
        {"m_btnWaitList", "/btn_waitlist", 10810},
        {"m_btnRegisterForTournament", "/btn_register_for_tournament", 10963},
        {"m_btnUnregisterFromTournament", "/btn_unregister_from_tournament", 10964},
        {"m_btnReentryForTournament", "/btn_reentry_for_tournament", 12870},
        {"m_btnMySpinTournament", "/btn_my_spin_tournament", 12862},
        {"m_btnSpinAndGoRules", "/btn_spin_and_go_rules", 10985},
        {"m_btnCashier", "/btn_cashier", 40105},
        {"m_btnLogin", "/btn_login", 40101},
        {"m_btnOAuthLogin", "/btn-oauth-login", 40220},
        {"m_btnLogout", "/btn_logout", 40111},
        {"m_btnSignUpOAuth", "/btn-sign-up-oauth", 40219},
        {"m_btnSupportChatPanel", "/btn-support-chat-panel", 12872},
        {"m_btnChat", "/btn_chat", 12863},
        {"m_btnRefreshExternalBalance", "/btn-refresh-external-balance", 12873},
        {"m_btnBonusInfo", "/btn-bonus-info", 12874},
        {"m_btnWebPromotions", "/btn-web-promotions", 12875},
        {"m_bannerInfo", "/banner_info", 10943},
        {"m_banner1", "/banner1", 10944},
        {"m_banner2", "/banner2", 10945},
        {"m_banner3", "/banner3", 10946},
        {"m_banner4", "/banner4", 10947},
        {"m_jackpotBackground", "/jackpot-background", 10952},
        {"m_jackpotLabel", "/jackpot-label", 10953},
        {"m_playerAvatar", "/player-avatar", 40128},
        {"m_stPlayerInfoImage", "/st-player-info-image", -1},
        {"m_stAvatarMask", "/st-avatar-mask", -1},
        {"m_playerRatingTxt", "/player-rating-txt", 40130},
        {"m_playerRatingImgLabel", "/player-rating-img-label", 40131},
        {"m_playerNick", "/player-nick", 40132},
        {"m_playerLevelTxt", "/player-level-txt", 40134},
        {"m_playerPlayMoney", "/player-play-money", 40136},
        {"m_playerRealMoney", "/player-real-money", 40138},
        {"m_playerCustomMoney1", "/player-custom-money1", 40140},
        {"m_playerCustomMoney2", "/player-custom-money2", 40142},
        {"m_playerRatingLabel", "/player-rating-label", 40129},
        {"m_playerLevelLabel", "/player-level-label", 40133},
        {"m_levelImage", "/level-image", -1},
        {"m_playerPlayMoneyLabel", "/player-play-money-label", 40135},
        {"m_playerRealMoneyLabel", "/player-real-money-label", 40137},
        {"m_playerCustomMoney1Label", "/player-custom-money1-label", 40139},
        {"m_playerCustomMoney2Label", "/player-custom-money2-label", 40141},
        {"m_playerFilteredMoneyLabel", "/player-filtered-money-label", 40200},
        {"m_playerFilteredMoney", "/player-filtered-money", 40201},
        {"m_playerBalanceTotalLabel", "/player-balance-total-label", 40203},
        {"m_playerBalanceTotal", "/player-balance-total", 40204},
        {"m_playerBalanceIngameLabel", "/player-balance-ingame-label", 40205},
        {"m_playerBalanceIngame", "/player-balance-ingame", 40204},
        {"m_playerBalanceAvailableLabel", "/player-balance-available-label", 40207},
        {"m_playerBalanceAvailable", "/player-balance-available", 40208},
        {"m_labelComment", "/label-comment", 10950},
        {"m_comment", "/comment", 10950},
        {"m_chatWindow", "/chatwindow", 10807},
        {"m_stSelectedTournamentInfoBackground", "/st_selected_tournament_info_background", -1},
        {"m_stPrizePoolCaption", "/st_prize_pool_caption", -1},
        {"m_stPrizePool", "/st_prize_pool", -1},
        {"m_stPlayersRegisteredCaption", "/st_players_registered_caption", -1},
        {"m_stPlayersRegistered", "/st_players_registered", -1},
        {"m_stPrizePositionsCaption", "/st_prize_positions_caption", -1},
        {"m_stPrizePositions", "/st_prize_positions", -1},
        {"m_stStartCaption", "/st_start_caption", -1},
        {"m_stStart", "/st_start", -1},
        {"m_stStartUtc", "/st_start_utc", -1},
        {"m_stRegistrationStartCaption", "/st_registration_start_caption", -1},
        {"m_stRegistrationStart", "/st_registration_start", -1},
        {"m_stRegistrationStartUtc", "/st_registration_start_utc", -1},
        {"m_stGameTypeCaption", "/st_game_type_caption", -1},
        {"m_stGameType", "/st_game_type", -1},
        {"m_stSpeedCaption", "/st_speed_caption", -1},
        {"m_stSpeed", "/st_speed", -1},
        {"m_stKnockoutCaption", "/st_knockout_caption", -1},
        {"m_stKnockout", "/st_knockout", -1},
        {"m_stProgressiveKnockoutCaption", "/st_progressive_knockout_caption", -1},
        {"m_stProgressiveKnockout", "/st_progressive_knockout", -1},
        {"m_stLateRegistrationCaption", "/st_late_registration_caption", -1},
        {"m_stLateRegistration", "/st_late_registration", -1},
        {"m_stLateRegistrationEndCaption", "/st_late_registration_end_caption", -1},
        {"m_stLateRegistrationEnd", "/st_late_registration_end", -1},
        {"m_stLobbyServerStateText", "/st_lobby_server_state_text", -1},
        {"m_stGameServerStateText", "/st_game_server_state_text", -1},
        {"m_stLobbyServerGoodStateImage", "/st_lobby_server_good_state_image", -1},
        {"m_stLobbyServerBadStateImage", "/st_lobby_server_bad_state_image", -1},
        {"m_stLobbyServerUnknownStateImage", "/st_lobby_server_unknown_state_image", -1},
        {"m_stGameServerGoodStateImage", "/st_game_server_good_state_image", -1},
        {"m_stGameServerBadStateImage", "/st_game_server_bad_state_image", -1},
        {"m_stGameServerUnknownStateImage", "/st_game_server_unknown_state_image", -1},
        {"m_gameTablesGrid", "/game-tables-grid", 10933},
        {"m_gameTablesChineseGrid", "/game-tables-chinese-grid", 10934},
        {"m_gameTablesChineseOpenFaceGrid", "/game-tables-chinese-openface-grid", 10935},
        {"m_gameTableInfoGrid", "/game-table-info-grid", 10936},
        {"m_gameTablesAllGrid", "/game-tables-all-grid", 10989},
        {"m_gameTablesMixedGrid", "/game-tables-mixed-grid", 10990},
        {"m_gameTablesRummyGrid", "/game-tables-rummy-grid", 10992},
        {"m_tournamentsGrid", "/tournaments-grid", 10937},
        {"m_sitAndGoGrid", "/sitandgo-grid", 10939},
        {"m_spinAndGoGrid", "/spin-and-go-grid", 10940},
        {"m_luckyHandGrid", "/luckyhand-grid", 10995},
        {"m_myTournamentsGrid", "/my-tournaments-grid", 10954},
        {"m_btnOffers", "/btn_offers", 12864},
        {"m_btnWallet", "/btn_wallet", 12865},
        {"m_btnSettings", "/btn_settings", 12866},
        {"m_btnNotifications", "/btn_notifications", 12867},
        {"m_btnMore", "/btn_more", 12868},
    };
    return nodes;
}

} // namespace Zavez::forms
