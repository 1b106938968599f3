#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/Funds.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// One entry of one player in one tournament: standing, money, public profile
// and flags. A player who re-enters has one record per entry; (id,
// plEntryIdx) is the entry's key within its tournament. In a list an entry
// that did not change travels as a 15-byte stub (updateKind 2) and the
// receiver keeps the copy it holds.
class CPlayerInTournamentInfo : public ISerializable
{
public:
    static constexpr int kFull = 1;
    static constexpr int kUnchanged = wire::kUnchanged;
    // Protocol version from which endingFunds and subphaseWin travel.
    static constexpr uint32_t kSubphaseVersion = 194;

    // Declared in wire order except entryCnt (after bounty) and the two
    // prize amounts (after numberAddon).
    unsigned int leadValue = 0; // carried, copied and compared only
    unsigned int id = 0;        // the player's account id
    unsigned int tournamentId = 0;
    unsigned long long plEntryIdx = 0;
    int updateKind = kFull;
    hol::base::CStringUtf8 nick;
    unsigned int level = 0;
    int outLevel = -1; // -1 while the entry is still in the tournament
    Funds cash = 0;
    int place = -1;
    int placeTo = -1;
    bool participated = false;
    unsigned int playerRate = 0;
    unsigned int tableId = 0;
    Funds extraBuyIn = 0;
    Funds rebuyFee = 0;
    Funds addonFee = 0;
    unsigned int numberRebuy = 0;
    unsigned int numberAddon = 0;
    Funds mainPrizeAmount = 0;   // the tournament's money type
    Funds secondPrizeAmount = 0; // the tournament's second money type
    int expectedPlace = -1;
    int expectedPlaceTo = -1;
    bool withTicket = false;
    bool pro = false;
    int proColor = 0xFF0000;
    unsigned int satelliteId = 0;
    hol::base::CStringUtf8 displayName;
    unsigned int playerCountryId = 0;
    hol::base::CStringUtf8 playerName;
    hol::base::CStringUtf8 playerFamilyName;
    hol::base::CStringUtf8 tag2;
    unsigned int tableIdAtLeavingTournament = 0;
    bool wonTicket = false;
    unsigned int avatar = 0;
    int gender = ' ';
    unsigned int entryFeeTransactionId = 0;
    unsigned int secondEntryFeeTransactionId = 0;
    bool wonGrantTicket = false;
    bool bounty = false;
    unsigned long long entryCnt = 0;
    bool tournamentKnockout = false;
    Funds bntyKnockoutReward = 0;
    Funds bntyPrize = 0;
    bool isRabbitHuntingPurchased = false;
    unsigned int shootoutRound = 0;
    Funds endingFunds = 0;
    bool subphaseWin = false;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.leadValue, wire::u32);
        sink(self.id, wire::u32);
        sink(self.tournamentId, wire::u32);
        sink(self.plEntryIdx, wire::u8);
        sink(self.entryCnt, wire::u8);
        sink(self.updateKind, wire::updateKind);
        if (self.updateKind == kUnchanged)
            return;
        sink(self.nick, wire::text);
        sink(self.level, wire::vu32);
        sink(self.outLevel, wire::i8);
        sink(self.cash, wire::c64);
        sink(self.place, wire::i16);
        sink(self.placeTo, wire::i16);
        sink(self.participated, wire::boolean);
        sink(self.playerRate, wire::u32);
        sink(self.tableId, wire::u32);
        sink(self.mainPrizeAmount, wire::c64);
        sink(self.secondPrizeAmount, wire::c64);
        sink(self.extraBuyIn, wire::c64);
        sink(self.rebuyFee, wire::c64);
        sink(self.addonFee, wire::c64);
        sink(self.numberRebuy, wire::u32);
        sink(self.numberAddon, wire::u32);
        sink(self.expectedPlace, wire::i16);
        sink(self.expectedPlaceTo, wire::i16);
        sink(self.withTicket, wire::boolean);
        sink(self.pro, wire::boolean);
        sink(self.proColor, wire::i32);
        sink(self.satelliteId, wire::u32);
        sink(self.displayName, wire::text);
        sink(self.playerCountryId, wire::u32);
        sink(self.playerName, wire::text);
        sink(self.playerFamilyName, wire::text);
        sink(self.tag2, wire::text);
        sink(self.tableIdAtLeavingTournament, wire::u32);
        sink(self.wonTicket, wire::boolean);
        sink(self.avatar, wire::vu32);
        sink(self.gender, wire::letter);
        sink(self.entryFeeTransactionId, wire::u32);
        sink(self.secondEntryFeeTransactionId, wire::u32);
        sink(self.wonGrantTicket, wire::boolean);
        sink(self.bounty, wire::boolean);
        sink(self.tournamentKnockout, wire::boolean);
        sink(self.bntyKnockoutReward, wire::c64);
        sink(self.bntyPrize, wire::c64);
        sink(self.isRabbitHuntingPurchased, wire::boolean);
        sink(self.shootoutRound, wire::vu32);
        sink(self.endingFunds, wire::c64, wire::from(kSubphaseVersion), 0);
        sink(self.subphaseWin, wire::boolean, wire::from(kSubphaseVersion), false);
    }

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    // The version does not change the text.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    // Every field but tournamentId and updateKind (a stub equals the full
    // record it stands for only in those), so == does not tell whether a
    // received entry changed: do not use it to detect changes.
    bool operator==(const CPlayerInTournamentInfo& other) const;
    bool operator!=(const CPlayerInTournamentInfo& other) const { return !(*this == other); }
};

} // namespace Zavez
