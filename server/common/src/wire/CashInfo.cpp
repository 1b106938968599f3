#include "wire/CashInfo.h"

#include "wire/RecordText.h"

namespace Zavez
{

void CCashInfo::write(COutStream& stream) const
{
    wire::writeFields(*this, stream);
}

void CCashInfo::read(CInStream& stream)
{
    wire::readFields(*this, stream);
}

uint64_t CCashInfo::size(uint32_t protocolVersion) const
{
    return wire::fieldsSize(*this, protocolVersion);
}

hol::base::CStringUtf8 CCashInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t("cashInfo( ").key("mt=", wire::EValueText::MoneyType, mt).num(", ma=", ma)(" )");
    return t.take();
}

} // namespace Zavez
