#pragma once

#include "datetime/DateTime.h"
#include "hol/base/StringUtf8.h"
#include "wire/BalanceList.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One club as the logged-in player sees it: identity, owner, commissions and
// limits, the player's role, the club's union and level, the union's money
// sums for all time, this week and last week, the player's own sums, and the
// club's, the union's and the player's balances.
class CClubInfo : public wire::CFieldRecord<CClubInfo>
{
public:
    // Protocol versions from which members joined the record.
    static constexpr uint32_t kJackpotVersion = 189;
    static constexpr uint32_t kInTournamentVersion = 198;
    static constexpr uint32_t kWeekOnTableVersion = 209;

    unsigned int id = 0;
    hol::base::CStringUtf8 name;
    hol::base::CStringUtf8 createdStamp = zeroDateTime();
    unsigned int groupActivityId = 0;
    unsigned int ownerPlayerId = 0;
    unsigned int clubPlayerId = 0;
    double tableBuyinCommission = 0;
    double tournamentBuyinCommission = 0;
    double transferCommission = 0;
    bool archived = false;
    unsigned int searchId = 0;
    unsigned long long numberOfClubMembers = 0;
    unsigned long long numberOfClubTables = 0;
    unsigned long long numberOfClubAndUnionTables = 0;
    unsigned long long numberOfClubTournaments = 0;
    unsigned long long numberOfClubAndUnionTournaments = 0;
    unsigned int avatarId = 0;
    hol::base::CStringUtf8 ownerNick;
    unsigned long long maxTablesPerClub = 0;
    unsigned long long maxTournamentsPerClub = 0;
    hol::base::CStringUtf8 lastPlayerActivity;
    // The logged-in player's role: 'X' none; 'M' and 'O' manage the club.
    char playerRole = 'X';
    unsigned int unionId = 0; // 0: the club belongs to no union
    bool levelIsOn = false;
    unsigned long long level = 0;
    hol::base::CStringUtf8 levelExpirationDate;

    Funds unionSumToTable = 0;
    Funds unionSumCommission = 0;
    Funds unionSumFromTable = 0;
    Funds unionSumRake = 0;
    unsigned long long unionSumGames = 0;
    unsigned long long unionSumHands = 0;
    Funds unionSumInsurance = 0;
    Funds unionSumJackpot = 0;
    Funds unionSumJackpotFee = 0;
    Funds unionTrnClubEarnings = 0;

    Funds unionWeekSumToTable = 0;
    Funds unionWeekSumCommission = 0;
    Funds unionWeekSumFromTable = 0;
    Funds unionWeekSumRake = 0;
    unsigned long long unionWeekSumGames = 0;
    unsigned long long unionWeekSumHands = 0;
    Funds unionWeekSumInsurance = 0;
    Funds unionWeekSumJackpot = 0;
    Funds unionWeekSumJackpotFee = 0;
    Funds unionWeekTrnClubEarnings = 0;
    hol::base::CStringUtf8 unionWeekSumCheckStamp = zeroDateTime();

    Funds unionLastWeekSumToTable = 0;
    Funds unionLastWeekSumCommission = 0;
    Funds unionLastWeekSumFromTable = 0;
    Funds unionLastWeekSumRake = 0;
    unsigned long long unionLastWeekSumGames = 0;
    unsigned long long unionLastWeekSumHands = 0;
    Funds unionLastWeekSumInsurance = 0;
    Funds unionLastWeekSumJackpot = 0;
    Funds unionLastWeekSumJackpotFee = 0;
    Funds unionLastWeekTrnClubEarnings = 0;
    hol::base::CStringUtf8 unionLastWeekSumCheckStamp = zeroDateTime();

    Funds sumOnTable = 0;
    Funds sumInTournament = 0;
    Funds weekSumOnTable = 0;
    Funds lastWeekSumOnTable = 0;

