#include "wire/TournamentInfoEx.h"

#include "wire/CheckedMath.h"
#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

CTournamentInfoEx::CTournamentInfoEx(const CTournamentInfo& base) : CTournamentInfo(base)
{
    updateKind = kFull;
    secondPrizeMoneyType = MT;
}

void CTournamentInfoEx::write(COutStream& stream) const
{
    wire::writeFields(*this, stream);
}

void CTournamentInfoEx::read(CInStream& stream)
{
    wire::readFields(*this, stream);
}

uint64_t CTournamentInfoEx::size(uint32_t protocolVersion) const
{
    return wire::fieldsSize(*this, protocolVersion);
}

CStringUtf8 CTournamentInfoEx::toString(uint32_t) const
{
    CStringUtf8 text("CTournamentInfoEx( ");
    text += fieldsToString();
    text.append(" )");
    return text;
}

// The second-prize and opaque fields do not print; levelStartStake and
// levelStakeFactor print only as the level kind.
CStringUtf8 CTournamentInfoEx::fieldsToString() const
{
    wire::CRecordText t;
    t.str() = CTournamentInfo::fieldsToString();
    if (updateKind == kUnchanged)
        return t.take();
    const int levelChange = levelStartStake == 0 && levelStakeFactor == 0 ? 'T' : 'C';
    t.num(" lvl=", lvl)
        .text(" le=", le)
        .num(" seatTime=", seatTime)
        .num(" playTime=", playTime)
        .num(" brTime=", brTime)
        .num(" regPeriod=", regPeriod)
        .num(" minPlrs=", minPlrs)
        .num(" startFunds=", startFunds)
        .text(" regDate=", regDate)
        .text(" lstBegDate=", lstBegDate)
        .num(" lstEndDuration=", lstEndDuration)
        .num(" lstCancelDuration=", lstCancelDuration)
        .text(" tag=", tag)
        .digit(" requirePlayerTag=", requirePlayerTag)
        .num(" levelChange=", levelChange)
        .num(" numRebuyAllowed=", numRebuyAllowed)
        .num(" rebuyTimeLimit=", rebuyTimeLimit)
        .num(" rebuyHiChipsAmountThreshold=", rebuyHiChipsAmountThreshold)
        .num(" rebuyChipsAmount=", rebuyChipsAmount)
        .num(" rebuyChipsCost=", rebuyChipsCost)
        .num(" addonTimeLimit=", addonTimeLimit)
        .num(" addonChipsAmount=", addonChipsAmount)
        .num(" addonChipsCost=", addonChipsCost)
        .num(" extraBuyIn=", extraBuyIn)
        .num(" virtualPrizePool=", virtualPrizePool)
        .num(" numberOfRebuyMade=", numberOfRebuyMade)
        .num(" numberOfAddonMade=", numberOfAddonMade)
        .num(" lateRegistrationTimeLimit=", lateRegistrationTimeLimit)
        .num(" ticketDistribution=", ticketDistribution)
        .num(" ticketPrice=", ticketPrice)
        .text(" levelTableName=", levelTableName)
        .text(" specialPrizeDescription=", specialPrizeDescription)
        .letter(" sharedPrizeType=", sharedPrizeType)
        .letter(" playingTimeoutPrizeType=", playingTimeoutPrizeType)
        .num(" ownerId=", ownerId)
        .num(" ownerGuaranteedPrizeTransactionId=", ownerGuaranteedPrizeTransactionId)
        .num(" ownerPrize2TransactionId=", ownerPrize2TransactionId)
        .digit(" finishLRAfterFPLT=", finishLRAfterFPLT)
        .digit(" finishLRAfterBubble=", finishLRAfterBubble)
        .num(" templateTournamentId=", templateTournamentId);
    t.num(" shadowCopyPrizePool=", shadowCopyPrizePool)
        .num(" spinTotalPrizeAmount=", spinTotalPrizeAmount)
        .num(" spinSelectedPrizeItemIndex=", spinSelectedPrizeItemIndex)
        .num(" rebuyFee=", rebuyFee)
        .num(" addonFee=", addonFee)
        .num(" bountyPrizePool=", bountyPrizePool)
        .num(" numDecks=", numDecks)
        .num(" rummyCardsOnHand=", rummyCardsOnHand)
        .num(" rummyNumDeals=", rummyNumDeals)
        .num(" shootoutRoundNumber=", shootoutRoundNumber)
        .num(" minCash=", minCash)
        .num(" maxCash=", maxCash)
        .num(" avgCash=", avgCash)
        .num(" numTables=", numTables)
        .num(" playerPlace=", playerPlace)
        .num("/", playerPlaceTo)
        .num(" playerExpectedPlace=", playerExpectedPlace)
        .num(" playerEntryCnt=", playerEntryCnt);
    return t.take();
}

