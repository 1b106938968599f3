#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

// One player level: its rank, its minimum cash amount and the chat and
// avatar rights it grants. The whole flags word travels, so bits this client
// does not know survive a round trip.
class CPlayerLevelInfo : public wire::CFieldRecord<CPlayerLevelInfo>
{
public:
    static constexpr unsigned int kAllowUseChat = 1u << 0;
    static constexpr unsigned int kAllowChangeChatColor = 1u << 1;
    static constexpr unsigned int kAllowChangeAvatar = 1u << 2;

    unsigned int id = 0;
    unsigned int order = 0;
    hol::base::CStringUtf8 name;
    Funds minCashAmount = 0;
    unsigned int flags = 0;

    bool allowUseChat() const { return (flags & kAllowUseChat) != 0; }
    bool allowChangeChatColor() const { return (flags & kAllowChangeChatColor) != 0; }
    bool allowChangeAvatar() const { return (flags & kAllowChangeAvatar) != 0; }
    void setFlag(unsigned int flag, bool on) { flags = on ? (flags | flag) : (flags & ~flag); }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::vu32);
        sink(self.order, wire::vu32);
        sink(self.flags, wire::vu32);
        sink(self.minCashAmount, wire::c64);
        sink(self.name, wire::text);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
