#include "wire/TournamentInfo.h"

#include <algorithm>

#include "wire/CheckedMath.h"
#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

void CTournamentInfo::write(COutStream& stream) const
{
    wire::writeFields(*this, stream);
}

void CTournamentInfo::read(CInStream& stream)
{
    wire::readFields(*this, stream);
}

uint64_t CTournamentInfo::size(uint32_t protocolVersion) const
{
    return wire::fieldsSize(*this, protocolVersion);
}

CStringUtf8 CTournamentInfo::toString(uint32_t) const
{
    CStringUtf8 text("CTournamentInfo( ");
    text += fieldsToString();
    text.append(" )");
    return text;
}

// The label order differs from the wire order; buyIn, entryFee,
// feeMoneyType, speed, guaranteedPrizePool and feeSharePercent do not print.
CStringUtf8 CTournamentInfo::fieldsToString() const
{
    wire::CRecordText t;
    t.num("id=", id);
    if (updateKind == kUnchanged)
    {
        t(" [UNCHANGED]");
        return t.take();
    }
    t.text(" name=", name)
        .letter(" state=", state)
        .num(" plrs=", numPlayersLeft)
        .num("/", numEntries)
        .num("/", numReEntries)
        .num(" gameServerId=", gameServerId)
        .num(" numPlayersWithTickets=", numPlayersWithTickets)
        .num(" numPlayersNotParticipated=", numPlayersNotParticipated)
        .num(" numPlayersKicked=", numPlayersKicked)
        .letter(" TT=", TT)
        .letter(" GT=", GT)
        .letter(" PT=", PT)
        .letter(" MT=", MT)
        .num(" maxPl=", maxPl)
        .text(" start=", start)
        .num(" tblSize=", tblSize)
        .num(" prizeDistribution=", prizeDistribution)
        .digit(" playerRegistered=", playerRegistered)
        .digit(" playerReEntryPossible=", playerReEntryPossible)
        .text(" grantTicketTName=", grantTicketTName)
        .num(" entryMethod=", entryMethod)
        .text(" colorMark=", colorMark)
        .num(" grantTicketTId=", grantTicketTId)
        .num(" lvlTime=", lvlTime)
        .num(" postAddonLvlTime=", postAddonLvlTime)
        .text(" style=", style);
    t.digit(" bnty_useKnockout=", bnty_useKnockout)
        .num(" bnty_knockoutValue=", bnty_knockoutValue)
        .digit(" bnty_useProgressiveKnockout=", bnty_useProgressiveKnockout)
        .real(" bnty_progressiveKnockoutPart=", bnty_progressiveKnockoutPart)
        .digit(" bnty_useBounty=", bnty_useBounty)
        .num(" bnty_bountyValue=", bnty_bountyValue)
        .digit(" bnty_useBountyPro=", bnty_useBountyPro)
        .num(" bnty_bountyProValue=", bnty_bountyProValue)
        .letter(" bnty_MoneyType=", bnty_MoneyType);
    t.num(" maxEntries=", maxEntries)
        .num(" entryUnionNumPlayers=", entryUnionNumPlayers)
        .num(" fastFoldOccupancy=", fastFoldOccupancy)
        .num(" fastFoldMinPlayers=", fastFoldMinPlayers)
        .num(" fastFoldFinalStageNumPlayers=", fastFoldFinalStageNumPlayers)
        .num(" reEntryTimeLimit=", reEntryTimeLimit)
        .digit(" useSeparateBuyInForReEntry=", useSeparateBuyInForReEntry)
        .num(" reEntryBuyIn=", reEntryBuyIn)
        .digit(" useSeparateEntryFeeForReEntry=", useSeparateEntryFeeForReEntry)
        .num(" reEntryEntryFee=", reEntryEntryFee)
        .text(" mixedGameTypeName=", mixedGameTypeName)
        .letter(" ipRestrictionMode=", ipRestrictionMode)
        .letter(" gpsRestrictionMode=", gpsRestrictionMode)
        .letter(" chineseContinuousPlay=", chineseContinuousPlay)
        .digit(" needClubOwnerConfirm=", needClubOwnerConfirm)
        .num(" club=", club)
        .num(" clubBuyinCommission=", clubBuyinCommission)
        .num(" playingTimeLimit=", playingTimeLimit)
        .letter(" gameAnteType=", gameAnteType);
    t.num(" mphTemplateTournamentId=", mphTemplateTournamentId)
        .num(" mphPeriodBetweenSubphases=", mphPeriodBetweenSubphases)
        .num(" mphPhaseNumber=", mphPhaseNumber)
        .num(" mphSubphaseNumber=", mphSubphaseNumber)
        .num(" mphNumSubphases=", mphNumSubphases)
        .num(" mphLimitNumLevels=", mphLimitNumLevels)
        .num(" mphFinalTournamentId=", mphFinalTournamentId)
        .text(" mphSubphasesFinalDate=", mphSubphasesFinalDate)
        .text(" prizeTableName=", prizeTableName);

    t(" groupActivities=");
    bool first = true;
    for (unsigned int activity : groupActivities)
    {
        t.num(first ? "" : ",", activity);
        first = false;
    }
    t(" attributes=");
    appendAttributesList(t.str());

    struct SMark
    {
        unsigned int bit;
        const char* letters;
    };
    static const SMark kMarks[] = {
        {kPrivate, "Pr"},          {kOnBreak, "Br"}, {kFlagBa, "Ba"},          {kFlagRe, "Re"},
        {kCancelledByAdmin, "Ac"}, {kFlagAp, "Ap"},  {kSatellite, "Sa"},       {kFlagPa, "Pa"},
        {kFlagSo, "So"},           {kRebuys, "Rb"},  {kDoubleRebuys, "R2"},    {kAddon, "Ad"},
        {kLateRegistration, "Lr"}, {kFlagTc, "Tc"},  {kMultiPhaseFinal, "Fm"}, {kFlagFr, "Fr"},
    };
    t(" [");
    for (const SMark& mark : kMarks)
        t((flags & mark.bit) != 0 ? mark.letters : "_");
    t("]");
    return t.take();
}

