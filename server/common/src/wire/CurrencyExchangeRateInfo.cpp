#include "wire/CurrencyExchangeRateInfo.h"

#include "wire/CurrencyInfo.h"
#include "wire/RecordText.h"

namespace Zavez
{

uint32_t CCurrencyExchangeRateInfo::precisionMultiplier(int32_t n)
{
    return powerOfTen(static_cast<uint32_t>(n));
}

void CCurrencyExchangeRateInfo::write(COutStream& stream) const
{
    wire::writeFields(*this, stream);
}

void CCurrencyExchangeRateInfo::read(CInStream& stream)
{
    wire::readFields(*this, stream);
}

uint64_t CCurrencyExchangeRateInfo::size(uint32_t protocolVersion) const
{
    return wire::fieldsSize(*this, protocolVersion);
}

hol::base::CStringUtf8 CCurrencyExchangeRateInfo::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CurrencyExchangeRateInfo( ")
        .num("id=", id)
        .num(", cf=", cf)
        .num(", ct=", ct)
        .key(", mtf=", wire::EValueText::MoneyType, mtf)
        .key(", mtt=", wire::EValueText::MoneyType, mtt)
        .funds(", er=", er, mtf)
        .text(", cdt=", cdt)
        .num(", prec=", prec)(" )");
    return t.take();
}

bool operator==(const CCurrencyExchangeRateInfo& a, const CCurrencyExchangeRateInfo& b)
{
    return a.id == b.id && a.cf == b.cf && a.ct == b.ct && a.mtf == b.mtf && a.mtt == b.mtt && a.er == b.er &&
           a.cdt == b.cdt && a.prec == b.prec;
}

} // namespace Zavez
