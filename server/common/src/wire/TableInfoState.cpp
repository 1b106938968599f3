#include "wire/TableInfoState.h"

#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

void CTableInfoState::write(COutStream& stream) const
{
    CTableInfoBase::writeFields(stream);
    writeFields(stream);
}

void CTableInfoState::read(CInStream& stream)
{
    CTableInfoBase::readFields(stream);
    readFields(stream);
}

uint64_t CTableInfoState::size(uint32_t protocolVersion) const
{
    return CTableInfoBase::fieldsSize(protocolVersion) + fieldsSize(protocolVersion);
}

CStringUtf8 CTableInfoState::toString(uint32_t protocolVersion) const
{
    CStringUtf8 text = CTableInfoBase::fieldsToString(protocolVersion);
    text += fieldsToString(protocolVersion);
    return text;
}

CStringUtf8 CTableInfoState::fieldsToString(uint32_t protocolVersion) const
{
    // The state does not know the money type: amounts print without one.
    wire::CRecordText t;
    t.num(", plrs=", plrs)
        .funds(", cash=", minCash, -1)
        .funds("-", maxCash, -1)
        .funds("-", avgCash, -1)
        .trueFalse(", chDisabled=", chDisabled)
        .trueFalse(", paused=", paused)
        .trueFalse(", adminPaused=", adminPaused)
        .num(", H/hr=", hhr)
        .funds(", avgPot=", avgPot, -1)
        .num(", numAwaitingPlrs=", numAwaitingPlrs)
        .num(", gameServerId=", gameServerId)
        .digit(", doneAutoResumeByNumPlayers=", doneAutoResumeByNumPlayers)
        .digit(", doneManualResume=", doneManualResume)
        .text(", resumeStamp=", resumeStamp)
        .num(", rummyPrizePool=", rummyPrizePool);
    if (protocolVersion >= 187)
        t.num(", tableState=", tableState).num(", numRemainingBatch=", numRemainingBatch);
    return t.take();
}

} // namespace Zavez