bool CTournamentInfo::operator==(const CTournamentInfo& o) const
{
    return static_cast<const CAttributesMixin&>(*this) == static_cast<const CAttributesMixin&>(o) &&
           id == o.id && name == o.name && state == o.state && start == o.start && buyIn == o.buyIn &&
           entryFee == o.entryFee && numEntries == o.numEntries && numReEntries == o.numReEntries &&
           numPlayersLeft == o.numPlayersLeft && GT == o.GT && MT == o.MT && speed == o.speed && PT == o.PT &&
           TT == o.TT && maxPl == o.maxPl && flags == o.flags &&
           guaranteedPrizePool == o.guaranteedPrizePool && tblSize == o.tblSize &&
           numPlayersWithTickets == o.numPlayersWithTickets &&
           numPlayersNotParticipated == o.numPlayersNotParticipated &&
           numPlayersKicked == o.numPlayersKicked && prizeDistribution == o.prizeDistribution &&
           feeMoneyType == o.feeMoneyType && feeSharePercent == o.feeSharePercent &&
           playerRegistered == o.playerRegistered && playerReEntryPossible == o.playerReEntryPossible &&
           grantTicketTName == o.grantTicketTName && entryMethod == o.entryMethod &&
           colorMark == o.colorMark && grantTicketTId == o.grantTicketTId && lvlTime == o.lvlTime &&
           postAddonLvlTime == o.postAddonLvlTime && style == o.style &&
           bnty_useKnockout == o.bnty_useKnockout && bnty_knockoutValue == o.bnty_knockoutValue &&
           bnty_useProgressiveKnockout == o.bnty_useProgressiveKnockout &&
           bnty_progressiveKnockoutPart == o.bnty_progressiveKnockoutPart &&
           bnty_useBounty == o.bnty_useBounty && bnty_bountyValue == o.bnty_bountyValue &&
           bnty_useBountyPro == o.bnty_useBountyPro && bnty_bountyProValue == o.bnty_bountyProValue &&
           bnty_MoneyType == o.bnty_MoneyType && maxEntries == o.maxEntries &&
           entryUnionNumPlayers == o.entryUnionNumPlayers && fastFoldOccupancy == o.fastFoldOccupancy &&
           fastFoldMinPlayers == o.fastFoldMinPlayers &&
           fastFoldFinalStageNumPlayers == o.fastFoldFinalStageNumPlayers &&
           reEntryTimeLimit == o.reEntryTimeLimit &&
           useSeparateBuyInForReEntry == o.useSeparateBuyInForReEntry && reEntryBuyIn == o.reEntryBuyIn &&
           useSeparateEntryFeeForReEntry == o.useSeparateEntryFeeForReEntry &&
           reEntryEntryFee == o.reEntryEntryFee && gameServerId == o.gameServerId &&
           groupActivities == o.groupActivities && mixedGameTypeName == o.mixedGameTypeName &&
           ipRestrictionMode == o.ipRestrictionMode && gpsRestrictionMode == o.gpsRestrictionMode &&
           chineseContinuousPlay == o.chineseContinuousPlay &&
           needClubOwnerConfirm == o.needClubOwnerConfirm && club == o.club &&
           playingTimeLimit == o.playingTimeLimit && gameAnteType == o.gameAnteType &&
           mphTemplateTournamentId == o.mphTemplateTournamentId &&
           mphPeriodBetweenSubphases == o.mphPeriodBetweenSubphases && mphPhaseNumber == o.mphPhaseNumber &&
           mphSubphaseNumber == o.mphSubphaseNumber && mphNumSubphases == o.mphNumSubphases &&
           mphLimitNumLevels == o.mphLimitNumLevels && mphFinalTournamentId == o.mphFinalTournamentId &&
           mphSubphasesFinalDate == o.mphSubphasesFinalDate && prizeTableName == o.prizeTableName;
}

Funds CTournamentInfo::prizePoolEstimate() const
{
    if (prizeDistribution == 'P')
        return 0;
    const int64_t entries = fieldSize();
    int64_t pool = wire::saturatingMul(entries, buyIn);
    if ((flags & kReEntry) != 0 && useSeparateBuyInForReEntry)
    {
        // Signed: counts that disagree must not wrap to billions of entries.
        const int64_t reEntries = numReEntries;
        pool = wire::saturatingAdd(wire::saturatingMul(entries - reEntries, buyIn),
                                   wire::saturatingMul(reEntries, reEntryBuyIn));
    }
    return std::max<int64_t>(pool, guaranteedPrizePool);
}

Funds CTournamentInfo::feeShare() const
{
    return wire::saturatingMul(entryFee, feeSharePercent) / 100;
}

Funds CTournamentInfo::feeRemainder() const
{
    return wire::saturatingSub(entryFee, feeShare());
}

Funds CTournamentInfo::sitAndGoKnockoutPool() const
{
    if (!bnty_useKnockout || TT != 'G')
        return 0;
    return wire::saturatingMul(maxPl, bnty_knockoutValue);
}

} // namespace Zavez
