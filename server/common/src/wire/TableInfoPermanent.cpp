#include "wire/TableInfoPermanent.h"

#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;
using wire::EValueText;

void CTableInfoPermanent::write(COutStream& stream) const
{
    CTableInfoBase::writeFields(stream);
    writeFields(stream);
}

void CTableInfoPermanent::read(CInStream& stream)
{
    CTableInfoBase::readFields(stream);
    readFields(stream);
}

uint64_t CTableInfoPermanent::size(uint32_t protocolVersion) const
{
    return CTableInfoBase::fieldsSize(protocolVersion) + fieldsSize(protocolVersion);
}

CStringUtf8 CTableInfoPermanent::toString(uint32_t protocolVersion) const
{
    CStringUtf8 text = CTableInfoBase::fieldsToString(protocolVersion);
    text += fieldsToString(protocolVersion);
    return text;
}

// The text order differs from the wire order in two places:
// chineseContinuousPlay and rabbitHuntingPrice.
CStringUtf8 CTableInfoPermanent::fieldsToString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    t.num(", tour=", tour)
        .text(", name=", name)
        .key(", GT=", EValueText::GameType, GT)
        .key(", PType=", EValueText::PotType, PType)
        .key(", MT=", EValueText::MoneyType, MT)
        .funds(", blinds=", smallBlind, MT)
        .funds("/", bigBlind, MT)
        .key(", speed=", EValueText::GameSpeed, static_cast<int>(speed))
        .num(", seats=", seats);
    t.num(" ante=", ante)
        .num(" decks=", decks)
        .text(" tag=", tag)
        .digit(" requirePlayerTag=", requirePlayerTag)
        .num(" templateTableId=", templateTableId)
        .num(" numRestraddleAllowed=", numRestraddleAllowed)
        .num(" creatorId=", creatorId)
        .text(" rakeTN=", rakeTN)
        .num(" ffMaxEntries=", ffMaxEntries)
        .num(" ffOccupancy=", ffOccupancy)
        .num(" ffMinPlayers=", ffMinPlayers)
        .digit(" useGroupActivityFilter=", useGroupActivityFilter)
        .text(" style=", style)
        .digit(" isClubTable=", isClubTable)
        .digit(" needClubOwnerConfirm=", needClubOwnerConfirm)
        .num(" club=", club)
        .num(" playTimeLimit=", playTimeLimit)
        .num(" minBuyinAmount=", minBuyinAmount)
        .num(" maxBuyinAmount=", maxBuyinAmount)
        .text(" mixedGameTypeName=", mixedGameTypeName)
        .text(" cashTableName=", cashTableName)
        .letter(" ipRestrictionMode=", ipRestrictionMode)
        .letter(" gpsRestrictionMode=", gpsRestrictionMode)
        .letter(" chineseContinuousPlay=", chineseContinuousPlay)
        // Printed whatever the version.
        .letter(" watchersWriteToChatMode=", watchersWriteToChatMode)
        .digit(" useFixedRake=", useFixedRake)
        .real(" fixedRakePart=", fixedRakePart)
        .num(" fixedRakeCap=", fixedRakeCap)
        .text(" expectingStopStamp=", expectingStopStamp)
        .digit(" isAutoResumedByNumPlayers=", isAutoResumedByNumPlayers)
        .num(" autoResumedNumPlayers=", autoResumedNumPlayers)
        .letter(" runItTwiceMode=", runItTwiceMode)
        .letter(" balancedMode=", balancedMode)
        .num(" rummyCardsOnHand=", rummyCardsOnHand)
        .num(" rummyNumDeals=", rummyNumDeals)
        .num(" rummyPoolType=", rummyPoolType)
        .num(" rabbitHuntingPrice=", rabbitHuntingPrice)
        .letter(" tbtRakeSchema=", tbtRakeSchema)
        .letter(" gameAnteType=", gameAnteType)
        .letter(" betDealJackpotType=", betDealJackpotType)
        .num(" jackpotBankId=", jackpotBankId);
    if (protocolVersion >= 186)
        t.real(" vpipMinValue=", vpipMinValue).num(" vpipMinHands=", vpipMinHands);
    if (protocolVersion >= 206)
        t.num(" numOfTables=", numOfTables);

    const auto mark = [this](unsigned int mask, const char* letters)
    { return (flags & mask) != 0 ? letters : "_"; };
    t(" [")(mark(kPrivate, "P"))(mark(kFlagM, "M"))(mark(kJackpotKinds, "J"))(mark(kStraddle, "S"))(
        mark(kFastFold, "F"))(mark(kFlagRj, "Rj"))(mark(kPlayTimeLimit, "T"))(mark(kVpipLimit, "V"))(
        mark(kFlagSa, "Sa"))("]");
    return t.take();
}

} // namespace Zavez
