#include "logic/GameReplayInfo.h"

#include "serializer/InStream.h"
#include "serializer/OutStream.h"
#include "wire/RecordFields.h"
#include "wire/RecordText.h"

namespace Zavez
{

namespace
{
using CEventsForm = wire::CVectorForm<wire::U32Form, wire::CRecordForm>;
// What a snapshot takes at the very least: its event count.
constexpr size_t kMinSnapshotSize = 4;
} // namespace

void CGameReplayInfo::write(COutStream& stream) const
{
    CSerializer<unsigned int>::write(stream, gameId);
    tableInfo.write(stream);
    wire::detail::writeCount<wire::U32Form>(stream, snapshots.size());
    for (const Snapshot& snapshot : snapshots)
    {
        snapshot.state.write(stream);
        CEventsForm::write(stream, snapshot.animations);
    }
}

void CGameReplayInfo::read(CInStream& stream)
{
    wire::u32.read(stream, gameId);
    wire::record.read(stream, tableInfo);
    uint64_t count = 0;
    if (stream.hasError() || !wire::detail::readCount<wire::U32Form>(stream, kMinSnapshotSize, count))
        return;
    for (uint64_t i = 0; i < count; ++i)
    {
        Snapshot snapshot;
        snapshot.state.read(stream);
        wire::recordList.read(stream, snapshot.animations);
        if (stream.hasError())
            return;
        snapshots.push_back(std::move(snapshot));
    }
}

uint64_t CGameReplayInfo::size(uint32_t protocolVersion) const
{
    uint64_t total = 4 + tableInfo.size(protocolVersion) + 4;
    for (const Snapshot& snapshot : snapshots)
        total +=
            snapshot.state.size(protocolVersion) + CEventsForm::size(snapshot.animations, protocolVersion);
    return total;
}

hol::base::CStringUtf8 CGameReplayInfo::toString(uint32_t protocolVersion) const
{
    wire::CRecordText t;
    t("CGameReplayInfo( ")
        .num("gameId=", gameId)("\n")
        .text("tableInfo = ", tableInfo.toString(protocolVersion))("\n")
        .num("snapshots = array[", snapshots.size())("]\n");
    size_t n = 0;
    for (const Snapshot& snapshot : snapshots)
    {
        t.num("[", n++)("] ======================>\n");
        t.text("", snapshot.state.toString(protocolVersion))("\n");
        t.num("animations = array[", snapshot.animations.size())("]\n");
        for (size_t j = 0; j < snapshot.animations.size(); ++j)
            t.num("    [", j).text("] => ", snapshot.animations[j].toString(protocolVersion))("\n");
    }
    return t.take();
}

} // namespace Zavez
