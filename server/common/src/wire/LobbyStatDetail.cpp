#include "wire/LobbyStatDetail.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CLobbyStatDetail::fieldsToString() const
{
    wire::CRecordText t;
    t.num("dt=", dt)
        .num(" mt=", mt)
        .num(" n_tables=", n_tables)
        .num(" n_players=", n_players)
        .num(" n_countries=", n_countries);
    return t.take();
}

hol::base::CStringUtf8 CLobbyStatDetail::toString(uint32_t) const
{
    return wire::framedText("CLobbyStatDetail( ", fieldsToString(), " )");
}

} // namespace Zavez
