// Tournament questions that join the account with the caches: the player's
// part in a tournament, the statistics panel's summary of an entry, and the
// player lists of a tournament's tables rebuilt from its players list.
#include "cdm/ClientDataModel.h"
#include "hol/base/Exception.h"
#include "logic/GameParameters.h"
#include "utils/PlayersInTournamentLess.h"
#include "wire/TablePlayerInfo.h"
#include "wire/TournamentInfoEx.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{

// Game types whose stakes the statistics panel calls blinds.
bool isBlindsGameType(int32_t gameType)
{
    static const std::string kBlinds = "6BCDEGHJKOPQXYZ[]^";
    return gameType > 0 && gameType < 128 && kBlinds.find(static_cast<char>(gameType)) != std::string::npos;
}

// The open-face Chinese kinds, priced by a unit.
bool isUnitCostGameType(int32_t gameType)
{
    static const std::string kUnitCost = "FILMNU";
    return gameType > 0 && gameType < 128 && kUnitCost.find(static_cast<char>(gameType)) != std::string::npos;
}

} // namespace

bool CClientDataModel::isPlayerInTournament(uint32_t tournamentId)
{
    return m_tournaments.isPlayerInTournament(tournamentId, m_accountData.getPlayerId());
}

bool CClientDataModel::isRegisteredInTournament(uint32_t tournamentId)
{
    return m_tournaments.isPlayerRegistered(tournamentId, m_accountData.getPlayerId()) != 0;
}

bool CClientDataModel::hasConfirmedTournamentEntry(uint32_t tournamentId)
{
    return m_tournaments.hasJoinedEntry(tournamentId);
}

CTournamentStatistics CClientDataModel::getTournamentStatistics(uint32_t tournamentId, uint64_t entryIdx)
{
    CTournamentStatistics statistics;
    const CTournamentInfoEx tournament = m_tournaments.getTournamentInfo(tournamentId);
    if (tournament.id != tournamentId || tournamentId == 0)
        return statistics;

    // A game type the rules do not know is shown by its own letter rather
    // than failing the panel.
    int32_t gameType = tournament.GT;
    try
    {
        gameType = CGameParameters::makeDefault(tournament.GT, tournament.PT).m_gameType;
    }
    catch (const hol::base::ELogicError&)
    {
    }
    statistics.showsBlinds =
        isBlindsGameType(gameType) && tournament.gameAnteType != 'D' && tournament.GT != 'K';
    statistics.showsUnitCost = isUnitCostGameType(gameType);
    statistics.inPlay = tournament.state == 'R' || tournament.state == 'S';
    statistics.playerInTournament = tournament.playerRegistered;
    statistics.players = tournament.numEntries;
    statistics.playersLeft = tournament.state == 'R' && tournament.playerRegistered
                                 ? tournament.numPlayersLeft
                                 : static_cast<uint64_t>(tournament.numEntries) - tournament.numPlayersKicked;

    if (statistics.inPlay)
    {
        const CTournamentLevelState level = m_tournaments.getTournamentLevelState(tournamentId);
        statistics.level = level.level;
        statistics.smallBlind = level.currentBlind;
        statistics.bigBlind = level.currentBigBlind;
        statistics.ante = level.currentAnte;
        statistics.nextSmallBlind = level.nextBlind;
        statistics.nextBigBlind = level.nextBigBlind;
        statistics.nextAnte = level.nextAnte;
        if (level.levelTime > 0)
        {
            statistics.secondsToNextLevel = level.levelTime;
            // On a break the clock stands: the whole level time is left.
            if (!(tournament.flags & CTournamentInfo::kOnBreak))
            {
                const int64_t left = level.levelTime + level.received - epochSecondsNow();
                statistics.secondsToNextLevel = static_cast<int32_t>(std::max<int64_t>(left, 0));
            }
        }
    }
    if (statistics.inPlay || tournament.state == 'D')
        statistics.placesPaid =
            CTournaments::getPaidPlaces(m_tournaments.getTournamentFinishList(tournamentId)).size();

    std::vector<CPlayerInTournamentInfo> players = m_tournaments.getTournamentPlayers(tournamentId);
    std::sort(players.begin(), players.end(),
              utils::PlayersInTournamentLess(tournament, utils::PlayersInTournamentLess::kRank, true,
                                             [this](uint32_t a, uint32_t b)
                                             { return m_countries.compareByName(a, b); }));
    const uint32_t playerId = m_accountData.getPlayerId();
    int64_t minStack = std::numeric_limits<int64_t>::max();
    int64_t maxStack = 0;
    for (size_t i = 0; i < players.size(); ++i)
    {
        const CPlayerInTournamentInfo& player = players[i];
        if (player.place == -1)
        {
            ++statistics.activePlayers;
            statistics.totalStack += player.cash;
            minStack = std::min<int64_t>(minStack, player.cash);
            maxStack = std::max<int64_t>(maxStack, player.cash);
        }
        if (player.id == playerId && player.plEntryIdx == entryIdx)
        {
            statistics.playerInTournament = true;
            statistics.playerOut = player.outLevel != -1;
            statistics.playerPosition = static_cast<int64_t>(i) + 1;
        }
    }
    statistics.minStack = std::min(minStack, maxStack);
    statistics.maxStack = maxStack;
    statistics.averageStack =
        statistics.activePlayers ? statistics.totalStack / static_cast<int64_t>(statistics.activePlayers) : 0;
    return statistics;
}

void CClientDataModel::rebuildTournamentTablePlayers(uint32_t tournamentId)
{
    std::map<uint32_t, std::vector<CTablePlayerInfo>> tables;
    for (const CPlayerInTournamentInfo& player : m_tournaments.getTournamentPlayers(tournamentId))
    {
        if (player.tableId == 0)
            continue;
        CTablePlayerInfo seated;
        seated.playerId = player.id;
        seated.playerEntryIdx = player.plEntryIdx;
        seated.playerNick = player.nick;
        seated.cash = player.cash;
        seated.playerRate = player.playerRate;
        seated.playerAvatar = player.avatar;
        seated.playerLevel = player.level;
        seated.pro = player.pro;
        seated.proColor = player.proColor;
        seated.displayName = player.displayName;
        seated.playerCountryId = player.playerCountryId;
        seated.entryCnt = player.entryCnt;
        seated.bounty = player.bounty;
        seated.bntyKnockoutReward = player.bntyKnockoutReward;
        tables[player.tableId].push_back(seated);
    }
    for (auto& [tableId, players] : tables)
    {
        // The table's own messages know the avatar a player shows there.
        for (const CTablePlayerInfo& cached : m_tables.getTablePlayers(tableId))
        {
            for (CTablePlayerInfo& player : players)
            {
                if (player.playerId == cached.playerId)
                    player.playerAvatar = cached.playerAvatar;
            }
        }
        m_tables.setTablePlayers(tableId, players);
    }
}

} // namespace Zavez::cdm
