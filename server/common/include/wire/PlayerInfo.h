#pragma once

#include <cstdint>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// A player's account profile as the servers exchange it.
class CPlayerInfo : public ISerializable
{
public:
    unsigned int id = 0;
    hol::base::CStringUtf8 nick;
    // The parts of the full name, joined in this order by fullName().
    hol::base::CStringUtf8 namePart1;
    hol::base::CStringUtf8 namePart2;
    hol::base::CStringUtf8 namePart3;
    hol::base::CStringUtf8 city;
    // Carried on the wire only; not shown in the text form.
    hol::base::CStringUtf8 extraText;
    bool chatDisabled = false;
    bool blocked = false;
    unsigned int upTime = 0;
    unsigned int avatar = 0;
    // Letter code.
    int gender = ' ';
    unsigned int lvl = 0;
    bool needApprove = false;
    unsigned int rate = 0;
    bool chatBanned = false;
    // Date-time text up to which chat is banned; the zero date-time (or an
    // empty text) means no limit.
    hol::base::CStringUtf8 chatBanningLimit;
    bool affiliate = false;
    hol::base::CStringUtf8 tag;
    bool pro = false;
    int proColor = 0xFF0000;
    hol::base::CStringUtf8 displayName;
    // Letter code.
    char blockingReason = ' ';
    hol::base::CStringUtf8 tag2;
    unsigned int preferedCurrencyId = 0;
    bool isRabbitHuntingPurchased = false;
    unsigned int skinId = 0;
    unsigned int playerCountryId = 0;
    unsigned int numRegSteps = 0;

    // namePart1, then " " and each further part that is not empty.
    hol::base::CStringUtf8 fullName() const;
    // Banned outright, or until a limit that is still ahead of the current UTC
    // time. A limit that is not a date-time text throws (as the date-time
    // difference does).
    bool isChatBanned() const;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.namePart1, wire::text);
        sink(self.namePart2, wire::text);
        sink(self.namePart3, wire::text);
        sink(self.nick, wire::text);
        sink(self.city, wire::text);
        sink(self.extraText, wire::text);
        sink(self.chatDisabled, wire::boolean);
        sink(self.blocked, wire::boolean);
        sink(self.upTime, wire::u32);
        sink(self.avatar, wire::vu32);
        sink(self.gender, wire::letter);
        sink(self.lvl, wire::vu32);
        sink(self.needApprove, wire::boolean);
        sink(self.rate, wire::u32);
        sink(self.chatBanned, wire::boolean);
        sink(self.chatBanningLimit, wire::text);
        sink(self.affiliate, wire::boolean);
        sink(self.tag, wire::text);
        sink(self.pro, wire::boolean);
        sink(self.proColor, wire::i32);
        sink(self.displayName, wire::text);
        sink(self.blockingReason, wire::letter);
        sink(self.tag2, wire::text);
        sink(self.preferedCurrencyId, wire::u32);
        sink(self.isRabbitHuntingPurchased, wire::boolean);
        sink(self.skinId, wire::u32);
        sink(self.playerCountryId, wire::u32);
        sink(self.numRegSteps, wire::vu32);
    }

    void write(COutStream& stream) const override { wire::writeFields(*this, stream); }
    void read(CInStream& stream) override { wire::readFields(*this, stream); }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return wire::fieldsSize(*this, protocolVersion);
    }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
