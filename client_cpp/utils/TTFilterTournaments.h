#pragma once

#include "utils/TTFilter.h"

#include <cstdint>
#include <set>
#include <unordered_set>

namespace Zavez::utils
{

// Kinds of tournament the scheduled list can be narrowed to.
enum ScheduledType : int32_t
{
    schAll = 0,
    schRegular = 1,
    schFreeroll = 2,
    schSitAndGo = 3,
    schSatellite = 4,
    schSpecial = 5,
    schTimeCrunch = 6,
    schScheduled = 7,
    schMultiFlightQualifying = 8,
    schPrivate = 9,
};

// The record's state letters ('A', 'G', 'S', 'R', 'C', 'D', 'U') and four more.
enum TournamentStateEx : int32_t
{
    tseSitAndGo = 'N',
    tseLateRegistration = 'l',
    tseWithinHour = 'h',
    tseWithinDay = 'd',
    tseAll = 'a', // never stored in a set
};

enum BuyInType : int32_t
{
    bitFreezeOut = 1,
    bitRebuy = 2,
    bitAddOn = 3,
};

// The scheduled tournaments list: kinds, states, buy-in kinds, satellites and
// registration on top of the shared criteria.
class TTFilterTournaments : public TTFilter
{
public:
    TTFilterTournaments(const hol::base::CStringUtf8& name, bool useMoneyType, int32_t moneyType,
                        int32_t hidePlayMoney, bool showReg);
    ~TTFilterTournaments() override;

    bool matchTournament(const CTournamentInfoEx& tournament, const LabelStyle& style) override;
    bool hasAdvancedOptions() const override;
    void load() override;
    void save() override;
    void reset() override;

    ZAVEZ_FILTER_SET_FAMILY(scheduledType, ScheduledType, m_scheduledTypes, int32_t)
    ZAVEZ_FILTER_SET_FAMILY(tournamentState, TournamentState, m_tournamentStates, int32_t)
    ZAVEZ_FILTER_SET_FAMILY(buyInType, BuyInType, m_buyInTypes, int32_t)

    // By the name, ASCII letters lowered: "pro duel", "super pro battle".
    static bool isProDuel(const CTournamentInfoEx& tournament);
    static bool isSuperProBattle(const CTournamentInfoEx& tournament);
    static bool isSpecialTournament(const CTournamentInfoEx& tournament);
    static bool isSatellite(const CTournamentInfoEx& tournament);
    static bool isTimeCrunch(const CTournamentInfoEx& tournament);

    bool m_showReg;
    std::set<int32_t> m_scheduledTypes;
    int32_t m_specialTournType;
    std::set<int32_t> m_tournamentStates;
    std::set<int32_t> m_buyInTypes;
    int32_t m_satelliteType;

protected:
    const char* oldStakesKey() const override;
    // Special tournaments of the kind m_specialTournType chooses.
    bool isChosenSpecial(const CTournamentInfoEx& tournament) const;
};

class TTFilterSitAngGoTournaments : public TTFilterTournaments
{
public:
    TTFilterSitAngGoTournaments(const hol::base::CStringUtf8& name, bool useMoneyType, int32_t moneyType,
                                int32_t hidePlayMoney, bool showReg);
    ~TTFilterSitAngGoTournaments() override;

    bool matchTournament(const CTournamentInfoEx& tournament, const LabelStyle& style) override;
    void load() override;
    void save() override;
    void reset() override;

    // 0 all, 1 single table, 2 multiple tables, 3 heads-up, 4 satellite, 5 special.
    int32_t m_sngType;

protected:
    const char* oldStakesKey() const override;
};

// The player's own tournaments; without any, nothing.
class TTFilterPlayerTournaments : public TTFilterSitAngGoTournaments
{
public:
    using TTFilterSitAngGoTournaments::TTFilterSitAngGoTournaments;
    ~TTFilterPlayerTournaments() override;

    bool matchTournament(const CTournamentInfoEx& tournament, const LabelStyle& style) override;
    void load() override;

    template <typename Ids> void setPlayerTournaments(const Ids& ids)
    {
        m_playerTournamentIds.clear();
        for (uint32_t id : ids)
            m_playerTournamentIds.insert(id);
    }

    std::unordered_set<uint32_t> m_playerTournamentIds;
};

// The Vura&Ru list: tournaments the player is registered in or that run; no
// other criterion applies.
class TTFilterSpinAndGoTournaments : public TTFilterTournaments
{
public:
    using TTFilterTournaments::TTFilterTournaments;
    ~TTFilterSpinAndGoTournaments() override;

    bool matchTournament(const CTournamentInfoEx& tournament, const LabelStyle& style) override;
};

} // namespace Zavez::utils
