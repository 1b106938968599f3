#pragma once

#include "utils/TTFilter.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Zavez
{
class CTableCashTableConfig;
}

namespace Zavez::utils
{

// Minimum-buy-in classes, from the highest minimum buy-ins (1) to the lowest (4).
enum MinBuyInType : int32_t
{
    mbtHighest = 1,
    mbtHigh = 2,
    mbtLow = 3,
    mbtLowest = 4,
};

// The lobby's cash-table lists: the shared criteria plus hide switches, an
// exact small blind and pot type, minimum-buy-in classes and a group activity.
class TTFilterTables : public TTFilter
{
public:
    // Ranges of one pot type by index 0..3 (class 4 - index): [lower, upper),
    // the last one without an upper bound.
    using MinBuyInRanges = std::array<std::pair<int64_t, int64_t>, 4>;

    TTFilterTables(const hol::base::CStringUtf8& name, bool useMoneyType, int32_t moneyType,
                   int32_t hidePlayMoney, bool hideFull, bool hideEmpty);
    ~TTFilterTables() override;

    bool matchTable(const CTableInfo& table, const LabelStyle& style) override;
    bool hasAdvancedOptions() const override;
    void load() override;
    void save() override;
    void reset() override;
    void prepare() override;

    ZAVEZ_FILTER_SET_FAMILY_WITH_ACCEPTS(minBuyInType, MinBuyInType, m_minBuyInTypes, int32_t)

    // The data model's table-cash configuration, copied under its mutex.
    static CTableCashTableConfig copyTableCashConfig();

    bool m_hideFull;
    bool m_hideEmpty;
    bool m_hidePrivate;
    int64_t m_baseStake;
    int32_t m_potTypeAdvanced;
    std::set<int32_t> m_minBuyInTypes;
    uint32_t m_groupActivity;
    std::map<int32_t, MinBuyInRanges> m_minBuyInRanges;
};

// The tables in which the player sits; without any, nothing.
class TTFilterPlayerTables : public TTFilterTables
{
public:
    using TTFilterTables::TTFilterTables;
    ~TTFilterPlayerTables() override;

    bool matchTable(const CTableInfo& table, const LabelStyle& style) override;

    template <typename Ids> void setPlayerTables(const Ids& ids)
    {
        m_playerTableIds.clear();
        for (uint32_t id : ids)
            m_playerTableIds.insert(id);
    }

    std::unordered_set<uint32_t> m_playerTableIds;
};

} // namespace Zavez::utils
