#include "utils/TablesListPresentation.h"

#include "cdm/Tables.h"
#include "config/MiniConfig.h"
#include "datetime/DateTime.h"
#include "gui/base/SkinLS.h"
#include "hol/base/Fatal.h"
#include "utils/LabelStyle.h"
#include "utils/LobbyModelParts.h"
#include "utils/PeriodTexts.h"
#include "utils/TournamentNames.h"
#include "utils/ZavezFormatter.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/CurrencyInfo.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <utility>

namespace Zavez::utils
{

using hol::base::CStringUtf8;

CStringUtf8 TablesListPresentationManager::searchedNick;

// ---- name-and-id step ----

int ListPresentationManagerItemComparatorBase::compareBytes(const CStringUtf8& a, const CStringUtf8& b)
{
    const size_t sizeA = a.byteSize();
    const size_t sizeB = b.byteSize();
    const int common = std::memcmp(a.begin(), b.begin(), std::min(sizeA, sizeB));
    if (common != 0)
        return common < 0 ? -1 : 1;
    return sizeA == sizeB ? 0 : (sizeA < sizeB ? -1 : 1);
}

bool ListPresentationManagerItemComparatorBase::compareByNameAndId() const
{
    const int names = compareBytes(rowName(true), rowName(false));
    if (names != 0)
        return m_ascending ? names < 0 : names > 0;
    const uint32_t idA = rowId(true);
    const uint32_t idB = rowId(false);
    return m_ascending ? idA < idB : idA > idB;
}

namespace
{

// ---- game-type sets ----

bool inLetters(const char* letters, int gameType)
{
    return gameType > 0 && gameType < 128 && std::strchr(letters, gameType) != nullptr;
}

bool isChinese(int gameType)
{
    return inLetters("FILMNU", gameType);
}

bool hasNoPotType(int gameType)
{
    return inLetters("#AFILMUVW", gameType);
}

bool isRummy(int gameType)
{
    return gameType == 'A' || gameType == 'V' || gameType == 'W';
}

bool isFastFold(const CTableInfo& table)
{
    return (table.flags & CTableInfoPermanent::kFastFold) != 0;
}

bool hasResumed(const CTableInfo& table)
{
    return table.doneManualResume || table.doneAutoResumeByNumPlayers;
}

bool hasResumeTime(const CTableInfo& table)
{
    return hasResumed(table) && !table.resumeStamp.isEmpty() && table.resumeStamp != zeroDateTime();
}

CStringUtf8 gameTypeKey(int gameType)
{
    return gameTypeConverter.getItem(gameType).key;
}
CStringUtf8 gameTypeText(int gameType)
{
    return gameTypeConverter.getItem(gameType).text;
}
CStringUtf8 potTypeText(int potType)
{
    return potTypeConverter.getItem(potType).text;
}

CStringUtf8 money(int64_t amount, int moneyType)
{
    return ZavezFormatter::formatMoney(amount, moneyType);
}

int32_t playTimeLimit(const CTableInfo& table)
{
    return static_cast<int32_t>(
        std::min<unsigned long long>(table.playTimeLimit, std::numeric_limits<int32_t>::max()));
}

// Minimum buy-in in small blinds; a table without a small blind counts none.
int32_t unitLimit(int64_t minimumBuyIn, int64_t smallBlind)
{
    if (smallBlind == 0)
        return 0;
    if (smallBlind == -1 && minimumBuyIn == std::numeric_limits<int64_t>::min())
        return 0;
    return static_cast<int32_t>(minimumBuyIn / smallBlind);
}

std::pair<int64_t, int64_t> tableLimits(const SLobbyModelParts& parts, uint32_t tableId)
{
    return parts.tables != nullptr ? parts.tables->getTableLimits(tableId)
                                   : std::pair<int64_t, int64_t>(0, 0);
}

// Play time left before the checks for 0 and below (the order of the
// "time-to-end" column reads it as it is). A resume time that is
// no date-time counts as none: it must not throw out of painting or sorting.
int32_t remainingPlayTime(const CTableInfo& table, const CStringUtf8& now)
{
    int64_t remaining = playTimeLimit(table);
    if (hasResumeTime(table))
    {
        try
        {
            remaining -= timeDiff(now, table.resumeStamp);
        }
        catch (const std::exception&)
        {
        }
    }
    return static_cast<int32_t>(std::clamp<int64_t>(remaining, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

class CCellTexts
{
public:
    CCellTexts(const CTableInfo& table, const gui::CSkinLS& strings) : m_t(table), m_strings(strings) {}

    CStringUtf8 byColumn(const CStringUtf8& column) const;
    CStringUtf8 game() const;
    CStringUtf8 gamePot() const;
    CStringUtf8 start() const;
    CStringUtf8 subType() const;
    CStringUtf8 timeToEnd(const CStringUtf8& now) const;

private:
    CStringUtf8 tr(const char* key) const { return m_strings.getString(CStringUtf8(key)); }
    CStringUtf8 pattern(const char* key) const { return m_strings.getFormatString(CStringUtf8(key)); }
    bool has(const CStringUtf8& key) const { return m_strings.hasString(key); }
    CStringUtf8 none() const { return tr("common-string.none-value"); }
    CStringUtf8 stakes() const;
    CStringUtf8 players() const;
    CStringUtf8 pot() const;
    CStringUtf8 waiting() const;
    CStringUtf8 buyIn() const;

    const CTableInfo& m_t;
    const gui::CSkinLS& m_strings;
};

CStringUtf8 CCellTexts::stakes() const
{
    if (isChinese(m_t.GT))
        return pattern("common-string.table-stakes-chinese-fmt-ext").arg(money(m_t.smallBlind, m_t.MT));
    if (m_t.GT == 'K')
        return pattern("common-string.table-stakes-ante-only-fmt").arg(money(m_t.smallBlind, m_t.MT));
    return pattern("common-string.table-stakes-fmt")
        .arg(money(m_t.smallBlind, m_t.MT), money(m_t.bigBlind, m_t.MT));
}

CStringUtf8 CCellTexts::players() const
{
    if (isFastFold(m_t) || m_t.tour != 0)
        return CStringUtf8::fromUInt64(m_t.plrs);
    return pattern("common-string.table-players-fmt")
        .arg(CStringUtf8::fromUInt64(m_t.plrs), CStringUtf8::fromUInt64(m_t.seats));
}

CStringUtf8 CCellTexts::pot() const
{
    static const CStringUtf8 chineseKey("gt-chinese.potType");
    static const CStringUtf8 mixedKey("gt-mixed.potType");
    if (isChinese(m_t.GT) && has(chineseKey))
        return m_strings.getString(chineseKey);
    if (m_t.GT == '#' && has(mixedKey))
        return m_strings.getString(mixedKey);
    if (hasNoPotType(m_t.GT))
        return none();
    return potTypeText(m_t.PType);
}

CStringUtf8 CCellTexts::game() const
{
    if (m_t.GT == '#' && !m_t.mixedGameTypeName.isEmpty())
        return m_t.mixedGameTypeName;
    const CStringUtf8 key = CStringUtf8("common-string.table-game.") + gameTypeKey(m_t.GT);
    if (has(key))
        return m_strings.getString(key);
    return gameTypeText(m_t.GT);
}

CStringUtf8 CCellTexts::waiting() const
{
    if (m_t.numAwaitingPlrs == 0)
        return CStringUtf8();
    static const CStringUtf8 key("common-string.waiting-players");
    const CStringUtf8 number = CStringUtf8::fromUInt32(m_t.numAwaitingPlrs);
    if (has(key))
        return m_strings.getFormatString(key).arg(number);
    return number;
}

CStringUtf8 CCellTexts::buyIn() const
{
    static const CStringUtf8 key("common-string.table-buy-in-fmt");
    const CStringUtf8 format = has(key) ? m_strings.getFormatString(key) : CStringUtf8("%1/%2");
    const auto limits = tableLimits(lobbyModelParts(), m_t.tableId);
    return format.arg(money(limits.first, m_t.MT), money(limits.second, m_t.MT));
}

CStringUtf8 CCellTexts::gamePot() const
{
    if (m_t.GT == '#' && !m_t.mixedGameTypeName.isEmpty())
        return m_t.mixedGameTypeName;
    if (hasNoPotType(m_t.GT))
        return game();
    const CStringUtf8 key = CStringUtf8("common-string.table-game-pot.") + gameTypeKey(m_t.GT) +
                            CStringUtf8(".") + potTypeConverter.getItem(m_t.PType).key;
    if (has(key))
        return m_strings.getString(key);
    static const CStringUtf8 formatKey("common-string.table-game-pot-fmt");
    const CStringUtf8 format = has(formatKey) ? m_strings.getFormatString(formatKey) : CStringUtf8("%1 %2");
    return format.arg(gameTypeText(m_t.GT), potTypeText(m_t.PType));
}

CStringUtf8 CCellTexts::start() const
{
    if (hasResumeTime(m_t))
        return m_strings.formatSpecialDateTime(m_t.resumeStamp);
    return none();
}

CStringUtf8 CCellTexts::timeToEnd(const CStringUtf8& now) const
{
    if (playTimeLimit(m_t) <= 0)
        return none();
    const int32_t remaining = remainingPlayTime(m_t, now);
    if (remaining < 0)
        return none();
    return ZavezFormatter::formatDateTimePeriod(m_strings, ZavezFormatter::roundPeriodForDisplay(remaining),
                                                false);
}

// The sub-type parts a table has, one bit each in the order they are shown.
unsigned subTypeMask(const CTableInfo& t)
{
    return ((t.flags & CTableInfoPermanent::kAnonymous) != 0 ? 1u : 0u) |
           (t.runItTwiceMode != '_' ? 2u : 0u) | ((t.flags & CTableInfoPermanent::kStraddle) != 0 ? 4u : 0u) |
           ((t.flags & CTableInfoPermanent::kAllInOrFold) != 0 ? 8u : 0u) |
           ((t.flags & CTableInfoPermanent::kPrivate) != 0 ? 16u : 0u);
}

CStringUtf8 subTypeText(unsigned mask, const gui::CSkinLS& strings)
{
    static const char* const kKeys[] = {
        "common-string.table-sub-type-anonymous", "common-string.table-sub-type-rit",
        "common-string.table-sub-type-straddle", "common-string.table-sub-type-all-in-or-fold",
        "common-string.table-sub-type-private"};
    CStringUtf8 text;
    for (unsigned i = 0; i < 5; ++i)
    {
        const CStringUtf8 key(kKeys[i]);
        if ((mask & (1u << i)) == 0 || !strings.hasString(key))
            continue;
        const CStringUtf8 translated = strings.getString(key);
        if (translated.isEmpty())
            continue;
        if (!text.isEmpty())
            text += CStringUtf8(", ");
        text += translated;
    }
    return text;
}

CStringUtf8 CCellTexts::subType() const
{
    return subTypeText(subTypeMask(m_t), m_strings);
}

CStringUtf8 CCellTexts::byColumn(const CStringUtf8& c) const
{
    if (c == "name")
        return ZavezFormatter::itemName(m_t, 0);
    if (c == "stakes")
        return stakes();
    if (c == "money")
        return moneyTypeConverter.getItem(m_t.MT).text;
    if (c == "players")
        return players();
    if (c == "pot" || c == "scoringMethod")
        return pot();
    if (c == "speed")
        return gameSpeedConverter.getItem(static_cast<int32_t>(m_t.speed)).text;
    if (c == "hhr")
        return CStringUtf8::fromUInt32(m_t.hhr);
    if (c == "avg-pot")
        return money(m_t.avgPot, m_t.MT);
    if (c == "min_cash")
        return money(m_t.minCash, m_t.MT);
    if (c == "max_cash")
        return money(m_t.maxCash, m_t.MT);
    if (c == "avg_cash")
        return money(m_t.avgCash, m_t.MT);
    if (c == "game")
        return game();
    if (c == "waiting")
        return waiting();
    if (c == "unit-cost")
        return pattern("common-string.table-stakes-chinese-fmt").arg(money(m_t.smallBlind, m_t.MT));
    if (c == "unit-limit")
        return CStringUtf8::fromInt32(
            unitLimit(tableLimits(lobbyModelParts(), m_t.tableId).first, m_t.smallBlind));
    if (c == "buy-in")
        return buyIn();
    if (c == "game-pot")
        return gamePot();
    if (c == "start")
        return start();
    if (c == "time-to-end")
        return timeToEnd(serverNow(lobbyModelParts()));
    if (c == "sub-type")
        return subType();
    if (c == "cards")
        return isRummy(m_t.GT) ? CStringUtf8("%1").arg(CStringUtf8::fromUInt64(m_t.rummyCardsOnHand))
                               : CStringUtf8("0");
    if (c == "deals")
        return isRummy(m_t.GT) ? CStringUtf8("%1").arg(CStringUtf8::fromUInt64(m_t.rummyNumDeals))
                               : CStringUtf8("0");
    if (c == "fee")
        return money(tableLimits(lobbyModelParts(), m_t.tableId).first, m_t.MT);
    if (c == "prizepool")
        return money(m_t.rummyPrizePool, m_t.MT);
    return CStringUtf8();
}

} // namespace

// ---- cell text ----

CStringUtf8 TablesListPresentationManager::text() const
{
    if (m_ti == nullptr)
        hol::base::fatalError("m_ti != nullptr");
    const CStringUtf8& column = *m_columnId;
    if (column == "control" || column == "icons")
        return CStringUtf8();
    if (column == "nick")
        return searchedNick == "#no_nick#" ? m_strings->getString(CStringUtf8("dlg.player-search.not-found"))
                                           : searchedNick;
    if (m_ti->tableId == 0)
        return m_strings->getString(CStringUtf8("common-string.none-value"));
    return CCellTexts(*m_ti, *m_strings).byColumn(column);
}

// ---- row order ----

CStringUtf8 TablesListPresentationManagerItemComparator::rowName(bool first) const
{
    return ZavezFormatter::itemName(first ? *m_a : *m_b, 0);
}

uint32_t TablesListPresentationManagerItemComparator::rowId(bool first) const
{
    return first ? m_a->tableId : m_b->tableId;
}

bool STablesListSortKey::operator<(const STablesListSortKey& other) const
{
    if (favourite != other.favourite)
        return favourite;
    const uint8_t common = std::min(count, other.count);
    for (uint8_t i = 0; i < common; ++i)
    {
        const SPart& a = parts[i];
        const SPart& b = other.parts[i];
        int order;
        if (a.isText)
            order = ListPresentationManagerItemComparatorBase::compareBytes(a.text(), b.text());
        else
            order = a.number == b.number ? 0 : (a.number < b.number ? -1 : 1);
        if (order != 0)
            return a.descending ? order > 0 : order < 0;
    }
    // Keys of one column have the same parts wherever they are equal so far.
    return count < other.count;
}

// Named, not anonymous: the key maker's state holds a column.
namespace sortkeys
{

enum class EColumn
{
    other,
    id,
    name,
    stakes,
    money,
    players,
    pot,
    speed,
    hhr,
    avgPot,
    minCash,
    maxCash,
    avgCash,
    game,
    waiting,
    unitLimit,
    buyIn,
    gamePot,
    start,
    timeToEnd,
    subType,
    style
};

EColumn columnOf(const CStringUtf8& c)
{
    static const std::pair<const char*, EColumn> kColumns[] = {
        {"id", EColumn::id},
        {"name", EColumn::name},
        {"stakes", EColumn::stakes},
        {"unit-cost", EColumn::stakes},
        {"money", EColumn::money},
        {"players", EColumn::players},
        {"pot", EColumn::pot},
        {"scoringMethod", EColumn::pot},
        {"speed", EColumn::speed},
        {"hhr", EColumn::hhr},
        {"avg-pot", EColumn::avgPot},
        {"min_cash", EColumn::minCash},
        {"max_cash", EColumn::maxCash},
        {"avg_cash", EColumn::avgCash},
        {"game", EColumn::game},
        {"waiting", EColumn::waiting},
        {"unit-limit", EColumn::unitLimit},
        {"buy-in", EColumn::buyIn},
        {"game-pot", EColumn::gamePot},
        {"start", EColumn::start},
        {"time-to-end", EColumn::timeToEnd},
        {"sub-type", EColumn::subType},
        {"style", EColumn::style},
    };
    for (const auto& [id, column] : kColumns)
        if (c == id)
            return column;
    return EColumn::other;
}

} // namespace sortkeys

using sortkeys::columnOf;
using sortkeys::EColumn;

struct CTablesListSortKeys::SState
{
    explicit SState(const TablesListSortParams& sortParams)
        : params(sortParams), parts(lobbyModelParts()), column(columnOf(*sortParams.columnId))
    {
    }

    // Each amount converted once per sort: the same rate for every row.
    uint64_t display(int64_t amount, int moneyType)
    {
        const auto key = std::make_pair(amount, moneyType);
        const auto found = amounts.find(key);
        if (found != amounts.end())
            return found->second;
        CCurrencyInfo info;
        const uint64_t value = offset(ZavezFormatter::toDisplayCurrency(amount, moneyType, info));
        amounts.emplace(key, value);
        return value;
    }

    const CStringUtf8& now()
    {
        if (!haveNow)
        {
            serverTime = serverNow(parts);
            haveNow = true;
        }
        return serverTime;
    }

    // Texts that depend on a few fields only, made once per sort.
    const CStringUtf8& gamePot(const CTableInfo& t)
    {
        if (t.GT == '#' && !t.mixedGameTypeName.isEmpty())
            return t.mixedGameTypeName;
        const auto key = std::make_pair(t.GT, t.PType);
        auto found = gamePots.find(key);
        if (found == gamePots.end())
            found = gamePots.emplace(key, CCellTexts(t, *params.strings).gamePot()).first;
        return found->second;
    }
    const CStringUtf8& subType(const CTableInfo& t)
    {
        const unsigned mask = subTypeMask(t);
        if (!subTypes[mask].second)
            subTypes[mask] = {subTypeText(mask, *params.strings), true};
        return subTypes[mask].first;
    }

    static uint64_t offset(int64_t value) { return static_cast<uint64_t>(value) ^ (uint64_t(1) << 63); }

    const TablesListSortParams& params;
    SLobbyModelParts parts;
    EColumn column;
    std::map<std::pair<int64_t, int>, uint64_t> amounts;
    std::map<std::pair<int, int>, CStringUtf8> gamePots;
    std::pair<CStringUtf8, bool> subTypes[32];
    CStringUtf8 serverTime;
    bool haveNow = false;
};

CTablesListSortKeys::CTablesListSortKeys(const TablesListSortParams& params)
    : m_state(std::make_unique<SState>(params))
{
}

CTablesListSortKeys::~CTablesListSortKeys() = default;

void CTablesListSortKeys::makeKey(const CTableInfo& t, STablesListSortKey& key)
{
    SState& s = *m_state;
    const bool ascending = s.params.ascending;
    const gui::CSkinLS& strings = *s.params.strings;
    key.favourite = s.params.favourites.count(t.tableId) != 0;
    key.count = 0;
    const auto number = [&](uint64_t value, bool descending)
    {
        STablesListSortKey::SPart& part = key.parts[key.count++];
        part.number = value;
        part.isText = false;
        part.descending = descending;
    };
    const auto signedNumber = [&](int64_t value, bool descending)
    { number(SState::offset(value), descending); };
    const auto text = [&](CStringUtf8 value, bool descending)
    {
        STablesListSortKey::SPart& part = key.parts[key.count++];
        part.owned = std::move(value);
        part.shared = nullptr;
        part.isText = true;
        part.descending = descending;
    };
    // A text that lives as long as the row or this maker.
    const auto sharedText = [&](const CStringUtf8& value, bool descending)
    {
        STablesListSortKey::SPart& part = key.parts[key.count++];
        part.shared = &value;
        part.isText = true;
        part.descending = descending;
    };
    const bool dir = !ascending; // "direction applies"
    // The name step reads the table's name (what itemName shows) in place.
    const auto nameAndId = [&]
    {
        sharedText(t.name, dir);
        number(t.tableId, dir);
    };

    switch (s.column)
    {
    case EColumn::id:
        number(t.tableId, dir);
        break;
    case EColumn::name:
        nameAndId();
        break;
    case EColumn::stakes:
        number(s.display(t.smallBlind, t.MT), dir);
        number(t.plrs, true);
        number(t.seats, true);
        nameAndId();
        break;
    case EColumn::money:
        text(moneyTypeConverter.getItem(t.MT).text, dir);
        nameAndId();
        break;
    case EColumn::players:
    {
        // One key for fast-fold and ordinary rows alike (a fast-fold row has
        // no seats here), so that the order stays transitive when they mix.
        const uint64_t seats = isFastFold(t) ? 0 : t.seats;
        number(t.plrs, dir);
        if (t.plrs == 0)
        {
            number(s.display(t.smallBlind, t.MT), ascending);
            number(seats, dir);
        }
        else
        {
            number(seats, dir);
            number(s.display(t.smallBlind, t.MT), ascending);
        }
        nameAndId();
        break;
    }
    case EColumn::pot:
    {
        static const CStringUtf8 mixedKey("gt-mixed.potType");
        if (t.GT == '#')
            text(strings.hasString(mixedKey) ? strings.getString(mixedKey) : CStringUtf8(), dir);
        else
            text(potTypeText(t.PType), dir);
        nameAndId();
        break;
    }
    case EColumn::speed:
        text(gameSpeedConverter.getItem(static_cast<int32_t>(t.speed)).text, dir);
        nameAndId();
        break;
    case EColumn::hhr:
        number(t.hhr, dir);
        nameAndId();
        break;
    case EColumn::avgPot:
        number(s.display(t.avgPot, t.MT), dir);
        nameAndId();
        break;
    case EColumn::minCash:
    case EColumn::maxCash:
    case EColumn::avgCash:
    {
        const int64_t amount =
            s.column == EColumn::maxCash ? t.maxCash : (s.column == EColumn::minCash ? t.minCash : t.avgCash);
        number(s.display(amount, t.MT), dir);
        nameAndId();
        break;
    }
    case EColumn::game:
        text(gameTypeText(t.GT), dir);
        nameAndId();
        break;
    case EColumn::waiting:
        number(t.numAwaitingPlrs, dir);
        nameAndId();
        break;
    case EColumn::unitLimit:
        signedNumber(unitLimit(tableLimits(s.parts, t.tableId).first, t.smallBlind), dir);
        nameAndId();
        break;
    case EColumn::buyIn:
    {
        const auto limits = tableLimits(s.parts, t.tableId);
        number(s.display(limits.first, t.MT), dir);
        number(s.display(limits.second, t.MT), dir);
        nameAndId();
        break;
    }
    case EColumn::gamePot:
        text(gameTypeText(t.GT), dir);
        text(potTypeText(t.PType), dir);
        sharedText(s.gamePot(t), dir);
        nameAndId();
        break;
    case EColumn::start:
    {
        // Resumed tables first in both directions, by their resume times.
        const bool resumed = hasResumed(t);
        number(resumed ? 0 : 1, false);
        if (resumed)
            sharedText(t.resumeStamp, false);
        else
        {
            text(CCellTexts(t, strings).start(), dir);
            nameAndId();
        }
        break;
    }
    case EColumn::timeToEnd:
        signedNumber(remainingPlayTime(t, s.now()), false);
        break;
    case EColumn::subType:
        sharedText(s.subType(t), dir);
        nameAndId();
        break;
    case EColumn::style:
    {
        const LabelStyle style(t.style);
        text(style.valid && style.hasLabel() ? style.label : CStringUtf8(), dir);
        nameAndId();
        break;
    }
    case EColumn::other:
        break;
    }
}

bool TablesListPresentationManagerItemComparator::compare(const TablesListSortParams& params,
                                                          const CTableInfo& a, const CTableInfo& b)
{
    return compareByKeys<CTablesListSortKeys, STablesListSortKey>(params, a, b);
}

void sortTablesList(TTContainer<CTableInfo>& list, const TablesListSortParams& params)
{
    CTablesListSortKeys keys(params);
    sortListByKeys<CTableInfo, STablesListSortKey>(
        list, [&keys](const CTableInfo& table, STablesListSortKey& key) { keys.makeKey(table, key); });
}

} // namespace Zavez::utils
