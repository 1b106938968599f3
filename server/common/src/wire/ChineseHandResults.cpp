#include "wire/ChineseHandResults.h"

#include "wire/RecordText.h"

#include <algorithm>
#include <cstdint>

namespace Zavez
{

using hol::base::CStringUtf8;

CStringUtf8 CChineseP2PResult::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CChineseP2PResult( ")
        .num("playerId=", playerId)
        .num(", opponentId=", opponentId)
        .num(", points=", points)(" )");
    return t.take();
}

CStringUtf8 CChinesePlayerHandResult::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CChinesePlayerHandResult( ")
        .num("handType=", handType)
        .num(", points=", points)
        .num(", bonusPoints=", bonusPoints)(" )");
    return t.take();
}

CStringUtf8 CChinesePlayerHandResults::toString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    t("CChinesePlayerHandResults( ").num("playerId=", playerId).num(", extraPoints=", extraPoints)(" )\n");
    for (size_t i = 0; i < results.size(); ++i)
        t.num("    ", i)(". ").text("", results[i].toString(protocolVersion))("\n");
    return t.take();
}

CStringUtf8 CChineseHandResults::toString(uint32_t) const
{
    wire::CRecordText t;
    t("CChineseHandResults( ").num("handNumber=", handNumber)(" )\n");
    for (size_t i = 0; i < playerPoints.size(); ++i)
        t.num("    ", i).num(". ", playerPoints[i].first).num(": ", playerPoints[i].second)("\n");
    return t.take();
}

int32_t CChineseHandResults::getPoints(uint32_t playerId) const
{
    for (const PlayerPoints& entry : playerPoints)
        if (entry.first == playerId)
            return entry.second;
    return 0;
}

void CChineseHandResults::setPoints(uint32_t playerId, int32_t points)
{
    for (PlayerPoints& entry : playerPoints)
        if (entry.first == playerId)
        {
            entry.second = points;
            return;
        }
    playerPoints.emplace_back(playerId, points);
}

void CChineseHandResults::add(const CChineseHandResults& other)
{
    for (const PlayerPoints& entry : other.playerPoints)
    {
        bool found = false;
        for (PlayerPoints& mine : playerPoints)
            if (mine.first == entry.first)
            {
                // Saturating: a sum over many hands never wraps around.
                const int64_t sum = static_cast<int64_t>(mine.second) + entry.second;
                mine.second =
                    static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, sum)));
                found = true;
                break;
            }
        if (!found)
            playerPoints.push_back(entry);
    }
}

} // namespace Zavez
