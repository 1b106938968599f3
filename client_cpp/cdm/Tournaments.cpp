#include "cdm/Tournaments.h"

#include "cdm/CacheLog.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Notification.h"
#include "hol/base/Exception.h"

#include <algorithm>
#include <unordered_map>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace
{
// A tournament's states in the order they pass; cancelled and unfinished
// have no place in it.
int stateRank(int state)
{
    switch (state)
    {
    case 'A':
        return 1;
    case 'G':
        return 2;
    case 'S':
        return 3;
    case 'R':
        return 4;
    case 'D':
        return 5;
    default:
        return 0;
    }
}

// A colour part of all zeros means no colour.
bool isNoColour(const CStringUtf8& colour)
{
    return colour == "000000" || colour == "00000000";
}

// Whether a prize percentage text pays; a text that is no number pays
// nothing.
bool percentPays(const CStringUtf8& percent)
{
    if (percent.isEmpty())
        return false;
    try
    {
        return percent.toDouble() > 0;
    }
    catch (const hol::base::EException&)
    {
        return false;
    }
}

bool rowPays(const CTournamentPrizeDistribution& row)
{
    return row.mainPrizeAmount > 0 || row.secondPrizeAmount > 0 || row.satteliteTicket || row.specialPrize ||
           percentPays(row.mainPrizePercent) || percentPays(row.secondPrizePercent);
}

// No tournament pays this many places: a row from the wire whose range is
// wider cannot make the set grow without bound.
constexpr size_t kMaxPaidPlaces = 1000000;
} // namespace

CTournaments::CTournaments(CClientDataModel* model) : m_model(model)
{
    m_playerTournaments.max_load_factor(1.0f);
}

CTournaments::~CTournaments()
{
    CMutexLocker lock(m_mutex);
    m_tournaments.clear();
}

CTournaments::TournamentEntry* CTournaments::findTournamentEntry(uint32_t tournamentId)
{
    return m_tournaments.find(tournamentId);
}

const CTournaments::TournamentEntry* CTournaments::findTournamentEntry(uint32_t tournamentId) const
{
    return m_tournaments.find(tournamentId);
}

CTournaments::TournamentEntry& CTournaments::getOrCreateTournamentEntry(uint32_t tournamentId)
{
    return m_tournaments.getOrCreate(tournamentId);
}

void CTournaments::normalizeColorMark(CTournamentInfo& info)
{
    const CStringUtf8 mark = info.colorMark;
    const char* hash = mark.findChar('#');
    if (mark.isEmpty() || hash == mark.end())
        return;
    const CStringUtf8 number(mark.begin(), hash);
    const CStringUtf8 colour(hash + 1, mark.end());
    info.colorMark = CStringUtf8();
    try
    {
        if (!number.isEmpty() && number.toUInt32(10) != 0)
        {
            info.colorMark = number;
            info.colorMark += '#';
        }
    }
    catch (const hol::base::EConversionException& e)
    {
        // One bad mark must not stop the rest of a list: it counts as none.
        HOL_LOG_WARN(cachesLog(), "Tournament " + CStringUtf8::fromUInt32(info.id) + " colour mark '" + mark +
                                      "' ignored: " + e.what());
        return;
    }
    if (!colour.isEmpty() && !isNoColour(colour))
    {
        if (info.colorMark.isEmpty())
            info.colorMark = "#";
        info.colorMark += colour;
    }
}

void CTournaments::storeTournamentInfo(const CTournamentInfoEx& info)
{
    if (info.updateKind == CTournamentInfo::kUnchanged)
        return;
    CMutexLocker lock(m_mutex);
    TournamentEntry& entry = getOrCreateTournamentEntry(info.id);
    const CStringUtf8 ticketName = entry.info.grantTicketTName;
    entry.info = info;
    entry.complete = true;
    if (entry.info.grantTicketTName.isEmpty() && !ticketName.isEmpty())
        entry.info.grantTicketTName = ticketName;
    normalizeColorMark(entry.info);
}

