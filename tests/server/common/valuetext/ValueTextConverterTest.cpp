#include "valuetext/ValueTextConverter.h"

#include "TestSupport.h"

#include "hol/base/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using Item = Zavez::CValueTextConverter::Item;
using valuetexttest::CDocument;
using valuetexttest::CReports;
using valuetexttest::logCount;

void expectItem(const Item& item, int32_t value, const char* key, const char* text, const char* format = "%1")
{
    EXPECT_EQ(value, item.value) << key;
    EXPECT_EQ(CStringUtf8(key), item.key);
    EXPECT_EQ(CStringUtf8(text), item.text) << key;
    EXPECT_EQ(CStringUtf8(format), item.format) << key;
}

void expectDefault(const Item& item)
{
    expectItem(item, 0, "default", "unknown", "%1");
}

std::vector<std::string> sortedKeys(const Zavez::CValueTextConverter& converter)
{
    std::vector<CStringUtf8> keys;
    converter.getKeys(keys);
    std::vector<std::string> result;
    for (const auto& key : keys)
    {
        result.emplace_back(key.c_str());
    }
    std::sort(result.begin(), result.end());
    return result;
}

const Item sample[] = {
    {'H', "gt.holdem", "Hold'em", "%1"},
    {'O', "gt.omaha", "Omaha", "%1"},
    {-1, "x.minus", "Minus one", "%1"},
};

TEST(ValueTextConverter, EmptyConverterAnswersTheDefaultItem)
{
    Zavez::CValueTextConverter converter("unknown GT", "GameType");
    EXPECT_EQ(CStringUtf8("unknown GT"), converter.unknownText());
    EXPECT_EQ(CStringUtf8("GameType"), converter.name());
    expectDefault(converter.getItem('H'));
    expectDefault(converter.getItemByKey("gt.holdem"));
    expectDefault(Zavez::CValueTextConverter::defaultItem());
    std::vector<CStringUtf8> keys{"stale"};
    converter.getKeys(keys);
    EXPECT_TRUE(keys.empty());
}

TEST(ValueTextConverter, LooksUpByValueAndByExactKey)
{
    Zavez::CValueTextConverter converter("unknown GT", "GameType");
    converter.setItems(sample, 3);
    expectItem(converter.getItem(72), 'H', "gt.holdem", "Hold'em");
    expectItem(converter.getItemByKey("gt.omaha"), 'O', "gt.omaha", "Omaha");
    expectItem(converter.getItem(-1), -1, "x.minus", "Minus one");
    // Letters are values: 'h' is not 'H'; keys compare byte for byte.
    expectDefault(converter.getItem('h'));
    expectDefault(converter.getItemByKey("GT.HOLDEM"));
    expectDefault(converter.getItemByKey("gt.holdem "));
    EXPECT_EQ((std::vector<std::string>{"gt.holdem", "gt.omaha", "x.minus"}), sortedKeys(converter));
}

TEST(ValueTextConverter, FirstItemWinsByValueLastItemWinsByKey)
{
    const Item items[] = {
        {1, "a", "first of value 1", "%1"},
        {1, "b", "second of value 1", "%1"},
        {2, "c", "first of key c", "%1"},
        {3, "c", "second of key c", "%1"},
    };
    Zavez::CValueTextConverter converter("u", "n");
    converter.setItems(items, 4);
    expectItem(converter.getItem(1), 1, "a", "first of value 1");
    expectItem(converter.getItem(2), 2, "c", "first of key c");
    expectItem(converter.getItem(3), 3, "c", "second of key c");
    expectItem(converter.getItemByKey("c"), 3, "c", "second of key c");
    expectItem(converter.getItemByKey("b"), 1, "b", "second of value 1");
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), sortedKeys(converter));
}

