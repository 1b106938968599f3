#include "utils/TTFilterTournaments.h"

#include "clientcore/Settings.h"
#include "datetime/DateTime.h"
#include "hol/base/Exception.h"
#include "utils/FilterLists.h"
#include "utils/TTFilterPass.h"
#include "wire/TournamentInfoEx.h"

#include <limits>

using hol::base::CStringUtf8;
using Zavez::cc::CSettings;

namespace Zavez::utils
{

namespace
{

constexpr unsigned int kFlagBit2 = 1u << 2;
constexpr unsigned int kFlagBit15 = 1u << 15;
constexpr unsigned int kFlagBit16 = 1u << 16;

bool nameContains(const CTournamentInfoEx& tournament, const char* words)
{
    const CStringUtf8 lowered = tournament.name.toLower();
    return lowered.find(words) != lowered.end();
}

// Free: nothing to pay, not even a knockout bounty.
bool isFree(const CTournamentInfoEx& tournament)
{
    return tournament.buyIn == 0 && tournament.entryFee == 0 &&
           !(tournament.bnty_useKnockout && tournament.bnty_knockoutValue != 0);
}

bool isKind(const CTournamentInfoEx& tournament, int32_t kind)
{
    switch (kind)
    {
    case schRegular:
        return tournament.TT == 'S' && (tournament.flags & (kFlagBit2 | kFlagBit15)) != 0 &&
               !isFree(tournament);
    case schFreeroll:
        return isFree(tournament);
    case schSitAndGo:
        return tournament.TT == 'G' && tournament.prizeDistribution != 'P';
    case schSatellite:
        return TTFilterTournaments::isSatellite(tournament);
    case schMultiFlightQualifying:
        return tournament.mphTemplateTournamentId != 0;
    case schPrivate:
        return (tournament.flags & CTournamentInfo::kPrivate) != 0;
    case schTimeCrunch:
        return tournament.playingTimeLimit != 0;
    case schScheduled:
        return tournament.TT == 'S';
    default:
        return false;
    }
}

// Seconds from now to the start of a scheduled tournament; the largest int
// when there is no readable start.
int64_t secondsToStart(const CTournamentInfoEx& tournament, const CStringUtf8& utcNow)
{
    constexpr int64_t kNever = std::numeric_limits<int32_t>::max();
    if (tournament.TT != 'S' || tournament.start.isEmpty() || tournament.start == zeroDateTime())
        return kNever;
    try
    {
        return timeDiff(tournament.start, utcNow);
    }
    catch (const hol::base::EException&)
    {
        return kNever;
    }
}

bool isBandLimit(uint32_t value)
{
    switch (value)
    {
    case 180:
    case 300:
    case 480:
    case 720:
    case 900:
    case 4294967295u:
        return true;
    default:
        return false;
    }
}

} // namespace

TTFilterTournaments::TTFilterTournaments(const CStringUtf8& name, bool useMoneyType, int32_t moneyType,
                                         int32_t hidePlayMoney, bool showReg)
    : TTFilter(name, useMoneyType, moneyType, hidePlayMoney), m_showReg(showReg), m_specialTournType(0),
      m_satelliteType(0)
{
    TTFilterTournaments::load();
}

TTFilterTournaments::~TTFilterTournaments()
{
    TTFilterTournaments::save();
}

bool TTFilterTournaments::isProDuel(const CTournamentInfoEx& tournament)
{
    return nameContains(tournament, "pro duel");
}

bool TTFilterTournaments::isSuperProBattle(const CTournamentInfoEx& tournament)
{
    return nameContains(tournament, "super pro battle");
}

bool TTFilterTournaments::isSpecialTournament(const CTournamentInfoEx& tournament)
{
    return isProDuel(tournament) || isSuperProBattle(tournament);
}

bool TTFilterTournaments::isSatellite(const CTournamentInfoEx& tournament)
{
    return (tournament.flags & (CTournamentInfo::kSatellite | kFlagBit16)) != 0;
}

bool TTFilterTournaments::isTimeCrunch(const CTournamentInfoEx& tournament)
{
    return tournament.playingTimeLimit != 0;
}

bool TTFilterTournaments::isChosenSpecial(const CTournamentInfoEx& tournament) const
{
    switch (m_specialTournType)
    {
    case 0:
        return isSpecialTournament(tournament);
    case 1:
        return isProDuel(tournament);
    case 2:
        return isSuperProBattle(tournament);
    default:
        return false;
    }
}

const char* TTFilterTournaments::oldStakesKey() const
{
    return "/ScheduledStakesType";
}

bool TTFilterTournaments::matchTournament(const CTournamentInfoEx& tournament, const LabelStyle& style)
{
    if (!TTFilter::matchTournament(tournament, style))
        return false;

    if (!m_scheduledTypes.empty())
    {
        if (m_scheduledTypes.count(schSpecial) != 0)
        {
            if (!isChosenSpecial(tournament))
                return false;
        }
        else
        {
            if (isSpecialTournament(tournament))
                return false;
            bool any = false;
            for (int32_t kind : {1, 2, 3, 4, 8, 9, 6, 7})
            {
                if (m_scheduledTypes.count(kind) != 0 && isKind(tournament, kind))
                {
                    any = true;
                    break;
                }
            }
            if (!any)
                return false;
        }
    }

    if (!m_useAdvancedOptions)
        return true;

    const int state = tournament.state;
    const bool lateRegistration = (tournament.flags & CTournamentInfo::kLateRegistration) != 0;
    if (m_showReg && !(state == 'G' || state == 'S' || (state == 'R' && lateRegistration)))
        return false;

    if (!m_tournamentStates.empty())
    {
        if (m_tournamentStates.count(tseSitAndGo) != 0)
        {
            if (!(tournament.TT == 'G' && tournament.prizeDistribution != 'P'))
                return false;
        }
        else
        {
            const int64_t toStart = secondsToStart(tournament, passData().utcNow);
            const bool passes =
                m_tournamentStates.count(state) != 0 ||
                (m_tournamentStates.count(tseLateRegistration) != 0 &&
                 (state == 'S' || (state == 'R' && lateRegistration))) ||
                (m_tournamentStates.count(tseWithinHour) != 0 && toStart >= 0 && toStart < 3600) ||
                (m_tournamentStates.count(tseWithinDay) != 0 && toStart >= 0 && toStart < 86400);
            if (!passes)
                return false;
        }
    }

    if (!m_buyInTypes.empty())
    {
        const unsigned int flags = tournament.flags;
        const bool rebuy = (flags & (CTournamentInfo::kRebuys | CTournamentInfo::kDoubleRebuys)) != 0;
        const bool addOn = (flags & CTournamentInfo::kAddon) != 0;
        const bool passes = (m_buyInTypes.count(bitFreezeOut) != 0 && !rebuy && !addOn) ||
                            (m_buyInTypes.count(bitRebuy) != 0 && rebuy) ||
                            (m_buyInTypes.count(bitAddOn) != 0 && addOn);
        if (!passes)
            return false;
    }

    switch (m_satelliteType)
    {
    case 0:
        return true;
    case 1:
        return !isSatellite(tournament);
    case 2:
        return isSatellite(tournament);
    default:
        return false;
    }
}

bool TTFilterTournaments::hasAdvancedOptions() const
{
    return m_hidePlayMoney != 0 || !m_gameTypes.empty() || !m_potTypes.empty() || !m_maxPlayers.empty() ||
           !m_baseTimeouts.empty() || !m_tournamentStates.empty() || !m_buyInTypes.empty() || m_showReg ||
           m_satelliteType != 0;
}

void TTFilterTournaments::load()
{
    if (!loadWithDefaultMoneyType())
        return;
    CSettings settings;
    m_showReg = settings.getBool(settingsKey("/ShowReg"), false);
    m_specialTournType = settings.getInt(settingsKey("/SpecialTournType"), 0);
    m_satelliteType = settings.getInt(settingsKey("/SatelliteType"), 0);

    loadInt32List(settings, "/ScheduledTypes", "/ScheduledType", m_scheduledTypes);
    loadInt32List(settings, "/TournamentStatesEx", "/TournamentStateEx", m_tournamentStates, tseAll);
    // 'a' (all) is a choice of the panels, never a member of the set.
    m_tournamentStates.erase(tseAll);
    loadInt32List(settings, "/BuyInTypes", "/BuyInType", m_buyInTypes);

    // Older versions stored table speeds here; only level-time band limits
    // mean something for tournaments.
    for (uint32_t value : m_baseTimeouts)
    {
        if (!isBandLimit(value))
        {
            m_baseTimeouts.clear();
            break;
        }
    }
}

void TTFilterTournaments::save()
{
    if (m_name.isEmpty())
        return;
    TTFilter::save();
    CSettings settings;
    settings.setBool(settingsKey("/ShowReg"), m_showReg);
    settings.setInt(settingsKey("/SpecialTournType"), m_specialTournType);
    settings.setInt(settingsKey("/SatelliteType"), m_satelliteType);
    storeList(settings, "/ScheduledType", "/ScheduledTypes", filterlists::writeInt32List(m_scheduledTypes));
    storeList(settings, "/TournamentStateEx", "/TournamentStatesEx",
              filterlists::writeInt32List(m_tournamentStates));
    storeList(settings, "/BuyInType", "/BuyInTypes", filterlists::writeInt32List(m_buyInTypes));
}

void TTFilterTournaments::reset()
{
    m_scheduledTypes.clear();
    m_tournamentStates.clear();
    m_buyInTypes.clear();
    m_specialTournType = 0;
    m_satelliteType = 0;
    TTFilter::reset();
}

// Sit-and-go.

TTFilterSitAngGoTournaments::TTFilterSitAngGoTournaments(const CStringUtf8& name, bool useMoneyType,
                                                         int32_t moneyType, int32_t hidePlayMoney,
                                                         bool showReg)
    : TTFilterTournaments(name, useMoneyType, moneyType, hidePlayMoney, showReg), m_sngType(0)
{
    TTFilterSitAngGoTournaments::load();
}

TTFilterSitAngGoTournaments::~TTFilterSitAngGoTournaments()
{
    TTFilterSitAngGoTournaments::save();
}

const char* TTFilterSitAngGoTournaments::oldStakesKey() const
{
    return "/SngStakesType";
}

bool TTFilterSitAngGoTournaments::matchTournament(const CTournamentInfoEx& tournament,
                                                  const LabelStyle& style)
{
    if (!TTFilterTournaments::matchTournament(tournament, style))
        return false;
    const bool special = isSpecialTournament(tournament);
    switch (m_sngType)
    {
    case 0:
        return !special;
    case 1:
        return !special && tournament.maxPl <= tournament.tblSize;
    case 2:
        return !special && tournament.maxPl > tournament.tblSize;
    case 3:
        return !special && tournament.maxPl == 2;
    case 4:
        return isSatellite(tournament) && !special;
    case 5:
        return isChosenSpecial(tournament);
    default:
        return false;
    }
}

void TTFilterSitAngGoTournaments::load()
{
    if (m_name.isEmpty())
        return;
    TTFilterTournaments::load();
    m_sngType = CSettings().getInt(settingsKey("/SngType"), 0);
}

void TTFilterSitAngGoTournaments::save()
{
    if (m_name.isEmpty())
        return;
    TTFilterTournaments::save();
    CSettings().setInt(settingsKey("/SngType"), m_sngType);
}

void TTFilterSitAngGoTournaments::reset()
{
    m_sngType = 0;
    TTFilterTournaments::reset();
}

// The player's tournaments.

TTFilterPlayerTournaments::~TTFilterPlayerTournaments() = default;

bool TTFilterPlayerTournaments::matchTournament(const CTournamentInfoEx& tournament, const LabelStyle& style)
{
    const bool kindMatches = tournament.TT == 'G'
                                 ? TTFilterSitAngGoTournaments::matchTournament(tournament, style)
                                 : TTFilterTournaments::matchTournament(tournament, style);
    return kindMatches && m_playerTournamentIds.count(tournament.id) != 0;
}

void TTFilterPlayerTournaments::load()
{
    if (m_name.isEmpty())
        return;
    TTFilter::load();
    // The currency default is for the lists, not for the player's own
    // tournaments: a reload keeps the money type as it was.
    const bool useMoneyType = m_useMoneyType;
    const int32_t moneyType = m_moneyType;
    TTFilterSitAngGoTournaments::load();
    m_useMoneyType = useMoneyType;
    m_moneyType = moneyType;
}

// Vura&Ru.

TTFilterSpinAndGoTournaments::~TTFilterSpinAndGoTournaments() = default;

bool TTFilterSpinAndGoTournaments::matchTournament(const CTournamentInfoEx& tournament, const LabelStyle&)
{
    return tournament.playerRegistered || tournament.state == 'R';
}

} // namespace Zavez::utils
