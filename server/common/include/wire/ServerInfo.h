#pragma once

#include <cstdint>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// One server of the poker room: where to reach it and the game types it runs.
class CServerInfo : public ISerializable
{
public:
    unsigned int id = 0;
    hol::base::CStringUtf8 slot;
    bool terminating = false;
    bool isAppServer = false;
    unsigned int upTime = 0;
    hol::base::CStringUtf8 host;
    unsigned int port = 0;
    // Game type letters.
    std::vector<int> gameTypes;

    bool runsGameType(int gameType) const;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.slot, wire::text);
        sink(self.terminating, wire::boolean);
        sink(self.isAppServer, wire::boolean);
        sink(self.upTime, wire::u32);
        sink(self.host, wire::text);
        sink(self.port, wire::u32);
        sink(self.gameTypes, wire::vectorOf<wire::U32Form, wire::I8Form>);
    }

    void write(COutStream& stream) const override { wire::writeFields(*this, stream); }
    void read(CInStream& stream) override { wire::readFields(*this, stream); }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return wire::fieldsSize(*this, protocolVersion);
    }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

// The first of the game servers that runs the game type; null when none does.
const CServerInfo* chooseGameServer(const std::vector<CServerInfo>& gameServers, int gameType);

} // namespace Zavez