TEST(ValueTextConverter, RefillReplacesTheWholeContent)
{
    Zavez::CValueTextConverter converter("u", "n");
    converter.setItems(sample, 3);
    converter.setItems(sample + 1, 1);
    expectDefault(converter.getItem('H'));
    expectItem(converter.getItem('O'), 'O', "gt.omaha", "Omaha");

    converter.setItems(sample, 0);
    expectDefault(converter.getItem('O'));
    converter.setItemsFromVector({sample[0]});
    expectItem(converter.getItem('H'), 'H', "gt.holdem", "Hold'em");
    converter.clear();
    expectDefault(converter.getItem('H'));

    EXPECT_THROW(converter.setItems(nullptr, 2), hol::base::EInvalidArgument);
}

// The currency list replaces the built-in money types as a whole: what it lacks
// is gone, and its aliases become the keys.
TEST(ValueTextConverter, MoneyTypesRebuiltFromCurrencies)
{
    Zavez::CValueTextConverter converter("unknown MT", "MoneyType");
    const Item builtIn[] = {{'R', "mt.money-01", "Money 1", "%1"}, {'P', "mt.money-17", "Money 17", "%1"}};
    converter.setItems(builtIn, 2);
    converter.setItemsFromVector({{'P', "mt.play", "Play money", "%1 chips"},
                                  {'e', "mt.money-17", "Euro", "\xE2\x82\xAC%1"},
                                  {'T', "mt.tour", "Tournament", "%1"}});
    expectDefault(converter.getItem('R'));
    expectItem(converter.getItem('P'), 'P', "mt.play", "Play money", "%1 chips");
    expectItem(converter.getItemByKey("mt.money-17"), 'e', "mt.money-17", "Euro", "\xE2\x82\xAC%1");
    expectDefault(converter.getItemByKey("mt.money-01"));
    expectItem(converter.getItem('T'), 'T', "mt.tour", "Tournament");
}

// --- configure ---------------------------------------------------------------

const Item converterItems[] = {
    {1, "k.one", "One", "%1"},
    {2, "k.two", "Two", "<%1>"},
    {3, "k.three", "Three", "%1"},
};

struct SConfigureCase
{
    const char* title;
    const char* document;
    // The expected items of values 1 to 3 afterwards.
    Item expected[3];
    // Keys that get an error line and an error report.
    std::vector<std::string> notConfigured;
};

class ConfigureCases : public testing::TestWithParam<SConfigureCase>
{
};

