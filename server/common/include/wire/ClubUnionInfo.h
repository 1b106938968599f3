#pragma once

#include "datetime/DateTime.h"
#include "hol/base/StringUtf8.h"
#include "wire/BalanceList.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// A union of clubs: owned by one club, sharing tables, tournaments,
// commission parts, union-wide jackpots and a balance.
class CClubUnionInfo : public wire::CFieldRecord<CClubUnionInfo>
{
public:
    unsigned int id = 0;
    hol::base::CStringUtf8 name;
    hol::base::CStringUtf8 createdStamp = zeroDateTime();
    unsigned int unionOwnerClubId = 0;
    // The four letters travel as plain bytes, read back as they were sent.
    char gamePermissionSchema = 'U'; // the club table windows test it for 'M'
    bool archived = false;
    unsigned int searchId = 0;
    unsigned long long maxClubsPerUnion = 0;
    double tableCreationComissionPart = 0;
    double tournamentCreationComissionPart = 0;
    unsigned int groupActivityId = 0;
    unsigned int unionPlayerId = 0;
    char maxRoleForUnionMembers = 'X'; // a club role letter
    char allowClubPurchaseChipsInUnion = 'X';
    char allowTransferFromUnionToClub = 'X';
    bool useSeparateJackpotBank = false;
    Funds badBeatJackpot = 0;
    Funds monteCarloBoardJackpot = 0;
    Funds smartJackpot = 0;
    Funds badBeatMonteCarloBoardJackpot = 0;
    bool jackpotAutoTopUp = false;
    BalanceList balanceList; // the union's balances

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.name, wire::text);
        sink(self.createdStamp, wire::text);
        sink(self.unionOwnerClubId, wire::u32);
        sink(self.gamePermissionSchema, wire::letter);
        sink(self.archived, wire::boolean);
        sink(self.searchId, wire::u32);
        sink(self.maxClubsPerUnion, wire::u32);
        sink(self.tableCreationComissionPart, wire::f64);
        sink(self.tournamentCreationComissionPart, wire::f64);
        sink(self.groupActivityId, wire::u32);
        sink(self.unionPlayerId, wire::u32);
        sink(self.maxRoleForUnionMembers, wire::letter);
        sink(self.allowClubPurchaseChipsInUnion, wire::letter);
        sink(self.allowTransferFromUnionToClub, wire::letter);
        sink(self.useSeparateJackpotBank, wire::boolean);
        sink(self.badBeatJackpot, wire::c64);
        sink(self.monteCarloBoardJackpot, wire::c64);
        sink(self.smartJackpot, wire::c64);
        sink(self.badBeatMonteCarloBoardJackpot, wire::c64);
        sink(self.jackpotAutoTopUp, wire::boolean);
        sink(self.balanceList, wire::balanceList);
    }

    // The version changes nothing.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    // Insert or overwrite the amount of one money type.
    void setBalance(int moneyType, Funds amount) { balanceList[moneyType] = amount; }
    void clearBalances() { balanceList.clear(); }
};

} // namespace Zavez
