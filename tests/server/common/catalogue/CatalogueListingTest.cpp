// The registry built from the catalogue table against a listing of every
// type and field that was written down independently of the table: a slip in
// either shows up as a difference.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/ProtocolCatalogue.h"
#include "logic/ClientSeat.h"
#include "serializer/FieldDescriptor.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;

struct SListedField
{
    std::string name;
    std::string word;
    std::string typeName;
    uint32_t bound = 0;
    bool removed = false;
    long long defaultValue = 0;
    std::string description;
};

struct SListedType
{
    size_t position = 0;
    int id = 0;
    size_t fieldCount = 0;
    std::string name;
    std::vector<SListedField> fields;
};

std::vector<SListedType> readListing()
{
    std::ifstream in(ZAVEZ_TEST_DATA_DIR "/catalogue/listing.txt");
    EXPECT_TRUE(in.good()) << "listing missing";
    std::vector<SListedType> types;
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "T")
        {
            SListedType type;
            words >> type.position >> type.id >> type.fieldCount;
            std::string rest;
            std::getline(words, rest);
            // " "<name>"": the name keeps its blanks.
            const size_t open = rest.find('"');
            const size_t close = rest.rfind('"');
            EXPECT_NE(open, close) << line;
            type.name = rest.substr(open + 1, close - open - 1);
            types.push_back(type);
        }
        else if (kind == "F")
        {
            EXPECT_FALSE(types.empty());
            SListedField field;
            int removed = 0;
            words >> field.name >> field.word >> field.typeName >> field.bound >> removed >>
                field.defaultValue;
            field.removed = removed != 0;
            std::getline(words, field.description);
            if (!field.description.empty() && field.description[0] == ' ')
                field.description.erase(0, 1);
            types.back().fields.push_back(field);
        }
        else
            ADD_FAILURE() << "bad listing line: " << line;
    }
    return types;
}

// The descriptor's default, as the listing writes it (0 for kinds without).
template <class D> bool defaultOf(const CFieldDescriptor& field, long long& value)
{
    const D* typed = dynamic_cast<const D*>(&field);
    if (!typed)
        return false;
    value = static_cast<long long>(typed->defaultValue());
    return true;
}

// Checks that the descriptor is of the class the word names.
void expectKind(const CFieldDescriptor& field, const SListedField& listed, const std::string& where)
{
    const std::string& w = listed.word;
    bool ok = false;
    if (w == "u32")
        ok = dynamic_cast<const CValueFieldDescriptor<unsigned int>*>(&field) != nullptr;
    else if (w == "i32")
        ok = dynamic_cast<const CValueFieldDescriptor<int>*>(&field) != nullptr;
    else if (w == "int8")
        ok = dynamic_cast<const CValueAsFieldDescriptor<int, char>*>(&field) != nullptr;
    else if (w == "bool8")
        ok = dynamic_cast<const CValueAsFieldDescriptor<bool, char>*>(&field) != nullptr;
    else if (w == "i64")
        ok = dynamic_cast<const CValueFieldDescriptor<long long>*>(&field) != nullptr;
    else if (w == "f64")
        ok = dynamic_cast<const CValueFieldDescriptor<double>*>(&field) != nullptr;
    else if (w == "str")
        ok = dynamic_cast<const CValueFieldDescriptor<CStringUtf8>*>(&field) != nullptr;
    else if (w == "password")
        ok = dynamic_cast<const CPasswordStringDescriptor*>(&field) != nullptr;
    else if (w == "u32[]")
        ok = dynamic_cast<
                 const CSimpleVectorFieldDescriptor<unsigned int, CListSpecificSerializer<unsigned int>>*>(
                 &field) != nullptr;
    else if (w == "i32[]")
        ok = dynamic_cast<const CSimpleVectorFieldDescriptor<int, CListSpecificSerializer<int>>*>(&field) !=
             nullptr;
    else if (w == "i64[]")
        ok = dynamic_cast<const CSimpleVectorFieldDescriptor<long long, CListSpecificSerializer<long long>>*>(
                 &field) != nullptr;
    else if (w == "str[]")
        ok = dynamic_cast<const CSimpleVectorFieldDescriptor<CStringUtf8, CSerializer<CStringUtf8>>*>(
                 &field) != nullptr;
    else if (w == "CClientSeat[]")
        ok = dynamic_cast<const CSimpleVectorFieldDescriptor<CClientSeat, CSerializerAsNonObject>*>(&field) !=
             nullptr;
    else
        // Record kinds: their class shows in the type name, checked by the caller;
        // here only that one record becomes one record and a list a list.
        ok = true;
    EXPECT_TRUE(ok) << where << " is not a " << w;
}

class CatalogueListingTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_listing = new std::vector<SListedType>(readListing());
        s_registry = new CMessageRegistry(&registerProtocolCatalogue);
    }
    static void TearDownTestSuite()
    {
        delete s_registry;
        delete s_listing;
    }

    static std::vector<SListedType>* s_listing;
    static CMessageRegistry* s_registry;
};

std::vector<SListedType>* CatalogueListingTest::s_listing = nullptr;
CMessageRegistry* CatalogueListingTest::s_registry = nullptr;