TEST_P(ConfigureCases, AppliesTheServerTexts)
{
    const SConfigureCase& c = GetParam();
    Zavez::CValueTextConverter converter("unknown T", "Test");
    converter.setItems(converterItems, 3);
    CReports reports;
    std::vector<size_t> linesBefore;
    for (const auto& key : c.notConfigured)
    {
        linesBefore.push_back(
            logCount("ValueTextConverter configure error. Item=" + key + " not configured."));
    }

    const CDocument document(c.document);
    converter.configure(document.root());

    for (int32_t value = 1; value <= 3; ++value)
    {
        const Item& e = c.expected[value - 1];
        expectItem(converter.getItem(value), e.value, e.key.c_str(), e.text.c_str(), e.format.c_str());
        expectItem(converter.getItemByKey(e.key), e.value, e.key.c_str(), e.text.c_str(), e.format.c_str());
    }
    EXPECT_EQ((std::vector<std::string>{"k.one", "k.three", "k.two"}), sortedKeys(converter));

    const auto sent = reports.sent();
    ASSERT_EQ(c.notConfigured.size(), sent.size());
    for (size_t i = 0; i < c.notConfigured.size(); ++i)
    {
        const std::string& key = c.notConfigured[i];
        EXPECT_EQ(linesBefore[i] + 1,
                  logCount("ValueTextConverter configure error. Item=" + key + " not configured."));
        EXPECT_EQ(hol::base::CSentryEvent::LevelError, sent[i].level);
        EXPECT_EQ(CStringUtf8("ValueTextConverter configure error. Item not configured"), sent[i].message);
        const auto* extra = valuetexttest::findExtra(sent[i], "item");
        ASSERT_NE(nullptr, extra);
        EXPECT_EQ(CStringUtf8(key.c_str()), extra->text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ValueTextConverter, ConfigureCases,
    testing::Values(
        SConfigureCase{
            "all keys, formats replaced or kept, other converters and unknown keys ignored",
            R"(<converters>
                            <converter name="Other"><item key="k.one" text="Wrong"/></converter>
                            <converter name="Test">
                              <item key="k.one" text="Eins" format="[%1]"/>
                              <item key="k.two" text="Zwei"/>
                              <item key="k.three" text="Drei" value="99"/>
                              <item key="k.three" text="Second item of a key is not read"/>
                              <item key="k.four" text="Not held: never added"/>
                              <other key="k.one" text="Not an item"/>
                            </converter>
                            <converter name="Test"><item key="k.one" text="Second element is not read"/></converter>
                          </converters>)",
            {{1, "k.one", "Eins", "[%1]"}, {2, "k.two", "Zwei", "<%1>"}, {3, "k.three", "Drei", "%1"}},
            {}},
        SConfigureCase{
            "a held key without an item shows the key",
            R"(<anyRoot>
                            <converter name="Test">
                              <item key="k.one" text="Eins"/>
                              <item key="K.TWO" text="Case differs"/>
                              <item text="No key"/>
                              <item key="k.three" text="Drei"/>
                            </converter>
                          </anyRoot>)",
            {{1, "k.one", "Eins", "%1"}, {2, "k.two", "k.two", "<%1>"}, {3, "k.three", "Drei", "%1"}},
            {"k.two"}}),
    [](const testing::TestParamInfo<SConfigureCase>& info)
    { return info.index == 0 ? "AllKeys" : "MissingKey"; });

TEST(ValueTextConverter, ConfigureWithoutItsElementChangesNothing)
{
    Zavez::CValueTextConverter converter("unknown T", "Test");
    converter.setItems(converterItems, 3);
    const CDocument document(R"(<c><converter name="test"><item key="k.one" text="x"/></converter></c>)");
    try
    {
        converter.configure(document.root());
        FAIL() << "no exception";
    }
    catch (const hol::base::xml::EElementNotFound& error)
    {
        EXPECT_NE(std::string::npos, std::string(error.what()).find("converter[name='Test']"))
            << error.what();
    }
    expectItem(converter.getItem(1), 1, "k.one", "One");
}

TEST(ValueTextConverter, ConfigureItemWithoutTextFails)
{
    Zavez::CValueTextConverter converter("unknown T", "Test");
    converter.setItems(converterItems, 3);
    const CDocument document(R"(<c><converter name="Test">
        <item key="k.one" text="1"/><item key="k.two"/><item key="k.three" text="3"/></converter></c>)");
    EXPECT_THROW(converter.configure(document.root()), hol::base::xml::EAttributeNotFound);
    // Whatever was handled first, the entry without text kept its own.
    expectItem(converter.getItem(2), 2, "k.two", "Two", "<%1>");
}

// Configuring twice with the same document changes nothing the second time;
// a later document replaces the texts again.
TEST(ValueTextConverter, ConfigureIsRepeatable)
{
    Zavez::CValueTextConverter converter("unknown T", "Test");
    converter.setItems(converterItems, 3);
    const CDocument first(
        R"(<c><converter name="Test"><item key="k.one" text="A"/><item key="k.two" text="B"/>
        <item key="k.three" text="C"/></converter></c>)");
    const CDocument second(R"(<c><converter name="Test"><item key="k.one" text="X" format="%1!"/>
        <item key="k.two" text="Y"/><item key="k.three" text="Z"/></converter></c>)");
    converter.configure(first.root());
    converter.configure(first.root());
    expectItem(converter.getItem(1), 1, "k.one", "A");
    converter.configure(second.root());
    expectItem(converter.getItem(1), 1, "k.one", "X", "%1!");
    expectItem(converter.getItemByKey("k.three"), 3, "k.three", "Z");
}

