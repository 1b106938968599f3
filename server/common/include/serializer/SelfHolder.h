#pragma once

#include "serializer/Holder.h"

namespace Zavez
{

// An embedded record, held by value.
template <class R> class CSelfHolder : public CHolder
{
public:
    using RecordType = R;

    CSelfHolder(uint32_t versionBound, bool removed) : CHolder(versionBound, removed) {}

    R& value() { return m_record; }
    const R& value() const { return m_record; }

    void write(COutStream& stream) const override
    {
        if (isPresent(stream.protocolVersion()))
            static_cast<const ISerializable&>(m_record).write(stream);
    }
    void read(CInStream& stream) override
    {
        if (isPresent(stream.protocolVersion()))
            static_cast<ISerializable&>(m_record).read(stream);
        m_isSet = true;
    }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return isPresent(protocolVersion) ? static_cast<const ISerializable&>(m_record).size(protocolVersion)
                                          : 0;
    }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override
    {
        return static_cast<const ISerializable&>(m_record).toString(protocolVersion);
    }

private:
    R m_record;
};

} // namespace Zavez
