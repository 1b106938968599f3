#include "wire/RecordFields.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "hol/base/Exception.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/RecordText.h"

namespace Zavez
{
namespace
{

// Record texts print keys of the process-wide converters, which the client
// fills at start-up.
class CValueTextsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { registerValueTextConverters(); }
};
const auto* const s_valueTexts = ::testing::AddGlobalTestEnvironment(new CValueTextsEnvironment);

using hol::base::CStringUtf8;

std::string bytesOf(const COutStream& stream)
{
    return std::string(stream.data(), static_cast<size_t>(stream.bytesWritten()));
}

// A small record with one field of each kind the walk knows, guarded ones
// included, to check the writer, reader and counter against each other.
struct SSample : ISerializable
{
    unsigned long long seats = 6;
    int gameType = 'H';
    long long amount = 0;
    unsigned long long rummyCards = 13;
    CStringUtf8 name = "x";
    char mode = '_';
    bool flag = false;
    std::set<unsigned int> ids;
    std::vector<std::pair<CStringUtf8, CStringUtf8>> pairs;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.seats, wire::u8);
        sink(self.gameType, wire::letter);
        sink(self.amount, wire::c64);
        sink(self.rummyCards, wire::vu32);
        sink(self.name, wire::text);
        sink(self.mode, wire::letter, wire::from(204), '_');
        sink(self.flag, wire::boolean, wire::until(300), false);
        sink(self.ids, wire::setOf<wire::U32Form, wire::U32Form>);
        sink(self.pairs, wire::vectorOf<wire::VU32Form, wire::CPairForm<wire::CTextForm, wire::CTextForm>>,
             wire::from(217), std::vector<std::pair<CStringUtf8, CStringUtf8>>());
    }

    void write(COutStream& s) const override { wire::writeFields(*this, s); }
    void read(CInStream& s) override { wire::readFields(*this, s); }
    uint64_t size(uint32_t v) const override { return wire::fieldsSize(*this, v); }
    CStringUtf8 toString(uint32_t) const override { return CStringUtf8(); }
};

template <class F, class T> std::string encode(const T& value)
{
    COutStream out(235);
    F::write(out, value);
    EXPECT_EQ(static_cast<uint64_t>(out.bytesWritten()), F::size(value, 235));
    return bytesOf(out);
}

