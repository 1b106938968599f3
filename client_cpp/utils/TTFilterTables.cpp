#include "utils/TTFilterTables.h"

#include "clientcore/Settings.h"
#include "config/MiniConfig.h"
#include "utils/FilterLists.h"
#include "utils/LobbyModelParts.h"
#include "utils/TTFilterPass.h"
#include "wire/TableInfo.h"

using hol::base::CStringUtf8;
using Zavez::cc::CSettings;

namespace Zavez::utils
{

namespace
{

// The big blinds (minor units) at which the class bounds are measured.
constexpr int64_t kClassBigBlinds[3] = {52, 202, 1202};

// x × min-rate, truncated; x itself when the rate is not above 0.
int64_t minimumBuyIn(const CTableCashConfig& cash, int32_t potType, int64_t bigBlind)
{
    const double rate = cash.getRates(potType, bigBlind).first;
    if (!(rate > 0))
        return bigBlind;
    return static_cast<int64_t>(static_cast<double>(bigBlind) * rate);
}

} // namespace

TTFilterTables::TTFilterTables(const CStringUtf8& name, bool useMoneyType, int32_t moneyType,
                               int32_t hidePlayMoney, bool hideFull, bool hideEmpty)
    : TTFilter(name, useMoneyType, moneyType, hidePlayMoney), m_hideFull(hideFull), m_hideEmpty(hideEmpty),
      m_hidePrivate(false), m_baseStake(0), m_potTypeAdvanced(0), m_groupActivity(0)
{
    TTFilterTables::load();
}

TTFilterTables::~TTFilterTables()
{
    TTFilterTables::save();
}

CTableCashTableConfig TTFilterTables::copyTableCashConfig()
{
    const SLobbyModelParts parts = lobbyModelParts();
    return parts.config != nullptr ? parts.config->getTableCashTableConfig() : CTableCashTableConfig();
}

void TTFilterTables::prepare()
{
    TTFilter::prepare();
    m_minBuyInRanges.clear();
    if (m_minBuyInTypes.empty())
        return;
    // The item an empty name gives: "Default", else the top-level rates.
    const CTableCashConfig& cash = passData().tableCash.getItem(CStringUtf8());
    for (int32_t potType : {'F', 'P', 'U'})
    {
        int64_t bounds[3];
        for (int i = 0; i < 3; ++i)
            bounds[i] = minimumBuyIn(cash, potType, kClassBigBlinds[i]);
        MinBuyInRanges ranges;
        ranges[0] = {0, bounds[0]};
        ranges[1] = {bounds[0], bounds[1]};
        ranges[2] = {bounds[1], bounds[2]};
        ranges[3] = {bounds[2], 0}; // no upper bound
        m_minBuyInRanges[potType] = ranges;
    }
}

bool TTFilterTables::matchTable(const CTableInfo& table, const LabelStyle& style)
{
    if (!TTFilter::matchTable(table, style))
        return false;
    if (!m_minBuyInTypes.empty())
    {
        const CTableCashConfig& cash = passData().tableCash.getItem(table.cashTableName);
        const int64_t minBuyIn = minimumBuyIn(cash, table.PType, table.bigBlind);
        const auto ranges = m_minBuyInRanges.find(table.PType);
        if (ranges == m_minBuyInRanges.end())
            return false;
        bool inRange = false;
        for (int32_t type : m_minBuyInTypes)
        {
            // Classes outside 1..4 (edited settings) match nothing.
            if (type < 1 || type > 4)
                continue;
            const int index = 4 - type;
            const auto& [lower, upper] = ranges->second[index];
            if (minBuyIn >= lower && (index == 3 || minBuyIn < upper))
            {
                inRange = true;
                break;
            }
        }
        if (!inRange)
            return false;
    }
    if (m_groupActivity != 0 && table.useGroupActivityFilter)
    {
        if (m_groupActivity > 32 || ((table.gaFlags >> (m_groupActivity - 1)) & 1u) == 0)
            return false;
    }
    if (!m_useAdvancedOptions)
        return true;
    if (m_hideFull && table.plrs >= table.seats)
        return false;
    if (m_hideEmpty && table.plrs == 0)
        return false;
    if (m_hidePrivate && (table.flags & CTableInfoPermanent::kPrivate) != 0)
        return false;
    if (m_baseStake != 0 && table.smallBlind != m_baseStake)
        return false;
    if (m_potTypeAdvanced != 0 && table.PType != m_potTypeAdvanced)
        return false;
    return true;
}

bool TTFilterTables::hasAdvancedOptions() const
{
    return TTFilter::hasAdvancedOptions() || m_hideFull || m_hideEmpty || m_hidePrivate || m_baseStake > 0 ||
           m_potTypeAdvanced != 0;
}

void TTFilterTables::load()
{
    if (!loadWithDefaultMoneyType())
        return;
    CSettings settings;
    m_hideFull = settings.getBool(settingsKey("/HideFull"), false);
    m_hideEmpty = settings.getBool(settingsKey("/HideEmpty"), false);
    m_hidePrivate = settings.getBool(settingsKey("/HidePrivate"), false);
    m_baseStake = settings.getInt64(settingsKey("/BaseStake"), 0);
    m_potTypeAdvanced = settings.getInt(settingsKey("/PotTypeAdvancedOption"), 0);
    if (m_potTypeAdvanced == -1)
        m_potTypeAdvanced = 0;
    m_groupActivity = settings.getUInt(settingsKey("/GroupActivity"), 0);
    loadInt32List(settings, "/MinBuyInTypes", "/MinBuyInType", m_minBuyInTypes);
}

void TTFilterTables::save()
{
    if (m_name.isEmpty())
        return;
    TTFilter::save();
    CSettings settings;
    settings.setBool(settingsKey("/HideFull"), m_hideFull);
    settings.setBool(settingsKey("/HideEmpty"), m_hideEmpty);
    settings.setBool(settingsKey("/HidePrivate"), m_hidePrivate);
    settings.setInt64(settingsKey("/BaseStake"), m_baseStake);
    settings.setInt(settingsKey("/PotTypeAdvancedOption"), m_potTypeAdvanced);
    settings.setUInt(settingsKey("/GroupActivity"), m_groupActivity);
    storeList(settings, "/MinBuyInType", "/MinBuyInTypes", filterlists::writeInt32List(m_minBuyInTypes));
}

void TTFilterTables::reset()
{
    m_baseStake = 0;
    m_potTypeAdvanced = 0;
    m_groupActivity = 0;
    m_minBuyInTypes.clear();
    TTFilter::reset();
}

TTFilterPlayerTables::~TTFilterPlayerTables() = default;

bool TTFilterPlayerTables::matchTable(const CTableInfo& table, const LabelStyle& style)
{
    return TTFilterTables::matchTable(table, style) && m_playerTableIds.count(table.tableId) != 0;
}

} // namespace Zavez::utils
