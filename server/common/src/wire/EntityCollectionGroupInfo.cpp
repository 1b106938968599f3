#include "wire/EntityCollectionGroupInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CEntityCollectionGroupInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t.num("CEntityCollectionGroupInfo( id=", id)
        .num(", type=", type)
        .text(", name=", name)
        .digit(", system=", system)
        .num(", items[", items.size())("]={");
    for (size_t i = 0; i < items.size(); ++i)
        t.num(i == 0 ? "" : ",", items[i]);
    t("})");
    return t.take();
}

} // namespace Zavez
