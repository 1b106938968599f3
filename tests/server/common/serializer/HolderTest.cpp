#include <gtest/gtest.h>

#include <memory>

#include "TestCatalogue.h"
#include "hol/base/Exception.h"
#include "serializer/FieldDescriptor.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using test::CTestRecord;
using test::fromHex;
using test::toHex;

using IntVector = CVecHolder<int, CListSpecificSerializer<int>>;
using RecordVector = CVecHolder<CTestRecord, CSerializer<ISerializable>>;

std::string written(const ISerializable& holder, uint32_t version)
{
    COutStream out(version);
    holder.write(out);
    EXPECT_EQ(static_cast<uint64_t>(out.bytesWritten()), holder.size(version));
    return toHex(out.data(), static_cast<size_t>(out.bytesWritten()));
}

struct SPresenceCase
{
    uint32_t bound;
    bool removed;
    uint32_t version;
    bool present;
};

TEST(HolderTest, PresenceRuleByProtocolVersion)
{
    const SPresenceCase cases[] = {
        {233, false, 232, false},     {233, false, 233, true},      {233, false, 0xFFFFFFFF, true},
        {200, true, 199, true},       {200, true, 200, false},      {200, true, 0xFFFFFFFF, false},
        {0, false, 0, true},          {0, false, 0xFFFFFFFF, true}, {0, true, 0, false},
        {0, true, 0xFFFFFFFF, false},
    };
    for (const SPresenceCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bound << (c.removed ? " removed " : " ") << c.version);
        CValueFieldDescriptor<int> descriptor("f", "", c.bound, c.removed, -1);
        std::unique_ptr<CHolder> holder(descriptor.createHolder());
        auto& typed = dynamic_cast<CVHolder<int>&>(*holder);
        EXPECT_FALSE(typed.isSet());
        EXPECT_EQ(c.removed, typed.isRemoved());
        typed.setValue(0x11223344);
        EXPECT_EQ(c.present ? "44 33 22 11" : "", written(typed, c.version));

        // Reading: the absent field consumes nothing and keeps its default,
        // and is set either way.
        std::unique_ptr<CHolder> fresh(descriptor.createHolder());
        const auto bytes = fromHex("05 00 00 00");
        CInStream in(bytes.data(), bytes.size(), c.version);
        fresh->read(in);
        EXPECT_TRUE(fresh->isSet());
        EXPECT_EQ(c.present ? 5 : -1, dynamic_cast<CVHolder<int>&>(*fresh).value());
        EXPECT_EQ(c.present ? 4 : 0, in.bytesRead());
    }
}

TEST(HolderTest, ScalarKindsWriteTheirEncodersForm)
{
    CAsHolder<int, char> code(0, false, 0);
    code.setValue(-2);
    EXPECT_EQ("FE", written(code, 1));
    EXPECT_EQ(CStringUtf8("[i] -2"), code.toString(1));
    CAsHolder<bool, char> flag(0, false, false);
    flag.setValue(true);
    EXPECT_EQ("01", written(flag, 1));
    EXPECT_EQ(CStringUtf8("true"), flag.toString(1));
    CVHolder<long long> funds(0, false, 0);
    funds.setValue(1500);
    EXPECT_EQ("5C 2E 00", written(funds, 1));
    EXPECT_EQ(CStringUtf8("1500"), funds.toString(1));
    CVHolder<double> real(0, false, 0);
    EXPECT_EQ(CStringUtf8("[d] 0"), real.toString(1));
}

TEST(HolderTest, PasswordTextNeverShowsTheSecret)
{
    CPasswordStringDescriptor descriptor("password", "", 0, false);
    EXPECT_STREQ("PasswordString", descriptor.typeName());
    std::unique_ptr<CHolder> holder(descriptor.createHolder());
    auto& password = dynamic_cast<CPasswordStringHolder&>(*holder);
    EXPECT_EQ(CStringUtf8(), password.toString(1));
    const char* secrets[] = {"a", "abc", "secret", "a much longer secret"};
    for (const char* secret : secrets)
    {
        password.setValue(CStringUtf8(secret));
        EXPECT_EQ(CStringUtf8("***"), password.toString(1)) << secret;
    }
    // It travels like any text.
    password.setValue(CStringUtf8("abc"));
    EXPECT_EQ("03 00 61 62 63", written(password, 1));
}

