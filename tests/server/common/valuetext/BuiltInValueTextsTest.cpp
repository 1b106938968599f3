#include "valuetext/BuiltInValueTexts.h"
#include "valuetext/ValueTextConverters.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <map>

#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Zavez::CValueTextConverter;
using Item = CValueTextConverter::Item;

struct SSample
{
    int32_t value;
    const char* key;
    const char* text;
};

struct SKey
{
    const char* key;
    int32_t value;
};

// One process-wide converter: its name and unknown text, how many items and
// keys its built-in table has, and samples and traps of that table.
struct SConverterCase
{
    const char* title;
    CValueTextConverter* converter;
    const char* name;
    const char* unknownText;
    size_t items;
    size_t keys;
    std::vector<const char*> keyPrefixes;
    std::vector<SSample> samples;
    std::vector<int32_t> absentValues;
    std::vector<SKey> byKey;
    std::vector<const char*> absentKeys;
};

// Every value from -2 to 2100 covers all built-in tables.
constexpr int32_t lowestProbe = -2;
constexpr int32_t highestProbe = 2100;

std::vector<Item> presentItems(const CValueTextConverter& converter)
{
    std::vector<Item> items;
    for (int32_t value = lowestProbe; value <= highestProbe; ++value)
    {
        Item item = converter.getItem(value);
        if (item.key != "default")
        {
            items.push_back(item);
        }
    }
    return items;
}

