#include "wire/TablePlayerInfoEx.h"

#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

CStringUtf8 CTablePlayerInfoEx::toString(uint32_t) const
{
    CStringUtf8 text("CTablePlayerInfoEx( ");
    text += fieldsToString();
    text.append(" )");
    return text;
}

CStringUtf8 CTablePlayerInfoEx::fieldsToString() const
{
    CStringUtf8 text = CTablePlayerInfo::fieldsToString();
    text.append(", chatDisabled=");
    text.append(chatDisabled ? "true" : "false");
    return text;
}

} // namespace Zavez
