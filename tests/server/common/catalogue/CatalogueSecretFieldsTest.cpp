// Every message type of the catalogue: each text field whose name marks it
// as a secret (a password, a code, a token, a key or a PIN) shows "***" in
// the message's text, which goes to logs, whatever its value.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/ProtocolCatalogue.h"
#include "serializer/FieldDescriptor.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;

// The lower-case words of a camel-case name ("externalSCode" gives
// "external", "s", "code").
std::vector<std::string> wordsOf(const std::string& name)
{
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i < name.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (std::isupper(c) && !word.empty())
        {
            words.push_back(word);
            word.clear();
        }
        word += static_cast<char>(std::tolower(c));
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

bool nameMarksASecret(const std::string& name)
{
    static const std::set<std::string> kSecretWords = {"password", "passwords", "passwd", "pwd", "auth",
                                                       "token",    "tokens",    "secret", "pin", "pins",
                                                       "key",      "keys",      "code",   "otp", "cvv"};
    for (const std::string& word : wordsOf(name))
        if (kSecretWords.count(word) != 0)
            return true;
    return false;
}

// Names that speak of a code or key yet carry no secret.
const std::set<std::string> kNotSecret = {
    "zipCode",            // postal address
    "legalZipCode",       // postal address
    "externalSystemCode", // names the outside system a player comes from
    "skinKey",            // names the skin the client shows
};

// Sets a text field (or a list of texts) to a value; false for any other kind.
bool setText(CHolder& holder, const CStringUtf8& value)
{
    if (auto* text = dynamic_cast<CVHolder<CStringUtf8>*>(&holder))
    {
        text->setValue(value);
        return true;
    }
    if (auto* list = dynamic_cast<CVecHolder<CStringUtf8, CSerializer<CStringUtf8>>*>(&holder))
    {
        list->elements() = {value, value};
        return true;
    }
    return false;
}

TEST(CatalogueSecretFieldsTest, EverySecretTextIsMaskedInEveryType)
{
    CMessageRegistry registry(&registerProtocolCatalogue);
    const CStringUtf8 secret("Sekr3t-value");
    std::set<std::string> masked;
    std::set<std::string> shown;
    size_t types = 0;
    for (const catalogue::STypeRow& row : catalogue::kTypeRows)
    {
        const CMessageType* type = registry.findType(row.typeId);
        ASSERT_NE(nullptr, type) << row.name;
        ++types;
        for (size_t i = 0; i < type->fieldCount(); ++i)
        {
            const std::string name = type->field(i).name();
            if (!nameMarksASecret(name))
                continue;
            std::unique_ptr<CMessage> message(registry.createMessage(nullptr, row.typeId));
            if (!setText(message->holder(i), secret))
                continue; // numbers and flags (error codes, counters) hold no secret
            const std::string text = message->toString(235).c_str();
            if (kNotSecret.count(name) != 0)
            {
                EXPECT_NE(std::string::npos, text.find("\n  " + name + "=")) << row.name << "." << name;
                shown.insert(name);
                continue;
            }
            EXPECT_EQ(std::string::npos, text.find("Sekr3t")) << row.name << "." << name;
            EXPECT_NE(std::string::npos, text.find("\n  " + name + "=***")) << row.name << "." << name;
            masked.insert(name);
        }
    }
    EXPECT_EQ(catalogue::kTypeCount, types);
    // The exemptions all exist, so none of them hides a renamed secret.
    EXPECT_EQ(shown, kNotSecret);
    EXPECT_EQ(masked.count("activationCode"), 1u);
    EXPECT_EQ(masked.count("newPassword"), 1u);
    EXPECT_EQ(masked.count("passwords"), 1u);
}

// Empty secrets stay empty: nothing is hidden that is not there.
TEST(CatalogueSecretFieldsTest, EmptySecretShowsNothing)
{
    CMessageRegistry registry(&registerProtocolCatalogue);
    const CMessageType* activate = registry.findType(CStringUtf8("ActivateUser"));
    ASSERT_NE(nullptr, activate);
    std::unique_ptr<CMessage> message(registry.createMessage(nullptr, activate->typeId()));
    const std::string text = message->toString(235).c_str();
    EXPECT_NE(std::string::npos, text.find("\n  activationCode=")) << text;
    EXPECT_EQ(std::string::npos, text.find("activationCode=***")) << text;
}

} // namespace
} // namespace Zavez