const std::vector<SConverterCase>& cases()
{
    using namespace Zavez;
    static const std::vector<SConverterCase> all = {
        {"MoneyTransactionType",
         &moneyTransactionTypeConverter,
         "MoneyTransactionType",
         "unknown MTT",
         56,
         50,
         {"mtt."},
         {{'D', "mtt.deposit", "Deposit"},
          {605, "mtt.deposit", "Deposit"},
          {'E', "mtt.tournament-entry-fee", "Tournament Entry Fee"},
          {606, "mtt.tournament-entry-fee", "Tournament Entry Fee"},
          {'M', "mtt.to-player", "To Player"},
          {604, "mtt.to-player", "To Player"},
          {'X', "mtt.crash-recovery-refund", "Crash Recovery Refund"},
          {611, "mtt.crash-recovery-refund", "Crash Recovery Refund"},
          {'2', "mtt.custom", "Custom In"},
          {607, "mtt.custom", "Custom In"},
          {'3', "mtt.custom-rev", "Custom Out"},
          {608, "mtt.custom-rev", "Custom Out"},
          {'_', "mtt.unknown", "Unknown"},
          {'\\', "mtt.tournament-player-entry-fee", "Tournament Player Entry Fee"},
          {']', "mtt.tournament-player-entry-fee-rev", "Return Tournament Player Entry Fee"},
          {'C', "mtt.tournament-bye-in-rev", "Return tournament Buy In"},
          {'1', "mtt.tournament-rebuy-rev", "Refund Tournament Rebuy"},
          {584, "mtt.tournament-rebye-fee", "Tournament Rebuy Fee"},
          {520, "mtt.ticket-to-money", "Ticket to Money"},
          {591, "mtt.tournament-bounty-knockout-deposit-return", "Return Bounty Knockout Deposit"},
          {595, "mtt.bnty-bounty-pro-prize-to-winner", "Bounty PRO Prize To Winner"}},
         {'Y', 0, 'a', 519, 596, 615},
         {{"mtt.deposit", 605},
          {"mtt.tournament-entry-fee", 606},
          {"mtt.to-player", 604},
          {"mtt.crash-recovery-refund", 611},
          {"mtt.custom", 607},
          {"mtt.custom-rev", 608},
          {"mtt.unknown", '_'}},
         {"mtt.Deposit"}},
        {"MoneyType",
         &moneyTypeConverter,
         "MoneyType",
         "unknown MT",
         24,
         24,
         {"mt."},
         {{'h', "mt.money-04", "Money 4"},
          {'R', "mt.money-01", "Money 1"},
          {'T', "mt.tour", "Tournament"},
          {'q', "mt.money-12", "Money 12"},
          {'w', "mt.money-16", "Money 16"},
          {'E', "mt.money-22", "Money 22"},
          {'_', "mt.unknown", "Unknown"}},
         {'H', 'p', 'r', 't', 'F', 0},
         {{"mt.money-17", 'P'}},
         {"mt.money-23"}},
        {"PlayerAction",
         &playerActionConverter,
         "PlayerAction",
         "unknown PA",
         36,
         36,
         {"pa."},
         {{0, "pa.none", "None"},
          {8, "pa.bet", "Bet"},
          {24, "pa.double-bet", "Bet"},
          {14, "pa.wait-bb", "Wait for BB"},
          {17, "pa.fold-show", "Fold&Show"},
          {18, "pa.draw-cards", "Discard Cards"},
          {35, "pa.rummy.finish", "Finish"}},
         {36, -1},
         {{"pa.none", 0}, {"pa.rummy.draw-from-closed", 34}},
         {}},
        {"GameType",
         &gameTypeConverter,
         "GameType",
         "unknown GT",
         31,
         31,
         {"gt."},
         {{'H', "gt.holdem", "Hold'em"},
          {'6', "gt.sixplus-holdem", "SixPlus Holdem"},
          {'#', "gt.mixed", "Mixed"},
          {'[', "gt.omaha-6", "Omaha 6 Cards"},
          {']', "gt.omaha-6-hl", "Omaha 6 Cards H/L"},
          {'^', "gt.27sd", "2-7 Single Draw"},
          {'M', "gt.chinese-of-progr-pineapple", "Openface Chinese Pineapple Progressive"},
          {'Z', "gt.triton-holdem", "Triton ShortDeck"},
          {'W', "gt.rummy.pool", "Rummy Pool"}},
         {'h', 0, 'a', '5'},
         {{"gt.holdem", 'H'}, {"gt.7A-draw", 'Q'}},
         {"gt.7a-draw", "GT.HOLDEM", "gt.Holdem"}},
        {"GameSpeed",
         &gameSpeedConverter,
         "GameSpeed",
         "unknown GS",
         5,
         5,
         {"gs."},
         {{2, "gs.very-fast", "Very Fast"}, {5, "gs.normal", "Normal"}, {12, "gs.very-slow", "Very Slow"}},
         {1, 4, 6},
         {{"gs.slow", 8}},
         {}},
        {"TicketScheme",
         &ticketSchemeConverter,
         "TicketScheme",
         "unknown TICKET",
         3,
         3,
         {"ticket."},
         {{0, "ticket.fixed-number", "Fixed number of tickets"},
          {1, "ticket.percent", "Percent of players in tournament"},
          {2, "ticket.ticket-price", "Ticket price"}},
         {3},
         {{"ticket.fixed-number", 0}},
         {}},
        {"TournamentState",
         &tournamentStateConverter,
         "TournamentState",
         "unknown TS",
         7,
         7,
         {"ts."},
         {{'C', "ts.cancelled", "Canceled"},
          {'D', "ts.done", "Completed"},
          {'G', "ts.registering", "Registering"}},
         {'M', 'T'},
         {{"ts.unfinished", 'U'}},
         {"ts.canceled"}},
        {"TournamentType",
         &tournamentTypeConverter,
         "TournamentType",
         "unknown TT",
         3,
         3,
         {"tt."},
         {{'G', "tt.sit-and-go", "Sit&Go"}, {'S', "tt.scheduled", "Scheduled"}},
         {'A', 'R'},
         {{"tt.manual", 'M'}},
         {}},
        {"TournamentPrizeDistribution",
         &tournamentPrizeDistributionConverter,
         "TournamentPrizeDistribution",
         "unknown PD",
         5,
         5,
         {"td."},
         {{'T', "td.table", "Table"}, {'D', "td.double-or-nothing", "Double or Nothing"}},
         {'G'},
         {{"td.fifty-fifty", 'F'}},
         {}},
        {"PotType",
         &potTypeConverter,
         "PotType",
         "unknown PT",
         7,
         7,
         {"pt."},
         {{0, "pt.none", "-"},
          {'U', "pt.unlimited", "NL"},
          {'P', "pt.pot-limit", "PL"},
          {'W', "pt.scoring-2-6", "2-6"}},
         {'N', 'L'},
         {{"pt.none", 0}, {"pt.fixed", 'F'}},
         {}},
        {"ConfigFileType",
         &configFileTypeConverter,
         "ConfigFileType",
         "unknown CFT",
         9,
         9,
         {"cf."},
         {{9, "cf.last", "Service Member - must not be converted!!!"},
          {7, "cf.endpoints", "ReservedEndpoints"},
          {0, "cf.none", "None"}},
         {8, 10},
         {{"cf.security", 5}},
         {}},
        {"AnimationType",
         &animationTypeConverter,
         "AnimationType",
         "unknown AT",
         39,
         39,
         {"at."},
         {{0, "at.none", "None"},
          {33, "at.extra-time-bank", "Extra time bank applied"},
          {16, "at.card-to-widow", "Player's card to widow"},
          {23, "at.ante-to-pot", "Ante to pot"},
          {39, "at.insurance.lost-favor", "Insurance player lost favor"}},
         {34, 40},
         {{"at.rummy.discard-finish-slot", 30}},
         {}},
        {"PlayerRate",
         &playerRateConverter,
         "PlayerRate",
         "unknown PR",
         0,
         0,
         {},
         {},
         {0, 1},
         {},
         {"default"}},
        {"ChineseHandType",
         &chineseHandTypeConverter,
         "ChineseHandTypeConverter",
         "unknown CHT",
         4,
         4,
         {"cht."},
         {{-1, "cht.none", "None"}, {0, "cht.front", "Front"}, {2, "cht.back", "Back"}},
         {3, -2},
         {{"cht.none", -1}},
         {}},
        {"ChineseNaturalType",
         &chineseNaturalTypeConverter,
         "ChineseNaturalType",
         "unknown CNHT",
         6,
         6,
         {"cnt."},
         {{2, "cnt.three-straights", "Three Straights"},
          {3, "cnt.three-flushes", "Three Flushes"},
          {4, "cnt.13-unique", "13 Unique"},
          {7, "cnt.invalid", "Invalid"}},
         {5, 6},
         {{"cnt.six-pairs", 1}},
         {}},
        {"SharedPrizeType",
         &sharedPrizeTypeConverter,
         "SharedPrizeType",
         "unknown SPTC",
         3,
         3,
         {"spt."},
         {{'E', "spt.equal", "AllEqual"}, {'I', "spt.icm", "ICM"}, {'_', "spt.none", "None"}},
         {0},
         {{"spt.none", '_'}},
         {}},
        {"ClubMoneyType",
         &clubMoneyTypeConverter,
         "ClubMoneyType",
         "unknown CMT",
         5,
         5,
         {"cmt."},
         {{'X', "cmt.club-chips", "Club chips"},
          {'_', "cmt.unknown", "Unknown"},
          {'A', "cmt.agent-chips", "Agent chips"}},
         {'B'},
         {{"cmt.diamonds", 'D'}},
         {}},
        {"PlayerFeatureType",
         &playerFeatureTypeConverter,
         "PlayerFeatureype",
         "unknown PFT",
         2,
         2,
         {"pft."},
         {{'X', "pft.unknown", "Unknown"}, {'R', "pft.rabbit-hunting", "Rabbit hunting"}},
         {'A'},
         {},
         {}},
        {"ClubFeatureType",
         &clubFeatureTypeConverter,
         "ClubFeatureype",
         "unknown CLFT",
         2,
         2,
         {"cft."},
         {{'X', "cft.unknown", "Unknown"}, {'L', "cft.level", "Club level"}},
         {'R'},
         {},
         {}},
        {"ClubTransferOption",
         &clubTransferOptionConverter,
         "ClubTransferOption",
         "unknown CTO",
         21,
         21,
         {"cto."},
         {{'X', "cto.unknown", "Unknown"},
          {'A', "cto.option-01", "Club transfer option 1"},
          {'J', "cto.option-10", "Club transfer option 10"},
          {'T', "cto.option-20", "Club transfer option 20"}},
         {'U', 'W'},
         {{"cto.option-20", 'T'}},
         {"cto.option-21"}},
        {"ClubTransferDirection",
         &clubTransferDirectionConverter,
         "ClubTransferDirection",
         "unknown CTD",
         3,
         3,
         {"ctd."},
         {{'X', "ctd.unknown", "Unknown"},
          {'A', "ctd.transfer", "Club transfer direction"},
          {'C', "ctd.claimback", "Club claimback direction"}},
         {'B'},
         {},
         {}},
        {"BetDealJackpotType",
         &betDealJackpotTypeConverter,
         "CBetDealJackpotType",
         "unknown BDJC",
         5,
         5,
         {"bdjt."},
         {{'E', "bdjt.vip", "BetDeal Jackpot VIP"}, {'A', "bdjt.micro", "BetDeal Jackpot Micro"}},
         {'F', '_'},
         {},
         {}},
        {"RunItTwiceMode",
         &runItTwiceModeConverter,
         "CRunItTwiceMode",
         "unknown RiT",
         4,
         4,
         {"rit."},
         {{'_', "rit.off", "Off"},
          {'P', "rit.player-decision", "Player decision"},
          {'S', "rit.always-ask", "Always ask"}},
         {0, 'O'},
         {{"rit.off", '_'}},
         {}},
        {"Permission",
         &permissionConverter,
         "CPermissionConverter",
         "unknown permission",
         29,
         29,
         {"system.", "table.", "tournament."},
         {{1, "system.table.create", "Create global table"},
          {93, "system.maintenance.start", "Start maintenance mode"},
          {1003, "table.sitdown", "Allow sit down to table"},
          {2006, "tournament.select.tables", "Allow select and open tournament tables"}},
         {0, 6, 94, 1008, 2007},
         {{"table.sitdown", 1003}, {"system.table.create", 1}},
         {}},
        {"BlockViolatorMethodType",
         &blockViolatorMethodTypeConverter,
         "BlockViolatorMethodType",
         "unknown VBMT",
         3,
         3,
         {"bvmt."},
         {{'n', "bvmt.none", "Don't block a violator"},
          {'a', "bvmt.account", "Block a violator account"},
          {'i', "bvmt.ip", "Block a violator ip"}},
         {'N', 'A'},
         {},
         {}},
        {"ServerRoleType",
         &serverRoleTypeConverter,
         "ServerRoleType",
         "unknown server role",
         3,
         3,
         {"srt."},
         {{1, "srt.app-server", "Application server"}, {3, "srt.tournament-handler", "Tournament handler"}},
         {0, 4},
         {{"srt.table-handler", 2}},
         {}},
    };
    return all;
}