bool CTournamentInfoEx::operator==(const CTournamentInfoEx& o) const
{
    return CTournamentInfo::operator==(o) && lvl == o.lvl && le == o.le && seatTime == o.seatTime &&
           playTime == o.playTime && brTime == o.brTime && regPeriod == o.regPeriod && minPlrs == o.minPlrs &&
           startFunds == o.startFunds && regDate == o.regDate && opaque1 == o.opaque1 &&
           ticketPlaces == o.ticketPlaces && opaque2 == o.opaque2 && opaque3 == o.opaque3 &&
           secondPrizeMoneyType == o.secondPrizeMoneyType && secondPrizePool == o.secondPrizePool &&
           secondPrizePlaces == o.secondPrizePlaces && opaque4 == o.opaque4 &&
           secondPrizeDistribution == o.secondPrizeDistribution && requirePlayerTag == o.requirePlayerTag &&
           tag == o.tag && levelStartStake == o.levelStartStake && levelStakeFactor == o.levelStakeFactor &&
           numRebuyAllowed == o.numRebuyAllowed && rebuyTimeLimit == o.rebuyTimeLimit &&
           rebuyHiChipsAmountThreshold == o.rebuyHiChipsAmountThreshold &&
           rebuyChipsAmount == o.rebuyChipsAmount && rebuyChipsCost == o.rebuyChipsCost &&
           addonTimeLimit == o.addonTimeLimit && addonChipsAmount == o.addonChipsAmount &&
           addonChipsCost == o.addonChipsCost && extraBuyIn == o.extraBuyIn &&
           virtualPrizePool == o.virtualPrizePool && numberOfRebuyMade == o.numberOfRebuyMade &&
           numberOfAddonMade == o.numberOfAddonMade &&
           lateRegistrationTimeLimit == o.lateRegistrationTimeLimit &&
           ticketDistribution == o.ticketDistribution && ticketPrice == o.ticketPrice &&
           specialPrizeDescription == o.specialPrizeDescription && sharedPrizeType == o.sharedPrizeType &&
           playingTimeoutPrizeType == o.playingTimeoutPrizeType && ownerId == o.ownerId &&
           ownerGuaranteedPrizeTransactionId == o.ownerGuaranteedPrizeTransactionId &&
           ownerPrize2TransactionId == o.ownerPrize2TransactionId &&
           finishLRAfterFPLT == o.finishLRAfterFPLT && finishLRAfterBubble == o.finishLRAfterBubble &&
           templateTournamentId == o.templateTournamentId && lstBegDate == o.lstBegDate &&
           lstEndDuration == o.lstEndDuration && lstCancelDuration == o.lstCancelDuration &&
           shadowCopyPrizePool == o.shadowCopyPrizePool && spinTotalPrizeAmount == o.spinTotalPrizeAmount &&
           spinSelectedPrizeItemIndex == o.spinSelectedPrizeItemIndex && rebuyFee == o.rebuyFee &&
           addonFee == o.addonFee && levelTableName == o.levelTableName &&
           bountyPrizePool == o.bountyPrizePool && rummyCardsOnHand == o.rummyCardsOnHand &&
           rummyNumDeals == o.rummyNumDeals && numDecks == o.numDecks &&
           shootoutRoundNumber == o.shootoutRoundNumber && minCash == o.minCash && maxCash == o.maxCash &&
           avgCash == o.avgCash && numTables == o.numTables && playerPlace == o.playerPlace &&
           playerPlaceTo == o.playerPlaceTo && playerExpectedPlace == o.playerExpectedPlace &&
           playerEntryCnt == o.playerEntryCnt;
}

