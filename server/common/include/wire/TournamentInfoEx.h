#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/TournamentInfo.h"

namespace Zavez
{

// A tournament with its full settings: level clock, starting chips,
// registration and seating times, rebuy and add-on terms, the parts of the
// prize pool, the spin-and-go prize, the shoot-out stage, rummy settings and,
// for the receiving player, that player's place. The lobby, the tournament
// lobby and registration all read it; its prize-pool operations decide the
// prize a player is shown.
class CTournamentInfoEx : public CTournamentInfo
{
public:
    // Protocol version from which the stack and place fields travel.
    static constexpr uint32_t kStandingsVersion = 223;

    unsigned int lvl = 0;      // current level index, 0 the first
    hol::base::CStringUtf8 le; // when the tournament finished or was cancelled
    unsigned int seatTime = 90;
    unsigned int playTime = 1800;
    unsigned int brTime = 240;
    unsigned int regPeriod = 0;
    unsigned int minPlrs = 2;
    Funds startFunds = 100000; // tournament chips
    hol::base::CStringUtf8 regDate;
    unsigned int opaque1 = 0;
    // Ticket places for ticketDistribution 'F', a percentage of numEntries
    // for 'P'.
    unsigned int ticketPlaces = 1;
    unsigned int opaque2 = 0;
    unsigned int opaque3 = 0;
    int secondPrizeMoneyType = 'P';
    Funds secondPrizePool = 0; // secondPrizeMoneyType
    unsigned int secondPrizePlaces = 0;
    hol::base::CStringUtf8 opaque4;
    int secondPrizeDistribution = 'S';
    bool requirePlayerTag = false;
    hol::base::CStringUtf8 tag;
    Funds levelStartStake = 0;
    unsigned int levelStakeFactor = 0;
    unsigned int numRebuyAllowed = 0;
    unsigned int rebuyTimeLimit = 0;
    Funds rebuyHiChipsAmountThreshold = 0;
    Funds rebuyChipsAmount = 0;
    Funds rebuyChipsCost = 0; // MT
    unsigned int addonTimeLimit = 0;
    Funds addonChipsAmount = 0;
    Funds addonChipsCost = 0; // MT
    Funds extraBuyIn = 0;
    Funds virtualPrizePool = 0;
    unsigned int numberOfRebuyMade = 0;
    unsigned int numberOfAddonMade = 0;
    unsigned int lateRegistrationTimeLimit = 0;
    int ticketDistribution = ' ';
    Funds ticketPrice = 0;
    hol::base::CStringUtf8 specialPrizeDescription;
    int sharedPrizeType = '_';
    int playingTimeoutPrizeType = '_';
    unsigned int ownerId = 0;
    unsigned int ownerGuaranteedPrizeTransactionId = 0;
    unsigned int ownerPrize2TransactionId = 0;
    bool finishLRAfterFPLT = true;
    bool finishLRAfterBubble = false;
    unsigned int templateTournamentId = 0;
    hol::base::CStringUtf8 lstBegDate;
    int lstEndDuration = 0;
    int lstCancelDuration = 0;
    Funds shadowCopyPrizePool = 0;
    Funds spinTotalPrizeAmount = 0; // 0: not drawn yet
    int spinSelectedPrizeItemIndex = -1;
    Funds rebuyFee = 0;
    Funds addonFee = 0;
    hol::base::CStringUtf8 levelTableName = "Default";
    Funds bountyPrizePool = 0; // bnty_MoneyType
    unsigned long long rummyCardsOnHand = 13;
    unsigned long long rummyNumDeals = 1;
    unsigned long long numDecks = 1;
    unsigned int shootoutRoundNumber = 0;
    Funds minCash = 0;
    Funds maxCash = 0;
    Funds avgCash = 0;
    unsigned int numTables = 0;
    int playerPlace = -1;
    int playerPlaceTo = -1;
    int playerExpectedPlace = -1;
    unsigned int playerEntryCnt = 0;

    // Not on the wire, not compared, not printed: set where the record is
    // used for prizes, so that the first place after the ticket places of a
    // 'T' or 'G' ticket distribution receives no money.
    bool noTicketLeftover = false;

    CTournamentInfoEx() { secondPrizeMoneyType = MT; }
    // The base record's fields; a full record with every extended field at
    // its default (secondPrizeMoneyType from the copied MT).
    explicit CTournamentInfoEx(const CTournamentInfo& base);

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        CTournamentInfo::walkFields(self, sink);
        if (self.updateKind == kUnchanged)
            return;
        walkExtendedFields(self, sink);
    }

