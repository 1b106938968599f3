#pragma once

#include "datetime/DateTime.h"
#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One player whom a club agent brought in: the player's money and play sums
// for all time, this week and last week, the money now on tables and in
// tournaments, and the player's last login and activity.
class CClubPlayerOfAgentInfo : public wire::CFieldRecord<CClubPlayerOfAgentInfo>
{
public:
    // Protocol versions from which members joined the record.
    static constexpr uint32_t kInTournamentVersion = 198;
    static constexpr uint32_t kLastLoginVersion = 203;
    static constexpr uint32_t kWeekOnTableVersion = 209;

    unsigned int agentPlayerId = 0;
    unsigned int playerId = 0;

    Funds sumToTable = 0;
    Funds sumCommission = 0;
    Funds sumFromTable = 0;
    Funds sumRake = 0;
    unsigned long long sumGames = 0;
    unsigned long long sumHands = 0;
    Funds sumInsurance = 0;
    Funds sumJackpot = 0;
    Funds sumJackpotFee = 0;
    Funds trnClubResult = 0;
    Funds trnClubFee = 0;

    Funds weekSumToTable = 0;
    Funds weekSumCommission = 0;
    Funds weekSumFromTable = 0;
    Funds weekSumRake = 0;
    unsigned long long weekSumGames = 0;
    unsigned long long weekSumHands = 0;
    Funds weekSumInsurance = 0;
    Funds weekSumJackpot = 0;
    Funds weekSumJackpotFee = 0;
    Funds weekTrnClubResult = 0;
    Funds weekTrnClubFee = 0;
    hol::base::CStringUtf8 weekCheckStamp = zeroDateTime();

    Funds lastWeekSumToTable = 0;
    Funds lastWeekSumCommission = 0;
    Funds lastWeekSumFromTable = 0;
    Funds lastWeekSumRake = 0;
    unsigned long long lastWeekSumGames = 0;
    unsigned long long lastWeekSumHands = 0;
    Funds lastWeekSumInsurance = 0;
    Funds lastWeekSumJackpot = 0;
    Funds lastWeekSumJackpotFee = 0;
    Funds lastWeekTrnClubResult = 0;
    Funds lastWeekTrnClubFee = 0;
    hol::base::CStringUtf8 lastWeekCheckStamp = zeroDateTime();

    Funds sumOnTable = 0;
    Funds sumInTournament = 0;
    // Empty in a new record; a stream too old to carry them gives the null
    // date-time instead.
    hol::base::CStringUtf8 lastLogin;
    unsigned int lastLoginSessionId = 0;
    hol::base::CStringUtf8 lastActivity;
    Funds weekSumOnTable = 0;
    Funds lastWeekSumOnTable = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        constexpr wire::CVersionGuard lastLoginGuard = wire::from(kLastLoginVersion);
        constexpr wire::CVersionGuard weekOnTable = wire::from(kWeekOnTableVersion);
        sink(self.agentPlayerId, wire::u32);
        sink(self.playerId, wire::u32);

        sink(self.sumToTable, wire::c64);
        sink(self.sumCommission, wire::c64);
        sink(self.sumFromTable, wire::c64);
        sink(self.sumRake, wire::c64);
        sink(self.sumGames, wire::u32);
        sink(self.sumHands, wire::u32);
        sink(self.sumInsurance, wire::c64);
        sink(self.sumJackpot, wire::c64);
        sink(self.sumJackpotFee, wire::c64);
        sink(self.trnClubResult, wire::c64);
        sink(self.trnClubFee, wire::c64);

        sink(self.weekSumToTable, wire::c64);
        sink(self.weekSumCommission, wire::c64);
        sink(self.weekSumFromTable, wire::c64);
        sink(self.weekSumRake, wire::c64);
        sink(self.weekSumGames, wire::u32);
        sink(self.weekSumHands, wire::u32);
        sink(self.weekSumInsurance, wire::c64);
        sink(self.weekSumJackpot, wire::c64);
        sink(self.weekSumJackpotFee, wire::c64);
        sink(self.weekTrnClubResult, wire::c64);
        sink(self.weekTrnClubFee, wire::c64);
        sink(self.weekCheckStamp, wire::text);

        sink(self.lastWeekSumToTable, wire::c64);
        sink(self.lastWeekSumCommission, wire::c64);
        sink(self.lastWeekSumFromTable, wire::c64);
        sink(self.lastWeekSumRake, wire::c64);
        sink(self.lastWeekSumGames, wire::u32);
        sink(self.lastWeekSumHands, wire::u32);
        sink(self.lastWeekSumInsurance, wire::c64);
        sink(self.lastWeekSumJackpot, wire::c64);
        sink(self.lastWeekSumJackpotFee, wire::c64);
        sink(self.lastWeekTrnClubResult, wire::c64);
        sink(self.lastWeekTrnClubFee, wire::c64);
        sink(self.lastWeekCheckStamp, wire::text);

        sink(self.sumOnTable, wire::c64);
        sink(self.sumInTournament, wire::c64, wire::from(kInTournamentVersion), 0);
        sink(self.lastLogin, wire::text, lastLoginGuard, zeroDateTime());
        sink(self.lastLoginSessionId, wire::u32, lastLoginGuard, 0);
        sink(self.lastActivity, wire::text, lastLoginGuard, zeroDateTime());
        sink(self.weekSumOnTable, wire::c64, weekOnTable, 0);
        sink(self.lastWeekSumOnTable, wire::c64, weekOnTable, 0);
    }

    // Shows the members on the wire at that version.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    Funds getTrnClubResult() const { return trnClubResult; }
    Funds getWeekTrnClubResult() const { return weekTrnClubResult; }
    Funds getLastWeekTrnClubResult() const { return lastWeekTrnClubResult; }
    Funds getTrnClubFee() const { return trnClubFee; }
    Funds getWeekTrnClubFee() const { return weekTrnClubFee; }
    Funds getLastWeekTrnClubFee() const { return lastWeekTrnClubFee; }
};

} // namespace Zavez
