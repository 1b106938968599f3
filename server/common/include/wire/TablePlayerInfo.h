#pragma once

#include <cstdint>

#include "datetime/DateTime.h"
#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// One player entry at a table, seated or waiting. A player may hold more than
// one entry at a table: an entry is told apart by playerId, playerEntryIdx
// and isEntryIdxBelowEntryCnt() together.
class CTablePlayerInfo : public ISerializable
{
public:
    unsigned int playerId = 0;
    hol::base::CStringUtf8 playerNick;
    // Chips at the table, minor units of the table's money type.
    long long cash = 0;
    unsigned int playerRate = 0;
    unsigned int playerAvatar = 0;
    unsigned int playerLevel = 0;
    bool pro = false;
    int proColor = 0xFF0000;
    hol::base::CStringUtf8 displayName;
    unsigned int playerCountryId = 0;
    unsigned long long entryCnt = 1;
    unsigned long long extraEntryIdx = 1;
    bool bounty = false;
    long long bntyKnockoutReward = 0;
    unsigned long long playerEntryIdx = 0;
    int entryState = 0;
    uint8_t leavedEntriesMask = 0;
    // 255: not seated.
    unsigned long long seatIdx = 255;
    bool isSeatReserved = false;
    hol::base::CStringUtf8 playerName;
    hol::base::CStringUtf8 playerFamilyName;
    hol::base::CStringUtf8 tag2;
    hol::base::CStringUtf8 lastPlayerActivity = zeroDateTime();
    bool isRabbitHuntingPurchased = false;

    bool isEntryIdxBelowEntryCnt() const { return playerEntryIdx < entryCnt; }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.playerId, wire::u32);
        sink(self.playerNick, wire::text);
        sink(self.cash, wire::c64);
        sink(self.playerRate, wire::u32);
        sink(self.playerAvatar, wire::vu32);
        sink(self.playerLevel, wire::vu32);
        sink(self.pro, wire::boolean);
        sink(self.proColor, wire::i32);
        sink(self.displayName, wire::text);
        sink(self.playerCountryId, wire::u32);
        sink(self.entryCnt, wire::u8);
        sink(self.extraEntryIdx, wire::u8);
        sink(self.bounty, wire::boolean);
        sink(self.bntyKnockoutReward, wire::c64);
        sink(self.playerEntryIdx, wire::u8);
        sink(self.entryState, wire::i8);
        sink(self.leavedEntriesMask, wire::u8);
        sink(self.seatIdx, wire::u8);
        sink(self.isSeatReserved, wire::boolean);
        sink(self.playerName, wire::text);
        sink(self.playerFamilyName, wire::text);
        sink(self.tag2, wire::text);
        sink(self.lastPlayerActivity, wire::text);
        sink(self.isRabbitHuntingPurchased, wire::boolean);
    }

    void write(COutStream& stream) const override { wire::writeFields(*this, stream); }
    void read(CInStream& stream) override { wire::readFields(*this, stream); }
    uint64_t size(uint32_t protocolVersion) const override
    {
        return wire::fieldsSize(*this, protocolVersion);
    }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    // The label list without the class frame.
    virtual hol::base::CStringUtf8 fieldsToString() const;
};

} // namespace Zavez