    BalanceList balanceList;       // the club's balances
    BalanceList unionBalanceList;  // the union's balances
    BalanceList playerBalanceList; // the player's balances in the club

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.name, wire::text);
        sink(self.createdStamp, wire::text);
        sink(self.groupActivityId, wire::u32);
        sink(self.ownerPlayerId, wire::u32);
        sink(self.clubPlayerId, wire::u32);
        sink(self.tableBuyinCommission, wire::f64);
        sink(self.tournamentBuyinCommission, wire::f64);
        sink(self.transferCommission, wire::f64);
        sink(self.archived, wire::boolean);
        sink(self.searchId, wire::u32);
        sink(self.numberOfClubMembers, wire::u32);
        sink(self.numberOfClubTables, wire::u32);
        sink(self.numberOfClubAndUnionTables, wire::u32);
        sink(self.numberOfClubTournaments, wire::u32);
        sink(self.numberOfClubAndUnionTournaments, wire::u32);
        sink(self.avatarId, wire::u32);
        sink(self.ownerNick, wire::text);
        sink(self.maxTablesPerClub, wire::u32);
        sink(self.maxTournamentsPerClub, wire::u32);
        sink(self.lastPlayerActivity, wire::text);
        sink(self.playerRole, wire::letter);
        sink(self.unionId, wire::u32);
        sink(self.levelIsOn, wire::boolean);
        sink(self.level, wire::u32);
        sink(self.levelExpirationDate, wire::text);

        sink(self.unionSumToTable, wire::c64);
        sink(self.unionSumCommission, wire::c64);
        sink(self.unionSumFromTable, wire::c64);
        sink(self.unionSumRake, wire::c64);
        sink(self.unionSumGames, wire::u32);
        sink(self.unionSumHands, wire::u32);
        sink(self.unionSumInsurance, wire::c64);
        sink(self.unionSumJackpot, wire::c64, wire::from(kJackpotVersion), 0);
        sink(self.unionSumJackpotFee, wire::c64, wire::from(kJackpotVersion), 0);
        sink(self.unionTrnClubEarnings, wire::c64);

        sink(self.unionWeekSumToTable, wire::c64);
        sink(self.unionWeekSumCommission, wire::c64);
        sink(self.unionWeekSumFromTable, wire::c64);
        sink(self.unionWeekSumRake, wire::c64);
        sink(self.unionWeekSumGames, wire::u32);
        sink(self.unionWeekSumHands, wire::u32);
        sink(self.unionWeekSumInsurance, wire::c64);
        sink(self.unionWeekSumJackpot, wire::c64, wire::from(kJackpotVersion), 0);
        sink(self.unionWeekSumJackpotFee, wire::c64, wire::from(kJackpotVersion), 0);
        sink(self.unionWeekTrnClubEarnings, wire::c64);
        sink(self.unionWeekSumCheckStamp, wire::text);

        sink(self.unionLastWeekSumToTable, wire::c64);
        sink(self.unionLastWeekSumCommission, wire::c64);
        sink(self.unionLastWeekSumFromTable, wire::c64);
        sink(self.unionLastWeekSumRake, wire::c64);
        sink(self.unionLastWeekSumGames, wire::u32);
        sink(self.unionLastWeekSumHands, wire::u32);
        sink(self.unionLastWeekSumInsurance, wire::c64);
        sink(self.unionLastWeekSumJackpot, wire::c64, wire::from(kJackpotVersion), 0);
        sink(self.unionLastWeekSumJackpotFee, wire::c64, wire::from(kJackpotVersion), 0);
        sink(self.unionLastWeekTrnClubEarnings, wire::c64);
        sink(self.unionLastWeekSumCheckStamp, wire::text);

        sink(self.sumOnTable, wire::c64);
        sink(self.sumInTournament, wire::c64, wire::from(kInTournamentVersion), 0);
        sink(self.weekSumOnTable, wire::c64, wire::from(kWeekOnTableVersion), 0);
        sink(self.lastWeekSumOnTable, wire::c64, wire::from(kWeekOnTableVersion), 0);

        sink(self.balanceList, wire::balanceList);
        sink(self.unionBalanceList, wire::balanceList);
        sink(self.playerBalanceList, wire::balanceList);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    // Insert or overwrite the amount of one money type.
    void setBalance(int moneyType, Funds amount) { balanceList[moneyType] = amount; }
    void setPlayerBalance(int moneyType, Funds amount) { playerBalanceList[moneyType] = amount; }
    void setUnionBalance(int moneyType, Funds amount) { unionBalanceList[moneyType] = amount; }
    void clearBalances() { balanceList.clear(); }
    void clearPlayerBalances() { playerBalanceList.clear(); }
    void clearUnionBalances() { unionBalanceList.clear(); }

    Funds getUnionTrnClubEarnings() const { return unionTrnClubEarnings; }
    Funds getUnionWeekTrnClubEarnings() const { return unionWeekTrnClubEarnings; }
    Funds getUnionLastWeekTrnClubEarnings() const { return unionLastWeekTrnClubEarnings; }
    // What the union's players took from tables less what they brought,
    // saturated at the limits of the range for sums that cannot be real.
    Funds getUnionSumResult() const;
    Funds getUnionWeekSumResult() const;
    Funds getUnionLastWeekSumResult() const;

    // Every member but weekSumOnTable and lastWeekSumOnTable; the balance
    // lists compare as maps.
    bool operator==(const CClubInfo& other) const;
    bool operator!=(const CClubInfo& other) const { return !(*this == other); }
};

} // namespace Zavez
