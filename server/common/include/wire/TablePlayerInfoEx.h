#pragma once

#include "wire/TablePlayerInfo.h"

namespace Zavez
{

// A table player entry that also tells whether the player's chat is disabled.
class CTablePlayerInfoEx : public CTablePlayerInfo
{
public:
    bool chatDisabled = false;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        CTablePlayerInfo::walkFields(self, sink);
        sink(self.chatDisabled, wire::boolean);
    }

    void write(COutStream& stream) const override { wire::writeFields(*this, stream); }
    void read(CInStream& stream) override { wire::readFields(*this, stream); }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return wire::fieldsSize(*this, protocolVersion);
    }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 fieldsToString() const override;
};

} // namespace Zavez