class BuiltInConverters : public testing::TestWithParam<SConverterCase>
{
protected:
    void SetUp() override
    {
        Zavez::playerRateConverter.clear();
        Zavez::registerValueTextConverters();
    }
};

TEST_P(BuiltInConverters, HoldTheirTables)
{
    const SConverterCase& c = GetParam();
    CValueTextConverter& converter = *c.converter;
    EXPECT_EQ(CStringUtf8(c.name), converter.name());
    EXPECT_EQ(CStringUtf8(c.unknownText), converter.unknownText());

    const std::vector<Item> items = presentItems(converter);
    EXPECT_EQ(c.items, items.size());
    std::vector<CStringUtf8> keys;
    converter.getKeys(keys);
    EXPECT_EQ(c.keys, keys.size());
    for (const Item& item : items)
    {
        EXPECT_EQ(CStringUtf8("%1"), item.format) << item.key.c_str();
        bool prefixed = false;
        for (const char* prefix : c.keyPrefixes)
        {
            prefixed = prefixed || item.key.startsWith(prefix);
        }
        EXPECT_TRUE(prefixed) << item.key.c_str();
        EXPECT_FALSE(item.text.isEmpty()) << item.key.c_str();
        // Every key answers an item of its own.
        EXPECT_EQ(item.key, converter.getItemByKey(item.key).key);
    }

    for (const SSample& s : c.samples)
    {
        const Item item = converter.getItem(s.value);
        EXPECT_EQ(s.value, item.value) << s.key;
        EXPECT_EQ(CStringUtf8(s.key), item.key) << "value " << s.value;
        EXPECT_EQ(CStringUtf8(s.text), item.text) << s.key;
        EXPECT_EQ(CStringUtf8("%1"), item.format) << s.key;
    }
    for (const int32_t value : c.absentValues)
    {
        const Item item = converter.getItem(value);
        EXPECT_EQ(0, item.value) << value;
        EXPECT_EQ(CStringUtf8("default"), item.key) << value;
        EXPECT_EQ(CStringUtf8("unknown"), item.text) << value;
    }
    for (const SKey& k : c.byKey)
    {
        const Item item = converter.getItemByKey(k.key);
        EXPECT_EQ(k.value, item.value) << k.key;
        EXPECT_EQ(CStringUtf8(k.key), item.key);
    }
    for (const char* key : c.absentKeys)
    {
        const Item item = converter.getItemByKey(key);
        EXPECT_EQ(0, item.value) << key;
        EXPECT_EQ(CStringUtf8("unknown"), item.text) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(ValueTexts, BuiltInConverters, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<SConverterCase>& info) { return info.param.title; });

TEST(BuiltInValueTexts, TwentySixConvertersWith315Items)
{
    Zavez::playerRateConverter.clear();
    Zavez::registerValueTextConverters();
    size_t total = 0;
    for (const SConverterCase& c : cases())
    {
        total += presentItems(*c.converter).size();
    }
    EXPECT_EQ(26u, cases().size());
    EXPECT_EQ(315u, total);
}

// A digest of every built-in item (value, key and text, in value order) per
// converter, taken once from the reference tables: any change to a table's
// bytes shows here.
TEST(BuiltInValueTexts, TablesMatchTheReferenceDigests)
{
    const std::map<std::string, uint32_t> digests = {
        {"MoneyTransactionType", 0x90A15C02u},
        {"MoneyType", 0x06000277u},
        {"GameType", 0xB450B639u},
        {"PlayerAction", 0xFB646BF1u},
        {"GameSpeed", 0xCABFB456u},
        {"TournamentState", 0xB167A7F9u},
        {"TournamentType", 0x506B1436u},
        {"TournamentPrizeDistribution", 0x10E309BAu},
        {"TicketScheme", 0x3AC3BC73u},
        {"ClubMoneyType", 0x5E0C65C5u},
        {"ClubTransferOption", 0x77794A83u},
        {"ClubTransferDirection", 0x2C9ADD28u},
        {"PlayerFeatureype", 0xA58E0E7Fu},
        {"ClubFeatureype", 0x7ABE5773u},
        {"PotType", 0x51D3A9BAu},
        {"AnimationType", 0xCED1E15Eu},
        {"ChineseHandTypeConverter", 0x1001B7BEu},
        {"ChineseNaturalType", 0x442AA6A2u},
        {"SharedPrizeType", 0x0B61FF88u},
        {"CBetDealJackpotType", 0xA74B029Du},
        {"CRunItTwiceMode", 0xF23BA7B0u},
        {"ConfigFileType", 0xFD2F780Fu},
        {"CPermissionConverter", 0xBBA50603u},
        {"BlockViolatorMethodType", 0x5EDB8545u},
        {"ServerRoleType", 0x9FDBBF74u},
    };
    Zavez::registerValueTextConverters();
    size_t checked = 0;
    for (const SConverterCase& c : cases())
    {
        const auto expected = digests.find(c.name);
        if (expected == digests.end())
        {
            continue;
        }
        std::string bytes;
        for (const Item& item : presentItems(*c.converter))
        {
            bytes +=
                std::to_string(item.value) + '\x1f' + item.key.c_str() + '\x1f' + item.text.c_str() + '\x1e';
        }
        const uint32_t digest =
            static_cast<uint32_t>(::crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
        EXPECT_EQ(expected->second, digest) << c.name;
        ++checked;
    }
    EXPECT_EQ(25u, checked);
}

// The same letter means different things to different enumerations.
TEST(BuiltInValueTexts, EachConverterAnswersForItsOwnEnumeration)
{
    Zavez::registerValueTextConverters();
    EXPECT_EQ(CStringUtf8("cmt.club-chips"), Zavez::clubMoneyTypeConverter.getItem('X').key);
    EXPECT_EQ(CStringUtf8("cto.unknown"), Zavez::clubTransferOptionConverter.getItem('X').key);
    EXPECT_EQ(CStringUtf8("ctd.unknown"), Zavez::clubTransferDirectionConverter.getItem('X').key);
    EXPECT_EQ(CStringUtf8("pft.unknown"), Zavez::playerFeatureTypeConverter.getItem('X').key);
    EXPECT_EQ(CStringUtf8("cft.unknown"), Zavez::clubFeatureTypeConverter.getItem('X').key);
    EXPECT_EQ(CStringUtf8("ts.registering"), Zavez::tournamentStateConverter.getItem('G').key);
    EXPECT_EQ(CStringUtf8("tt.sit-and-go"), Zavez::tournamentTypeConverter.getItem('G').key);
    EXPECT_EQ(CStringUtf8("bdjt.vip"), Zavez::betDealJackpotTypeConverter.getItem('E').key);
    EXPECT_EQ(CStringUtf8("spt.equal"), Zavez::sharedPrizeTypeConverter.getItem('E').key);
}

// A second fill puts every built-in table back and leaves the player rates,
// which have no table, as they are.
TEST(BuiltInValueTexts, RegisteringAgainRestoresTheTables)
{
    Zavez::registerValueTextConverters();
    Zavez::gameTypeConverter.setItemsFromVector({{'H', "gt.holdem", "Server text", "%1 x"}});
    Zavez::moneyTypeConverter.setItemsFromVector({{'e', "mt.euro", "Euro", "%1"}});
    Zavez::playerRateConverter.setItemsFromVector({{1, "pr.gold", "Gold", "%1"}});
    Zavez::buildPlayerRateTexts();
    Zavez::registerValueTextConverters();
    EXPECT_EQ(CStringUtf8("Hold'em"), Zavez::gameTypeConverter.getItem('H').text);
    EXPECT_EQ(CStringUtf8("%1"), Zavez::gameTypeConverter.getItem('H').format);
    EXPECT_EQ(31u, presentItems(Zavez::gameTypeConverter).size());
    EXPECT_EQ(CStringUtf8("mt.money-01"), Zavez::moneyTypeConverter.getItem('R').key);
    EXPECT_EQ(0, Zavez::moneyTypeConverter.getItemByKey("mt.euro").value);
    EXPECT_EQ(CStringUtf8("Gold"), Zavez::playerRateConverter.getItem(1).text);
    Zavez::playerRateConverter.clear();
}

} // namespace
