#pragma once

#include <cstdint>
#include <set>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/AttributesMixin.h"
#include "wire/Funds.h"
#include "wire/RecordFields.h"

namespace Zavez
{

// A tournament as the lobby lists it: identity, state, game, money, entry
// counts, bounty and re-entry settings, multi-phase links and the flags the
// lobby filters test. The extended record (CTournamentInfoEx) begins with
// these fields and adds the full settings.
class CTournamentInfo : public ISerializable, public CAttributesMixin
{
public:
    static constexpr int kFull = 1;
    static constexpr int kUnchanged = wire::kUnchanged;

    // Protocol versions at which fields joined or left the record.
    static constexpr uint32_t kPostAddonLevelTimeVersion = 192;
    static constexpr uint32_t kMultiPhaseVersion = 194;
    static constexpr uint32_t kPrizeTableNameVersion = 215;
    static constexpr uint32_t kAttributesVersion = 217;
    static constexpr uint32_t kReEntryPriceVersion = 221;
    static constexpr uint32_t kReEntryCountVersion = 224;
    static constexpr uint32_t kMultiPhaseFinalVersion = 234;

    // Bits of `flags`.
    static constexpr unsigned int kOnBreak = 0x1;
    static constexpr unsigned int kPrivate = 0x2;
    static constexpr unsigned int kFlagRe = 0x4;
    static constexpr unsigned int kFlagBa = 0x8;
    static constexpr unsigned int kCancelledByAdmin = 0x10;
    static constexpr unsigned int kFlagAp = 0x20;
    static constexpr unsigned int kSatellite = 0x40;
    static constexpr unsigned int kFlagPa = 0x80;
    static constexpr unsigned int kWinnerGetsSpecialPrize = 0x100;
    static constexpr unsigned int kLateRegistration = 0x200;
    static constexpr unsigned int kFlagSo = 0x400;
    static constexpr unsigned int kRebuys = 0x1000;
    static constexpr unsigned int kDoubleRebuys = 0x2000;
    static constexpr unsigned int kAddon = 0x4000;
    static constexpr unsigned int kBreakCountdown = 0x80000;
    static constexpr unsigned int kRapid = 0x100000;
    static constexpr unsigned int kReEntry = 0x200000;
    static constexpr unsigned int kFlagTc = 0x20000000;
    static constexpr unsigned int kMultiPhaseFinal = 0x40000000;
    static constexpr unsigned int kFlagFr = 0x80000000;

    // Letter codes are held in an int (or a char where noted) and travel as
    // one signed byte. Money amounts are minor units of the money type named
    // in the comment.
    unsigned int id = 0;
    // kFull: the whole record follows; kUnchanged: only the id travels and
    // the receiver keeps the copy it holds.
    int updateKind = kFull;
    hol::base::CStringUtf8 name;
    int state = 'A';
    hol::base::CStringUtf8 start;
    Funds buyIn = 0;     // MT, goes to the prize pool
    Funds entryFee = -1; // feeMoneyType
    unsigned int numEntries = 0;
    unsigned int numReEntries = 0;
    unsigned int numPlayersLeft = 0;
    int GT = 'H';
    int MT = 'P';
    unsigned int speed = 5;
    int PT = 'F';
    int TT = 'S';
    unsigned int maxPl = 0;
    unsigned int flags = 0;
    Funds guaranteedPrizePool = 0; // MT; 0 none
    unsigned int tblSize = 6;
    unsigned int numPlayersWithTickets = 0;
    unsigned int numPlayersNotParticipated = 0;
    unsigned int numPlayersKicked = 0;
    int prizeDistribution = 'T';
    int feeMoneyType = 'P';
    unsigned int feeSharePercent = 0;
    bool playerRegistered = false;
    bool playerReEntryPossible = false;
    hol::base::CStringUtf8 grantTicketTName;
    int entryMethod = 'M';
    hol::base::CStringUtf8 colorMark;
    unsigned int grantTicketTId = 0;
    unsigned int lvlTime = 300;
    unsigned int postAddonLvlTime = 0;
    hol::base::CStringUtf8 style;
    bool bnty_useKnockout = false;
    Funds bnty_knockoutValue = 0; // bnty_MoneyType
    bool bnty_useProgressiveKnockout = false;
    double bnty_progressiveKnockoutPart = 0.0;
    bool bnty_useBounty = false;
    Funds bnty_bountyValue = 0;
    bool bnty_useBountyPro = false;
    Funds bnty_bountyProValue = 0;
    int bnty_MoneyType = 'P';
    unsigned int maxEntries = 1;
    unsigned int entryUnionNumPlayers = 18;
    unsigned int fastFoldOccupancy = 10;
    unsigned int fastFoldMinPlayers = 2;
    unsigned int fastFoldFinalStageNumPlayers = 18;
    unsigned int reEntryTimeLimit = 0;
    bool useSeparateBuyInForReEntry = false;
    Funds reEntryBuyIn = 0; // MT
    bool useSeparateEntryFeeForReEntry = false;
    Funds reEntryEntryFee = 0;
    unsigned int gameServerId = 0;
    std::set<unsigned int> groupActivities;
    hol::base::CStringUtf8 mixedGameTypeName;
    char ipRestrictionMode = '_';
    char gpsRestrictionMode = '_';
    char chineseContinuousPlay = '_';
    bool needClubOwnerConfirm = false;
    unsigned int club = 0;
    Funds clubBuyinCommission = 0; // counts only when club is not 0
    unsigned int playingTimeLimit = 0;
    int gameAnteType = '_';
    unsigned int mphTemplateTournamentId = 0;
    unsigned int mphPeriodBetweenSubphases = 0;
    unsigned int mphPhaseNumber = 0;
    unsigned int mphSubphaseNumber = 0;
    unsigned int mphNumSubphases = 0;
    unsigned int mphLimitNumLevels = 0;
    unsigned int mphFinalTournamentId = 0;
    hol::base::CStringUtf8 mphSubphasesFinalDate;
    hol::base::CStringUtf8 prizeTableName = "Default";