TEST(RecordFields, CompactAmountsTakeTheDocumentedBytes)
{
    const struct
    {
        long long value;
        std::string bytes;
    } cases[] = {
        {31, "\x1F"},
        {32, std::string("\x40\x01\x00", 3)},
        {-32, std::string("\x60\x01\x00", 3)},
        {2097151, "\x5F\xFF\xFF"},
        {2097152, std::string("\x80\x00\x00\x01\x00", 5)},
        {1ll << 40, std::string("\xC0\x00\x00\x00\x00\x08\x00\x00\x00", 9)},
        {-1, "\x21"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encode<wire::CCompact64Form>(c.value), c.bytes) << c.value;
}

TEST(RecordFields, VarUnsignedTakesTheDocumentedBytes)
{
    const struct
    {
        unsigned long long value;
        std::string bytes;
    } cases[] = {
        {0, std::string("\x00", 1)},
        {127, "\x7F"},
        {128, "\x80\x01"},
        {300, "\xAC\x02"},
        {4294967295ull, "\xFF\xFF\xFF\xFF\x0F"},
        // A 64-bit member sent as vu32 sends its low 32 bits.
        {(1ull << 32) + 1, "\x01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encode<wire::VU32Form>(c.value), c.bytes) << c.value;
}

TEST(RecordFields, TextLengthPrefixSwitchesAt32768Bytes)
{
    EXPECT_EQ(encode<wire::CTextForm>(CStringUtf8(std::string(32767, 'a').c_str())).substr(0, 2), "\xFF\x7F");
    EXPECT_EQ(encode<wire::CTextForm>(CStringUtf8(std::string(32768, 'a').c_str())).substr(0, 4),
              std::string("\x00\x80\x01\x00", 4));
}

TEST(RecordFields, NarrowedFieldsKeepTheirLowByteAndWidenAsTheirFormSays)
{
    EXPECT_EQ(encode<wire::U8Form>(300ull), "\x2C");
    unsigned long long seats = 0;
    CInStream in("\x2C", 1, 235);
    wire::U8Form::read(in, seats);
    EXPECT_EQ(seats, 44u);

    int gameType = 0;
    CInStream in2("\x80", 1, 235);
    wire::I8Form::read(in2, gameType);
    EXPECT_EQ(gameType, -128);

    bool flag = false;
    CInStream in3("\x02", 1, 235);
    wire::CBoolForm::read(in3, flag);
    EXPECT_TRUE(flag);
    EXPECT_EQ(encode<wire::CBoolForm>(flag), "\x01");
}

TEST(RecordFields, GuardedFieldsFollowTheVersionAndTakeTheirDefaultWhenAbsent)
{
    SSample sample;
    sample.mode = 'X';
    sample.pairs.emplace_back("a", "b");
    for (uint32_t version : {203u, 204u, 216u, 217u, 299u, 300u})
    {
        COutStream out(version);
        sample.write(out);
        ASSERT_EQ(static_cast<uint64_t>(out.bytesWritten()), sample.size(version)) << version;

        SSample back;
        back.mode = 'Q';
        back.flag = true;
        back.pairs.emplace_back("old", "old");
        CInStream in(out.data(), static_cast<size_t>(out.bytesWritten()), version);
        back.read(in);
        ASSERT_FALSE(in.hasError());
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_EQ(back.mode, version >= 204 ? 'X' : '_') << version;
        EXPECT_EQ(back.pairs.size(), version >= 217 ? 1u : 0u) << version;
        EXPECT_FALSE(back.flag);
    }
    // 6 one/one/one/one byte fields + text 3 + set count 4 = 11 at version 203.
    EXPECT_EQ(sample.size(203), 1u + 1 + 1 + 1 + 3 + 1 + 4);
    EXPECT_EQ(sample.size(204), sample.size(203) + 1);
    EXPECT_EQ(sample.size(217), sample.size(204) + 7);
    EXPECT_EQ(sample.size(300), sample.size(217) - 1);
}

TEST(RecordFields, ImpossibleCountsFailBeforeAnythingIsAllocated)
{
    std::set<unsigned int> ids = {5};
    // A count of 1000 with 8 bytes left: the stream is in error, the set empty.
    const std::string bytes("\xE8\x03\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00", 12);
    CInStream in(bytes.data(), bytes.size(), 235);
    wire::CSetForm<wire::U32Form, wire::U32Form>::read(in, ids);
    EXPECT_TRUE(in.hasError());
    EXPECT_TRUE(ids.empty());

    // Above the element limit the read throws, whatever is left.
    const std::string huge("\xFF\xFF\xFF\x7F", 4);
    CInStream in2(huge.data(), huge.size(), 235);
    EXPECT_THROW((wire::CSetForm<wire::U32Form, wire::U32Form>::read(in2, ids)), hol::base::ELogicError);

    // An element cut off by the end of the data ends the read at that element.
    std::vector<std::pair<CStringUtf8, CStringUtf8>> pairs;
    const std::string cut("\x02\x01\x00"
                          "a\x01\x00"
                          "b\x01\x00"
                          "c\x05\x00"
                          "d",
                          14);
    CInStream in3(cut.data(), cut.size(), 235);
    wire::CVectorForm<wire::VU32Form, wire::CPairForm<wire::CTextForm, wire::CTextForm>>::read(in3, pairs);
    EXPECT_TRUE(in3.hasError());
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].second, CStringUtf8("b"));
}

// Reading into a set or map that already holds entries reuses their nodes;
// what it holds afterwards is exactly what the second read brought, whether
// that is more, fewer, other, repeated or disordered entries.
TEST(RecordFields, SetsAndMapsReadAgainHoldOnlyTheSecondRead)
{
    const struct
    {
        std::set<unsigned int> before;
        std::string wire; // a one-byte count, then one-byte elements
        std::set<unsigned int> after;
    } setCases[] = {
        {{1, 2, 3}, std::string("\x03\x01\x02\x03", 4), {1, 2, 3}},
        {{1, 2, 3}, std::string("\x01\x09", 2), {9}},
        {{1}, std::string("\x03\x07\x05\x06", 4), {5, 6, 7}},
        {{1, 2}, std::string("\x03\x04\x04\x02", 4), {2, 4}},
        {{1, 2}, std::string("\x00", 1), {}},
    };
    for (const auto& c : setCases)
    {
        std::set<unsigned int> ids = c.before;
        CInStream in(c.wire.data(), c.wire.size(), 235);
        wire::CSetForm<wire::U8Form, wire::U8Form>::read(in, ids);
        EXPECT_FALSE(in.hasError());
        EXPECT_EQ(ids, c.after) << ::testing::PrintToString(c.before);
    }

    using Names = std::map<unsigned int, CStringUtf8>;
    const struct
    {
        Names before;
        std::string wire; // a one-byte count, then a one-byte key and a text each
        Names after;
    } mapCases[] = {
        {{{1, CStringUtf8("a")}, {2, CStringUtf8("b")}},
         std::string("\x01\x02\x01\x00z", 5),
         {{2, CStringUtf8("z")}}},
        {{{1, CStringUtf8("a")}},
         std::string("\x03\x05\x01\x00x\x03\x01\x00y\x05\x01\x00w", 13),
         {{3, CStringUtf8("y")}, {5, CStringUtf8("w")}}},
        {{}, std::string("\x01\x04\x00\x00", 4), {{4, CStringUtf8()}}},
    };
    for (const auto& c : mapCases)
    {
        Names names = c.before;
        CInStream in(c.wire.data(), c.wire.size(), 235);
        wire::CMapForm<wire::U8Form, wire::U8Form, wire::CTextForm>::read(in, names);
        EXPECT_FALSE(in.hasError());
        EXPECT_EQ(names, c.after) << c.wire.size();
    }
}

TEST(RecordFields, WritersRefuseMoreElementsThanTheCountCarries)
{
    // A cut count would put the elements that follow out of step with it.
    const struct
    {
        size_t elements;
        bool refusedWithByteCount;
        bool refusedWithVarCount;
    } cases[] = {
        {255, false, false},
        {256, true, false},
        {10000, true, false},
        {10001, true, true},
    };
    for (const auto& c : cases)
    {
        const std::vector<unsigned char> values(c.elements, 7);
        COutStream byteCount(235);
        if (c.refusedWithByteCount)
            EXPECT_THROW((wire::CVectorForm<wire::U8Form, wire::U8Form>::write(byteCount, values)),
                         hol::base::ELogicError)
                << c.elements;
        else
            EXPECT_EQ((encode<wire::CVectorForm<wire::U8Form, wire::U8Form>>(values).size()), c.elements + 1);
        COutStream varCount(235);
        if (c.refusedWithVarCount)
            EXPECT_THROW((wire::CVectorForm<wire::VU32Form, wire::U8Form>::write(varCount, values)),
                         hol::base::ELogicError)
                << c.elements;
        else
            EXPECT_NO_THROW((wire::CVectorForm<wire::VU32Form, wire::U8Form>::write(varCount, values)));
    }
    const std::set<unsigned int> ids = []
    {
        std::set<unsigned int> all;
        for (unsigned int i = 0; i < 300; ++i)
            all.insert(i);
        return all;
    }();
    COutStream out(235);
    try
    {
        wire::CSetForm<wire::U8Form, wire::U32Form>::write(out, ids);
        ADD_FAILURE() << "no exception";
    }
    catch (const hol::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "vector size too long");
    }
}

