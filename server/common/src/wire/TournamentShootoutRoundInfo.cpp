#include "wire/TournamentShootoutRoundInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CTournamentShootoutRoundPlayerInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("Player {pid=", pid).num(",idx=", idx).num(",cash=", cash).num(",status=", status)("}");
    return t.take();
}

hol::base::CStringUtf8 CTournamentShootoutRoundTableInfo::toString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    t.num("Table {tableId=", tableId)
        .num(", batch=", batch)
        .num("/", batchCount)
        .text(", started=", started)
        .text(", ended=", ended)(", players=[");
    for (const CTournamentShootoutRoundPlayerInfo& player : players)
    {
        t.str() += player.toString(protocolVersion);
        t(" ");
    }
    t("]}");
    return t.take();
}

hol::base::CStringUtf8 CTournamentShootoutRoundInfo::toString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    t.num("CTournamentShootoutRoundInfo(roundId=", roundId);
    if (changeState == kUnchanged)
    {
        t(" [UNCHANGED])");
        return t.take();
    }
    t.num(" tournamentId=", tournamentId)
        .num(" roundNum=", roundNum)
        .num(" roundTime=", roundTime)
        .num(", numPlayers=", numPlayers)
        .num(", numTables=", numTables)
        .num(", numWinners=", numWinners)("\n        tables=[\n");
    // Tables are numbered from 1 here.
    for (size_t i = 0; i < tables.size(); ++i)
    {
        t.num("        [", i + 1)("] ");
        t.str() += tables[i].toString(protocolVersion);
        t("\n");
    }
    t("])");
    return t.take();
}

} // namespace Zavez