void CTournaments::applyTournamentInfo(const CTournamentInfo& info)
{
    applyTournamentInfo(info, true);
}

void CTournaments::applyTournamentInfo(const CTournamentInfo& info, bool showAgain)
{
    if (info.updateKind == CTournamentInfo::kUnchanged)
        return;
    CMutexLocker lock(m_mutex);
    TournamentEntry& entry = getOrCreateTournamentEntry(info.id);
    if (entry.complete && entry.info.state != 'C' && info.state != 'C')
    {
        const int cachedRank = stateRank(entry.info.state);
        const int receivedRank = stateRank(info.state);
        // A list made before the last full record must not move the
        // tournament back.
        if (cachedRank != 0 && receivedRank != 0 && cachedRank > receivedRank)
        {
            entry.removed = entry.removed && !showAgain;
            return;
        }
    }
    const CStringUtf8 ticketName = entry.info.grantTicketTName;
    const uint32_t sticky = entry.complete ? entry.info.flags & kStickyFlags : 0;
    static_cast<CTournamentInfo&>(entry.info) = info;
    if (entry.info.grantTicketTName.isEmpty() && !ticketName.isEmpty())
        entry.info.grantTicketTName = ticketName;
    if (entry.info.state != 'C' && entry.info.state != 'D')
        entry.info.flags |= sticky;
    normalizeColorMark(entry.info);
    entry.removed = entry.removed && !showAgain;
}

void CTournaments::setTournamentState(uint32_t tournamentId, uint32_t state)
{
    CMutexLocker lock(m_mutex);
    getOrCreateTournamentEntry(tournamentId).info.state = static_cast<int>(state);
}

void CTournaments::removeTournament(uint32_t tournamentId)
{
    CMutexLocker lock(m_mutex);
    TournamentEntry* entry = findTournamentEntry(tournamentId);
    if (!entry)
        return;
    if (entry->complete)
        entry->removed = true;
    else
        m_tournaments.erase(tournamentId);
}

bool CTournaments::restoreTournament(uint32_t tournamentId)
{
    CMutexLocker lock(m_mutex);
    TournamentEntry* entry = findTournamentEntry(tournamentId);
    if (!entry)
        return false;
    entry->removed = false;
    return true;
}

CTournamentInfoEx CTournaments::getTournamentInfo(uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    return m_tournaments.copyOr<CTournamentInfoEx>(tournamentId,
                                                   [](const TournamentEntry& e) { return e.info; });
}

std::vector<CTournamentInfo> CTournaments::getTournaments() const
{
    CMutexLocker lock(m_mutex);
    std::vector<CTournamentInfo> tournaments;
    tournaments.reserve(m_tournaments.size());
    for (const auto& [id, entry] : m_tournaments)
    {
        if (!entry.removed)
            tournaments.push_back(entry.info);
    }
    return tournaments;
}

std::vector<CTournamentInfoEx> CTournaments::getCompleteTournaments() const
{
    CMutexLocker lock(m_mutex);
    std::vector<CTournamentInfoEx> tournaments;
    for (const auto& [id, entry] : m_tournaments)
    {
        if (entry.complete && !entry.removed)
            tournaments.push_back(entry.info);
    }
    return tournaments;
}

std::vector<uint32_t> CTournaments::getTournamentIds() const
{
    CMutexLocker lock(m_mutex);
    std::vector<uint32_t> ids;
    for (const auto& [id, entry] : m_tournaments)
    {
        if (!entry.removed)
            ids.push_back(id);
    }
    return ids;
}

std::vector<uint32_t> CTournaments::getTournamentIdsOnServer(uint32_t gameServerId) const
{
    CMutexLocker lock(m_mutex);
    std::vector<uint32_t> ids;
    for (const auto& [id, entry] : m_tournaments)
    {
        if (entry.info.gameServerId == gameServerId)
            ids.push_back(id);
    }
    return ids;
}

