#include "utils/TTFilter.h"

#include "cdm/Currencies.h"
#include "clientcore/Settings.h"
#include "config/MiniConfig.h"
#include "logic/GameParameters.h"
#include "utils/FilterLists.h"
#include "utils/GameTypeGroups.h"
#include "utils/LabelStyle.h"
#include "utils/LobbyModelParts.h"
#include "utils/TTFilterPass.h"
#include "utils/TTFilterTables.h"
#include "utils/TTFilterTournaments.h"
#include "utils/TournamentNames.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/TableInfo.h"
#include "wire/TournamentInfoEx.h"

#include <QString>

#include <algorithm>

using hol::base::CStringUtf8;
using Zavez::cc::CSettings;

namespace Zavez::utils
{

namespace
{

QString qtext(const CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.byteSize()));
}

// Unicode text, case-insensitive: "москва" finds "Москва".
bool containsText(const CStringUtf8& text, const QString& searched)
{
    return qtext(text).contains(searched, Qt::CaseInsensitive);
}

template <typename Set, typename Values> void addAll(Set& set, const Values& values)
{
    for (auto value : values)
        set.insert(static_cast<typename Set::value_type>(value));
}

} // namespace

std::unique_ptr<TTFilter::SPassData> TTFilter::SPassData::copy()
{
    auto data = std::make_unique<SPassData>();
    const SLobbyModelParts parts = lobbyModelParts();
    if (parts.currencies != nullptr)
    {
        parts.currencies->forEachCurrency(
            [&](const CCurrencyInfo& currency)
            {
                if (currency.flag(CCurrencyInfo::ActiveFlag))
                    data->activeMoneyTypes.insert(currency.mt);
            });
    }
    if (parts.config != nullptr)
        data->tableCash = parts.config->getTableCashTableConfig();
    data->utcNow = parts.utcNow();
    return data;
}

TTFilter::TTFilter(const CStringUtf8& name, bool useMoneyType, int32_t moneyType, int32_t hidePlayMoney)
    : m_name(name), m_useMoneyType(useMoneyType), m_moneyType(moneyType), m_hidePlayMoney(hidePlayMoney),
      m_privateType(0), m_useAdvancedOptions(false)
{
}

TTFilter::~TTFilter() = default;

void TTFilter::prepare()
{
    m_pass = SPassData::copy();
}

const TTFilter::SPassData& TTFilter::passData()
{
    if (!m_pass)
        m_pass = SPassData::copy();
    return *m_pass;
}

bool TTFilter::acceptsGameType(int32_t gameType) const
{
    if (!m_gameTypes.empty())
        return m_gameTypes.count(gameType) != 0;
    const auto& offered = QtZavezUtils::filterGameTypes();
    return std::find(offered.begin(), offered.end(), gameType) != offered.end();
}

bool TTFilter::acceptsMoneyType(int32_t moneyType)
{
    if (m_useMoneyType && m_moneyType != '_')
        return moneyType == m_moneyType;
    if (moneyType == 'T')
        return true;
    // A stored money type with the criterion switched off lets everything
    // through.
    if (m_moneyType != '_')
        return true;
    return passData().activeMoneyTypes.count(moneyType) != 0;
}

bool TTFilter::acceptsPrivate(bool isPrivate) const
{
    switch (m_privateType)
    {
    case 0:
        return true;
    case 1:
        return isPrivate;
    case 2:
        return !isPrivate;
    default:
        return false;
    }
}

int32_t TTFilter::tableStakesType(int64_t smallBlind)
{
    if (smallBlind > 600)
        return stUltra;
    if (smallBlind > 100)
        return stHigh;
    if (smallBlind > 25)
        return stMedium;
    if (smallBlind > 0)
        return stLow;
    return stFree;
}

int32_t TTFilter::tournamentStakesType(int64_t buyInAndFee)
{
    if (buyInAndFee > 9999)
        return stUltra;
    if (buyInAndFee >= 2000)
        return stHigh;
    if (buyInAndFee >= 500)
        return stMedium;
    if (buyInAndFee > 0)
        return stLow;
    return stFree;
}

bool TTFilter::matchSearchText(const CStringUtf8& name, const LabelStyle& style) const
{
    const QString searched = qtext(m_searchText);
    if (containsText(name, searched))
        return true;
    return style.valid && style.hasLabel() && containsText(style.label, searched);
}