Funds CTournamentInfoEx::calculatePrizePool() const
{
    if (prizeDistribution == 'P')
        return spinTotalPrizeAmount;

    const int64_t entries = fieldSize();
    int64_t buyInPart = buyIn;
    int64_t reEntryBuyInPart = reEntryBuyIn;
    if (club != 0)
    {
        buyInPart = wire::saturatingSub(buyInPart, clubBuyinCommission);
        reEntryBuyInPart = wire::saturatingSub(reEntryBuyInPart, clubBuyinCommission);
    }

    // Signed and clamped: when a peer reports more excluded entries than
    // entries, nobody pays; the count must not wrap to billions.
    const int64_t paying =
        wire::clampAtZero(entries - numPlayersNotParticipated - numPlayersKicked - numPlayersWithTickets);
    int64_t pool = wire::saturatingMul(paying, buyInPart);
    if ((flags & kReEntry) != 0 && useSeparateBuyInForReEntry)
    {
        const int64_t reEntries = numReEntries;
        pool = wire::saturatingAdd(wire::saturatingMul(paying - reEntries, buyInPart),
                                   wire::saturatingMul(reEntries, reEntryBuyInPart));
    }
    if (ticketDistribution == 'G' && (TT != 'G' || numEntries >= maxPl))
        pool = shadowCopyPrizePool;

    int64_t result = wire::saturatingAdd(wire::clampAtZero(pool), extraBuyIn);

    // The guarantee covers the prize pool and a bounty pool of the same
    // money type together.
    if (guaranteedPrizePool > 0)
    {
        const int64_t bounties = bountyPrizePool > 0 && MT == bnty_MoneyType ? bountyPrizePool : 0;
        if (wire::saturatingAdd(result, bounties) < guaranteedPrizePool)
            result = guaranteedPrizePool - bounties;
    }
    return result;
}

bool CTournamentInfoEx::prizePoolExceedsGuarantee() const
{
    return calculatePrizePool() > guaranteedPrizePool;
}

Funds CTournamentInfoEx::prizePoolForDistribution() const
{
    if (virtualPrizePool != 0)
        return virtualPrizePool;
    if (extraBuyIn != 0)
        return 0;
    return calculatePrizePool();
}

int64_t CTournamentInfoEx::totalChips() const
{
    return wire::saturatingMul(startFunds, fieldSize());
}

int64_t CTournamentInfoEx::purchaseChips(int purchase) const
{
    switch (purchase)
    {
    case 'R':
        return rebuyChipsAmount;
    case '2':
        return wire::saturatingMul(rebuyChipsAmount, 2);
    case 'A':
        return addonChipsAmount;
    default:
        return 0;
    }
}

int64_t CTournamentInfoEx::purchaseFee(int purchase) const
{
    switch (purchase)
    {
    case 'R':
        return rebuyFee;
    case '2':
        return wire::saturatingMul(rebuyFee, 2);
    case 'A':
        return addonFee;
    default:
        return 0;
    }
}

int64_t CTournamentInfoEx::purchaseCost(int purchase) const
{
    switch (purchase)
    {
    case 'R':
    case '2':
        return rebuyCost(purchaseChips(purchase));
    case 'A':
        return addonCost(addonChipsAmount);
    default:
        return 0;
    }
}

int64_t CTournamentInfoEx::rebuyCost(int64_t chips) const
{
    return wire::proportionalPrice(rebuyChipsCost, chips, rebuyChipsAmount);
}

int64_t CTournamentInfoEx::addonCost(int64_t chips) const
{
    return wire::proportionalPrice(addonChipsCost, chips, addonChipsAmount);
}

} // namespace Zavez
