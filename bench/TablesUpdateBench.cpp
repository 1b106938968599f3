// One lobby update of the cash tables on the model thread: the bytes of a
// "TablesList" frame of 2,000 tables read into a message, the game
// dispatcher matching it to the pending request (its copy goes with the
// ntResponse notification), the answer's handler merging the tables into the
// cache, and the notifications taken off the queue.
// Once with full records into a warm cache, once with every record marked
// unchanged (the usual update when little moved).
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Dispatcher.h"
#include "cdm/NewMessage.h"
#include "cdm/Notification.h"
#include "cdm/ServerCB.h"
#include "serializer/Holder.h"
#include "serializer/InStream.h"
#include "serializer/Message.h"
#include "serializer/MessageRegistry.h"
#include "serializer/OutStream.h"
#include "serializer/Serializer.h"
#include "serializer/VecHolder.h"
#include "support/LobbyTables.h"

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
    tables = bench::lobbyTables(kTables, unchanged, false);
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
        model.gameDispatcher().registerRequest(cdm::CServerRef(&model.lobbyServer()), *request, nullptr);
        answer->getHolder<CVHolder<unsigned int>>("srcMsgId").setValue(request->messageId());
        model.gameDispatcher().dispatch(model.lobbyServer(), *answer);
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