TEST(RecordFields, OverlongVarIntegerIsRefused)
{
    const std::string bytes("\x80\x80\x80\x80\x80\x01", 6);
    CInStream in(bytes.data(), bytes.size(), 235);
    unsigned long long value = 0;
    EXPECT_THROW(wire::VU32Form::read(in, value), hol::base::ELogicError);
}

TEST(RecordText, LettersOutsideAsciiPrintAsEscapesInsteadOfThrowing)
{
    const struct
    {
        int value;
        const char* text;
    } cases[] = {{'H', "H"}, {0, "\\0"}, {-128, "\\x80"}, {0xFF, "\\xFF"}, {300, "300"}};
    for (const auto& c : cases)
    {
        wire::CRecordText t;
        t.letter("GT=", c.value);
        EXPECT_EQ(t.str(), CStringUtf8((std::string("GT=") + c.text).c_str())) << c.value;
    }
}

TEST(RecordText, ValueKeysFallBackToDefault)
{
    EXPECT_EQ(wire::valueTextKey(wire::EValueText::GameType, 'H'), CStringUtf8("gt.holdem"));
    EXPECT_EQ(wire::valueTextKey(wire::EValueText::PotType, 'F'), CStringUtf8("pt.fixed"));
    EXPECT_EQ(wire::valueTextKey(wire::EValueText::MoneyType, 'P'), CStringUtf8("mt.money-17"));
    EXPECT_EQ(wire::valueTextKey(wire::EValueText::GameSpeed, 5), CStringUtf8("gs.normal"));
    EXPECT_EQ(wire::valueTextKey(wire::EValueText::GameType, 'h'), CStringUtf8("default"));
    EXPECT_EQ(wire::valueTextKey(wire::EValueText::GameSpeed, 4), CStringUtf8("default"));
}

TEST(RecordText, KeysFollowTheConvertersAsTheServerRefillsThem)
{
    moneyTypeConverter.setItemsFromVector({CValueTextConverter::Item(
        'P', CStringUtf8("mt.diamonds"), CStringUtf8("Diamonds"), CStringUtf8("%1"))});
    EXPECT_EQ(wire::valueTextKey(wire::EValueText::MoneyType, 'P'), CStringUtf8("mt.diamonds"));
    EXPECT_EQ(wire::valueTextKey(wire::EValueText::MoneyType, 'R'), CStringUtf8("default"));
    registerValueTextConverters();
    EXPECT_EQ(wire::valueTextKey(wire::EValueText::MoneyType, 'P'), CStringUtf8("mt.money-17"));
}

} // namespace
} // namespace Zavez