std::vector<CTournamentInfo> CTournaments::getSatelliteTournaments(uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    std::vector<CTournamentInfo> satellites;
    const TournamentEntry* entry = findTournamentEntry(tournamentId);
    if (!entry)
        return satellites;
    for (const uint32_t satelliteId : entry->satelliteIds)
    {
        const TournamentEntry* satellite = findTournamentEntry(satelliteId);
        if (satellite && !satellite->removed)
            satellites.push_back(satellite->info);
    }
    return satellites;
}

std::vector<CTournamentInfo> CTournaments::getPhaseTournaments(uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    std::vector<CTournamentInfo> phases;
    const TournamentEntry* finalEntry = findTournamentEntry(tournamentId);
    if (!finalEntry || (finalEntry->info.flags & kMultiPhaseFinal) == 0)
        return phases;
    for (const auto& [id, entry] : m_tournaments)
    {
        if (id != tournamentId && !entry.removed && entry.info.mphTemplateTournamentId != 0 &&
            entry.info.mphFinalTournamentId == tournamentId)
            phases.push_back(entry.info);
    }
    return phases;
}

std::vector<CSpinBuyInOption> CTournaments::getSpinBuyInOptions(uint32_t moneyType) const
{
    CMutexLocker lock(m_mutex);
    std::vector<CSpinBuyInOption> options;
    for (const auto& [id, entry] : m_tournaments)
    {
        const CTournamentInfoEx& info = entry.info;
        if (info.TT != 'G' || info.prizeDistribution != 'P' || static_cast<uint32_t>(info.MT) != moneyType ||
            (info.state != 'G' && info.state != 'A'))
            continue;
        const bool known = std::any_of(options.begin(), options.end(),
                                       [&info](const CSpinBuyInOption& option)
                                       {
                                           return option.buyIn == info.buyIn &&
                                                  option.entryFee == info.entryFee &&
                                                  option.prizeTableName == info.prizeTableName;
                                       });
        if (!known)
            options.push_back(CSpinBuyInOption{info.buyIn, info.entryFee, info.prizeTableName});
    }
    return options;
}

void CTournaments::setTournamentLevelState(uint32_t tournamentId, const CTournamentLevelState& levelState)
{
    CMutexLocker lock(m_mutex);
    getOrCreateTournamentEntry(tournamentId).levelState = levelState;
}

CTournamentLevelState CTournaments::getTournamentLevelState(uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    return m_tournaments.copyOr<CTournamentLevelState>(tournamentId,
                                                       [](const TournamentEntry& e) { return e.levelState; });
}

void CTournaments::setTournamentTableIds(uint32_t tournamentId, const std::vector<uint32_t>& tableIds)
{
    CMutexLocker lock(m_mutex);
    getOrCreateTournamentEntry(tournamentId).tableIds = tableIds;
}

void CTournaments::addTournamentTable(uint32_t tournamentId, uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    TournamentEntry* entry = findTournamentEntry(tournamentId);
    if (entry && std::find(entry->tableIds.begin(), entry->tableIds.end(), tableId) == entry->tableIds.end())
        entry->tableIds.push_back(tableId);
}

uint32_t CTournaments::removeTableFromTournaments(uint32_t tableId)
{
    CMutexLocker lock(m_mutex);
    for (auto& [id, entry] : m_tournaments)
    {
        const auto found = std::find(entry.tableIds.begin(), entry.tableIds.end(), tableId);
        if (found != entry.tableIds.end())
        {
            entry.tableIds.erase(found);
            return id;
        }
    }
    return 0;
}

std::vector<uint32_t> CTournaments::getTournamentTableIds(uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    return m_tournaments.copyOr<std::vector<uint32_t>>(tournamentId,
                                                       [](const TournamentEntry& e) { return e.tableIds; });
}

void CTournaments::setSatelliteTournamentIds(uint32_t tournamentId, const std::vector<uint32_t>& satelliteIds)
{
    CMutexLocker lock(m_mutex);
    if (TournamentEntry* entry = findTournamentEntry(tournamentId))
        entry->satelliteIds = satelliteIds;
}