TEST_F(CatalogueListingTest, TotalsAndUnusedIds)
{
    const std::vector<SListedType>& listing = *s_listing;
    ASSERT_EQ(677u, listing.size());
    size_t fields = 0;
    size_t withoutFields = 0;
    for (const SListedType& type : listing)
    {
        fields += type.fields.size();
        withoutFields += type.fields.empty() ? 1 : 0;
        EXPECT_EQ(type.fieldCount, type.fields.size()) << type.name;
    }
    EXPECT_EQ(2312u, fields);
    EXPECT_EQ(40u, withoutFields);

    std::set<int> unused;
    for (int id = 0; id <= 705; ++id)
        if (!s_registry->findType(id))
            unused.insert(id);
    const std::set<int> expected = {70,  74,  77,  147, 148, 149, 150, 208, 209, 226, 233, 238, 301, 302, 303,
                                    305, 306, 372, 373, 374, 375, 376, 377, 378, 379, 380, 392, 393, 396};
    EXPECT_EQ(expected, unused);
    EXPECT_EQ(nullptr, s_registry->findType(706));
    EXPECT_EQ(nullptr, s_registry->findType(-1));

    // The table and its declared sizes agree with the listing.
    EXPECT_EQ(catalogue::kTypeCount, listing.size());
    EXPECT_EQ(catalogue::kFieldCount, fields);
}

TEST_F(CatalogueListingTest, TableIsInTheListedRegistrationOrder)
{
    const std::vector<SListedType>& listing = *s_listing;
    ASSERT_EQ(catalogue::kTypeCount, listing.size());
    size_t nextField = 0;
    for (size_t i = 0; i < listing.size(); ++i)
    {
        const catalogue::STypeRow& row = catalogue::kTypeRows[i];
        EXPECT_EQ(i, listing[i].position);
        EXPECT_EQ(listing[i].id, row.typeId) << "position " << i;
        EXPECT_EQ(listing[i].name, row.name) << "position " << i;
        EXPECT_EQ(nextField, row.firstField) << "position " << i;
        nextField += row.fieldCount;
    }
}

TEST_F(CatalogueListingTest, EveryTypeAndFieldAsListed)
{
    for (const SListedType& listed : *s_listing)
    {
        const CMessageType* type = s_registry->findType(listed.id);
        ASSERT_NE(nullptr, type) << listed.id;
        EXPECT_EQ(listed.id, type->typeId());
        EXPECT_EQ(listed.name, type->name().c_str()) << listed.id;
        ASSERT_EQ(listed.fields.size(), type->fieldCount()) << listed.name;
        for (size_t i = 0; i < listed.fields.size(); ++i)
        {
            const SListedField& want = listed.fields[i];
            const CFieldDescriptor& field = type->field(i);
            const std::string where = listed.name + "." + want.name;
            EXPECT_EQ(want.name, field.name()) << listed.name << " field " << i;
            EXPECT_EQ(want.typeName, field.typeName()) << where;
            EXPECT_EQ(want.bound, field.versionBound()) << where;
            EXPECT_EQ(want.removed, field.isRemoved()) << where;
            EXPECT_EQ(want.description, field.description()) << where;
            expectKind(field, want, where);

            long long value = 0;
            const bool hasDefault = defaultOf<CValueFieldDescriptor<unsigned int>>(field, value) ||
                                    defaultOf<CValueFieldDescriptor<int>>(field, value) ||
                                    defaultOf<CValueFieldDescriptor<long long>>(field, value) ||
                                    defaultOf<CValueFieldDescriptor<double>>(field, value) ||
                                    defaultOf<CValueAsFieldDescriptor<int, char>>(field, value) ||
                                    defaultOf<CValueAsFieldDescriptor<bool, char>>(field, value);
            if (hasDefault)
            {
                EXPECT_EQ(want.defaultValue, value) << where;
            }
            else
            {
                EXPECT_EQ(0, want.defaultValue) << where << " has a default its kind cannot hold";
            }
            const auto* text = dynamic_cast<const CValueFieldDescriptor<CStringUtf8>*>(&field);
            if (text)
            {
                EXPECT_TRUE(text->defaultValue().isEmpty()) << where;
            }
        }
    }
}

TEST_F(CatalogueListingTest, LaterRegistrationTakesOverAName)
{
    std::map<std::string, int> lastByName;
    std::map<std::string, int> count;
    for (const SListedType& listed : *s_listing)
    {
        lastByName[listed.name] = listed.id;
        ++count[listed.name];
    }
    size_t duplicated = 0;
    for (const auto& [name, id] : lastByName)
    {
        const CMessageType* type = s_registry->findType(CStringUtf8(name.c_str()));
        ASSERT_NE(nullptr, type) << name;
        EXPECT_EQ(id, type->typeId()) << name;
        duplicated += count[name] > 1 ? 1 : 0;
    }
    EXPECT_EQ(2u, duplicated);
    EXPECT_EQ(371, s_registry->findType(CStringUtf8("GetPlayerIdByNick"))->typeId());
    EXPECT_EQ(569, s_registry->findType(CStringUtf8("ClubTournamentRegistrationRequestList"))->typeId());
    EXPECT_EQ(120, s_registry->findType(CStringUtf8("Server Result"))->typeId());
    EXPECT_EQ(81, s_registry->findType(CStringUtf8("Start Table"))->typeId());
    // The earlier types of a shared name are still there by id.
    EXPECT_EQ(CStringUtf8("GetPlayerIdByNick"), s_registry->typeName(210));
    EXPECT_EQ(CStringUtf8("ClubTournamentRegistrationRequestList"), s_registry->typeName(568));
}

TEST_F(CatalogueListingTest, RegisteringTheCatalogueTwiceIsRefused)
{
    CMessageRegistry registry(&registerProtocolCatalogue);
    try
    {
        registerProtocolCatalogue(registry);
        FAIL() << "a repeated type id was accepted";
    }
    catch (const hol::base::ELogicError& error)
    {
        EXPECT_STREQ("ERROR: Message type already exists!!!", error.what());
    }
    // The first type failed; nothing changed.
    EXPECT_EQ(CStringUtf8("Result"), registry.typeName(1));
}

} // namespace
} // namespace Zavez
