// Every message type, at every protocol version that matters to the catalogue
// (each bound and the version below it, and the client's own): a message
// writes exactly size() bytes and reads back equal. No type carries a record
// that is still a placeholder.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardsSet.h"
#include "catalogue/ProtocolCatalogue.h"
#include "hol/base/Exception.h"
#include "serializer/FieldDescriptor.h"
#include "serializer/PlaceholderRecord.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;

constexpr uint32_t kClientProtocolVersion = 235;

template <class T, class S> bool fillList(CHolder& holder, const T& a, const T& b)
{
    auto* list = dynamic_cast<CVecHolder<T, S>*>(&holder);
    if (!list)
        return false;
    list->elements() = {a, b};
    return true;
}

// Gives every scalar and simple list a value of its own (records keep their
// defaults), so that a field read from the wrong place shows.
void fill(CMessage& message)
{
    for (size_t i = 0; i < message.holderCount(); ++i)
    {
        CHolder& holder = message.holder(i);
        const int n = static_cast<int>(i);
        if (auto* small = dynamic_cast<CAsHolder<int, char>*>(&holder))
            small->setValue(-100 + n);
        else if (auto* flag = dynamic_cast<CAsHolder<bool, char>*>(&holder))
            flag->setValue(n % 2 == 0);
        else if (auto* u = dynamic_cast<CVHolder<unsigned int>*>(&holder))
            u->setValue(0xF0000000u + static_cast<unsigned>(n));
        else if (auto* s = dynamic_cast<CVHolder<int>*>(&holder))
            s->setValue(-70000 - n);
        else if (auto* funds = dynamic_cast<CVHolder<long long>*>(&holder))
            funds->setValue(n % 3 == 0 ? -(1LL << 40) - n : n % 3 == 1 ? 31 + n : 0x1FFFFFLL * n);
        else if (auto* d = dynamic_cast<CVHolder<double>*>(&holder))
            d->setValue(0.25 + n);
        else if (auto* text = dynamic_cast<CVHolder<CStringUtf8>*>(&holder))
        {
            CStringUtf8 value("v\xC3\xA9");
            value += CStringUtf8::fromInt32(n);
            text->setValue(value);
        }
        else
            fillList<unsigned int, CListSpecificSerializer<unsigned int>>(holder, 1u, 0xFFFFFFFFu) ||
                fillList<int, CListSpecificSerializer<int>>(holder, -1, n) ||
                fillList<long long, CListSpecificSerializer<long long>>(holder, -5, 1LL << 50) ||
                fillList<CStringUtf8, CSerializer<CStringUtf8>>(holder, CStringUtf8("a"), CStringUtf8(""));
    }
}

std::vector<char> bytesOf(const CMessage& message, uint32_t version)
{
    COutStream out(version);
    message.write(out);
    EXPECT_FALSE(out.hasError());
    const char* data = out.data();
    return std::vector<char>(data, data + out.bytesWritten());
}

std::set<uint32_t> versionsToTry(const CMessageRegistry& registry)
{
    std::set<uint32_t> versions = {0, kClientProtocolVersion};
    for (const catalogue::STypeRow& row : catalogue::kTypeRows)
    {
        const CMessageType* type = registry.findType(row.typeId);
        for (size_t i = 0; type && i < type->fieldCount(); ++i)
        {
            const uint32_t bound = type->field(i).versionBound();
            if (bound != 0)
            {
                versions.insert(bound - 1);
                versions.insert(bound);
            }
        }
    }
    return versions;
}

