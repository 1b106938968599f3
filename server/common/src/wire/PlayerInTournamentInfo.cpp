#include "wire/PlayerInTournamentInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

void CPlayerInTournamentInfo::write(COutStream& stream) const
{
    wire::writeFields(*this, stream);
}

void CPlayerInTournamentInfo::read(CInStream& stream)
{
    wire::readFields(*this, stream);
}

uint64_t CPlayerInTournamentInfo::size(uint32_t protocolVersion) const
{
    return wire::fieldsSize(*this, protocolVersion);
}

// Labels in wire order; leadValue and updateKind have none.
CStringUtf8 CPlayerInTournamentInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CPlayerInTournamentInfo( ").num("id=", id);
    if (updateKind == kUnchanged)
    {
        t.num(", plEntryIdx=", plEntryIdx)(" [UNCHANGED] )");
        return t.take();
    }
    t.num(", tournamentId=", tournamentId)
        .num(", plEntryIdx=", plEntryIdx)
        .num(", entryCnt=", entryCnt)
        .text(", nick=", nick)
        .num(", level=", level)
        .num(", outLevel=", outLevel)
        .funds(", cash=", cash, -1)
        .num(", place=", place)
        .num(", placeTo=", placeTo)
        .digit(", participated=", participated)
        .num(", playerRate=", playerRate)
        .num(", tableId=", tableId)
        .num(", mainPrizeAmount=", mainPrizeAmount)
        .num(", secondPrizeAmount=", secondPrizeAmount)
        .num(", extraBuyIn=", extraBuyIn)
        .num(", rebuyFee=", rebuyFee)
        .num(", addonFee=", addonFee)
        .num(", numberRebuy=", numberRebuy)
        .num(", numberAddon=", numberAddon)
        .num(", expectedPlace=", expectedPlace)
        .num(", expectedPlaceTo=", expectedPlaceTo)
        .digit(", withTicket=", withTicket)
        .trueFalse(", pro=", pro)
        .num(", proColor=", proColor)
        .num(", satelliteId=", satelliteId)
        .text(", displayName=", displayName)
        .num(", playerCountryId=", playerCountryId)
        .text(", playerName=", playerName)
        .text(", playerFamilyName=", playerFamilyName)
        .text(", tag2=", tag2)
        .num(", tableIdAtLeavingTournament=", tableIdAtLeavingTournament)
        .digit(", wonTicket=", wonTicket)
        .num(", avatar=", avatar)
        .letter(", gender=", gender)
        .num(", entryFeeTransactionId=", entryFeeTransactionId)
        .num(", secondEntryFeeTransactionId=", secondEntryFeeTransactionId)
        .digit(", wonGrantTicket=", wonGrantTicket)
        .digit(", bounty=", bounty)
        .digit(", tournament-knockout=", tournamentKnockout)
        .num(", bntyKnockoutReward=", bntyKnockoutReward)
        .num(", bntyPrize=", bntyPrize)
        .digit(", is-rabbit-hunting-purchased=", isRabbitHuntingPurchased)
        .num(", shootout-round=", shootoutRound)
        .num(", endingFunds=", endingFunds)
        .digit(", subphaseWin=", subphaseWin)(" )");
    return t.take();
}

bool CPlayerInTournamentInfo::operator==(const CPlayerInTournamentInfo& o) const
{
    return leadValue == o.leadValue && id == o.id && plEntryIdx == o.plEntryIdx && entryCnt == o.entryCnt &&
           nick == o.nick && level == o.level && outLevel == o.outLevel && cash == o.cash &&
           place == o.place && placeTo == o.placeTo && participated == o.participated &&
           playerRate == o.playerRate && tableId == o.tableId && mainPrizeAmount == o.mainPrizeAmount &&
           secondPrizeAmount == o.secondPrizeAmount && extraBuyIn == o.extraBuyIn && rebuyFee == o.rebuyFee &&
           addonFee == o.addonFee && numberRebuy == o.numberRebuy && numberAddon == o.numberAddon &&
           expectedPlace == o.expectedPlace && expectedPlaceTo == o.expectedPlaceTo &&
           withTicket == o.withTicket && pro == o.pro && proColor == o.proColor &&
           satelliteId == o.satelliteId && displayName == o.displayName &&
           playerCountryId == o.playerCountryId && playerName == o.playerName &&
           playerFamilyName == o.playerFamilyName && tag2 == o.tag2 &&
           tableIdAtLeavingTournament == o.tableIdAtLeavingTournament && wonTicket == o.wonTicket &&
           avatar == o.avatar && gender == o.gender && entryFeeTransactionId == o.entryFeeTransactionId &&
           secondEntryFeeTransactionId == o.secondEntryFeeTransactionId &&
           wonGrantTicket == o.wonGrantTicket && bounty == o.bounty &&
           tournamentKnockout == o.tournamentKnockout && bntyKnockoutReward == o.bntyKnockoutReward &&
           bntyPrize == o.bntyPrize && isRabbitHuntingPurchased == o.isRabbitHuntingPurchased &&
           shootoutRound == o.shootoutRound && endingFunds == o.endingFunds && subphaseWin == o.subphaseWin;
}

} // namespace Zavez