    CTournamentInfo() = default;
    CTournamentInfo(const CTournamentInfo&) = default;
    CTournamentInfo(CTournamentInfo&&) = default;
    CTournamentInfo& operator=(const CTournamentInfo&) = default;
    CTournamentInfo& operator=(CTournamentInfo&&) = default;
    ~CTournamentInfo() override = default;

    // The fields in wire order. After the key and the kind, an unchanged
    // record ends.
    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.updateKind, wire::updateKind);
        if (self.updateKind == kUnchanged)
            return;
        sink(self.name, wire::text);
        sink(self.state, wire::letter);
        sink(self.start, wire::text);
        sink(self.buyIn, wire::c64);
        sink(self.entryFee, wire::c64);
        sink(self.numEntries, wire::u32);
        sink(self.numReEntries, wire::u32, wire::from(kReEntryCountVersion), 0u);
        sink(self.numPlayersLeft, wire::u32);
        sink(self.GT, wire::letter);
        sink(self.MT, wire::letter);
        sink(self.speed, wire::u8);
        sink(self.PT, wire::letter);
        sink(self.TT, wire::letter);
        sink(self.maxPl, wire::u32);
        sink(self.flags, wire::u32);
        sink(self.guaranteedPrizePool, wire::c64);
        sink(self.tblSize, wire::u32);
        sink(self.numPlayersWithTickets, wire::u32);
        sink(self.numPlayersNotParticipated, wire::u32);
        sink(self.numPlayersKicked, wire::u32);
        sink(self.prizeDistribution, wire::letter);
        sink(self.feeMoneyType, wire::letter);
        sink(self.feeSharePercent, wire::u32);
        sink(self.playerRegistered, wire::boolean);
        sink(self.playerReEntryPossible, wire::boolean);
        sink(self.grantTicketTName, wire::text);
        sink(self.entryMethod, wire::letter);
        sink(self.colorMark, wire::text);
        sink(self.grantTicketTId, wire::u32);
        sink(self.lvlTime, wire::u32);
        sink(self.postAddonLvlTime, wire::u32, wire::from(kPostAddonLevelTimeVersion), 0u);
        sink(self.style, wire::text);
        sink(self.bnty_useKnockout, wire::boolean);
        sink(self.bnty_knockoutValue, wire::c64);
        sink(self.bnty_useProgressiveKnockout, wire::boolean);
        sink(self.bnty_progressiveKnockoutPart, wire::f64);
        sink(self.bnty_useBounty, wire::boolean);
        sink(self.bnty_bountyValue, wire::c64);
        sink(self.bnty_useBountyPro, wire::boolean);
        sink(self.bnty_bountyProValue, wire::c64);
        sink(self.bnty_MoneyType, wire::letter);
        sink(self.maxEntries, wire::u32);
        sink(self.entryUnionNumPlayers, wire::u32);
        sink(self.fastFoldOccupancy, wire::u32);
        sink(self.fastFoldMinPlayers, wire::u32);
        sink(self.fastFoldFinalStageNumPlayers, wire::u32);
        sink(self.reEntryTimeLimit, wire::u32);
        sink(self.useSeparateBuyInForReEntry, wire::boolean, wire::from(kReEntryPriceVersion), false);
        sink(self.reEntryBuyIn, wire::c64, wire::from(kReEntryPriceVersion), 0);
        sink(self.useSeparateEntryFeeForReEntry, wire::boolean, wire::from(kReEntryPriceVersion), false);
        sink(self.reEntryEntryFee, wire::c64, wire::from(kReEntryPriceVersion), 0);
        sink(self.gameServerId, wire::u32);
        sink(self.groupActivities, wire::setOf<wire::VU32Form, wire::VU32Form>);
        sink(self.mixedGameTypeName, wire::text);
        sink(self.ipRestrictionMode, wire::letter);
        sink(self.gpsRestrictionMode, wire::letter);
        sink(self.chineseContinuousPlay, wire::letter);
        sink(self.needClubOwnerConfirm, wire::boolean);
        sink(self.club, wire::u32);
        sink(self.clubBuyinCommission, wire::c64);
        sink(self.playingTimeLimit, wire::u32);
        sink(self.gameAnteType, wire::letter);