// Of two keys of one value, only the item that the key lookup holds takes the
// server's text; the value keeps answering the first item.
TEST(ValueTextConverter, ConfigureDoubledKeyUpdatesTheLaterValue)
{
    const Item items[] = {{'D', "mtt.deposit", "Deposit", "%1"}, {605, "mtt.deposit", "Deposit", "%1"}};
    Zavez::CValueTextConverter converter("unknown MTT", "MoneyTransactionType");
    converter.setItems(items, 2);
    const CDocument document(R"(<c><converter name="MoneyTransactionType">
        <item key="mtt.deposit" text="Einzahlung"/></converter></c>)");
    converter.configure(document.root());
    expectItem(converter.getItem(605), 605, "mtt.deposit", "Einzahlung");
    expectItem(converter.getItem('D'), 'D', "mtt.deposit", "Deposit");
    expectItem(converter.getItemByKey("mtt.deposit"), 605, "mtt.deposit", "Einzahlung");
}

// --- load --------------------------------------------------------------------

TEST(ValueTextConverter, LoadReplacesAllItems)
{
    Zavez::CValueTextConverter converter("unknown PR", "PlayerRate");
    converter.setItems(converterItems, 3);
    const CDocument document(R"(<c>
        <converter name="PlayerRate">
          <item key="pr.bronze" text="Bronze" value="1" extra="ignored"/>
          <comment-like key="pr.x" text="X" value="7"/>
          <item key="pr.silver" text="Silver" value="2" format="%1 pts"/>
          <item key="pr.minus" text="Minus" value="-1"/>
          <item key="pr.big" text="Big" value="2147483647"/>
          <item key="pr.bronze-again" text="Second of value 1" value="1"/>
        </converter></c>)");
    converter.load(document.root());
    expectDefault(converter.getItem(3));
    expectDefault(converter.getItem(7));
    expectItem(converter.getItem(1), 1, "pr.bronze", "Bronze");
    expectItem(converter.getItem(2), 2, "pr.silver", "Silver", "%1 pts");
    expectItem(converter.getItem(-1), -1, "pr.minus", "Minus");
    expectItem(converter.getItem(2147483647), 2147483647, "pr.big", "Big");
    expectItem(converter.getItemByKey("pr.bronze-again"), 1, "pr.bronze-again", "Second of value 1");
    EXPECT_EQ(5u, sortedKeys(converter).size());
}

struct SBadLoad
{
    const char* item;
    bool conversion; // EConversionException, else EAttributeNotFound
};

class BadLoadCases : public testing::TestWithParam<SBadLoad>
{
};

// Any failure keeps the previous content: the new items are swapped in only
// when all were read.
TEST_P(BadLoadCases, KeepsThePreviousContent)
{
    Zavez::CValueTextConverter converter("unknown PR", "PlayerRate");
    converter.setItems(converterItems, 3);
    const std::string text =
        std::string(R"(<c><converter name="PlayerRate"><item key="ok" text="ok" value="5"/>)") +
        GetParam().item + "</converter></c>";
    const CDocument document(text);
    if (GetParam().conversion)
    {
        EXPECT_THROW(converter.load(document.root()), hol::base::EConversionException);
    }
    else
    {
        EXPECT_THROW(converter.load(document.root()), hol::base::xml::EAttributeNotFound);
    }
    expectItem(converter.getItem(1), 1, "k.one", "One");
    expectDefault(converter.getItem(5));
    EXPECT_EQ(3u, sortedKeys(converter).size());
}

