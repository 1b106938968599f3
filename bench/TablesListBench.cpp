// Encode and decode of a "TablesList"-shaped message of 2,000 table records:
// our serializer (the field walk of the table record inside a message vector)
// against libprotobuf with an equivalent schema and the same data. Reports
// messages and bytes per second, allocations per message and, at the end,
// our speed as a ratio to protobuf's (above 1.0: we are faster).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "serializer/FieldDescriptor.h"
#include "serializer/MessageRegistry.h"
#include "support/CodecBench.h"
#include "tables_list_bench.pb.h"
#include "wire/TableInfo.h"

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez;

constexpr uint32_t kVersion = 235;
constexpr int32_t kTablesListType = 1;
constexpr size_t kTables = 2000;

using TableVector = CVecHolder<CTableInfo, CSerializer<ISerializable>>;

void registerBenchCatalogue(CMessageRegistry& registry)
{
    CFieldDescriptor* fields[] = {
        new CVectorFieldDescriptor<CTableInfo>("tables", "", 0, false, "TablesList")};
    registry.registerType(new CMessageType(kTablesListType, "TablesList", 1, fields));
}

CMessageRegistry& registry()
{
    static CMessageRegistry instance(&registerBenchCatalogue);
    return instance;
}

void toProto(const CTableInfo& t, zavez::bench::TableInfo& p)
{
    p.set_table_id(t.tableId);
    p.set_update_kind(t.updateKind);
    p.set_tour(t.tour);
    p.set_game_type(t.GT);
    p.set_name(t.name.c_str(), t.name.byteSize());
    p.set_small_blind(t.smallBlind);
    p.set_big_blind(t.bigBlind);
    p.set_ante(t.ante);
    p.set_pot_type(t.PType);
    p.set_money_type(t.MT);
    p.set_speed(t.speed);
    p.set_seats(t.seats);
    p.set_flags(t.flags);
    p.set_tag(t.tag.c_str(), t.tag.byteSize());
    p.set_require_player_tag(t.requirePlayerTag);
    p.set_template_table_id(t.templateTableId);
    p.set_num_restraddle_allowed(t.numRestraddleAllowed);
    p.set_creator_id(t.creatorId);
    p.set_rake_t_n(t.rakeTN.c_str(), t.rakeTN.byteSize());
    p.set_decks(t.decks);
    p.set_ff_max_entries(t.ffMaxEntries);
    p.set_ff_occupancy(t.ffOccupancy);
    p.set_ff_min_players(t.ffMinPlayers);
    p.set_use_group_activity_filter(t.useGroupActivityFilter);
    p.set_style(t.style.c_str(), t.style.byteSize());
    p.set_is_club_table(t.isClubTable);
    p.set_need_club_owner_confirm(t.needClubOwnerConfirm);
    p.set_club(t.club);
    p.set_play_time_limit(t.playTimeLimit);
    p.set_min_buyin_amount(t.minBuyinAmount);
    p.set_max_buyin_amount(t.maxBuyinAmount);
    p.set_mixed_game_type_name(t.mixedGameTypeName.c_str(), t.mixedGameTypeName.byteSize());
    p.set_cash_table_name(t.cashTableName.c_str(), t.cashTableName.byteSize());
    p.set_ip_restriction_mode(t.ipRestrictionMode);
    p.set_gps_restriction_mode(t.gpsRestrictionMode);
    p.set_watchers_write_to_chat_mode(t.watchersWriteToChatMode);
    p.set_use_fixed_rake(t.useFixedRake);
    p.set_fixed_rake_part(t.fixedRakePart);
    p.set_fixed_rake_cap(t.fixedRakeCap);
    p.set_chinese_continuous_play(t.chineseContinuousPlay);
    p.set_expecting_stop_stamp(t.expectingStopStamp.c_str(), t.expectingStopStamp.byteSize());
    p.set_is_auto_resumed_by_num_players(t.isAutoResumedByNumPlayers);
    p.set_auto_resumed_num_players(t.autoResumedNumPlayers);
    p.set_run_it_twice_mode(t.runItTwiceMode);
    p.set_balanced_mode(t.balancedMode);
    p.set_rummy_cards_on_hand(t.rummyCardsOnHand);
    p.set_rummy_num_deals(t.rummyNumDeals);
    p.set_rabbit_hunting_price(t.rabbitHuntingPrice);
    p.set_rummy_pool_type(t.rummyPoolType);
    p.set_tbt_rake_schema(t.tbtRakeSchema);
    p.set_game_ante_type(t.gameAnteType);
    p.set_bet_deal_jackpot_type(t.betDealJackpotType);
    p.set_jackpot_bank_id(t.jackpotBankId);
    p.set_vpip_min_value(t.vpipMinValue);
    p.set_vpip_min_hands(t.vpipMinHands);
    p.set_num_of_tables(t.numOfTables);
    p.set_plrs(t.plrs);
    p.set_min_cash(t.minCash);
    p.set_max_cash(t.maxCash);
    p.set_avg_cash(t.avgCash);
    p.set_ch_disabled(t.chDisabled);
    p.set_paused(t.paused);
    p.set_admin_paused(t.adminPaused);
    p.set_hhr(t.hhr);
    p.set_avg_pot(t.avgPot);
    p.set_num_awaiting_plrs(t.numAwaitingPlrs);
    p.set_game_server_id(t.gameServerId);
    p.set_done_auto_resume_by_num_players(t.doneAutoResumeByNumPlayers);
    p.set_done_manual_resume(t.doneManualResume);
    p.set_resume_stamp(t.resumeStamp.c_str(), t.resumeStamp.byteSize());
    p.set_rummy_prize_pool(t.rummyPrizePool);
    p.set_table_state(t.tableState);
    p.set_num_remaining_batch(t.numRemainingBatch);
    p.set_ga_flags(t.gaFlags);
    for (unsigned int id : t.gactivities)
        p.add_gactivities(id);
    for (const auto& attribute : t.attributes)
    {
        zavez::bench::TableAttribute* a = p.add_attributes();
        a->set_key(attribute.first.c_str(), attribute.first.byteSize());
        a->set_value(attribute.second.c_str(), attribute.second.byteSize());
    }
}