        // Two values of the multi-phase block were dropped at 234: older
        // peers still get a 0 in their place, and what they send is skipped.
        unsigned int dropped = 0;
        const auto multiPhase = wire::from(kMultiPhaseVersion);
        const auto droppedGuard = wire::between(kMultiPhaseVersion, kMultiPhaseFinalVersion);
        sink(self.mphTemplateTournamentId, wire::u32, multiPhase, 0u);
        sink(dropped, wire::u32, droppedGuard, 0u);
        sink(self.mphPeriodBetweenSubphases, wire::u32, multiPhase, 0u);
        sink(self.mphPhaseNumber, wire::u32, multiPhase, 0u);
        sink(self.mphSubphaseNumber, wire::u32, multiPhase, 0u);
        sink(self.mphNumSubphases, wire::u32, multiPhase, 0u);
        sink(self.mphLimitNumLevels, wire::u32, multiPhase, 0u);
        dropped = 0;
        sink(dropped, wire::u32, droppedGuard, 0u);
        sink(self.mphFinalTournamentId, wire::u32, wire::from(kMultiPhaseFinalVersion), 0u);
        sink(self.mphSubphasesFinalDate, wire::text, wire::from(kMultiPhaseFinalVersion),
             hol::base::CStringUtf8());

        // Before 215 the extended record carries the prize table name.
        sink(self.prizeTableName, wire::text, wire::from(kPrizeTableNameVersion),
             hol::base::CStringUtf8("Default"));
        sink(self.attributes, CAttributesMixin::Form(), wire::from(kAttributesVersion), Attributes());
    }

    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    // "CTournamentInfo( ", the label list, " )"; every field prints whatever
    // the version.
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
    // The label list without the class frame.
    virtual hol::base::CStringUtf8 fieldsToString() const;

    // Value equality over what the lobby shows. updateKind, the dropped
    // fields and clubBuyinCommission are left out on purpose, so == cannot
    // tell whether a received record changed: do not use it to detect
    // changes.
    bool operator==(const CTournamentInfo& other) const;
    bool operator!=(const CTournamentInfo& other) const { return !(*this == other); }

    // The prize pool the lobby list shows: entries (maxPl for a sit-and-go)
    // times the buy-in, re-entries at their own price when they have one,
    // at least the guarantee; 0 for a spin-and-go, whose prize is drawn.
    Funds prizePoolEstimate() const;
    // entryFee × feeSharePercent / 100 (truncating), and the rest of the fee.
    Funds feeShare() const;
    Funds feeRemainder() const;
    // maxPl × bnty_knockoutValue for a sit-and-go with knockout bounties.
    Funds sitAndGoKnockoutPool() const;
    // Entries that price the pool and pick the prize shares: maxPl for a
    // sit-and-go, else numEntries.
    unsigned int fieldSize() const { return TT == 'G' ? maxPl : numEntries; }
};

} // namespace Zavez