bool TTFilter::matchTable(const CTableInfo& table, const LabelStyle& style)
{
    if (!acceptsMoneyType(table.MT))
        return false;
    if (!acceptsPrivate((table.flags & CTableInfoPermanent::kPrivate) != 0))
        return false;
    if (!acceptsPotType(table.PType))
        return false;
    if (!acceptsStakeType(tableStakesType(table.smallBlind)))
        return false;
    if (m_useAdvancedOptions)
    {
        if (m_hidePlayMoney && table.MT == 'P')
            return false;
        if (!acceptsGameType(table.GT) || !acceptsMaxPlayers(table.seats) || !acceptsBaseTimeout(table.speed))
            return false;
    }
    if (m_searchText.isEmpty())
        return true;
    // A tournament's table is also found by its number.
    if (table.tour != 0)
    {
        const CStringUtf8 number = CStringUtf8::fromUInt32(table.tableId);
        if (number.find(m_searchText) != number.end())
            return true;
    }
    return matchSearchText(ZavezFormatter::itemName(table, 0), style);
}

namespace
{

// The lower limit of a level-time band given by its upper limit (seconds).
uint32_t bandLowerLimit(uint32_t upper)
{
    if (upper <= 180)
        return 0;
    if (upper <= 300)
        return 180;
    if (upper <= 480)
        return 300;
    if (upper <= 720)
        return 480;
    if (upper <= 900)
        return 720;
    return 900;
}

} // namespace

bool TTFilter::matchTournament(const CTournamentInfoEx& tournament, const LabelStyle& style)
{
    if (!acceptsMoneyType(tournament.MT))
        return false;
    if (!acceptsPrivate((tournament.flags & CTournamentInfo::kPrivate) != 0))
        return false;
    if (!acceptsStakeType(tournamentStakesType(tournament.buyIn + tournament.entryFee)))
        return false;
    if (m_useAdvancedOptions)
    {
        if (tournament.MT == 'P' && m_hidePlayMoney == 1)
            return false;
        if (!acceptsGameType(tournament.GT) || !acceptsPotType(tournament.PT) ||
            !acceptsMaxPlayers(tournament.maxPl))
            return false;
        if (!m_baseTimeouts.empty())
        {
            const uint32_t levelTime = tournament.lvlTime;
            bool inBand = false;
            for (uint32_t upper : m_baseTimeouts)
                inBand = inBand || (bandLowerLimit(upper) <= levelTime && levelTime < upper);
            if (!inBand)
                return false;
        }
    }
    else if (m_gameTypes.empty() && !acceptsGameType(tournament.GT))
    {
        // With a game type selected the list holds only that game type already.
        return false;
    }
    if (m_searchText.isEmpty())
        return true;
    return matchSearchText(ZavezFormatter::tournamentNameText(tournament, 0), style);
}

bool TTFilter::hasAdvancedOptions() const
{
    return m_hidePlayMoney != 0 || !m_gameTypes.empty() || !m_maxPlayers.empty() || !m_baseTimeouts.empty();
}

CStringUtf8 TTFilter::settingsKey(const char* suffix) const
{
    CStringUtf8 key("Filters/");
    key += m_name;
    key.append(suffix);
    return key;
}

const char* TTFilter::oldStakesKey() const
{
    return "/StakesType";
}

bool TTFilter::hasStoredMoneyType() const
{
    return CSettings().contains(settingsKey("/MoneyType"));
}

void TTFilter::applyDefaultMoneyType(bool hadStoredMoneyType)
{
    if (m_moneyType != '_' || hadStoredMoneyType)
        return;
    const SLobbyModelParts parts = lobbyModelParts();
    m_moneyType = parts.currencies != nullptr ? parts.currencies->getFirstFlaggedCurrencyId() : '_';
    m_useMoneyType = m_moneyType != '_';
}

