#include "wire/InterserverTournamentsCacheTournamentInfoEx.h"

#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

void CInterserverTournamentsCacheTournamentInfoEx::write(COutStream& stream) const
{
    wire::writeFields(*this, stream);
}

void CInterserverTournamentsCacheTournamentInfoEx::read(CInStream& stream)
{
    wire::readFields(*this, stream);
}

uint64_t CInterserverTournamentsCacheTournamentInfoEx::size(uint32_t protocolVersion) const
{
    return wire::fieldsSize(*this, protocolVersion);
}

CStringUtf8 CInterserverTournamentsCacheTournamentInfoEx::toString(uint32_t) const
{
    CStringUtf8 text("CInterserverTournamentsCacheTournamentInfoEx( ");
    text += fieldsToString();
    text.append(" )");
    return text;
}

CStringUtf8 CInterserverTournamentsCacheTournamentInfoEx::fieldsToString() const
{
    wire::CRecordText t;
    t.str() = CTournamentInfoEx::fieldsToString();
    if (updateKind == kUnchanged)
        return t.take();
    t.text(" originalStartDate =", originalStartDate)
        .text(" originalCreatedStamp =", originalCreatedStamp)
        .text(" originalStartedStamp =", originalStartedStamp)
        .text(" originalEndedStamp =", originalEndedStamp);
    return t.take();
}

bool CInterserverTournamentsCacheTournamentInfoEx::operator==(
    const CInterserverTournamentsCacheTournamentInfoEx& other) const
{
    return CTournamentInfoEx::operator==(other) && originalStartDate == other.originalStartDate &&
           originalCreatedStamp == other.originalCreatedStamp &&
           originalStartedStamp == other.originalStartedStamp &&
           originalEndedStamp == other.originalEndedStamp;
}

} // namespace Zavez
