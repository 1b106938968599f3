// Encode and decode of a tournaments list: 2,000 extended tournament records
// in one message, our serializer against libprotobuf with an equivalent
// schema (tournament_bench.proto) and the same values. Reports messages and
// bytes per second, allocations per message, and at the end our speed as a
// ratio to protobuf's (above 1.0: we are faster).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "serializer/FieldDescriptor.h"
#include "serializer/MessageRegistry.h"
#include "support/CodecBench.h"
#include "tournament_bench.pb.h"
#include "wire/TournamentInfoEx.h"

namespace
{

using hol::base::CStringUtf8;
using namespace Zavez;

constexpr uint32_t kVersion = 235;
constexpr int32_t kListType = 1;
constexpr size_t kTournaments = 2000;

using TournamentVector = CVecHolder<CTournamentInfoEx, CSerializer<ISerializable>>;

void registerBenchCatalogue(CMessageRegistry& registry)
{
    CFieldDescriptor* list[] = {
        new CVectorFieldDescriptor<CTournamentInfoEx>("tournaments", "", 0, false, "CTournamentInfoExList")};
    registry.registerType(new CMessageType(kListType, "TournamentsList", 1, list));
}

CMessageRegistry& registry()
{
    static CMessageRegistry instance(&registerBenchCatalogue);
    return instance;
}

// A lobby's worth of tournaments: most fields at their defaults, as the
// server sends them, the rest varied.
CTournamentInfoEx makeTournament(std::mt19937_64& random, size_t n)
{
    static const long long kBuyIns[] = {100, 500, 1000, 5000, 10000, 100000};
    static const char* const kNames[] = {"Sunday Million", "Daily Turbo",         "Hyper Sit & Go",
                                         "Omaha Special",  "Night Owl Deepstack", "Freeroll"};
    static const int kStates[] = {'A', 'G', 'S', 'R'};
    static const int kGames[] = {'H', 'O', 'P'};
    static const int kPots[] = {'U', 'P', 'F'};
    static const unsigned int kFlagBits[] = {0x1, 0x2, 0x40, 0x200, 0x1000, 0x4000, 0x100000, 0x200000};
    CTournamentInfoEx t;
    t.id = static_cast<unsigned int>(100000 + n);
    t.name = CStringUtf8(kNames[random() % 6]);
    t.name += " #";
    t.name += CStringUtf8::fromUInt32(static_cast<uint32_t>(n));
    t.state = kStates[random() % 4];
    t.start = "2026-12-16 20:00:00";
    t.buyIn = kBuyIns[random() % 6];
    t.entryFee = t.buyIn / 10;
    t.TT = random() % 3 == 0 ? 'G' : 'S';
    t.maxPl = t.TT == 'G' ? 6 + static_cast<unsigned int>(random() % 5) : 10000;
    t.numEntries = static_cast<unsigned int>(random() % (t.TT == 'G' ? t.maxPl : 2000));
    t.numPlayersLeft = t.numEntries == 0 ? 0 : static_cast<unsigned int>(random() % t.numEntries);
    t.numReEntries = t.numEntries / 10;
    t.GT = kGames[random() % 3];
    t.MT = random() % 4 == 0 ? 'R' : 'P';
    t.PT = kPots[random() % 3];
    for (unsigned int bit : kFlagBits)
        if (random() % 4 == 0)
            t.flags |= bit;
    t.guaranteedPrizePool = random() % 3 == 0 ? t.buyIn * 1000 : 0;
    t.tblSize = random() % 2 == 0 ? 6 : 9;
    t.numPlayersWithTickets = t.numEntries / 20;
    t.lvlTime = random() % 2 == 0 ? 300 : 600;
    t.style = "default";
    t.gameServerId = static_cast<unsigned int>(1 + random() % 8);
    if (random() % 4 == 0)
        t.groupActivities = {static_cast<unsigned int>(random() % 50), 100};
    if (random() % 8 == 0)
        t.attributes.emplace_back("badge", "new");
    t.lvl = static_cast<unsigned int>(random() % 30);
    t.regDate = "2026-12-15 20:00:00";
    t.startFunds = random() % 2 == 0 ? 10000 : 20000;
    t.secondPrizeMoneyType = t.MT;
    t.levelTableName = random() % 2 == 0 ? "Default" : "Turbo";
    t.numTables = t.numPlayersLeft / t.tblSize;
    if (t.state == 'R')
    {
        t.minCash = static_cast<long long>(random() % 5000);
        t.maxCash = t.startFunds * 10;
        t.avgCash = t.startFunds * 2;
    }
    return t;
}

void copyToProto(const CTournamentInfoEx& r, zavez::bench::TournamentInfoEx& p)
{
    p.set_id(static_cast<uint32_t>(r.id));
    p.set_update_kind(static_cast<int32_t>(r.updateKind));
    p.set_name(r.name.c_str(), r.name.byteSize());
    p.set_state(static_cast<int32_t>(r.state));
    p.set_start(r.start.c_str(), r.start.byteSize());
    p.set_buy_in(r.buyIn);
    p.set_entry_fee(r.entryFee);
    p.set_num_entries(static_cast<uint32_t>(r.numEntries));
    p.set_num_re_entries(static_cast<uint32_t>(r.numReEntries));
    p.set_num_players_left(static_cast<uint32_t>(r.numPlayersLeft));
    p.set_gt(static_cast<int32_t>(r.GT));
    p.set_mt(static_cast<int32_t>(r.MT));
    p.set_speed(static_cast<uint32_t>(r.speed));
    p.set_pt(static_cast<int32_t>(r.PT));
    p.set_tt(static_cast<int32_t>(r.TT));
    p.set_max_pl(static_cast<uint32_t>(r.maxPl));
    p.set_flags(static_cast<uint32_t>(r.flags));
    p.set_guaranteed_prize_pool(r.guaranteedPrizePool);
    p.set_tbl_size(static_cast<uint32_t>(r.tblSize));
    p.set_num_players_with_tickets(static_cast<uint32_t>(r.numPlayersWithTickets));
    p.set_num_players_not_participated(static_cast<uint32_t>(r.numPlayersNotParticipated));
    p.set_num_players_kicked(static_cast<uint32_t>(r.numPlayersKicked));
    p.set_prize_distribution(static_cast<int32_t>(r.prizeDistribution));
    p.set_fee_money_type(static_cast<int32_t>(r.feeMoneyType));
    p.set_fee_share_percent(static_cast<uint32_t>(r.feeSharePercent));
    p.set_player_registered(r.playerRegistered);
    p.set_player_re_entry_possible(r.playerReEntryPossible);
    p.set_grant_ticket_tname(r.grantTicketTName.c_str(), r.grantTicketTName.byteSize());
    p.set_entry_method(static_cast<int32_t>(r.entryMethod));
    p.set_color_mark(r.colorMark.c_str(), r.colorMark.byteSize());
    p.set_grant_ticket_tid(static_cast<uint32_t>(r.grantTicketTId));
    p.set_lvl_time(static_cast<uint32_t>(r.lvlTime));
    p.set_post_addon_lvl_time(static_cast<uint32_t>(r.postAddonLvlTime));
    p.set_style(r.style.c_str(), r.style.byteSize());
    p.set_bnty_use_knockout(r.bnty_useKnockout);
    p.set_bnty_knockout_value(r.bnty_knockoutValue);
    p.set_bnty_use_progressive_knockout(r.bnty_useProgressiveKnockout);
    p.set_bnty_progressive_knockout_part(r.bnty_progressiveKnockoutPart);
    p.set_bnty_use_bounty(r.bnty_useBounty);
    p.set_bnty_bounty_value(r.bnty_bountyValue);
    p.set_bnty_use_bounty_pro(r.bnty_useBountyPro);
    p.set_bnty_bounty_pro_value(r.bnty_bountyProValue);
    p.set_bnty_money_type(static_cast<int32_t>(r.bnty_MoneyType));
    p.set_max_entries(static_cast<uint32_t>(r.maxEntries));
    p.set_entry_union_num_players(static_cast<uint32_t>(r.entryUnionNumPlayers));
    p.set_fast_fold_occupancy(static_cast<uint32_t>(r.fastFoldOccupancy));
    p.set_fast_fold_min_players(static_cast<uint32_t>(r.fastFoldMinPlayers));
    p.set_fast_fold_final_stage_num_players(static_cast<uint32_t>(r.fastFoldFinalStageNumPlayers));
    p.set_re_entry_time_limit(static_cast<uint32_t>(r.reEntryTimeLimit));
    p.set_use_separate_buy_in_for_re_entry(r.useSeparateBuyInForReEntry);
    p.set_re_entry_buy_in(r.reEntryBuyIn);
    p.set_use_separate_entry_fee_for_re_entry(r.useSeparateEntryFeeForReEntry);
    p.set_re_entry_entry_fee(r.reEntryEntryFee);
    p.set_game_server_id(static_cast<uint32_t>(r.gameServerId));
    for (unsigned int v : r.groupActivities)
        p.add_group_activities(v);
    p.set_mixed_game_type_name(r.mixedGameTypeName.c_str(), r.mixedGameTypeName.byteSize());
    p.set_ip_restriction_mode(static_cast<int32_t>(r.ipRestrictionMode));
    p.set_gps_restriction_mode(static_cast<int32_t>(r.gpsRestrictionMode));
    p.set_chinese_continuous_play(static_cast<int32_t>(r.chineseContinuousPlay));
    p.set_need_club_owner_confirm(r.needClubOwnerConfirm);
    p.set_club(static_cast<uint32_t>(r.club));
    p.set_club_buyin_commission(r.clubBuyinCommission);
    p.set_playing_time_limit(static_cast<uint32_t>(r.playingTimeLimit));
    p.set_game_ante_type(static_cast<int32_t>(r.gameAnteType));
    p.set_mph_template_tournament_id(static_cast<uint32_t>(r.mphTemplateTournamentId));
    p.set_mph_period_between_subphases(static_cast<uint32_t>(r.mphPeriodBetweenSubphases));
    p.set_mph_phase_number(static_cast<uint32_t>(r.mphPhaseNumber));
    p.set_mph_subphase_number(static_cast<uint32_t>(r.mphSubphaseNumber));
    p.set_mph_num_subphases(static_cast<uint32_t>(r.mphNumSubphases));
    p.set_mph_limit_num_levels(static_cast<uint32_t>(r.mphLimitNumLevels));
    p.set_mph_final_tournament_id(static_cast<uint32_t>(r.mphFinalTournamentId));
    p.set_mph_subphases_final_date(r.mphSubphasesFinalDate.c_str(), r.mphSubphasesFinalDate.byteSize());
    p.set_prize_table_name(r.prizeTableName.c_str(), r.prizeTableName.byteSize());
    for (const auto& a : r.attributes)
    {
        auto* pa = p.add_attributes();
        pa->set_key(a.first.c_str());
        pa->set_value(a.second.c_str());
    }
    p.set_lvl(static_cast<uint32_t>(r.lvl));
    p.set_le(r.le.c_str(), r.le.byteSize());
    p.set_seat_time(static_cast<uint32_t>(r.seatTime));
    p.set_play_time(static_cast<uint32_t>(r.playTime));
    p.set_br_time(static_cast<uint32_t>(r.brTime));
    p.set_reg_period(static_cast<uint32_t>(r.regPeriod));
    p.set_min_plrs(static_cast<uint32_t>(r.minPlrs));
    p.set_start_funds(r.startFunds);
    p.set_reg_date(r.regDate.c_str(), r.regDate.byteSize());
    p.set_opaque1(static_cast<uint32_t>(r.opaque1));
    p.set_ticket_places(static_cast<uint32_t>(r.ticketPlaces));
    p.set_opaque2(static_cast<uint32_t>(r.opaque2));
    p.set_opaque3(static_cast<uint32_t>(r.opaque3));
    p.set_second_prize_money_type(static_cast<int32_t>(r.secondPrizeMoneyType));
    p.set_second_prize_pool(r.secondPrizePool);
    p.set_second_prize_places(static_cast<uint32_t>(r.secondPrizePlaces));
    p.set_opaque4(r.opaque4.c_str(), r.opaque4.byteSize());
    p.set_second_prize_distribution(static_cast<int32_t>(r.secondPrizeDistribution));
    p.set_require_player_tag(r.requirePlayerTag);
    p.set_tag(r.tag.c_str(), r.tag.byteSize());
    p.set_level_start_stake(r.levelStartStake);
    p.set_level_stake_factor(static_cast<uint32_t>(r.levelStakeFactor));
    p.set_num_rebuy_allowed(static_cast<uint32_t>(r.numRebuyAllowed));
    p.set_rebuy_time_limit(static_cast<uint32_t>(r.rebuyTimeLimit));
    p.set_rebuy_hi_chips_amount_threshold(r.rebuyHiChipsAmountThreshold);
    p.set_rebuy_chips_amount(r.rebuyChipsAmount);
    p.set_rebuy_chips_cost(r.rebuyChipsCost);
    p.set_addon_time_limit(static_cast<uint32_t>(r.addonTimeLimit));
    p.set_addon_chips_amount(r.addonChipsAmount);
    p.set_addon_chips_cost(r.addonChipsCost);
    p.set_extra_buy_in(r.extraBuyIn);
    p.set_virtual_prize_pool(r.virtualPrizePool);
    p.set_number_of_rebuy_made(static_cast<uint32_t>(r.numberOfRebuyMade));
    p.set_number_of_addon_made(static_cast<uint32_t>(r.numberOfAddonMade));
    p.set_late_registration_time_limit(static_cast<uint32_t>(r.lateRegistrationTimeLimit));
    p.set_ticket_distribution(static_cast<int32_t>(r.ticketDistribution));
    p.set_ticket_price(r.ticketPrice);
    p.set_special_prize_description(r.specialPrizeDescription.c_str(), r.specialPrizeDescription.byteSize());
    p.set_shared_prize_type(static_cast<int32_t>(r.sharedPrizeType));
    p.set_playing_timeout_prize_type(static_cast<int32_t>(r.playingTimeoutPrizeType));
    p.set_owner_id(static_cast<uint32_t>(r.ownerId));
    p.set_owner_guaranteed_prize_transaction_id(static_cast<uint32_t>(r.ownerGuaranteedPrizeTransactionId));
    p.set_owner_prize2_transaction_id(static_cast<uint32_t>(r.ownerPrize2TransactionId));
    p.set_finish_lrafter_fplt(r.finishLRAfterFPLT);
    p.set_finish_lrafter_bubble(r.finishLRAfterBubble);
    p.set_template_tournament_id(static_cast<uint32_t>(r.templateTournamentId));
    p.set_lst_beg_date(r.lstBegDate.c_str(), r.lstBegDate.byteSize());
    p.set_lst_end_duration(static_cast<int32_t>(r.lstEndDuration));
    p.set_lst_cancel_duration(static_cast<int32_t>(r.lstCancelDuration));
    p.set_shadow_copy_prize_pool(r.shadowCopyPrizePool);
    p.set_spin_total_prize_amount(r.spinTotalPrizeAmount);
    p.set_spin_selected_prize_item_index(static_cast<int32_t>(r.spinSelectedPrizeItemIndex));
    p.set_rebuy_fee(r.rebuyFee);
    p.set_addon_fee(r.addonFee);
    p.set_level_table_name(r.levelTableName.c_str(), r.levelTableName.byteSize());
    p.set_bounty_prize_pool(r.bountyPrizePool);
    p.set_rummy_cards_on_hand(static_cast<uint32_t>(r.rummyCardsOnHand));
    p.set_rummy_num_deals(static_cast<uint32_t>(r.rummyNumDeals));
    p.set_num_decks(static_cast<uint32_t>(r.numDecks));
    p.set_shootout_round_number(static_cast<uint32_t>(r.shootoutRoundNumber));
    p.set_min_cash(r.minCash);
    p.set_max_cash(r.maxCash);
    p.set_avg_cash(r.avgCash);
    p.set_num_tables(static_cast<uint32_t>(r.numTables));
    p.set_player_place(static_cast<int32_t>(r.playerPlace));
    p.set_player_place_to(static_cast<int32_t>(r.playerPlaceTo));
    p.set_player_expected_place(static_cast<int32_t>(r.playerExpectedPlace));
    p.set_player_entry_cnt(static_cast<uint32_t>(r.playerEntryCnt));
}

struct SData
{
    std::unique_ptr<CMessage> list;
    zavez::bench::TournamentsList protoList;
    std::vector<char> bytes;
    std::string protoBytes;
};

SData& data()
{
    static SData d = []
    {
        SData built;
        built.list.reset(registry().createMessage(nullptr, kListType));
        built.list->setMessageId(9);
        built.protoList.set_type_id(kListType);
        built.protoList.set_msg_id(9);
        auto& tournaments = built.list->getHolder<TournamentVector>("tournaments").elements();
        std::mt19937_64 random(42);
        for (size_t n = 0; n < kTournaments; ++n)
        {
            tournaments.push_back(makeTournament(random, n));
            copyToProto(tournaments.back(), *built.protoList.add_tournaments());
        }
        built.bytes = bench::encodeOurs(*built.list, kVersion);
        built.protoBytes = built.protoList.SerializeAsString();
        return built;
    }();
    return d;
}

void BM_Tournaments_Encode_Ours(benchmark::State& state)
{
    bench::encodeOursBench(state, *data().list, kVersion);
}

void BM_Tournaments_Encode_Protobuf(benchmark::State& state)
{
    bench::encodeProtoBench(state, data().protoList);
}

void BM_Tournaments_Decode_Ours(benchmark::State& state)
{
    bench::decodeOursBench(state, registry(), data().bytes, kVersion);
}

void BM_Tournaments_Decode_Protobuf(benchmark::State& state)
{
    bench::decodeProtoBench<zavez::bench::TournamentsList>(state, data().protoBytes);
}

void BM_Tournaments_DecodeReused_Ours(benchmark::State& state)
{
    bench::decodeOursReusedBench(state, registry(), data().bytes, kVersion);
}

void BM_Tournaments_DecodeReused_Protobuf(benchmark::State& state)
{
    bench::decodeProtoReusedBench<zavez::bench::TournamentsList>(state, data().protoBytes);
}

BENCHMARK(BM_Tournaments_Encode_Ours);
BENCHMARK(BM_Tournaments_Encode_Protobuf);
BENCHMARK(BM_Tournaments_Decode_Ours);
BENCHMARK(BM_Tournaments_Decode_Protobuf);
BENCHMARK(BM_Tournaments_DecodeReused_Ours);
BENCHMARK(BM_Tournaments_DecodeReused_Protobuf);

} // namespace

int main(int argc, char** argv)
{
    return bench::runComparison(
        argc, argv,
        []
        {
            data();
            std::printf("Tournaments list of %zu records: %zu bytes ours, %zu bytes protobuf\n", kTournaments,
                        data().bytes.size(), data().protoBytes.size());
        },
        [](const bench::CRatioReporter& r)
        {
            r.printRatio("Tournaments_Encode", "BM_Tournaments_Encode_Ours",
                         "BM_Tournaments_Encode_Protobuf");
            r.printRatio("Tournaments_Decode", "BM_Tournaments_Decode_Ours",
                         "BM_Tournaments_Decode_Protobuf");
            std::printf("Decode into one reused message, on both sides:\n");
            r.printRatio("Tournaments_DecodeReused", "BM_Tournaments_DecodeReused_Ours",
                         "BM_Tournaments_DecodeReused_Protobuf");
        });
}
