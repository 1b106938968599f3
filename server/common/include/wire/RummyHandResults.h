#pragma once

// The outcome of one rummy hand for every seat that took part: score, win,
// money won or lost, result type and whether the seat lost the batch (the
// series of deals a rummy game is played in). The rummy game state carries
// one per finished hand of the current batch.

#include <cstdint>
#include <map>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"
#include "wire/RecordFields.h"

namespace Zavez
{

class CRummyHandResults : public wire::CFieldRecord<CRummyHandResults>
{
public:
    // The result type of a seat without a result in this hand (still
    // playing); the other types come from the server and are only carried.
    static constexpr int32_t kNoResultType = 7;

    struct SeatResult
    {
        int32_t score = 0;
        int32_t won = 0;
        Funds funds = 0;
        int32_t type = kNoResultType;
        bool lostBatch = false;

        // The wire puts won before score.
        template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
        {
            sink(self.won, wire::i16);
            sink(self.score, wire::i16);
            sink(self.funds, wire::c64);
            sink(self.type, wire::u8);
            sink(self.lostBatch, wire::boolean);
        }

        bool operator==(const SeatResult& other) const
        {
            return score == other.score && won == other.won && funds == other.funds && type == other.type &&
                   lostBatch == other.lostBatch;
        }
        bool operator!=(const SeatResult& other) const { return !(*this == other); }
    };

    int32_t handNumber;
    // By seat index, in ascending seat order.
    std::map<unsigned long long, SeatResult> results;

    explicit CRummyHandResults(int32_t hand = 0) : handNumber(hand) {}

    // The hand number and the entries travel with one byte each (the hand
    // number, the count, the seat, the type). Reading replaces the entries,
    // so a record read in place never keeps a seat the new bytes lack.
    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.handNumber, wire::u8);
        sink(self.results, wire::mapOf<wire::U8Form, wire::U8Form, wire::CFieldsForm>);
    }

    // The seat's entry; the default result (type 7, no money) for a seat
    // without one.
    SeatResult getSeatResult(unsigned long long seat) const;
    // Creates the seat's entry when missing; clears lostBatch.
    void setSeatResult(unsigned long long seat, int32_t score, int32_t won, Funds funds, int32_t type);

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    bool operator==(const CRummyHandResults& other) const
    {
        return handNumber == other.handNumber && results == other.results;
    }
    bool operator!=(const CRummyHandResults& other) const { return !(*this == other); }
};

} // namespace Zavez
