#pragma once

#include "wire/BalanceList.h"
#include "wire/TablePlayerInfoEx.h"

namespace Zavez
{

// A club member as the club member list shows it: the table player entry
// with the member's club role, agent and money sums.
class CClubTablePlayerInfoEx : public CTablePlayerInfoEx
{
public:
    // Letter code of the member's role in the club.
    uint8_t clubPlayerRole = 'X';
    unsigned int clubAgentPlayerId = 0;
    hol::base::CStringUtf8 clubAgentPlayerNick;
    bool clubCanApproveMemberRequests = false;
    // Sums in minor units of their money type.
    long long clubSumToTable = 0;
    long long clubSumCommission = 0;
    long long clubSumFromTable = 0;
    long long clubSumRake = 0;
    hol::base::CStringUtf8 clubLastLogin = zeroDateTime();
    unsigned int clubSumGames = 0;
    unsigned int clubSumHands = 0;
    long long clubSumResult = 0;
    long long clubSumFee = 0;
    long long clubSumOnTable = 0;
    long long clubSumInTournament = 0;
    // The member's club balance per money type letter.
    BalanceList balances;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        CTablePlayerInfoEx::walkFields(self, sink);
        sink(self.clubPlayerRole, wire::u8);
        sink(self.clubAgentPlayerId, wire::u32);
        sink(self.clubAgentPlayerNick, wire::text);
        sink(self.clubCanApproveMemberRequests, wire::boolean);
        sink(self.clubSumToTable, wire::c64);
        sink(self.clubSumCommission, wire::c64);
        sink(self.clubSumFromTable, wire::c64);
        sink(self.clubSumRake, wire::c64);
        sink(self.clubLastLogin, wire::text);
        sink(self.clubSumGames, wire::u32);
        sink(self.clubSumHands, wire::u32);
        sink(self.clubSumResult, wire::c64, wire::from(195), 0);
        sink(self.clubSumFee, wire::c64, wire::from(195), 0);
        sink(self.clubSumOnTable, wire::c64, wire::from(198), 0);
        sink(self.clubSumInTournament, wire::c64, wire::from(198), 0);
        sink(self.balances, wire::balanceList);
    }

    void write(COutStream& stream) const override { wire::writeFields(*this, stream); }
    void read(CInStream& stream) override { wire::readFields(*this, stream); }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return wire::fieldsSize(*this, protocolVersion);
    }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    using CTablePlayerInfoEx::fieldsToString;
    // The label list at a protocol version, without the class frame.
    virtual hol::base::CStringUtf8 fieldsToString(uint32_t protocolVersion) const;
};

} // namespace Zavez