TEST(HolderTest, IntVectorBytesSizeAndText)
{
    IntVector holder(0, false);
    holder.elements() = {5, 6, 7};
    EXPECT_EQ("03 00 05 00 00 00 06 00 00 00 07 00 00 00", written(holder, 235));
    EXPECT_EQ(14u, holder.size(235));
    EXPECT_EQ(CStringUtf8("array[ 3 ]\n      [0] => [i] 5\n      [1] => [i] 6\n      [2] => [i] 7"),
              holder.toString(235));
    EXPECT_FALSE(holder.isSet());

    IntVector empty(0, false);
    EXPECT_EQ("00 00", written(empty, 235));
    EXPECT_EQ(CStringUtf8("array[ 0 ]"), empty.toString(235));
    EXPECT_TRUE(empty.isSet());
}

TEST(HolderTest, VectorReadSetsReadFlagsAndShrinksOrGrows)
{
    IntVector holder(0, false);
    holder.elements() = {1, 2, 3, 4, 5};
    const auto bytes = fromHex("03 00 05 00 00 00 06 00 00 00 07 00 00 00");
    CInStream in(bytes.data(), bytes.size(), 235);
    holder.read(in);
    EXPECT_FALSE(in.hasError());
    EXPECT_EQ((std::vector<int>{5, 6, 7}), holder.elements());
    EXPECT_TRUE(holder.isSet());
    holder.elements().push_back(8);
    EXPECT_FALSE(holder.isSet());
}

TEST(HolderTest, VectorCountLimitHoldsBothWays)
{
    // 10000 elements go out and come back.
    IntVector big(0, false);
    big.elements().assign(10000, 7);
    COutStream out(235);
    big.write(out);
    IntVector back(0, false);
    CInStream in(out.data(), static_cast<size_t>(out.bytesWritten()), 235);
    back.read(in);
    EXPECT_FALSE(in.hasError());
    EXPECT_EQ(big.elements(), back.elements());

    // 10001 is refused on write before any byte is written.
    big.elements().push_back(7);
    COutStream refused(235);
    try
    {
        big.write(refused);
        FAIL() << "no error";
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ("ERROR: The maximum length of serialized vector exceed", error.what());
    }
    EXPECT_EQ(0, refused.bytesWritten());

    // A count of 10001 on read is refused before any element is read.
    std::vector<unsigned char> bytes = fromHex("11 27");
    bytes.resize(2 + 4 * 10001, 0);
    IntVector target(0, false);
    target.elements() = {1, 2};
    CInStream tooMany(bytes.data(), bytes.size(), 235);
    EXPECT_THROW(target.read(tooMany), hol::base::ELogicError);
    EXPECT_EQ(2, tooMany.bytesRead());
    EXPECT_EQ((std::vector<int>{1, 2}), target.elements());
}

TEST(HolderTest, VectorCountBeyondTheBytesLeftIsTruncationWithoutAllocation)
{
    // 10000 ints announced, 3 bytes follow.
    const auto bytes = fromHex("10 27 01 02 03");
    IntVector target(0, false);
    CInStream in(bytes.data(), bytes.size(), 235);
    target.read(in);
    EXPECT_TRUE(in.hasError());
    EXPECT_EQ(0u, target.elements().capacity());

    // Records have no fixed size: they are read one by one until the bytes end.
    const auto recordBytes = fromHex("10 27 01 00 00 00 00 00");
    RecordVector records(0, false);
    CInStream recordIn(recordBytes.data(), recordBytes.size(), 235);
    records.read(recordIn);
    EXPECT_TRUE(recordIn.hasError());
    EXPECT_LE(records.elements().size(), 1u);
}

