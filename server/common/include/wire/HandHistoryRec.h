#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "cards/CardsSet.h"
#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// One hand in the player's hand history.
class CHandHistoryRec : public wire::CFieldRecord<CHandHistoryRec>
{
public:
    static constexpr uint32_t kTablePotVersion = 232;
    static constexpr uint32_t kTableFlagsVersion = 235;

    // A card set of which only the card codes travel: a one-byte count, one
    // signed byte per code (so the hidden card -1 survives). Reading replaces
    // the codes and keeps the set's group sizes.
    struct CCardCodesForm
    {
        static constexpr size_t kMinWireSize = 1;
        static void write(COutStream& stream, const CCardsSet& set);
        static void read(CInStream& stream, CCardsSet& set);
        static uint64_t size(const CCardsSet& set, uint32_t) { return 1 + set.cardsCount(); }
    };

    uint32_t gameId = 0;
    uint32_t tableId = 0;
    hol::base::CStringUtf8 tableName;
    hol::base::CStringUtf8 gameEnd; // the hand's time stamp in the history list
    hol::base::CStringUtf8 result;
    hol::base::CStringUtf8 gameStart;
    long long playerPot = 0; // in moneyType
    long long tablePot = 0;
    bool replayReady = false;
    CCardsSet tableCards;
    CCardsSet handCards;
    uint32_t tournamentId = 0; // 0 at a cash table
    int gameType = 0;
    int potType = 0;
    int moneyType = '_';
    std::pair<long long, long long> blinds{0, 0};
    uint32_t tableFlags = 0;
    std::vector<hol::base::CStringUtf8> winners;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.gameId, wire::u32);
        sink(self.tableId, wire::u32);
        sink(self.tableName, wire::text);
        sink(self.gameEnd, wire::text);
        sink(self.result, wire::text);
        sink(self.gameStart, wire::text);
        sink(self.playerPot, wire::c64);
        sink(self.tablePot, wire::c64, wire::from(kTablePotVersion), 0);
        sink(self.replayReady, wire::boolean);
        sink(self.tableCards, CCardCodesForm{});
        sink(self.handCards, CCardCodesForm{});
        sink(self.tournamentId, wire::u32);
        sink(self.gameType, wire::letter);
        sink(self.potType, wire::letter);
        sink(self.moneyType, wire::letter);
        sink(self.blinds.first, wire::c64);
        sink(self.blinds.second, wire::c64);
        sink(self.tableFlags, wire::u32, wire::from(kTableFlagsVersion), 0);
        sink(self.winners, wire::vectorOf<wire::VU32Form, wire::CTextForm>);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
