#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "TestCatalogue.h"
#include "hol/base/Exception.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using test::CTestRecord;
using test::fromHex;
using test::toHex;

// The counter's wrap is reached through the protected setter.
class CTestRegistry : public CMessageRegistry
{
public:
    CTestRegistry() : CMessageRegistry(&test::registerTestCatalogue) {}
    using CMessageRegistry::setLastMessageId;
};

class MessageTest : public testing::Test
{
protected:
    std::unique_ptr<CMessage> result(uint32_t id, unsigned srcMsgId, int code, const char* text)
    {
        std::unique_ptr<CMessage> message(registry.createMessage(nullptr, test::kResultType));
        message->setMessageId(id);
        message->getHolder<CVHolder<unsigned int>>("srcMsgId").setValue(srcMsgId);
        message->getHolder<CVHolder<int>>("resultCode").setValue(code);
        message->getHolder<CVHolder<CStringUtf8>>("text").setValue(CStringUtf8(text));
        return message;
    }

    static std::string bytesOf(const CMessage& message, uint32_t version)
    {
        std::vector<unsigned char> block(static_cast<size_t>(message.size(version)));
        COutStream out(block.data(), block.size(), version);
        message.write(out);
        EXPECT_FALSE(out.hasError());
        EXPECT_EQ(static_cast<int64_t>(block.size()), out.bytesWritten());
        return toHex(block);
    }

    std::unique_ptr<CMessage> restore(const std::vector<unsigned char>& bytes, uint32_t version)
    {
        CInStream in(bytes.data(), bytes.size(), version);
        std::unique_ptr<CMessage> message(registry.readMessage(nullptr, in));
        EXPECT_FALSE(in.hasError());
        EXPECT_EQ(static_cast<int64_t>(bytes.size()), in.bytesRead());
        return message;
    }

    CTestRegistry registry;
};

TEST_F(MessageTest, ResultIsByteExactPerProtocolVersion)
{
    auto message = result(7, 5, 0, "");
    EXPECT_EQ("01 00 07 00 00 00 05 00 00 00 00 FF FF FF FF 00 00", bytesOf(*message, 235));
    EXPECT_EQ(17u, message->size(235));
    EXPECT_EQ("01 00 07 00 00 00 05 00 00 00 00 00 00", bytesOf(*message, 232));
    EXPECT_EQ(13u, message->size(232));

    EXPECT_EQ(CStringUtf8("MSG[t=1;id=7;size=17]"), message->toShortString(235));
    EXPECT_EQ(CStringUtf8("MESSAGE Result[id=7 size=17]\n  srcMsgId=[j] 5\n  resultCode=[i] 0\n"
                          "  resultCodeExt=[i] -1\n  text="),
              message->toString(235));

    // Restored from those bytes at each version.
    auto back235 = restore(fromHex("01 00 07 00 00 00 05 00 00 00 FE 2A 00 00 00 02 00 6F 6B"), 235);
    EXPECT_EQ(7u, back235->messageId());
    EXPECT_EQ(5u, back235->getHolder<CVHolder<unsigned int>>("srcMsgId").value());
    EXPECT_EQ(-2, back235->getHolder<CVHolder<int>>("resultCode").value());
    EXPECT_EQ(42, back235->getHolder<CVHolder<int>>("resultCodeExt").value());
    EXPECT_EQ(CStringUtf8("ok"), back235->getHolder<CVHolder<CStringUtf8>>("text").value());
    auto back232 = restore(fromHex("01 00 07 00 00 00 05 00 00 00 00 00 00"), 232);
    EXPECT_EQ(-1, back232->getHolder<CVHolder<int>>("resultCodeExt").value());
    EXPECT_TRUE(back232->getHolder<CVHolder<int>>("resultCodeExt").isSet());
}

TEST_F(MessageTest, ConnectionIdsAppearInTheTexts)
{
    struct SConnection : IMessageConnection
    {
        uint32_t second;
        uint32_t connectionId() const override { return 12; }
        uint32_t secondConnectionId() const override { return second; }
    } connection;
    connection.second = 0;
    std::unique_ptr<CMessage> message(registry.createMessage(&connection, test::kEmptyType));
    message->setMessageId(3);
    EXPECT_EQ(CStringUtf8("MESSAGE Empty[id=3 sid=12 size=6]"), message->toString(235));
    EXPECT_EQ(CStringUtf8("MSG[t=0;id=3;size=6;sid=12]"), message->toShortString(235));
    connection.second = 9;
    EXPECT_EQ(CStringUtf8("MESSAGE Empty[id=3 sid=12 srid=9 size=6]"), message->toString(235));
}