void TTFilter::load()
{
    if (m_name.isEmpty())
        return;
    CSettings settings;
    m_useMoneyType = settings.getBool(settingsKey("/UseMoneyType"), m_useMoneyType);
    m_moneyType = settings.getInt(settingsKey("/MoneyType"), m_moneyType);

    // Lists first; the older single keys only while the list is empty.
    const CStringUtf8 gameTypes = settings.getString(settingsKey("/GameTypes"));
    if (gameTypes.isEmpty())
    {
        const uint32_t gameType = settings.getUInt(settingsKey("/GameType"), 0);
        if (gameType != 0)
            m_gameTypes.insert(static_cast<int32_t>(gameType));
    }
    else
        addAll(m_gameTypes, filterlists::readKeyList(gameTypes, gameTypeConverter));

    const CStringUtf8 potTypes = settings.getString(settingsKey("/PotTypes"));
    if (potTypes.isEmpty())
    {
        const int32_t potType = settings.getInt(settingsKey("/PotType"), 0);
        if (potType != 0 && potType != -1)
            m_potTypes.insert(potType);
    }
    else
        addAll(m_potTypes, filterlists::readKeyList(potTypes, potTypeConverter));

    const CStringUtf8 stakeTypes = settings.getString(settingsKey("/StakeTypes"));
    if (stakeTypes.isEmpty())
    {
        const int32_t stakeType = settings.getInt(settingsKey(oldStakesKey()), 0);
        if (stakeType != 0)
            m_stakeTypes.insert(stakeType);
    }
    else
        addAll(m_stakeTypes, filterlists::readInt32List(stakeTypes));

    const CStringUtf8 maxPlayers = settings.getString(settingsKey("/MaxPlayersSet"));
    if (maxPlayers.isEmpty())
    {
        const uint32_t value = settings.getUInt(settingsKey("/MaxPlayers"), 0);
        if (value != 0)
            m_maxPlayers.insert(value);
    }
    else
        addAll(m_maxPlayers, filterlists::readUInt32List(maxPlayers));

    const CStringUtf8 baseTimeouts = settings.getString(settingsKey("/BaseTimeouts"));
    if (baseTimeouts.isEmpty())
    {
        const uint32_t value = settings.getUInt(settingsKey("/BaseTimeout"), 0);
        if (value != 0)
            m_baseTimeouts.insert(value);
    }
    else
        addAll(m_baseTimeouts, filterlists::readUInt32List(baseTimeouts));

    m_useAdvancedOptions = settings.getBool(settingsKey("/UseAdvancedOptions"), false);
    m_hidePlayMoney = settings.getBool(settingsKey("/HidePlayMoney"), false) ? 1 : 0;
    if (m_useMoneyType && m_moneyType == '_')
        m_useMoneyType = false;
}

namespace
{

// Writes the list, or removes its key when there is nothing to write.
void storeList(CSettings& settings, const CStringUtf8& key, const CStringUtf8& list)
{
    if (list.isEmpty())
        settings.remove(key);
    else
        settings.setString(key, list);
}

} // namespace

void TTFilter::save()
{
    if (m_name.isEmpty())
        return;
    CSettings settings;
    settings.setBool(settingsKey("/UseMoneyType"), m_useMoneyType);
    settings.setInt(settingsKey("/MoneyType"), m_moneyType);
    settings.setBool(settingsKey("/UseAdvancedOptions"), m_useAdvancedOptions);
    settings.setBool(settingsKey("/HidePlayMoney"), m_hidePlayMoney != 0);
    settings.remove(settingsKey("/GameType"));
    storeList(settings, settingsKey("/GameTypes"), filterlists::writeKeyList(m_gameTypes, gameTypeConverter));
    settings.remove(settingsKey("/PotType"));
    storeList(settings, settingsKey("/PotTypes"), filterlists::writeKeyList(m_potTypes, potTypeConverter));
    settings.remove(settingsKey(oldStakesKey()));
    storeList(settings, settingsKey("/StakeTypes"), filterlists::writeInt32List(m_stakeTypes));
    settings.remove(settingsKey("/MaxPlayers"));
    storeList(settings, settingsKey("/MaxPlayersSet"), filterlists::writeUInt32List(m_maxPlayers));
    settings.remove(settingsKey("/BaseTimeout"));
    storeList(settings, settingsKey("/BaseTimeouts"), filterlists::writeUInt32List(m_baseTimeouts));
}

void TTFilter::reset()
{
    m_gameTypes.clear();
    m_potTypes.clear();
    m_stakeTypes.clear();
    m_maxPlayers.clear();
    m_baseTimeouts.clear();
    m_useAdvancedOptions = hasAdvancedOptions();
}

// Named filters.

namespace
{

template <typename Filter> Filter* named(Filter*& slot, Filter* (*make)())
{
    if (slot == nullptr)
        slot = make();
    return slot;
}

// Hide-empty makes no sense for lists of private and own tables.
void dropHideEmpty(TTFilterTables* filter)
{
    if (filter->m_hideEmpty)
    {
        filter->m_hideEmpty = false;
        filter->m_useAdvancedOptions = filter->hasAdvancedOptions();
    }
}

} // namespace

TTFilterTables* TTFilter::tables()
{
    static TTFilterTables* filter = nullptr;
    return named<TTFilterTables>(filter,
                                 [] { return new TTFilterTables("Tables", false, '_', 0, false, false); });
}

TTFilterTables* TTFilter::chineseTables()
{
    static TTFilterTables* filter = nullptr;
    return named<TTFilterTables>(
        filter, [] { return new TTFilterTables("ChineseTables", false, '_', 0, false, false); });
}

TTFilterTables* TTFilter::chineseOFTables()
{
    static TTFilterTables* filter = nullptr;
    return named<TTFilterTables>(filter,
                                 []
                                 {
                                     auto* made =
                                         new TTFilterTables("ChineseOFTables", false, '_', 0, false, false);
                                     // Open-face Chinese has no pot types to choose from.
                                     if (!made->m_potTypes.empty() || made->m_potTypeAdvanced != 0)
                                     {
                                         made->m_potTypes.clear();
                                         made->m_potTypeAdvanced = 0;
                                         made->m_useAdvancedOptions = made->hasAdvancedOptions();
                                         made->save();
                                     }
                                     return made;
                                 });
}