// Tables as a lobby lists them: cash tables of a few games and stakes, most
// seats filled, some with a club, a play-time limit or attributes.
CTableInfo makeTable(std::mt19937_64& random, unsigned int id)
{
    static const int kGames[] = {'H', 'O', 'P', 'X', 'S', 'A'};
    static const int kPots[] = {'U', 'P', 'F'};
    static const long long kBlinds[] = {1, 2, 5, 10, 25, 50, 100, 200, 500, 1000, 5000};
    CTableInfo t;
    t.tableId = id;
    t.tour = random() % 10 == 0 ? static_cast<unsigned int>(random() % 50000) : 0;
    t.GT = kGames[random() % 6];
    t.name = CStringUtf8(("Table " + std::to_string(id) + (random() % 3 == 0 ? " Deep" : "")).c_str());
    const size_t stake = random() % 11;
    t.smallBlind = kBlinds[stake];
    t.bigBlind = kBlinds[stake] * 2;
    t.ante = random() % 4 == 0 ? kBlinds[stake] / 2 : 0;
    t.PType = kPots[random() % 3];
    t.MT = 'P';
    t.speed = 5;
    t.seats = random() % 2 == 0 ? 6 : 9;
    t.flags = 0x40000 | (random() % 5 == 0 ? 0x100 : 0) | (random() % 7 == 0 ? 0x1 : 0);
    t.creatorId = static_cast<unsigned int>(random() % 100000);
    t.rakeTN = random() % 2 == 0 ? "standard" : "";
    t.club = random() % 4 == 0 ? static_cast<unsigned int>(random() % 3000) : 0;
    t.isClubTable = t.club != 0;
    t.playTimeLimit = random() % 8 == 0 ? 3600 : 0;
    t.minBuyinAmount = t.bigBlind * 40;
    t.maxBuyinAmount = t.bigBlind * 200;
    t.fixedRakePart = 0.05;
    t.fixedRakeCap = t.bigBlind * 3;
    t.plrs = random() % (t.seats + 1);
    t.minCash = t.bigBlind * static_cast<long long>(20 + random() % 50);
    t.maxCash = t.minCash * 4;
    t.avgCash = t.minCash * 2;
    t.hhr = static_cast<unsigned int>(40 + random() % 60);
    t.avgPot = t.bigBlind * static_cast<long long>(5 + random() % 30);
    t.numAwaitingPlrs = static_cast<unsigned int>(random() % 4);
    t.gameServerId = static_cast<unsigned int>(1 + random() % 8);
    t.resumeStamp = "2026-12-16 10:15:00";
    t.tableState = 1;
    if (random() % 3 == 0)
        t.gactivities = {static_cast<unsigned int>(1 + random() % 10),
                         static_cast<unsigned int>(11 + random() % 10)};
    if (random() % 4 == 0)
        t.attributes = {{"league", "winter"}, {"level", std::to_string(random() % 9).c_str()}};
    return t;
}

