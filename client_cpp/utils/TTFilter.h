#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Zavez
{
class CTableInfo;
class CTournamentInfoEx;
namespace cc
{
class CSettings;
}
} // namespace Zavez

namespace Zavez::utils
{

class LabelStyle;
class TTFilterTables;
class TTFilterPlayerTables;
class TTFilterTournaments;
class TTFilterSitAngGoTournaments;
class TTFilterSpinAndGoTournaments;
class TTFilterPlayerTournaments;

// Stake class of a record (the panels' "chk-ultra" ... "chk-free").
enum StakesType : int32_t
{
    stUltra = 1,
    stHigh = 2,
    stMedium = 3,
    stLow = 4,
    stFree = 5,
};

// The set families of a filter share one rule: the sets never hold 0 (adding 0
// clears a set), an empty set selects nothing and restricts nothing.
namespace filterset
{

template <typename T> T first(const std::set<T>& values)
{
    return values.empty() ? T() : *values.begin();
}
template <typename T> bool has(const std::set<T>& values, T value)
{
    return values.empty() ? value == 0 : values.count(value) != 0;
}
template <typename T> bool accepts(const std::set<T>& values, T value)
{
    return values.empty() || values.count(value) != 0;
}
template <typename T> void add(std::set<T>& values, T value)
{
    if (value == 0)
        values.clear();
    else
        values.insert(value);
}
template <typename T> void set(std::set<T>& values, T value)
{
    values.clear();
    if (value != 0)
        values.insert(value);
}
template <typename T> void remove(std::set<T>& values, T value)
{
    if (value != 0)
        values.erase(value);
}

} // namespace filterset

// A named, persistent set of criteria that decides which records of a lobby
// list are shown. The lobby, the filter panels and the hand-history panel
// share the named filters below, change their fields directly and then ask the
// list container to filter again. Criteria are kept in the application
// settings under "Filters/<name>/"; an empty name makes a transient filter.
//
// A filtering pass starts with prepare(), which copies what the matches need
// of the data model (currency flags, the table-cash configuration, the time);
// the matches then read only those copies. A match without a prepare before
// it copies them once itself. GUI thread only.
class TTFilter
{
public:
    TTFilter(const hol::base::CStringUtf8& name, bool useMoneyType, int32_t moneyType, int32_t hidePlayMoney);
    virtual ~TTFilter();
    TTFilter(const TTFilter&) = delete;
    TTFilter& operator=(const TTFilter&) = delete;

    virtual bool matchTable(const CTableInfo& table, const LabelStyle& style);
    virtual bool matchTournament(const CTournamentInfoEx& tournament, const LabelStyle& style);
    virtual bool hasAdvancedOptions() const;
    virtual void load();
    virtual void save();
    virtual void reset();
    virtual void prepare();

#define ZAVEZ_FILTER_SET_FAMILY(name, Name, member, T)                                                       \
    T name() const                                                                                           \
    {                                                                                                        \
        return filterset::first(member);                                                                     \
    }                                                                                                        \
    bool has##Name(T value) const                                                                            \
    {                                                                                                        \
        return filterset::has(member, value);                                                                \
    }                                                                                                        \
    void add##Name(T value)                                                                                  \
    {                                                                                                        \
        filterset::add(member, value);                                                                       \
    }                                                                                                        \
    void set##Name(T value)                                                                                  \
    {                                                                                                        \
        filterset::set(member, value);                                                                       \
    }                                                                                                        \
    void remove##Name(T value)                                                                               \
    {                                                                                                        \
        filterset::remove(member, value);                                                                    \
    }
#define ZAVEZ_FILTER_SET_FAMILY_WITH_ACCEPTS(name, Name, member, T)                                          \
    ZAVEZ_FILTER_SET_FAMILY(name, Name, member, T)                                                           \
    bool accepts##Name(T value) const                                                                        \
    {                                                                                                        \
        return filterset::accepts(member, value);                                                            \
    }

    // The game-type accepts has a rule of its own (below).
    ZAVEZ_FILTER_SET_FAMILY(gameType, GameType, m_gameTypes, int32_t)
    ZAVEZ_FILTER_SET_FAMILY_WITH_ACCEPTS(potType, PotType, m_potTypes, int32_t)
    ZAVEZ_FILTER_SET_FAMILY_WITH_ACCEPTS(stakeType, StakeType, m_stakeTypes, int32_t)
    ZAVEZ_FILTER_SET_FAMILY_WITH_ACCEPTS(maxPlayers, MaxPlayers, m_maxPlayers, uint64_t)
    ZAVEZ_FILTER_SET_FAMILY_WITH_ACCEPTS(baseTimeout, BaseTimeout, m_baseTimeouts, uint32_t)