TTFilterTables* TTFilter::tablesPrivate()
{
    static TTFilterTables* filter = nullptr;
    return named<TTFilterTables>(filter,
                                 []
                                 {
                                     auto* made =
                                         new TTFilterTables("TablesPrivate", false, '_', 0, false, false);
                                     dropHideEmpty(made);
                                     return made;
                                 });
}

TTFilterPlayerTables* TTFilter::myTables()
{
    static TTFilterPlayerTables* filter = nullptr;
    return named<TTFilterPlayerTables>(filter,
                                       []
                                       {
                                           auto* made = new TTFilterPlayerTables("MyTables", false, '_', 0,
                                                                                 false, false);
                                           dropHideEmpty(made);
                                           return made;
                                       });
}

TTFilterTournaments* TTFilter::tournaments()
{
    static TTFilterTournaments* filter = nullptr;
    return named<TTFilterTournaments>(
        filter, [] { return new TTFilterTournaments("Tournaments", false, '_', 0, false); });
}

TTFilterSitAngGoTournaments* TTFilter::sitAndGoTournaments()
{
    static TTFilterSitAngGoTournaments* filter = nullptr;
    return named<TTFilterSitAngGoTournaments>(
        filter, [] { return new TTFilterSitAngGoTournaments("SitAndGoTournaments", false, '_', 0, false); });
}

TTFilterSitAngGoTournaments* TTFilter::luckyHandTournaments()
{
    static TTFilterSitAngGoTournaments* filter = nullptr;
    return named<TTFilterSitAngGoTournaments>(
        filter, [] { return new TTFilterSitAngGoTournaments("LuckyHandTournaments", false, '_', 0, false); });
}

TTFilterSpinAndGoTournaments* TTFilter::spinAndGoTournaments()
{
    static TTFilterSpinAndGoTournaments* filter = nullptr;
    return named<TTFilterSpinAndGoTournaments>(
        filter,
        [] { return new TTFilterSpinAndGoTournaments("SpinAndGoTournaments", false, '_', 0, false); });
}

TTFilterPlayerTournaments* TTFilter::playerTournaments()
{
    static TTFilterPlayerTournaments* filter = nullptr;
    return named<TTFilterPlayerTournaments>(
        filter, [] { return new TTFilterPlayerTournaments("PlayerTournaments", false, '_', 0, false); });
}

int32_t& TTFilter::tablesGameType()
{
    static int32_t gameType = -1;
    if (gameType == -1)
        gameType = CSettings().getInt("Filters/TablesGameType", 0);
    return gameType;
}

void TTFilter::saveTablesGameType()
{
    CSettings().setInt("Filters/TablesGameType", tablesGameType());
}

int32_t TTFilter::resolveGameType(int32_t gameType)
{
    // The shared rules keep the letter they are made for; an unknown letter
    // would only add an error line to the log.
    return CGameParameters::isKnownGameType(gameType) ? CGameParameters::makeDefault(gameType).m_gameType
                                                      : gameType;
}

TTFilterTables* TTFilter::tablesFilterForGameType(int32_t gameType)
{
    if (gameType == 0)
        return tables();
    switch (resolveGameType(gameType))
    {
    case 'F':
    case 'I':
    case 'L':
    case 'M':
    case 'U':
        return chineseOFTables();
    case 'N':
        return chineseTables();
    default:
        return tables();
    }
}

TTFilterTables* TTFilter::currentTablesFilter()
{
    return tablesFilterForGameType(tablesGameType());
}

const std::vector<TTFilterTables*>& TTFilter::allTablesFilters()
{
    static const std::vector<TTFilterTables*> filters = {tables(), chineseTables(), chineseOFTables()};
    return filters;
}

const std::vector<int32_t>& TTFilter::stakesTypesList(bool forTournaments)
{
    static const std::vector<int32_t> tableList = {0, stLow, stMedium, stHigh, stUltra};
    static const std::vector<int32_t> tournamentList = {0, stLow, stMedium, stHigh, stUltra};
    return forTournaments ? tournamentList : tableList;
}

const std::vector<int32_t>& TTFilter::scheduledTypesList()
{
    static const std::vector<int32_t> list = {0, 1, 4, 2, 6, 8, 9};
    return list;
}

const std::vector<int32_t>& TTFilter::sngTypesList()
{
    static const std::vector<int32_t> list = {0, 1, 2, 3, 4};
    return list;
}

} // namespace Zavez::utils
