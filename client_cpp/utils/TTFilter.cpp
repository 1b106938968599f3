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

bool TTFilter::loadWithDefaultMoneyType()
{
    if (m_name.isEmpty())
        return false;
    const bool hadStoredMoneyType = CSettings().contains(settingsKey("/MoneyType"));
    TTFilter::load();
    if (m_moneyType == '_' && !hadStoredMoneyType)
    {
        const SLobbyModelParts parts = lobbyModelParts();
        m_moneyType = parts.currencies != nullptr ? parts.currencies->getFirstFlaggedCurrencyId() : '_';
        m_useMoneyType = m_moneyType != '_';
    }
    return true;
}

void TTFilter::load()
{
    if (m_name.isEmpty())
        return;
    CSettings settings;
    m_useMoneyType = settings.getBool(settingsKey("/UseMoneyType"), m_useMoneyType);
    m_moneyType = settings.getInt(settingsKey("/MoneyType"), m_moneyType);

    // Lists first; the older single keys only while the list is empty.
    const auto keys = [](const CValueTextConverter& converter)
    { return [&converter](const CStringUtf8& text) { return filterlists::readKeyList(text, converter); }; };
    loadList(settings, "/GameTypes", "/GameType", m_gameTypes, keys(gameTypeConverter));
    loadList(settings, "/PotTypes", "/PotType", m_potTypes, keys(potTypeConverter), -1);
    loadInt32List(settings, "/StakeTypes", oldStakesKey(), m_stakeTypes);
    loadList(settings, "/MaxPlayersSet", "/MaxPlayers", m_maxPlayers, &filterlists::readUInt32List);
    loadList(settings, "/BaseTimeouts", "/BaseTimeout", m_baseTimeouts, &filterlists::readUInt32List);

    m_useAdvancedOptions = settings.getBool(settingsKey("/UseAdvancedOptions"), false);
    m_hidePlayMoney = settings.getBool(settingsKey("/HidePlayMoney"), false) ? 1 : 0;
    if (m_useMoneyType && m_moneyType == '_')
        m_useMoneyType = false;
}

template <typename Set, typename ReadList>
void TTFilter::loadList(const CSettings& settings, const char* listKey, const char* oldKey, Set& values,
                        ReadList readList, int64_t ignored) const
{
    const CStringUtf8 list = settings.getString(settingsKey(listKey));
    if (!list.isEmpty())
    {
        for (auto value : readList(list))
            values.insert(static_cast<typename Set::value_type>(value));
        return;
    }
    // Read as a 64-bit number, so that every older key (signed or unsigned)
    // keeps its value.
    const int64_t old = settings.getInt64(settingsKey(oldKey), 0);
    if (old != 0 && old != ignored)
        values.insert(static_cast<typename Set::value_type>(old));
}

void TTFilter::loadInt32List(const CSettings& settings, const char* listKey, const char* oldKey,
                             std::set<int32_t>& values, int32_t ignored) const
{
    loadList(settings, listKey, oldKey, values, &filterlists::readInt32List, ignored);
}

void TTFilter::storeList(CSettings& settings, const char* oldKey, const char* listKey,
                         const CStringUtf8& list) const
{
    settings.remove(settingsKey(oldKey));
    if (list.isEmpty())
        settings.remove(settingsKey(listKey));
    else
        settings.setString(settingsKey(listKey), list);
}

void TTFilter::save()
{
    if (m_name.isEmpty())
        return;
    CSettings settings;
    settings.setBool(settingsKey("/UseMoneyType"), m_useMoneyType);
    settings.setInt(settingsKey("/MoneyType"), m_moneyType);
    settings.setBool(settingsKey("/UseAdvancedOptions"), m_useAdvancedOptions);
    settings.setBool(settingsKey("/HidePlayMoney"), m_hidePlayMoney != 0);
    storeList(settings, "/GameType", "/GameTypes", filterlists::writeKeyList(m_gameTypes, gameTypeConverter));
    storeList(settings, "/PotType", "/PotTypes", filterlists::writeKeyList(m_potTypes, potTypeConverter));
    storeList(settings, oldStakesKey(), "/StakeTypes", filterlists::writeInt32List(m_stakeTypes));
    storeList(settings, "/MaxPlayers", "/MaxPlayersSet", filterlists::writeUInt32List(m_maxPlayers));
    storeList(settings, "/BaseTimeout", "/BaseTimeouts", filterlists::writeUInt32List(m_baseTimeouts));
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
