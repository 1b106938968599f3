#pragma once

// The scores of a finished Chinese-poker deal: points of one player against
// one opponent, the score of each of a player's three hands, and the points
// of every player for one hand number.

#include <cstdint>
#include <utility>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/RecordFields.h"

namespace Zavez
{

class CChineseP2PResult : public wire::CFieldRecord<CChineseP2PResult>
{
public:
    uint32_t playerId = 0;
    uint32_t opponentId = 0;
    int32_t points = 0; // of playerId against opponentId

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.playerId, wire::u32);
        sink(self.opponentId, wire::u32);
        sink(self.points, wire::i16);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    bool operator==(const CChineseP2PResult& other) const
    {
        return playerId == other.playerId && opponentId == other.opponentId && points == other.points;
    }
    bool operator!=(const CChineseP2PResult& other) const { return !(*this == other); }
};

// The score of one hand: -1 none, 0 front, 1 middle, 2 back.
class CChinesePlayerHandResult : public wire::CFieldRecord<CChinesePlayerHandResult>
{
public:
    int32_t handType;
    int32_t points = 0;
    int32_t bonusPoints = 0;

    explicit CChinesePlayerHandResult(int32_t type = -1) : handType(type) {}

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.handType, wire::i8);
        sink(self.points, wire::i16);
        sink(self.bonusPoints, wire::i16);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    bool operator==(const CChinesePlayerHandResult& other) const
    {
        return handType == other.handType && points == other.points && bonusPoints == other.bonusPoints;
    }
    bool operator!=(const CChinesePlayerHandResult& other) const { return !(*this == other); }
};

// One player's three hand scores (front, middle, back) and extra points.
class CChinesePlayerHandResults : public wire::CFieldRecord<CChinesePlayerHandResults>
{
public:
    uint32_t playerId;
    int32_t extraPoints = 0;
    std::vector<CChinesePlayerHandResult> results;

    explicit CChinesePlayerHandResults(uint32_t player = 0)
        : playerId(player), results{CChinesePlayerHandResult(0), CChinesePlayerHandResult(1),
                                    CChinesePlayerHandResult(2)}
    {
    }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.playerId, wire::u32);
        sink(self.extraPoints, wire::i16);
        sink(self.results, wire::vectorOf<wire::U8Form, wire::CRecordForm>);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    bool operator==(const CChinesePlayerHandResults& other) const
    {
        return playerId == other.playerId && extraPoints == other.extraPoints && results == other.results;
    }
    bool operator!=(const CChinesePlayerHandResults& other) const { return !(*this == other); }
};

// The points of every player for one hand number; -1 marks a total over
// several hands, which exists only in memory (the wire carries one byte).
class CChineseHandResults : public wire::CFieldRecord<CChineseHandResults>
{
public:
    using PlayerPoints = std::pair<uint32_t, int32_t>;

    int32_t handNumber;
    std::vector<PlayerPoints> playerPoints; // in insertion order

    explicit CChineseHandResults(int32_t hand = 0) : handNumber(hand) {}

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.handNumber, wire::u8);
        sink(self.playerPoints, wire::vectorOf<wire::U8Form, wire::CPairForm<wire::U32Form, wire::I16Form>>);
    }

    // The points of the first pair of the player; 0 when there is none.
    int32_t getPoints(uint32_t playerId) const;
    // Overwrites the player's points, or appends a pair.
    void setPoints(uint32_t playerId, int32_t points);
    // Adds each of the other's pairs to the same player's, appending players
    // not yet present; the hand number stays.
    void add(const CChineseHandResults& other);

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    bool operator==(const CChineseHandResults& other) const
    {
        return handNumber == other.handNumber && playerPoints == other.playerPoints;
    }
    bool operator!=(const CChineseHandResults& other) const { return !(*this == other); }
};

} // namespace Zavez