TEST(HolderTest, RecordVectorAndSelfRoundTripPerVersion)
{
    RecordVector records(0, false);
    for (int i = 0; i < 3; ++i)
    {
        CTestRecord record;
        record.id = i;
        record.name = CStringUtf8::fromInt32(i * 1000);
        record.amount = -1000000LL * i;
        record.flag = i % 2 == 1;
        record.count = 300u * i;
        record.level = 10 + i;
        records.elements().push_back(record);
    }
    CSelfHolder<CTestRecord> self(0, false);
    self.value() = records.elements()[2];

    for (uint32_t version : {232u, 233u})
    {
        SCOPED_TRACE(version);
        COutStream out(version);
        records.write(out);
        self.write(out);
        EXPECT_EQ(static_cast<uint64_t>(out.bytesWritten()), records.size(version) + self.size(version));

        RecordVector recordsBack(0, false);
        CSelfHolder<CTestRecord> selfBack(0, false);
        CInStream in(out.data(), static_cast<size_t>(out.bytesWritten()), version);
        recordsBack.read(in);
        selfBack.read(in);
        EXPECT_FALSE(in.hasError());
        EXPECT_EQ(out.bytesWritten(), in.bytesRead());
        ASSERT_EQ(3u, recordsBack.elements().size());
        for (int i = 0; i < 3; ++i)
        {
            CTestRecord expected = records.elements()[i];
            if (version < CTestRecord::kLevelVersion)
                expected.level = -1;
            EXPECT_EQ(expected, recordsBack.elements()[i]);
        }
        EXPECT_TRUE(recordsBack.isSet());
        EXPECT_TRUE(selfBack.isSet());
        EXPECT_EQ(recordsBack.elements()[2], selfBack.value());
    }
    EXPECT_EQ(CStringUtf8("array[ 3 ]\n      [0] => TestRecord{0,0}\n      [1] => TestRecord{1,1000}\n"
                          "      [2] => TestRecord{2,2000}"),
              records.toString(233));
    EXPECT_EQ(CStringUtf8("TestRecord{2,2000}"), self.toString(233));
}

TEST(HolderTest, DescriptorsMakeHoldersWithTheirDefaultsAndNames)
{
    CValueFieldDescriptor<CStringUtf8> text("t", "doc", 7, false, CStringUtf8("dflt"));
    EXPECT_STREQ("string", text.typeName());
    EXPECT_STREQ("t", text.name());
    EXPECT_STREQ("doc", text.description());
    EXPECT_EQ(7u, text.versionBound());
    std::unique_ptr<CHolder> holder(text.createHolder());
    EXPECT_EQ(CStringUtf8("dflt"), dynamic_cast<CVHolder<CStringUtf8>&>(*holder).value());
    EXPECT_EQ(7u, holder->versionBound());

    EXPECT_STREQ("uint", (CValueFieldDescriptor<unsigned int>("a", "", 0, false, 0).typeName()));
    EXPECT_STREQ("Funds", (CValueFieldDescriptor<long long>("a", "", 0, false, 0).typeName()));
    EXPECT_STREQ("double", (CValueFieldDescriptor<double>("a", "", 0, false, 0).typeName()));
    EXPECT_STREQ("int", (CValueAsFieldDescriptor<int, char>("a", "", 0, false, 0).typeName()));
    EXPECT_STREQ("bool", (CValueAsFieldDescriptor<bool, char>("a", "", 0, false, false).typeName()));
    EXPECT_STREQ(
        "IntList",
        (CSimpleVectorFieldDescriptor<int, CListSpecificSerializer<int>>("a", "", 0, false).typeName()));
    EXPECT_STREQ("FundsList", (CSimpleVectorFieldDescriptor<long long, CListSpecificSerializer<long long>>(
                                   "a", "", 0, false)
                                   .typeName()));
    EXPECT_STREQ(
        "StringList",
        (CSimpleVectorFieldDescriptor<CStringUtf8, CSerializer<CStringUtf8>>("a", "", 0, false).typeName()));
    EXPECT_STREQ("CTestRecordList",
                 (CVectorFieldDescriptor<CTestRecord>("a", "", 0, false, "CTestRecordList").typeName()));
}

} // namespace
} // namespace Zavez
