#include "wire/TournamentPrizeScheme.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CTournamentPrizeScheme::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CTournamentPrizeScheme(").num(" id=", id).text(" name=", name)(" )");
    return t.take();
}

} // namespace Zavez