// Messages of scalars and texts are written in one pass into reserved room;
// the result must be the bytes that the field-by-field path gives.
TEST_F(MessageTest, ScalarMessagesWriteTheSameBytesInOnePass)
{
    std::mt19937_64 random(7);
    for (int n = 0; n < 400; ++n)
    {
        std::unique_ptr<CMessage> message(registry.createMessage(nullptr, test::kScalarsType));
        const int shift = static_cast<int>(random() % 64);
        message->getHolder<CVHolder<unsigned int>>("u").setValue(static_cast<unsigned>(random()));
        message->getHolder<CVHolder<int>>("i").setValue(static_cast<int>(random()));
        message->getHolder<CVHolder<long long>>("funds").setValue(static_cast<long long>(random() >> shift) *
                                                                  (random() % 2 ? 1 : -1));
        message->getHolder<CVHolder<long long>>("funds2").setValue(static_cast<long long>(random() >> shift));
        message->holder(3).setIsSet(true);
        dynamic_cast<CVHolder<double>&>(message->holder(3)).value() =
            static_cast<double>(random() % 1000) / 8;
        CStringUtf8 text;
        text.fill('t', random() % 3 == 0 ? 0x7FFF + random() % 3 : random() % 40);
        message->getHolder<CVHolder<CStringUtf8>>("s").setValue(text);
        message->getHolder<CVHolder<int>>("small").setValue(static_cast<int>(random() % 256) - 128);
        message->getHolder<CAsHolder<bool, char>>("flag").setValue(random() % 2 == 0);
        message->getHolder<CPasswordStringHolder>("password").setValue(CStringUtf8(n % 2 ? "pw" : ""));

        for (uint32_t version : {199u, 200u, 232u, 233u, 240u, 0xFFFFFFFFu})
        {
            std::ostringstream slow;
            COutStream fieldByField(slow, version);
            message->write(fieldByField);
            const std::string expected = slow.str();
            ASSERT_EQ(expected.size(), message->size(version));
            std::vector<char> block(expected.size());
            COutStream onePass(block.data(), block.size(), version);
            message->write(onePass);
            ASSERT_FALSE(onePass.hasError());
            ASSERT_EQ(expected, std::string(block.begin(), block.end())) << version;

            // More room than needed, the stream's own growing buffer, and
            // blocks too short by any amount (what fits is kept, then the
            // stream fails): the same bytes each time.
            std::vector<char> roomy(expected.size() + 16, '\x5A');
            COutStream roomyOut(roomy.data(), roomy.size(), version);
            message->write(roomyOut);
            ASSERT_FALSE(roomyOut.hasError());
            ASSERT_EQ(static_cast<int64_t>(expected.size()), roomyOut.bytesWritten());
            ASSERT_EQ(expected,
                      std::string(roomy.begin(), roomy.begin() + static_cast<long>(expected.size())));
            ASSERT_EQ('\x5A', roomy[expected.size()]);
            COutStream own(version);
            message->write(own);
            ASSERT_EQ(expected, std::string(own.data(), static_cast<size_t>(own.bytesWritten())));
            for (size_t cut : {size_t(0), size_t(1), size_t(5), size_t(6), size_t(10), expected.size() / 2,
                               expected.size() - 1})
            {
                std::vector<char> shortBlock(cut + 1, '\x5A');
                COutStream shortOut(shortBlock.data(), cut, version);
                message->write(shortOut);
                ASSERT_TRUE(shortOut.hasError()) << cut;
                ASSERT_EQ(static_cast<int64_t>(cut), shortOut.bytesWritten());
                ASSERT_EQ(expected.substr(0, cut),
                          std::string(shortBlock.begin(), shortBlock.begin() + static_cast<long>(cut)));
                ASSERT_EQ('\x5A', shortBlock[cut]);
            }

            std::unique_ptr<CMessage> back(
                restore(std::vector<unsigned char>(expected.begin(), expected.end()), version));
            std::vector<char> again(expected.size());
            COutStream rewrite(again.data(), again.size(), version);
            back->write(rewrite);
            ASSERT_EQ(expected, std::string(again.begin(), again.end()));
        }
    }
}