INSTANTIATE_TEST_SUITE_P(ValueTextConverter, BadLoadCases,
                         testing::Values(SBadLoad{R"(<item key="a" text="a" value="H"/>)", true},
                                         SBadLoad{R"(<item key="a" text="a" value="12x"/>)", true},
                                         SBadLoad{R"(<item key="a" text="a" value=""/>)", true},
                                         SBadLoad{R"(<item key="a" text="a" value="2147483648"/>)", true},
                                         SBadLoad{R"(<item key="a" text="a" value="0x10"/>)", true},
                                         SBadLoad{R"(<item text="a" value="1"/>)", false},
                                         SBadLoad{R"(<item key="a" value="1"/>)", false},
                                         SBadLoad{R"(<item key="a" text="a"/>)", false}));

TEST(ValueTextConverter, LoadWithoutItsElementKeepsThePreviousContent)
{
    Zavez::CValueTextConverter converter("unknown PR", "PlayerRate");
    converter.setItems(converterItems, 3);
    const CDocument document(R"(<c><converter name="GameType"/></c>)");
    EXPECT_THROW(converter.load(document.root()), hol::base::xml::EElementNotFound);
    expectItem(converter.getItem(2), 2, "k.two", "Two", "<%1>");
}

TEST(ValueTextConverter, LoadOfAnEmptyElementEmptiesTheConverter)
{
    Zavez::CValueTextConverter converter("unknown PR", "PlayerRate");
    converter.setItems(converterItems, 3);
    const CDocument document(R"(<c><converter name="PlayerRate"/></c>)");
    converter.load(document.root());
    expectDefault(converter.getItem(1));
}

// --- concurrency ---------------------------------------------------------------

// A reader on another thread sees, for every lookup, a whole item of either
// the old or the new content: never an empty converter in between and never
// a half-applied refill.
TEST(ValueTextConverter, ReadersNeverSeeAnEmptyConverterDuringRefills)
{
    const Item first[] = {{1, "k.one", "First", "%1"}, {2, "k.two", "First", "%1"}};
    const Item second[] = {{1, "k.one", "Second", "%1"}, {2, "k.two", "Second", "%1"}};
    const CDocument document(R"(<c><converter name="Test"><item key="k.one" text="Loaded" value="1"/>
        <item key="k.two" text="Loaded" value="2"/></converter></c>)");
    const CDocument configured(R"(<c><converter name="Test"><item key="k.one" text="Configured"/>
        <item key="k.two" text="Configured"/></converter></c>)");
    const CDocument broken(
        R"(<c><converter name="Test"><item key="k.one" text="x" value="one"/></converter></c>)");

    Zavez::CValueTextConverter converter("unknown T", "Test");
    converter.setItems(first, 2);

    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::atomic<long> reads{0};
    std::thread reader(
        [&]
        {
            while (!stop.load())
            {
                const Item byValue = converter.getItem(1 + static_cast<int32_t>(reads.load() % 2));
                const Item byKey = converter.getItemByKey("k.two");
                for (const Item* item : {&byValue, &byKey})
                {
                    const std::string text = item->text.c_str();
                    if (item->value == 0 ||
                        (text != "First" && text != "Second" && text != "Loaded" && text != "Configured"))
                    {
                        ++bad;
                    }
                }
                ++reads;
            }
        });
    for (int round = 0; round < 2000; ++round)
    {
        switch (round % 4)
        {
        case 0:
            converter.setItems(second, 2);
            break;
        case 1:
            converter.load(document.root());
            break;
        case 2:
            converter.configure(configured.root());
            EXPECT_THROW(converter.load(broken.root()), hol::base::EConversionException);
            break;
        default:
            converter.setItemsFromVector({first[0], first[1]});
            break;
        }
    }
    // Let the reader run at least a little against the last content.
    const long seen = reads.load();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (reads.load() < seen + 10 && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::yield();
    }
    stop = true;
    reader.join();
    EXPECT_EQ(0, bad.load());
    EXPECT_GT(reads.load(), 10);
}

} // namespace
