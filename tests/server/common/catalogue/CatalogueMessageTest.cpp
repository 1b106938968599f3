// Byte-exact forms of a few catalogue types: version bounds, removed fields,
// defaults, one-byte kinds, unknown ids, and record fields still to be built.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/ProtocolCatalogue.h"
#include "hol/base/Exception.h"
#include "serializer/FieldDescriptor.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;

std::string hex(const std::vector<unsigned char>& bytes)
{
    std::string text;
    for (unsigned char byte : bytes)
    {
        char piece[4];
        std::snprintf(piece, sizeof piece, text.empty() ? "%02X" : " %02X", byte);
        text += piece;
    }
    return text;
}

std::vector<unsigned char> fromHex(const std::string& text)
{
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i + 1 < text.size() + 1; i += 3)
        bytes.push_back(static_cast<unsigned char>(std::stoul(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

class CatalogueMessageTest : public testing::Test
{
protected:
    std::unique_ptr<CMessage> create(int32_t typeId, uint32_t messageId = 7)
    {
        std::unique_ptr<CMessage> message(registry.createMessage(nullptr, typeId));
        message->setMessageId(messageId);
        return message;
    }

    static std::string bytesOf(const CMessage& message, uint32_t version)
    {
        COutStream out(version);
        message.write(out);
        EXPECT_FALSE(out.hasError());
        EXPECT_EQ(message.size(version), static_cast<uint64_t>(out.bytesWritten()));
        const unsigned char* data = reinterpret_cast<const unsigned char*>(out.data());
        return hex(std::vector<unsigned char>(data, data + out.bytesWritten()));
    }

    std::unique_ptr<CMessage> restore(const std::string& bytesHex, uint32_t version)
    {
        const std::vector<unsigned char> bytes = fromHex(bytesHex);
        CInStream in(bytes.data(), bytes.size(), version);
        std::unique_ptr<CMessage> message(registry.readMessage(nullptr, in));
        EXPECT_FALSE(in.hasError());
        EXPECT_EQ(static_cast<int64_t>(bytes.size()), in.bytesRead());
        return message;
    }

    template <class T> static const T& value(const CMessage& message, const char* field)
    {
        return message.getHolder<CVHolder<T>>(field).value();
    }

    CMessageRegistry registry{&registerProtocolCatalogue};
};

TEST_F(CatalogueMessageTest, ResultAroundItsExtendedCode)
{
    std::unique_ptr<CMessage> result = create(1);
    result->getHolder<CVHolder<unsigned int>>("srcMsgId").setValue(0x01020304);
    result->getHolder<CVHolder<int>>("resultCode").setValue(-3);
    result->getHolder<CVHolder<CStringUtf8>>("text").setValue(CStringUtf8("ok"));
    EXPECT_EQ(-1, value<int>(*result, "resultCodeExt"));

    EXPECT_EQ("01 00 07 00 00 00 04 03 02 01 FD 02 00 6F 6B", bytesOf(*result, 232));
    EXPECT_EQ("01 00 07 00 00 00 04 03 02 01 FD FF FF FF FF 02 00 6F 6B", bytesOf(*result, 233));
    EXPECT_EQ(15u, result->size(232));
    EXPECT_EQ(19u, result->size(235));

    std::unique_ptr<CMessage> old = restore("01 00 07 00 00 00 04 03 02 01 FD 02 00 6F 6B", 232);
    EXPECT_EQ(-3, value<int>(*old, "resultCode"));
    EXPECT_EQ(-1, value<int>(*old, "resultCodeExt"));
    EXPECT_TRUE(old->getHolder<CHolder>("resultCodeExt").isSet());

    std::unique_ptr<CMessage> current = restore("01 00 09 00 00 00 00 00 00 00 00 05 00 00 00 00 00", 233);
    EXPECT_EQ(9u, current->messageId());
    EXPECT_EQ(5, value<int>(*current, "resultCodeExt"));
    EXPECT_EQ(CStringUtf8(), value<CStringUtf8>(*current, "text"));
}

TEST_F(CatalogueMessageTest, RemovedFieldTravelsOnlyBelowItsBound)
{
    // "GetUsersMoneyBalance" (116): `id` until 204, `ids` from 204, `moneyType`.
    std::unique_ptr<CMessage> balance = create(116);
    balance->getHolder<CVecHolder<unsigned int, CListSpecificSerializer<unsigned int>>>("ids").elements() = {
        5, 0x01000000};
    balance->getHolder<CVHolder<int>>("moneyType").setValue(2);
    EXPECT_EQ("74 00 07 00 00 00 00 00 00 00 02 00 00 00", bytesOf(*balance, 203));
    EXPECT_EQ("74 00 07 00 00 00 02 00 05 00 00 00 00 00 00 01 02 00 00 00", bytesOf(*balance, 204));
    try
    {
        balance->getHolder<CVHolder<unsigned int>>("id");
        FAIL() << "a removed field was reached by name";
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ("ERROR: deleted field: GetUsersMoneyBalance.id", error.what());
    }

    std::unique_ptr<CMessage> old = restore("74 00 07 00 00 00 2A 00 00 00 02 00 00 00", 203);
    EXPECT_TRUE(old->getHolder<CHolder>("ids").isSet());
    using UIntList = CVecHolder<unsigned int, CListSpecificSerializer<unsigned int>>;
    EXPECT_TRUE(old->getHolder<UIntList>("ids").elements().empty());
    EXPECT_EQ(2, value<int>(*old, "moneyType"));
}

TEST_F(CatalogueMessageTest, NewerFieldsFollowTheStreamVersion)
{
    // "GetTournamentPlayers" (20): `tournamentId`; `offset`, `amount` = -1 and
    // `sortBy` from 230.
    std::unique_ptr<CMessage> players = create(20);
    players->getHolder<CVHolder<unsigned int>>("tournamentId").setValue(3);
    EXPECT_EQ("14 00 07 00 00 00 03 00 00 00 00 00 00 00 FF FF FF FF 00 00", bytesOf(*players, 235));
    EXPECT_EQ("14 00 07 00 00 00 03 00 00 00", bytesOf(*players, 229));
    std::unique_ptr<CMessage> old = restore("14 00 07 00 00 00 03 00 00 00", 229);
    EXPECT_EQ(-1, value<int>(*old, "amount"));
    EXPECT_EQ(3u, value<unsigned int>(*old, "tournamentId"));
}

TEST_F(CatalogueMessageTest, DefaultsOfANewMessage)
{
    std::unique_ptr<CMessage> registration = create(36);
    EXPECT_EQ(32, value<int>(*registration, "gender"));
    EXPECT_EQ(95, value<int>(*registration, "tfaType"));
    EXPECT_FALSE(registration->getHolder<CHolder>("gender").isSet());

    // "RegisterInSpinTournamentsRequest" (364): 64-bit default 100000 travels
    // in the compact form (40 35 0C).
    std::unique_ptr<CMessage> spin = create(364);
    EXPECT_EQ(100000, value<long long>(*spin, "acceptedExchangeRate"));
    EXPECT_EQ(5u, value<unsigned int>(*spin, "acceptedPrecision"));
    EXPECT_EQ("6C 01 07 00 00 00 00 00 00 00 00 00 00", bytesOf(*spin, 214));
    EXPECT_EQ("6C 01 07 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 40 35 0C 05 00 00 00",
              bytesOf(*spin, 222));

    std::unique_ptr<CMessage> history = create(681);
    EXPECT_EQ(220u, value<unsigned int>(*history, "userId"));
}

TEST_F(CatalogueMessageTest, OneByteKinds)
{
    // "Play" (13): `tableId` u32; `action` int8; `funds` i64; `playerEntryIdx`.
    std::unique_ptr<CMessage> play = restore("0D 00 01 00 00 00 02 00 00 00 C8 21 00 00 00 00", 235);
    EXPECT_EQ(-56, value<int>(*play, "action"));
    EXPECT_EQ(-1, value<long long>(*play, "funds"));
    play->getHolder<CVHolder<int>>("action").setValue(200);
    EXPECT_EQ("0D 00 01 00 00 00 02 00 00 00 C8 21 00 00 00 00", bytesOf(*play, 235));

    // "JoinWaitList" (12): `tableId`; `join` bool8; `password` str.
    std::unique_ptr<CMessage> join = restore("0C 00 01 00 00 00 02 00 00 00 02 00 00", 235);
    EXPECT_TRUE(value<bool>(*join, "join"));
    EXPECT_EQ("0C 00 01 00 00 00 02 00 00 00 01 00 00", bytesOf(*join, 235));
}

TEST_F(CatalogueMessageTest, TypeWithoutFieldsAndUnknownIds)
{
    std::unique_ptr<CMessage> logout(registry.createMessage(nullptr, 5));
    EXPECT_EQ(1u, logout->messageId());
    EXPECT_EQ("05 00 01 00 00 00", bytesOf(*logout, 235));
    EXPECT_EQ(2u, std::unique_ptr<CMessage>(registry.createMessage(nullptr, 210))->messageId());

    try
    {
        registry.createMessage(nullptr, 70);
        FAIL() << "type 70 was created";
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ("ERROR: Trying create message of unknown type", error.what());
    }
    const std::vector<unsigned char> bytes = fromHex("46 00 01 00 00 00");
    CInStream in(bytes.data(), bytes.size(), 235);
    try
    {
        delete registry.readMessage(nullptr, in);
        FAIL() << "type 70 was read";
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ("ERROR: Trying restore from stream message of unknown type", error.what());
    }
}

TEST_F(CatalogueMessageTest, PasswordIsItsOwnKind)
{
    std::unique_ptr<CMessage> login = create(4);
    EXPECT_STREQ("PasswordString", login->type().field(1).typeName());
    login->getHolder<CPasswordStringHolder>("password").setValue(CStringUtf8("secret"));
    EXPECT_EQ(std::string::npos, std::string(login->toString(235).c_str()).find("secret"));
    // "SelectTable" (9) has a table password that travels as a plain text,
    // yet its text form hides it like every other secret field.
    std::unique_ptr<CMessage> select = create(9);
    EXPECT_STREQ("string", select->type().field(1).typeName());
    select->getHolder<CVHolder<CStringUtf8>>("password").setValue(CStringUtf8("table-pw"));
    const std::string text = select->toString(235).c_str();
    EXPECT_EQ(std::string::npos, text.find("table-pw"));
    EXPECT_NE(std::string::npos, text.find("\n  password=***"));
}

TEST(ProtocolRegistryTest, ProcessRegistryHoldsTheCatalogue)
{
    CMessageRegistry& registry = messageRegistry();
    EXPECT_EQ(&registry, &messageRegistry());
    ASSERT_NE(nullptr, registry.findType(669));
    EXPECT_EQ(CStringUtf8("ServerVersion"), registry.findType(669)->name());
    EXPECT_EQ(669, registry.findType(CStringUtf8("ServerVersion"))->typeId());
}

} // namespace
} // namespace Zavez