TEST_F(MessageTest, ScalarMessageIntoTooSmallBlockKeepsWhatFitsAndFails)
{
    auto message = result(7, 5, 0, "abc");
    std::vector<unsigned char> block(10, 0xEE);
    COutStream out(block.data(), block.size(), 235);
    message->write(out);
    EXPECT_TRUE(out.hasError());
    EXPECT_EQ(10, out.bytesWritten());
    EXPECT_EQ("01 00 07 00 00 00 05 00 00 00", toHex(block));
}

TEST_F(MessageTest, MessageWithoutFieldsIsSixBytes)
{
    std::unique_ptr<CMessage> message(registry.createMessage(nullptr, test::kEmptyType));
    message->setMessageId(0x01020304);
    EXPECT_EQ("00 00 04 03 02 01", bytesOf(*message, 235));
    EXPECT_EQ(CStringUtf8("MESSAGE Empty[id=16909060 size=6]"), message->toString(235));
}

TEST_F(MessageTest, EveryFieldKindRoundTripsAndClones)
{
    std::unique_ptr<CMessage> message(registry.createMessage(nullptr, test::kAllKindsType));
    // Defaults, as the descriptors give them.
    EXPECT_EQ(CStringUtf8("dflt"), message->getHolder<CVHolder<CStringUtf8>>("s").value());
    EXPECT_FALSE(message->getHolder<CVHolder<CStringUtf8>>("s").isSet());

    message->getHolder<CVHolder<unsigned int>>("u").setValue(0xFFFFFFFF);
    message->getHolder<CVHolder<int>>("i").setValue(-123456);
    message->getHolder<CVHolder<long long>>("funds").setValue(1000000000000LL);
    message->getHolder<CVHolder<double>>("d").setValue(-2.5);
    message->getHolder<CVHolder<CStringUtf8>>("s").setValue(CStringUtf8("ü and more"));
    message->getHolder<CVHolder<int>>("small").setValue(-7);
    message->getHolder<CAsHolder<bool, char>>("flag").setValue(true);
    message->getHolder<CPasswordStringHolder>("password").setValue(CStringUtf8("hunter2"));
    CTestRecord record;
    record.id = 4;
    record.name = "four";
    record.amount = -44;
    record.count = 400;
    record.level = 40;
    message->getHolder<CVecHolder<CTestRecord, CSerializer<ISerializable>>>("records").elements() = {record,
                                                                                                     record};
    message->getHolder<CVecHolder<int, CListSpecificSerializer<int>>>("ints").elements() = {-1, 0, 1};
    message->getHolder<CVecHolder<unsigned int, CListSpecificSerializer<unsigned int>>>("uints")
        .elements() = {9};
    message->getHolder<CVecHolder<long long, CListSpecificSerializer<long long>>>("fundsList").elements() = {
        -1, 1LL << 40};
    message->getHolder<CVecHolder<CStringUtf8, CSerializer<CStringUtf8>>>("strings").elements() = {
        CStringUtf8("a"), CStringUtf8()};
    message->getHolder<CVecHolder<CTestRecord, CSerializerAsNonObject>>("seats").elements() = {record};
    message->getHolder<CSelfHolder<CTestRecord>>("self").value() = record;
    message->holder(15).setIsSet(true);
    dynamic_cast<CVHolder<int>&>(message->holder(15)).value() = 70; // "gone", removed at 200
    message->getHolder<CVHolder<int>>("newer").setValue(90);

    // The password never shows in the long text.
    const CStringUtf8 text = message->toString(235);
    EXPECT_EQ(nullptr, std::strstr(text.c_str(), "hunter2"));
    EXPECT_NE(nullptr, std::strstr(text.c_str(), "\n  password=***\n"));

    for (uint32_t version : {199u, 235u, 240u})
    {
        SCOPED_TRACE(version);
        std::vector<unsigned char> block(static_cast<size_t>(message->size(version)));
        COutStream out(block.data(), block.size(), version);
        message->write(out);
        ASSERT_FALSE(out.hasError());
        auto back = restore(block, version);
        EXPECT_EQ(message->size(version), back->size(version));
        EXPECT_EQ(version < 200 ? 70 : 7, dynamic_cast<CVHolder<int>&>(back->holder(15)).value());
        EXPECT_EQ(version >= 240 ? 90 : 9, back->getHolder<CVHolder<int>>("newer").value());
        EXPECT_EQ(CStringUtf8("ü and more"), back->getHolder<CVHolder<CStringUtf8>>("s").value());
        EXPECT_EQ(CStringUtf8("hunter2"), back->getHolder<CPasswordStringHolder>("password").value());
        CTestRecord expectedRecord = record;
        if (version < CTestRecord::kLevelVersion)
            expectedRecord.level = -1;
        EXPECT_EQ(expectedRecord, back->getHolder<CSelfHolder<CTestRecord>>("self").value());
        EXPECT_EQ((std::vector<long long>{-1, 1LL << 40}),
                  (back->getHolder<CVecHolder<long long, CListSpecificSerializer<long long>>>("fundsList")
                       .elements()));
        // Written again, the restored message gives the same bytes.
        EXPECT_EQ(bytesOf(*message, version), bytesOf(*back, version));
    }

    std::unique_ptr<CMessage> copy(message->clone());
    EXPECT_EQ(message->messageId(), copy->messageId());
    EXPECT_EQ(&message->type(), &copy->type());
    EXPECT_EQ(7, dynamic_cast<CVHolder<int>&>(copy->holder(15)).value()); // removed: default
    EXPECT_EQ(90, copy->getHolder<CVHolder<int>>("newer").value());
    EXPECT_EQ(bytesOf(*message, 235), bytesOf(*copy, 235));
    EXPECT_NE(bytesOf(*message, 199), bytesOf(*copy, 199));
    EXPECT_TRUE((copy->getHolder<CVecHolder<CTestRecord, CSerializer<ISerializable>>>("records").isSet()));
    EXPECT_TRUE(copy->getHolder<CSelfHolder<CTestRecord>>("self").isSet());
}

