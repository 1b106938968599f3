#include "wire/TableInfoGroupActivity.h"

#include <iterator>

#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

CStringUtf8 CTableInfoGroupActivity::fieldsToString(uint32_t) const
{
    wire::CRecordText t;
    auto element = gactivities.begin();
    t.num(", gaFlags=", gaFlags)
        .list(", gactivities=", gactivities.size(),
              [&element](size_t) { return CStringUtf8::fromUInt32(*element++); });
    return t.take();
}

void CTableInfoGroupActivity::write(COutStream& stream) const
{
    wire::writeFields(*this, stream);
}

void CTableInfoGroupActivity::read(CInStream& stream)
{
    wire::readFields(*this, stream);
}

uint64_t CTableInfoGroupActivity::size(uint32_t protocolVersion) const
{
    return wire::fieldsSize(*this, protocolVersion);
}

CStringUtf8 CTableInfoGroupActivity::toString(uint32_t protocolVersion) const
{
    return fieldsToString(protocolVersion);
}

} // namespace Zavez
