// One lobby update of the cash tables on the model thread: the bytes of a
// "TablesList" frame of 2,000 tables read into a message, its copy for the
// notification of the received message, the answer's handler merging the
// tables into the cache, and its ntTablesListUpdated taken off the queue.
// Once with full records into a warm cache, once with every record marked
// unchanged (the usual update when little moved).
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModel.h"
#include "cdm/NewMessage.h"
#include "serializer/InStream.h"
#include "serializer/Message.h"
#include "serializer/MessageRegistry.h"
#include "serializer/OutStream.h"
#include "serializer/Serializer.h"
#include "serializer/VecHolder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Zavez;

constexpr uint32_t kVersion = 235;
constexpr int32_t kGetTablesList = 15;
constexpr int32_t kTablesList = 24;
constexpr uint32_t kTables = 2000;

std::vector<char> tablesListFrame(bool unchanged)
{
    std::unique_ptr<CMessage> message = cdm::newMessage(kTablesList);
    auto& tables =
        message->getHolder<CVecHolder<CTableInfo, CSerializer<ISerializable>>>("tables").elements();
    for (uint32_t i = 0; i < kTables; ++i)
    {
        CTableInfo table;
        table.tableId = i + 1;
        if (unchanged)
            table.updateKind = CTableInfo::kUnchanged;
        table.GT = 'H';
        table.name = ("Lobby table number " + std::to_string(i + 1)).c_str();
        table.smallBlind = 100;
        table.bigBlind = 200;
        table.minCash = 4000;
        table.maxCash = 20000;
        table.plrs = i % 7;
        table.gameServerId = 1 + i % 8;
        table.gactivities = {1, 2};
        tables.push_back(table);
    }
    std::vector<char> bytes(static_cast<size_t>(message->size(kVersion)));
    COutStream out(bytes.data(), bytes.size(), kVersion);
    message->write(out);
    return bytes;
}

void BM_TablesListUpdate(benchmark::State& state)
{
    const bool unchanged = state.range(0) != 0;
    cdm::CClientDataModel model("", "");
    std::unique_ptr<CMessage> request = cdm::newMessage(kGetTablesList);
    request->getHolder<CVHolder<int>>("gameType").setValue('H');
    // The cache knows every table before the measured updates.
    const std::vector<char> full = tablesListFrame(false);
    const std::vector<char> bytes = unchanged ? tablesListFrame(true) : full;
    auto update = [&](const std::vector<char>& frame)
    {
        CInStream in(frame.data(), frame.size(), kVersion);
        std::unique_ptr<CMessage> answer(messageRegistry().readMessage(nullptr, in));
        if (in.hasError() || !answer)
        {
            state.SkipWithError("decode failed");
            return;
        }
        std::unique_ptr<CMessage> copy(answer->clone());
        benchmark::DoNotOptimize(copy.get());
        model.onGetTablesListResponse(model.lobbyServer(), *request, *answer, nullptr);
        while (cdm::CNotification* notification = model.notifications().pop())
            delete notification;
    };
    update(full);
    for (auto _ : state)
        update(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kTables);
    state.SetLabel((unchanged ? "unchanged records, " : "full records, ") + std::to_string(bytes.size()) +
                   " bytes");
}
BENCHMARK(BM_TablesListUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