TEST_F(MessageTest, FieldLookupErrors)
{
    std::unique_ptr<CMessage> message(registry.createMessage(nullptr, test::kAllKindsType));
    const CMessageType& type = message->type();
    EXPECT_EQ(0, type.fieldIndex("u"));
    EXPECT_TRUE(type.hasField("gone"));
    EXPECT_FALSE(type.hasField("U"));

    const struct
    {
        const char* field;
        const char* text;
    } cases[] = {
        {"gone", "ERROR: deleted field: AllKinds.gone"},
        {"U", "ERROR: unknown field: AllKinds.U"},
        {"", "ERROR: unknown field: AllKinds."},
    };
    for (const auto& c : cases)
    {
        try
        {
            type.fieldIndex(c.field);
            ADD_FAILURE() << c.field;
        }
        catch (const hol::base::ELogicError& error)
        {
            EXPECT_STREQ(c.text, error.what());
        }
    }
    try
    {
        message->getHolder<CVHolder<int>>("s");
        ADD_FAILURE();
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ("Wrong holder type:s", error.what());
    }
    EXPECT_THROW(message->getHolder<CVHolder<int>>("gone"), hol::base::ELogicError);
}

TEST_F(MessageTest, RegistryFindsTypesAndRefusesUnknownOnes)
{
    EXPECT_EQ(CStringUtf8("Result"), registry.findType(1)->name());
    EXPECT_EQ(1, registry.findType(CStringUtf8("Result"))->typeId());
    EXPECT_EQ(nullptr, registry.findType(CStringUtf8("result")));
    EXPECT_EQ(CStringUtf8(), registry.typeName(999));
    EXPECT_EQ(CStringUtf8("AllKinds"), registry.typeName(2));

    const uint32_t before = registry.nextMessageId();
    try
    {
        registry.createMessage(nullptr, 999);
        FAIL();
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ("ERROR: Trying create message of unknown type", error.what());
    }
    EXPECT_EQ(before + 1, registry.nextMessageId());

    for (const char* hex : {"FF FF 00 00 00 00", "E7 03", "00 80"})
    {
        const auto bytes = fromHex(hex);
        CInStream in(bytes.data(), bytes.size(), 235);
        try
        {
            registry.readMessage(nullptr, in);
            ADD_FAILURE() << hex;
        }
        catch (const hol::base::ELogicError& error)
        {
            EXPECT_STREQ("ERROR: Trying restore from stream message of unknown type", error.what());
        }
        EXPECT_EQ(2, in.bytesRead());
    }
}

