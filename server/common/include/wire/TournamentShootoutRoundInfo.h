#pragma once

#include <cstdint>
#include <vector>

#include "datetime/DateTime.h"
#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One player at a table of a shootout round.
class CTournamentShootoutRoundPlayerInfo : public wire::CFieldRecord<CTournamentShootoutRoundPlayerInfo>
{
public:
    unsigned int pid = 0;
    unsigned long long idx = 0; // one byte on the wire
    Funds cash = 0;
    unsigned int status = 0; // one byte on the wire

    CTournamentShootoutRoundPlayerInfo() = default;
    CTournamentShootoutRoundPlayerInfo(unsigned int playerId, unsigned long long index, Funds playerCash,
                                       unsigned int playerStatus)
        : pid(playerId), idx(index), cash(playerCash), status(playerStatus)
    {
    }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.pid, wire::u32);
        sink(self.idx, wire::u8);
        sink(self.cash, wire::c64);
        sink(self.status, wire::u8);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

// One table of a shootout round with its players.
class CTournamentShootoutRoundTableInfo : public wire::CFieldRecord<CTournamentShootoutRoundTableInfo>
{
public:
    unsigned int tableId = 0;
    unsigned int batch = 0; // the table's batch within the round
    unsigned int batchCount = 0;
    hol::base::CStringUtf8 started = zeroDateTime();
    hol::base::CStringUtf8 ended = zeroDateTime();
    std::vector<CTournamentShootoutRoundPlayerInfo> players;

    CTournamentShootoutRoundTableInfo() = default;
    CTournamentShootoutRoundTableInfo(unsigned int table, unsigned int tableBatch,
                                      unsigned int tableBatchCount)
        : tableId(table), batch(tableBatch), batchCount(tableBatchCount)
    {
    }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tableId, wire::u32);
        sink(self.batch, wire::vu32);
        sink(self.batchCount, wire::vu32);
        sink(self.started, wire::text);
        sink(self.ended, wire::text);
        sink(self.players, wire::vectorOf<wire::VU32Form, wire::CRecordForm>);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

// One active round of a shootout tournament. Sent as an update: a round
// that did not change (changeState kUnchanged) travels as its id alone and
// the receiver keeps the copy it holds.
class CTournamentShootoutRoundInfo : public wire::CFieldRecord<CTournamentShootoutRoundInfo>
{
public:
    static constexpr int kFull = 1;
    static constexpr int kUnchanged = wire::kUnchanged;

    int changeState = kFull;
    unsigned int roundId = 0;
    unsigned int tournamentId = 0;
    unsigned int roundNum = 0;
    unsigned int roundTime = 0;
    unsigned int numPlayers = 0;
    unsigned int numTables = 0;
    unsigned int numWinners = 0;
    std::vector<CTournamentShootoutRoundTableInfo> tables;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.changeState, wire::updateKind);
        sink(self.roundId, wire::u32);
        if (self.changeState == kUnchanged)
            return;
        sink(self.tournamentId, wire::u32);
        sink(self.roundNum, wire::vu32);
        sink(self.roundTime, wire::vu32);
        sink(self.numPlayers, wire::vu32);
        sink(self.numTables, wire::vu32);
        sink(self.numWinners, wire::vu32);
        sink(self.tables, wire::vectorOf<wire::VU32Form, wire::CRecordForm>);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
