#pragma once

// The replay of one game: the table as it was and the ordered snapshots,
// each a client game state with the animation events that follow it. Built
// with the game logic, whose states it holds.

#include <cstdint>
#include <list>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "logic/ClientGameState.h"
#include "serializer/Serializable.h"
#include "wire/AnimationEvent.h"
#include "wire/TableInfo.h"

namespace Zavez
{

class CGameReplayInfo : public ISerializable
{
public:
    struct Snapshot
    {
        CClientGameState state;
        std::vector<CAnimationEvent> animations;
    };

    uint32_t gameId = 0;
    CTableInfo tableInfo; // the table as it was during the game
    // In replay order; a list, so appending never moves earlier snapshots.
    std::list<Snapshot> snapshots;

    // Writes the id, the table, the snapshot count (u32) and per snapshot
    // the state, the event count (u32) and the events.
    void write(COutStream& stream) const override;
    // Appends the snapshots read after those already held. Counts that the
    // bytes left cannot hold are refused before anything is allocated.
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