    // With a selection: the game type is selected. Without one: it is one of
    // the game types the filters offer (QtZavezUtils::filterGameTypes).
    bool acceptsGameType(int32_t gameType) const;
    // 'T' (tournament chips) always passes; with no specific money type a
    // currency passes when it is active.
    bool acceptsMoneyType(int32_t moneyType);
    // m_privateType 0 all, 1 private only, 2 public only, others nothing.
    bool acceptsPrivate(bool isPrivate) const;

    // Stake classes from a table's small blind and a tournament's buy-in plus
    // entry fee (minor units).
    static int32_t tableStakesType(int64_t smallBlind);
    static int32_t tournamentStakesType(int64_t buyInAndFee);

    // The named filters: created and loaded on first use, kept to the end of
    // the process.
    static TTFilterTables* tables();
    static TTFilterTables* chineseTables();
    static TTFilterTables* chineseOFTables();
    static TTFilterTables* tablesPrivate();
    static TTFilterPlayerTables* myTables();
    static TTFilterTournaments* tournaments();
    static TTFilterSitAngGoTournaments* sitAndGoTournaments();
    static TTFilterSitAngGoTournaments* luckyHandTournaments();
    static TTFilterSpinAndGoTournaments* spinAndGoTournaments();
    static TTFilterPlayerTournaments* playerTournaments();

    // The game type the tables list shows (0 all); read once from
    // "Filters/TablesGameType", written back by saveTablesGameType.
    static int32_t& tablesGameType();
    static void saveTablesGameType();
    static TTFilterTables* tablesFilterForGameType(int32_t gameType);
    static TTFilterTables* currentTablesFilter();
    // "Tables", "ChineseTables", "ChineseOFTables".
    static const std::vector<TTFilterTables*>& allTablesFilters();
    // The game type the shared game rules hold for a letter.
    static int32_t resolveGameType(int32_t gameType);

    // Choices the panels offer.
    static const std::vector<int32_t>& stakesTypesList(bool forTournaments);
    static const std::vector<int32_t>& scheduledTypesList();
    static const std::vector<int32_t>& sngTypesList();

    hol::base::CStringUtf8 m_name;
    bool m_useMoneyType;
    int32_t m_moneyType;
    int32_t m_hidePlayMoney;
    std::set<int32_t> m_gameTypes;
    std::set<int32_t> m_potTypes;
    std::set<int32_t> m_stakeTypes;
    std::set<uint64_t> m_maxPlayers;
    std::set<uint32_t> m_baseTimeouts;
    int32_t m_privateType;
    bool m_useAdvancedOptions;
    hol::base::CStringUtf8 m_searchText;

protected:
    struct SPassData;

    // "Filters/<name>" + suffix.
    hol::base::CStringUtf8 settingsKey(const char* suffix) const;
    // The older single stake key of the class ("/StakesType" here).
    virtual const char* oldStakesKey() const;
    // The base load of the table and tournament lists, with their money-type
    // default: with no stored money type and none chosen, the first active
    // default currency. False for an unnamed filter, which loads nothing.
    bool loadWithDefaultMoneyType();
    // What the current pass copied; copied now when no pass has started.
    const SPassData& passData();
    // Stored lists: the ";"-list under listKey, read by readList; while it is
    // empty the older single key, whose value is added unless it is 0 or
    // `ignored`. Saving removes the older key and writes the list, or removes
    // it when there is nothing to write.
    template <typename Set, typename ReadList>
    void loadList(const cc::CSettings& settings, const char* listKey, const char* oldKey, Set& values,
                  ReadList readList, int64_t ignored = 0) const;
    void loadInt32List(const cc::CSettings& settings, const char* listKey, const char* oldKey,
                       std::set<int32_t>& values, int32_t ignored = 0) const;
    void storeList(cc::CSettings& settings, const char* oldKey, const char* listKey,
                   const hol::base::CStringUtf8& list) const;
    // The search rule, last step of both matches.
    bool matchSearchText(const hol::base::CStringUtf8& name, const LabelStyle& style) const;

private:
    std::unique_ptr<SPassData> m_pass;
};

} // namespace Zavez::utils