TEST_F(MessageTest, DuplicateTypeIdIsRefusedAndTheFirstStays)
{
    const CMessageType* first = registry.findType(1);
    try
    {
        registry.registerType(new CMessageType(1, "Other"));
        FAIL();
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ("ERROR: Message type already exists!!!", error.what());
    }
    EXPECT_EQ(first, registry.findType(1));
    EXPECT_EQ(nullptr, registry.findType(CStringUtf8("Other")));
    // A repeated name maps to the newer type; the older stays under its id.
    registry.registerType(new CMessageType(50, "Result"));
    EXPECT_EQ(50, registry.findType(CStringUtf8("Result"))->typeId());
    EXPECT_EQ(first, registry.findType(1));
}

TEST_F(MessageTest, MessageIdsStartAtOneAndSkipZeroOnWrap)
{
    EXPECT_EQ(1u, registry.nextMessageId());
    std::unique_ptr<CMessage> message(registry.createMessage(nullptr, test::kResultType));
    EXPECT_EQ(2u, message->messageId());
    EXPECT_FALSE(message->getHolder<CVHolder<int>>("resultCodeExt").isSet());
    EXPECT_EQ(-1, message->getHolder<CVHolder<int>>("resultCodeExt").value());
    registry.setLastMessageId(0xFFFFFFFE);
    EXPECT_EQ(0xFFFFFFFFu, registry.nextMessageId());
    EXPECT_EQ(1u, registry.nextMessageId());

    // readMessageWithNewId replaces the wire id.
    const auto bytes = fromHex("00 00 09 00 00 00");
    CInStream in(bytes.data(), bytes.size(), 235);
    std::unique_ptr<CMessage> renamed(registry.readMessageWithNewId(nullptr, in));
    EXPECT_EQ(2u, renamed->messageId());
}

TEST_F(MessageTest, ConcurrentMessageIdsAreUnique)
{
    constexpr int kThreads = 4;
    constexpr int kEach = 5000;
    std::vector<std::vector<uint32_t>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [&, t]
            {
                for (int i = 0; i < kEach; ++i)
                {
                    std::unique_ptr<CMessage> message(registry.createMessage(nullptr, test::kResultType));
                    ids[t].push_back(message->messageId());
                }
            });
    for (auto& thread : threads)
        thread.join();
    std::set<uint32_t> all;
    for (const auto& list : ids)
        all.insert(list.begin(), list.end());
    EXPECT_EQ(static_cast<size_t>(kThreads * kEach), all.size());
    EXPECT_EQ(1u, *all.begin());
    EXPECT_EQ(static_cast<uint32_t>(kThreads * kEach), *all.rbegin());
}

// A received message is built and read field by field in one pass: a field
// that fails to read passes its error on and leaves nothing allocated (the
// holders built before it, texts among them, are released).
TEST_F(MessageTest, FieldThatFailsToReadLeavesNothingBehind)
{
    auto text = [](const std::string& bytes) {
        return std::string{static_cast<char>(bytes.size() & 0xFF), static_cast<char>(bytes.size() >> 8)} +
               bytes;
    };
    // Scalars at version 235: u, i, funds, s, small, password, funds2.
    const std::string head = std::string{static_cast<char>(test::kScalarsType & 0xFF),
                                         static_cast<char>(test::kScalarsType >> 8)} +
                             std::string("\x07\0\0\0\x01\0\0\0\x02\0\0\0\x00", 13);
    const std::string zero(1, '\0');
    struct Case
    {
        std::string body;
        const char* error; // null: any error of the text checks
    };
    const Case cases[] = {
        {head + text("\xff") + "\x05" + text("pw") + zero, nullptr},
        {head + text("ok") + "\x05" + text("\xc3") + zero, nullptr},
        {head + text("ok") + "\x05" + "\xff\xff\xff\xff",
         "ERROR: The maximum length of serialized string exceed"},
    };
    for (const Case& c : cases)
    {
        CInStream in(c.body.data(), c.body.size(), 235);
        try
        {
            delete registry.readMessage(nullptr, in);
            ADD_FAILURE() << toHex(std::vector<unsigned char>(c.body.begin(), c.body.end()));
        }
        catch (const hol::base::EException& error)
        {
            if (c.error)
            {
                EXPECT_STREQ(c.error, error.what());
            }
        }
    }
    const std::string good = head + text("ok") + "\x05" + text("pw") + zero;
    std::unique_ptr<CMessage> message(restore(std::vector<unsigned char>(good.begin(), good.end()), 235));
    EXPECT_EQ(CStringUtf8("ok"), message->getHolder<CVHolder<CStringUtf8>>("s").value());
    EXPECT_EQ(CStringUtf8("pw"), message->getHolder<CPasswordStringHolder>("password").value());
    EXPECT_EQ(7u, message->messageId());
}

