#include "wire/TableInfo.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "datetime/DateTime.h"
#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

void CTableInfo::write(COutStream& stream) const
{
    wire::writeFields(*this, stream);
}

void CTableInfo::read(CInStream& stream)
{
    wire::readFields(*this, stream);
}

uint64_t CTableInfo::size(uint32_t protocolVersion) const
{
    return wire::fieldsSize(*this, protocolVersion);
}

CStringUtf8 CTableInfo::toString(uint32_t protocolVersion) const
{
    CStringUtf8 text = CTableInfoBase::fieldsToString(protocolVersion);
    if (updateKind == kUnchanged)
    {
        text.append(" [UNCHANGED]");
        return text;
    }
    text.reserve(1024);
    text += CTableInfoPermanent::fieldsToString(protocolVersion);
    text += CTableInfoState::fieldsToString(protocolVersion);
    text += CTableInfoGroupActivity::fieldsToString(protocolVersion);
    text.append(", ");
    text += attributesToString(protocolVersion);
    return text;
}

int32_t CTableInfo::getPlayTimeLeft() const
{
    if ((flags & kPlayTimeLimit) == 0 || playTimeLimit == 0)
        return -1;
    CStringUtf8 now;
    try
    {
        now = utcNowAsString();
    }
    catch (const std::exception& e)
    {
        wire::logRecordWarning(CStringUtf8("Play time left of table %1: no current time: %2")
                                   .arg(CStringUtf8::fromUInt32(tableId), CStringUtf8(e.what())));
        return -1;
    }
    return getPlayTimeLeft(now);
}

int32_t CTableInfo::getPlayTimeLeft(const CStringUtf8& utcNow) const
{
    if ((flags & kPlayTimeLimit) == 0 || playTimeLimit == 0)
        return -1;
    // The limit travels in 32 bits; the difference is worked out in 64 bits
    // and saturated, so a stamp far in the past or future cannot wrap round.
    const int64_t limit = static_cast<uint32_t>(playTimeLimit);
    const auto saturate = [](int64_t value)
    {
        return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    };
    if (resumeStamp == zeroDateTime())
        return saturate(limit);
    int64_t elapsed = 0;
    try
    {
        elapsed = timeDiff64(utcNow, resumeStamp);
    }
    catch (const std::exception& e)
    {
        wire::logRecordWarning(CStringUtf8("Play time left of table %1: bad resume stamp: %2")
                                   .arg(CStringUtf8::fromUInt32(tableId), CStringUtf8(e.what())));
        return -1;
    }
    return saturate(limit - elapsed);
}

} // namespace Zavez