struct SData
{
    std::unique_ptr<CMessage> message;
    zavez::bench::TablesList proto;
    std::vector<char> bytes;
    std::string protoBytes;
};

SData& data()
{
    static SData d = []
    {
        SData built;
        built.message.reset(registry().createMessage(nullptr, kTablesListType));
        built.message->setMessageId(9);
        built.proto.set_type_id(kTablesListType);
        built.proto.set_msg_id(9);
        auto& tables = built.message->getHolder<TableVector>("tables").elements();
        std::mt19937_64 random(7);
        for (size_t n = 0; n < kTables; ++n)
        {
            tables.push_back(makeTable(random, static_cast<unsigned int>(100000 + n)));
            toProto(tables.back(), *built.proto.add_tables());
        }
        built.bytes = bench::encodeOurs(*built.message, kVersion);
        built.protoBytes = built.proto.SerializeAsString();
        return built;
    }();
    return d;
}

void BM_TablesList_Encode_Ours(benchmark::State& state)
{
    bench::encodeOursBench(state, *data().message, kVersion);
}

void BM_TablesList_Encode_Protobuf(benchmark::State& state)
{
    bench::encodeProtoBench(state, data().proto);
}

void BM_TablesList_Decode_Ours(benchmark::State& state)
{
    bench::decodeOursBench(state, registry(), data().bytes, kVersion);
}

void BM_TablesList_Decode_Protobuf(benchmark::State& state)
{
    bench::decodeProtoBench<zavez::bench::TablesList>(state, data().protoBytes);
}

void BM_TablesList_DecodeReused_Ours(benchmark::State& state)
{
    bench::decodeOursReusedBench(state, registry(), data().bytes, kVersion);
}

void BM_TablesList_DecodeReused_Protobuf(benchmark::State& state)
{
    bench::decodeProtoReusedBench<zavez::bench::TablesList>(state, data().protoBytes);
}

BENCHMARK(BM_TablesList_Encode_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablesList_Encode_Protobuf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablesList_Decode_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablesList_Decode_Protobuf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablesList_DecodeReused_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablesList_DecodeReused_Protobuf)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runComparison(
        argc, argv,
        []
        {
            data();
            std::printf("TablesList of %zu tables: %zu bytes ours, %zu bytes protobuf\n", kTables,
                        data().bytes.size(), data().protoBytes.size());
        },
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("TablesList_Encode", "BM_TablesList_Encode_Ours", "BM_TablesList_Encode_Protobuf");
            r.printRatio("TablesList_Decode", "BM_TablesList_Decode_Ours", "BM_TablesList_Decode_Protobuf");
            r.printRatio("TablesList_DecodeReused", "BM_TablesList_DecodeReused_Ours",
                         "BM_TablesList_DecodeReused_Protobuf");
        });
}
