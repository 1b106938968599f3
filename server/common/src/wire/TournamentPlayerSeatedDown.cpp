#include "wire/TournamentPlayerSeatedDown.h"

#include "wire/RecordText.h"

namespace Zavez
{

void CTournamentPlayerSeatedDown::write(COutStream& stream) const
{
    wire::writeFields(*this, stream);
}

void CTournamentPlayerSeatedDown::read(CInStream& stream)
{
    wire::readFields(*this, stream);
}

uint64_t CTournamentPlayerSeatedDown::size(uint32_t protocolVersion) const
{
    return wire::fieldsSize(*this, protocolVersion);
}

hol::base::CStringUtf8 CTournamentPlayerSeatedDown::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CTournamentPlayerSeatedDown(")
        .num(" tableId=", tableId)
        .num(" playerId=", playerId)
        .num(" playerEntryIdx=", playerEntryIdx)(" )");
    return t.take();
}

} // namespace Zavez