    // The extended fields alone, in wire order.
    template <class Self, class Sink> static void walkExtendedFields(Self& self, Sink& sink)
    {
        sink(self.lvl, wire::u8);
        sink(self.le, wire::text);
        sink(self.seatTime, wire::u32);
        sink(self.playTime, wire::u32);
        sink(self.brTime, wire::u32);
        sink(self.regPeriod, wire::u32);
        sink(self.minPlrs, wire::u32);
        sink(self.startFunds, wire::c64);
        sink(self.regDate, wire::text);
        sink(self.opaque1, wire::u32);
        sink(self.ticketPlaces, wire::u16);
        sink(self.opaque2, wire::u32);
        sink(self.opaque3, wire::vu32);
        sink(self.secondPrizeMoneyType, wire::letter);
        sink(self.secondPrizePool, wire::c64);
        sink(self.secondPrizePlaces, wire::u32);
        sink(self.opaque4, wire::text);
        sink(self.secondPrizeDistribution, wire::letter);
        sink(self.requirePlayerTag, wire::boolean);
        sink(self.tag, wire::text);
        sink(self.levelStartStake, wire::c64);
        sink(self.levelStakeFactor, wire::u32);
        sink(self.numRebuyAllowed, wire::u32);
        sink(self.rebuyTimeLimit, wire::u32);
        sink(self.rebuyHiChipsAmountThreshold, wire::c64);
        sink(self.rebuyChipsAmount, wire::c64);
        sink(self.rebuyChipsCost, wire::c64);
        sink(self.addonTimeLimit, wire::u32);
        sink(self.addonChipsAmount, wire::c64);
        sink(self.addonChipsCost, wire::c64);
        sink(self.extraBuyIn, wire::c64);
        sink(self.virtualPrizePool, wire::c64);
        sink(self.numberOfRebuyMade, wire::u32);
        sink(self.numberOfAddonMade, wire::u32);
        sink(self.lateRegistrationTimeLimit, wire::u32);
        sink(self.ticketDistribution, wire::letter);
        sink(self.ticketPrice, wire::c64);
        // Older peers carry the base record's prize table name here. No
        // default is set when it is absent: the base part holds it then.
        if (sink.protocolVersion() < kPrizeTableNameVersion)
            sink(self.prizeTableName, wire::text);
        sink(self.specialPrizeDescription, wire::text);
        sink(self.sharedPrizeType, wire::letter);
        sink(self.playingTimeoutPrizeType, wire::letter);
        sink(self.ownerId, wire::u32);
        sink(self.ownerGuaranteedPrizeTransactionId, wire::u32);
        sink(self.ownerPrize2TransactionId, wire::u32);
        sink(self.finishLRAfterFPLT, wire::boolean);
        sink(self.finishLRAfterBubble, wire::boolean);
        sink(self.templateTournamentId, wire::u32);
        sink(self.lstBegDate, wire::text);
        sink(self.lstEndDuration, wire::i32);
        sink(self.lstCancelDuration, wire::i32);
        sink(self.shadowCopyPrizePool, wire::c64);
        sink(self.spinTotalPrizeAmount, wire::c64);
        sink(self.spinSelectedPrizeItemIndex, wire::i32);
        sink(self.rebuyFee, wire::c64);
        sink(self.addonFee, wire::c64);
        sink(self.levelTableName, wire::text);
        sink(self.bountyPrizePool, wire::c64);
        sink(self.rummyCardsOnHand, wire::u32);
        sink(self.rummyNumDeals, wire::u32);
        sink(self.numDecks, wire::u32);
        sink(self.shootoutRoundNumber, wire::vu32);
        const auto standings = wire::from(kStandingsVersion);
        sink(self.minCash, wire::c64, standings, 0);
        sink(self.maxCash, wire::c64, standings, 0);
        sink(self.avgCash, wire::c64, standings, 0);
        sink(self.numTables, wire::vu32, standings, 0u);
        sink(self.playerPlace, wire::vi32, standings, -1);
        sink(self.playerPlaceTo, wire::vi32, standings, -1);
        sink(self.playerExpectedPlace, wire::vi32, standings, -1);
        sink(self.playerEntryCnt, wire::vu32, standings, 0u);
    }

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    // "CTournamentInfoEx( ", the label list, " )".
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 fieldsToString() const override;

    // The base equality, then every extended field. Like the base, it leaves
    // out updateKind, clubBuyinCommission and noTicketLeftover: do not use
    // it to detect changes.
    bool operator==(const CTournamentInfoEx& other) const;
    bool operator!=(const CTournamentInfoEx& other) const { return !(*this == other); }

    // The prize pool in MT: the drawn prize of a spin-and-go; else the
    // paying entries (sit-and-go: maxPl) times the buy-in less the club's
    // commission, re-entries at their own price, or the server's shadow copy
    // for a 'G' ticket distribution; never negative; plus extraBuyIn; and
    // raised to the guarantee, which covers the bounty pool too when that is
    // in the same money type. secondPrizePool is not part of it.
    Funds calculatePrizePool() const;
    bool prizePoolExceedsGuarantee() const;
    // What the prizes share: virtualPrizePool when set, else 0 when
    // extraBuyIn is set, else calculatePrizePool().
    Funds prizePoolForDistribution() const;
    // startFunds times the field size (maxPl for a sit-and-go).
    int64_t totalChips() const;

    // Purchases: 'R' a rebuy, '2' a double rebuy, 'A' the add-on; any other
    // letter buys nothing and costs nothing.
    int64_t purchaseChips(int purchase) const;
    int64_t purchaseFee(int purchase) const;
    int64_t purchaseCost(int purchase) const;
    // The price of a number of chips at the rebuy or add-on rate; 0 when the
    // rate has no chips per purchase.
    int64_t rebuyCost(int64_t chips) const;
    int64_t addonCost(int64_t chips) const;
};

} // namespace Zavez
