// Feeds arbitrary bytes to the readers of the prize and blind-level
// configurations, as a rules configuration from the server does, and runs
// the prize rules over what was read. The first byte picks the record and
// the kind of prize distribution. A configuration that reads cleanly must
// size and write itself consistently (or refuse a name listed twice), and
// no lookup or table builder may crash or run away with a place number.

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

#include "hol/base/Exception.h"
#include "wire/LevelsConfig.h"
#include "wire/PrizeConfig.h"
#include "wire/TournamentFuturePrizeDistribution.h"
#include "wire/TournamentInfoEx.h"
#include "wire/TournamentPrizeDistribution.h"

namespace
{

constexpr uint32_t kVersion = 235;
constexpr int kKinds[] = {'T', 'D', 'F', 'S', 'W', 'P'};

std::vector<char> writeRecord(const Zavez::ISerializable& record)
{
    const uint64_t expected = record.size(kVersion);
    std::vector<char> block(static_cast<size_t>(expected));
    Zavez::COutStream out(block.data(), block.size(), kVersion);
    record.write(out);
    if (out.hasError() || out.bytesWritten() != static_cast<int64_t>(expected))
        std::abort();
    return block;
}

void exercisePrizes(const Zavez::CPrizeConfig& config, int kind)
{
    Zavez::CTournamentInfoEx t;
    t.prizeDistribution = kind;
    t.prizeTableName =
        config.tableNames.empty() ? hol::base::CStringUtf8("Default") : config.tableNames.front();
    t.numEntries = 120;
    t.buyIn = 1000;
    t.ticketDistribution = 'T';
    t.ticketPrice = 7000;
    t.flags = Zavez::CTournamentInfo::kSatellite;
    std::vector<Zavez::CTournamentPrizeDistribution> rows;
    Zavez::CTournamentPrizeDistribution::buildTable(config, t, Zavez::CPrizeOptions(), rows);
    Zavez::CTournamentPrizeDistribution::buildTableKeepingPaid(config, t, Zavez::CPrizeOptions(), rows, rows);
    std::vector<Zavez::CTournamentFuturePrizeDistribution> future;
    Zavez::CTournamentFuturePrizeDistribution::buildTable(config, t, future);
    (void)config.getAverageShare(t, 0, 0xFFFFFFFEu, 120);
    (void)config.getRemainingShare(t, 0xFFFFFFFFu);
    (void)config.getFieldSizeForPaidPlaces(t, 0xFFFFFFFFu);
    (void)config.getPrizePoolForRemaining(t, 3, 1000);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool levels = (data[0] & 0x80) != 0;
    const int kind = kKinds[(data[0] & 0x7F) % (sizeof kKinds / sizeof kKinds[0])];
    Zavez::CInStream in(data + 1, size - 1, kVersion);
    try
    {
        if (levels)
        {
            Zavez::CLevelsConfig config;
            config.read(in);
            (void)config.toString(kVersion);
            if (in.hasError())
                return 0;
            (void)writeRecord(config);
            for (const auto& table : config.levelTables)
                if (!table.levels.empty())
                    (void)config.levelStakes(0xFFFFFFFFu, table.name);
            return 0;
        }
        Zavez::CPrizeConfig config;
        config.read(in);
        (void)config.toString(kVersion);
        if (in.hasError())
            return 0;
        if (config.tables.size() == config.tableNames.size())
        {
            const std::vector<char> bytes = writeRecord(config);
            Zavez::CPrizeConfig again;
            Zavez::CInStream back(bytes.data(), bytes.size(), kVersion);
            again.read(back);
            if (back.hasError() || back.remaining() != 0 || writeRecord(again) != bytes)
                std::abort();
        }
        exercisePrizes(config, kind);
    }
    catch (const std::exception&)
    {
        return 0; // a refusal: malformed text, impossible count, a name listed twice
    }
    return 0;
}
