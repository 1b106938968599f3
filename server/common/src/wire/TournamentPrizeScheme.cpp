#include "wire/TournamentPrizeScheme.h"

#include "wire/RecordText.h"

namespace Zavez
{

void CTournamentPrizeScheme::write(COutStream& stream) const
{
    wire::writeFields(*this, stream);
}

void CTournamentPrizeScheme::read(CInStream& stream)
{
    wire::readFields(*this, stream);
}

uint64_t CTournamentPrizeScheme::size(uint32_t protocolVersion) const
{
    return wire::fieldsSize(*this, protocolVersion);
}

hol::base::CStringUtf8 CTournamentPrizeScheme::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CTournamentPrizeScheme(").num(" id=", id).text(" name=", name)(" )");
    return t.take();
}

} // namespace Zavez