void CTournaments::setTournamentPrizeDistribution(
    uint32_t tournamentId, const std::vector<CTournamentPrizeDistribution>& distribution,
    const std::vector<CTournamentFuturePrizeDistribution>& future)
{
    CMutexLocker lock(m_mutex);
    if (TournamentEntry* entry = findTournamentEntry(tournamentId))
    {
        entry->distributionTable = distribution;
        entry->futurePrizeDistributionTable = future;
    }
}

std::vector<CTournamentPrizeDistribution> CTournaments::getTournamentFinishList(uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    return m_tournaments.copyOr<std::vector<CTournamentPrizeDistribution>>(
        tournamentId, [](const TournamentEntry& e) { return e.distributionTable; });
}

std::vector<CTournamentFuturePrizeDistribution>
CTournaments::getTournamentFuturePrizeDistribution(uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    return m_tournaments.copyOr<std::vector<CTournamentFuturePrizeDistribution>>(
        tournamentId, [](const TournamentEntry& e) { return e.futurePrizeDistributionTable; });
}

std::set<uint32_t> CTournaments::getPaidPlaces(const std::vector<CTournamentPrizeDistribution>& distribution)
{
    std::set<uint32_t> places;
    for (const CTournamentPrizeDistribution& row : distribution)
    {
        if (!rowPays(row))
            continue;
        for (uint64_t place = row.placeFrom; place <= row.placeTo && places.size() < kMaxPaidPlaces; ++place)
            places.insert(static_cast<uint32_t>(place));
    }
    return places;
}

void CTournaments::mergeShootoutRounds(uint32_t tournamentId,
                                       const std::vector<CTournamentShootoutRoundInfo>& rounds)
{
    std::unordered_map<uint32_t, const CTournamentShootoutRoundInfo*> received;
    for (const CTournamentShootoutRoundInfo& round : rounds)
        received[round.roundId] = &round;
    CMutexLocker lock(m_mutex);
    TournamentEntry* entry = findTournamentEntry(tournamentId);
    if (!entry)
        return;
    std::vector<CTournamentShootoutRoundInfo>& cached = entry->shootoutRounds;
    for (auto round = cached.begin(); round != cached.end();)
    {
        const auto found = received.find(round->roundId);
        if (found == received.end())
        {
            round = cached.erase(round);
            continue;
        }
        if (found->second->changeState == CTournamentShootoutRoundInfo::kFull)
            *round = *found->second;
        received.erase(found);
        ++round;
    }
    // New rounds join in the order received, each by its last record.
    for (const CTournamentShootoutRoundInfo& round : rounds)
    {
        const auto found = received.find(round.roundId);
        if (found != received.end() && found->second == &round &&
            round.changeState == CTournamentShootoutRoundInfo::kFull)
            cached.push_back(round);
    }
}

std::vector<CTournamentShootoutRoundInfo>
CTournaments::getTournamentShootoutRounds(uint32_t tournamentId) const
{
    CMutexLocker lock(m_mutex);
    return m_tournaments.copyOr<std::vector<CTournamentShootoutRoundInfo>>(
        tournamentId, [](const TournamentEntry& e) { return e.shootoutRounds; });
}

void CTournaments::resetDynamicData()
{
    CMutexLocker lock(m_mutex);
    bool changed = false;
    for (auto& [id, entry] : m_tournaments)
    {
        if (entry.levelState.isZero() && entry.entryStates.empty() && entry.players.empty() &&
            entry.tableIds.empty() && entry.playersAwaitingRebuy.empty())
            continue;
        entry.levelState = CTournamentLevelState();
        entry.players.clear();
        entry.tableIds.clear();
        entry.playersAwaitingRebuy.clear();
        entry.entryStates.clear();
        entry.playerEntries.clear();
        changed = true;
    }
    if (changed && m_model)
        m_model->notifications().pushNew(ntTournamentsListUpdated);
}

} // namespace Zavez::cdm