TEST(CatalogueSweepTest, EveryTypeWritesItsSizeAndReadsBackEqual)
{
    CMessageRegistry registry(&registerProtocolCatalogue);
    const std::set<uint32_t> versions = versionsToTry(registry);
    EXPECT_GT(versions.size(), 20u);

    size_t checkedTypes = 0;
    for (const catalogue::STypeRow& row : catalogue::kTypeRows)
    {
        const CMessageType* type = registry.findType(row.typeId);
        ASSERT_NE(nullptr, type);
        ++checkedTypes;
        for (const bool filled : {false, true})
        {
            std::unique_ptr<CMessage> original(registry.createMessage(nullptr, row.typeId));
            if (filled)
                fill(*original);
            std::unique_ptr<CMessage> fresh(registry.createMessage(nullptr, row.typeId));
            for (const uint32_t version : versions)
            {
                const std::string where = std::string(row.name) + (filled ? " filled" : " fresh") + " at " +
                                          std::to_string(version);
                const std::vector<char> bytes = bytesOf(*original, version);
                ASSERT_EQ(original->size(version), bytes.size()) << where;

                CInStream in(bytes.data(), bytes.size(), version);
                std::unique_ptr<CMessage> restored(registry.readMessage(nullptr, in));
                ASSERT_FALSE(in.hasError()) << where;
                ASSERT_EQ(static_cast<int64_t>(bytes.size()), in.bytesRead()) << where;
                EXPECT_EQ(row.typeId, restored->type().typeId()) << where;
                EXPECT_EQ(original->messageId(), restored->messageId()) << where;
                EXPECT_EQ(bytes, bytesOf(*restored, version)) << where;
                for (size_t i = 0; i < restored->holderCount(); ++i)
                {
                    const CHolder& got = restored->holder(i);
                    // A field off the wire keeps the value a new message starts with.
                    const CHolder& want = got.isPresent(version) ? original->holder(i) : fresh->holder(i);
                    EXPECT_EQ(want.toString(version), got.toString(version))
                        << where << " field " << type->field(i).name();
                    EXPECT_TRUE(got.isSet()) << where << " field " << type->field(i).name();
                }
            }
        }
    }
    EXPECT_EQ(checkedTypes, catalogue::kTypeCount);
    std::cout << "[ sweep    ] " << checkedTypes << " of " << catalogue::kTypeCount << " types checked at "
              << versions.size() << " protocol versions\n";
}

TEST(CatalogueSweepTest, EveryTypeCanBeCreatedAndNamed)
{
    CMessageRegistry registry(&registerProtocolCatalogue);
    for (const catalogue::STypeRow& row : catalogue::kTypeRows)
    {
        std::unique_ptr<CMessage> message(registry.createMessage(nullptr, row.typeId));
        EXPECT_EQ(row.fieldCount, message->holderCount()) << row.name;
        EXPECT_EQ(&message->type(), registry.findType(row.typeId));
        EXPECT_FALSE(message->toString(kClientProtocolVersion).isEmpty()) << row.name;
    }
}

// A record that stands in for one not yet built: its fields are detected, and
// it refuses to travel rather than put or take bytes silently.
class CNotYetBuilt : public CPlaceholderRecord
{
public:
    CNotYetBuilt() : CPlaceholderRecord("CNotYetBuilt") {}
};

TEST(CatalogueSweepTest, APlaceholderRecordIsFoundAndRefusesToTravel)
{
    EXPECT_TRUE((CSelfFieldDescriptor<CNotYetBuilt>("x", "", 0, false).isPlaceholder()));
    EXPECT_TRUE((CVectorFieldDescriptor<CNotYetBuilt>("x", "", 0, false).isPlaceholder()));
    EXPECT_FALSE((CSelfFieldDescriptor<CCardsSet>("x", "", 0, false).isPlaceholder()));

    CNotYetBuilt record;
    COutStream out(kClientProtocolVersion);
    const std::string refusal = "ERROR: not implemented: CNotYetBuilt::";
    for (const auto& call :
         std::vector<std::pair<const char*, std::function<void()>>>{
             {"write", [&] { record.write(out); }},
             {"read",
              [&]
              {
                  CInStream in("", 0, kClientProtocolVersion);
                  record.read(in);
              }},
             {"size", [&] { (void)record.size(kClientProtocolVersion); }}})
    {
        try
        {
            call.second();
            ADD_FAILURE() << call.first << " did not refuse";
        }
        catch (const hol::base::ELogicError& error)
        {
            EXPECT_EQ(std::string(error.what()), refusal + call.first);
        }
    }
    EXPECT_EQ(out.bytesWritten(), 0);
}

// Every record a message carries is built: none stands in for a record that
// would refuse to travel.
TEST(CatalogueSweepTest, NoTypeCarriesAPlaceholderRecord)
{
    CMessageRegistry registry(&registerProtocolCatalogue);
    for (const catalogue::STypeRow& row : catalogue::kTypeRows)
    {
        const CMessageType* type = registry.findType(row.typeId);
        ASSERT_NE(nullptr, type);
        for (size_t i = 0; i < type->fieldCount(); ++i)
            EXPECT_FALSE(type->field(i).isPlaceholder()) << row.name << "." << type->field(i).name();
    }
}

} // namespace
} // namespace Zavez