TEST_F(MessageTest, TruncatedOrMalformedBodiesNeverCrash)
{
    // Every prefix of a full AllKinds message: either a stream error or a
    // documented exception, never a crash or leak (the sanitizers watch).
    std::unique_ptr<CMessage> message(registry.createMessage(nullptr, test::kAllKindsType));
    message->getHolder<CVHolder<CStringUtf8>>("s").setValue(CStringUtf8("text"));
    CTestRecord record;
    record.name = "name";
    message->getHolder<CVecHolder<CTestRecord, CSerializer<ISerializable>>>("records").elements() = {record};
    message->getHolder<CVecHolder<CStringUtf8, CSerializer<CStringUtf8>>>("strings").elements() = {
        CStringUtf8("x")};
    std::vector<unsigned char> block(static_cast<size_t>(message->size(235)));
    COutStream out(block.data(), block.size(), 235);
    message->write(out);
    for (size_t length = 0; length < block.size(); ++length)
    {
        CInStream in(block.data(), length, 235);
        try
        {
            std::unique_ptr<CMessage> back(registry.readMessage(nullptr, in));
            EXPECT_TRUE(in.hasError()) << length;
        }
        catch (const hol::base::ELogicError&)
        {
            EXPECT_LT(length, 2u); // only the type id itself can be unknown
        }
    }
}

// The fuzz target's seeds are well-formed messages: each restores without
// error and uses every byte (the first byte picks the protocol version).
TEST_F(MessageTest, FuzzSeedsRestoreCleanly)
{
    const uint32_t versions[] = {0, 199, 200, 232, 233, 235, 240, 0xFFFFFFFFu};
    const std::string folder = std::string(ZAVEZ_TEST_DATA_DIR) + "/../fuzz/seeds/registry_restore/";
    for (const char* name : {"empty", "result_232", "result_235", "allkinds_235"})
    {
        SCOPED_TRACE(name);
        std::ifstream file(folder + name, std::ios::binary);
        ASSERT_TRUE(file.good());
        const std::vector<unsigned char> seed((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        ASSERT_FALSE(seed.empty());
        const std::vector<unsigned char> body(seed.begin() + 1, seed.end());
        auto message = restore(body, versions[seed[0] % 8]);
        EXPECT_EQ(body.size(), message->size(versions[seed[0] % 8]));
    }
}

TEST(MessageRegistryInstanceTest, BuiltOnFirstUseFromTheAddedCatalogues)
{
    EXPECT_EXIT(
        {
            CMessageRegistry::addCatalogue(&test::registerTestCatalogue);
            CMessageRegistry::addCatalogue(&test::registerTestCatalogue);
            CMessageRegistry& registry = CMessageRegistry::instance();
            const bool ok = &registry == &CMessageRegistry::instance() && registry.findType(1) != nullptr;
            bool refused = false;
            try
            {
                CMessageRegistry::addCatalogue(&test::registerTestCatalogue);
            }
            catch (const hol::base::ELogicError&)
            {
                refused = true;
            }
            std::exit(ok && refused ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

void registerTwice(CMessageRegistry& registry)
{
    test::registerTestCatalogue(registry);
    registry.registerType(new CMessageType(1, "Again"));
}

TEST(MessageRegistryInstanceTest, FailedBuildIsAClearError)
{
    EXPECT_EXIT(
        {
            CMessageRegistry::addCatalogue(&registerTwice);
            try
            {
                CMessageRegistry::instance();
            }
            catch (const hol::base::ELogicError& error)
            {
                std::fprintf(stderr, "%s\n", error.what());
                std::exit(3);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(3),
        "ERROR: The message registry could not be built: ERROR: Message type already exists!!!");
}

} // namespace
} // namespace Zavez
