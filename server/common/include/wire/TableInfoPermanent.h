#pragma once

#include <cstdint>

#include "datetime/DateTime.h"
#include "hol/base/StringUtf8.h"
#include "wire/RecordFields.h"
#include "wire/TableInfoBase.h"

namespace Zavez
{

// The settings of a table, fixed when it is created: game, stakes, seats,
// limits, rake, club, rummy and restriction settings. Travels inside the
// combined table record and on its own (the table windows keep a copy).
class CTableInfoPermanent : public virtual CTableInfoBase
{
public:
    // Bits of `flags` the client tests or prints.
    static constexpr unsigned int kPrivate = 0x1;
    static constexpr unsigned int kFlagM = 0x2;
    static constexpr unsigned int kJackpot = 0x8;
    static constexpr unsigned int kRakeFree = 0x10;
    static constexpr unsigned int kStraddle = 0x20;
    static constexpr unsigned int kAnonymous = 0x40;
    static constexpr unsigned int kFastFold = 0x100;
    static constexpr unsigned int kAllInOrFold = 0x400;
    static constexpr unsigned int kJackpotKinds = 0x8 | 0x800 | 0x1000 | 0x1000000 | 0x4000000;
    static constexpr unsigned int kInsurance = 0x4000;
    static constexpr unsigned int kClubSecondList = 0x10000;
    static constexpr unsigned int kRabbitHunting = 0x20000;
    static constexpr unsigned int kFlagRj = 0x40000;
    static constexpr unsigned int kOwnLobbyTab = 0x100000;
    static constexpr unsigned int kPlayTimeLimit = 0x200000;
    static constexpr unsigned int kVpipLimit = 0x8000000;
    static constexpr unsigned int kFlagSa = 0x10000000;

    // Money amounts are minor units of the money type `MT`.
    unsigned int tour = 0;
    int GT = 'H';
    hol::base::CStringUtf8 name = "Unnamed table";
    long long smallBlind = 1;
    long long bigBlind = 2;
    long long ante = 0;
    int PType = 'F';
    int MT = 'P';
    unsigned int speed = 5;
    unsigned long long seats = 6;
    unsigned int flags = kFlagRj;
    hol::base::CStringUtf8 tag;
    bool requirePlayerTag = false;
    unsigned int templateTableId = 0;
    unsigned int numRestraddleAllowed = 0;
    unsigned int creatorId = 0;
    hol::base::CStringUtf8 rakeTN;
    unsigned long long decks = 1;
    unsigned long long ffMaxEntries = 4;
    unsigned long long ffOccupancy = 50;
    unsigned long long ffMinPlayers = 2;
    bool useGroupActivityFilter = false;
    hol::base::CStringUtf8 style;
    bool isClubTable = false;
    bool needClubOwnerConfirm = false;
    unsigned int club = 0;
    unsigned long long playTimeLimit = 0;
    long long minBuyinAmount = 0;
    long long maxBuyinAmount = 0;
    hol::base::CStringUtf8 mixedGameTypeName;
    hol::base::CStringUtf8 cashTableName;
    char ipRestrictionMode = '_';
    char gpsRestrictionMode = '_';
    char watchersWriteToChatMode = '_';
    bool useFixedRake = false;
    double fixedRakePart = 0.0;
    long long fixedRakeCap = 0;
    char chineseContinuousPlay = '_';
    hol::base::CStringUtf8 expectingStopStamp = zeroDateTime();
    bool isAutoResumedByNumPlayers = false;
    unsigned int autoResumedNumPlayers = 0;
    char runItTwiceMode = '_';
    int balancedMode = '_';
    unsigned long long rummyCardsOnHand = 13;
    unsigned long long rummyNumDeals = 1;
    long long rabbitHuntingPrice = 0;
    int rummyPoolType = 1;
    char tbtRakeSchema = '_';
    int gameAnteType = '_';
    int betDealJackpotType = '_';
    unsigned int jackpotBankId = 0;
    double vpipMinValue = 0.0;
    unsigned long long vpipMinHands = 0;
    unsigned long long numOfTables = 1;

    // The settings fields in wire order, without the table id.
    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.tour, wire::u32);
        sink(self.GT, wire::letter);
        sink(self.name, wire::text);
        sink(self.smallBlind, wire::c64);
        sink(self.bigBlind, wire::c64);
        sink(self.ante, wire::c64);
        sink(self.PType, wire::letter);
        sink(self.MT, wire::letter);
        sink(self.speed, wire::u8);
        sink(self.seats, wire::u8);
        sink(self.flags, wire::u32);
        sink(self.tag, wire::text);
        sink(self.requirePlayerTag, wire::boolean);
        sink(self.templateTableId, wire::u32);
        sink(self.numRestraddleAllowed, wire::u32);
        sink(self.creatorId, wire::u32);
        sink(self.rakeTN, wire::text);
        sink(self.decks, wire::u8);
        sink(self.ffMaxEntries, wire::u8);
        sink(self.ffOccupancy, wire::u8);
        sink(self.ffMinPlayers, wire::u32);
        sink(self.useGroupActivityFilter, wire::boolean);
        sink(self.style, wire::text);
        sink(self.isClubTable, wire::boolean);
        sink(self.needClubOwnerConfirm, wire::boolean);
        sink(self.club, wire::u32);
        sink(self.playTimeLimit, wire::u32);
        sink(self.minBuyinAmount, wire::c64);
        sink(self.maxBuyinAmount, wire::c64);
        sink(self.mixedGameTypeName, wire::text);
        sink(self.cashTableName, wire::text);
        sink(self.ipRestrictionMode, wire::letter);
        sink(self.gpsRestrictionMode, wire::letter);
        sink(self.watchersWriteToChatMode, wire::letter, wire::from(204), '_');
        sink(self.useFixedRake, wire::boolean);
        sink(self.fixedRakePart, wire::f64);
        sink(self.fixedRakeCap, wire::c64);
        sink(self.chineseContinuousPlay, wire::letter);
        sink(self.expectingStopStamp, wire::text);
        sink(self.isAutoResumedByNumPlayers, wire::boolean);
        sink(self.autoResumedNumPlayers, wire::u8);
        sink(self.runItTwiceMode, wire::letter);
        sink(self.balancedMode, wire::letter);
        sink(self.rummyCardsOnHand, wire::vu32);
        sink(self.rummyNumDeals, wire::vu32);
        sink(self.rabbitHuntingPrice, wire::c64);
        sink(self.rummyPoolType, wire::i8);
        sink(self.tbtRakeSchema, wire::letter);
        sink(self.gameAnteType, wire::letter);
        sink(self.betDealJackpotType, wire::letter);
        sink(self.jackpotBankId, wire::u32);
        sink(self.vpipMinValue, wire::f64, wire::from(186), 0.0);
        sink(self.vpipMinHands, wire::vu32, wire::from(186), 0);
        sink(self.numOfTables, wire::vu32, wire::from(206), 1);
    }

    void writeFields(COutStream& stream) const { wire::writeFields(*this, stream); }
    void readFields(CInStream& stream) { wire::readFields(*this, stream); }
    uint64_t fieldsSize(uint32_t protocolVersion) const { return wire::fieldsSize(*this, protocolVersion); }
    // The settings' label list, to follow the id's text.
    hol::base::CStringUtf8 fieldsToString(uint32_t protocolVersion) const;

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
