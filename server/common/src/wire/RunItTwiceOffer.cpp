#include "wire/RunItTwiceOffer.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CRunItTwiceOffer::toString(uint32_t) const
{
    wire::CRecordText t;
    t("RunItTwiceOffer( ").num("favSeatIdx=", favSeatIdx).num(", pot=", pot).num(", timeout=", timeout);
    appendAllInOuts(t.str(), outs, seats);
    return t.take();
}

} // namespace Zavez
