#include "ConfigTestSupport.h"

#include "config/CustomOptionsConfig.h"

#include "hol/base/Exception.h"

#include <set>

using configtest::CDocument;
using configtest::CLogLines;
using configtest::fixture;
using configtest::fixtureWith;
using configtest::savedText;
using hol::base::CStringUtf8;
using Zavez::CCustomOptionsConfig;

namespace
{

CCustomOptionsConfig configuredOptions(const std::string& text)
{
    const CDocument document(text);
    CCustomOptionsConfig config;
    config.configure(document.section("custom-options"));
    return config;
}

std::string clientView(const CCustomOptionsConfig& config, const char* skin)
{
    hol::base::xml::CXmlWriter writer;
    writer.setFormatting(true, ' ', 2);
    config.saveClientView(writer, skin);
    return writer.text().c_str();
}

} // namespace

TEST(CustomOptionsConfigTest, ReadsOptionsDropsMalformedOnesAndWarnsOfUnknownNodes)
{
    const CLogLines log;
    const CCustomOptionsConfig config = configuredOptions(fixture());

    EXPECT_EQ(config.getOptionValue("LobbyRefreshInterval"), "30") << "the first of two options wins";
    EXPECT_EQ(config.getOptionValue("CashierURL"), "/cashier");
    EXPECT_EQ(config.getOptionAttribute("CashierURL", "endpoint"), "web");
    EXPECT_EQ(config.getOptionAttribute("CashierURL", "none"), "");
    EXPECT_EQ(config.getOptionAttribute("Missing", "endpoint"), "");
    EXPECT_EQ(config.getOptionValue("NoValue"), "");
    EXPECT_EQ(config.getOptionValue("cashierurl"), "") << "names compare case-sensitively";
    EXPECT_EQ(config.getOptionValue("SkinOnly"), "") << "skin options are not top-level options";

    std::vector<std::string> names;
    for (const auto& option : config.options())
    {
        names.push_back(option.name.c_str());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"LobbyRefreshInterval", "CashierURL", "ServerOnlyLimit",
                                               "HelpURL", "BrokenInterval", "LobbyRefreshInterval"}));
    EXPECT_FALSE(config.options()[3].useInClient) << "TRUE in capitals is not true";
    EXPECT_TRUE(config.options()[3].attributes.empty()) << "a free attribute with an empty value is dropped";

    std::set<CStringUtf8> keys;
    config.getSkinKeys(keys);
    EXPECT_EQ(keys, (std::set<CStringUtf8>{"blue", "dark"}));

    EXPECT_EQ(log.count("[Zavez.CustomOptionsConfig] CCustomOptionsConfig::configure.Unknown node:skin"), 1u);
    EXPECT_EQ(log.count("[Zavez.CustomOptionsConfig] CCustomOptionsConfig::configure.Unknown node:banner"),
              1u);
}

TEST(CustomOptionsConfigTest, IntegerLookupsAnswerTheDefaultForAbsentEmptyAndBadTexts)
{
    const CCustomOptionsConfig config = configuredOptions(fixture());
    const struct
    {
        const char* name;
        const char* attribute;
        int32_t expected;
        bool warned;
    } cases[] = {
        {"LobbyRefreshInterval", nullptr, 30, false},
        {"Missing", nullptr, 7, false},
        {"NoValue", nullptr, 7, false},
        {"BrokenInterval", nullptr, 7, true},
        {"CashierURL", "target", 7, true},
        {"CashierURL", "absent", 7, false},
    };
    for (const auto& c : cases)
    {
        const CLogLines log;
        const int32_t value = c.attribute == nullptr ? config.getOptionInt(c.name, 7)
                                                     : config.getOptionAttributeInt(c.name, c.attribute, 7);
        EXPECT_EQ(value, c.expected) << c.name;
        EXPECT_EQ(log.count("[Zavez.CustomOptionsConfig] CCustomOptionsConfig: option "), c.warned ? 1u : 0u)
            << c.name;
    }
    const CLogLines log;
    config.getOptionInt("BrokenInterval", 7);
    EXPECT_NE(
        log.text().find("option BrokenInterval is no number (CStringUtf8 conversion to int32: '15s' has bad "
                        "format); the default 7 is used"),
        std::string::npos)
        << log.text();
}

TEST(CustomOptionsConfigTest, SaveWritesTheSectionAsReadAndReadsBackToTheSameState)
{
    CCustomOptionsConfig config = configuredOptions(fixture());
    const std::string golden = R"(<custom-options>
  <option name="LobbyRefreshInterval" value="30" use-in-client="true"/>
  <option name="CashierURL" value="/cashier" endpoint="web" target="_blank" use-in-client="true"/>
  <option name="ServerOnlyLimit" value="12" use-in-client="false"/>
  <option name="HelpURL" value="https://help.example.com/" use-in-client="false"/>
  <option name="BrokenInterval" value="15s" use-in-client="true"/>
  <option name="LobbyRefreshInterval" value="60" use-in-client="true"/>
  <skin name="blue">
    <option name="CashierURL" value="/blue/cashier" endpoint="blue" use-in-client="true"/>
    <option name="SkinOnly" value="1" use-in-client="false"/>
  </skin>
  <skin name="blue">
    <option name="CashierURL" value="/second-blue" use-in-client="true"/>
  </skin>
  <skin name="dark">
    <option name="HelpURL" value="https://help.example.com/dark" use-in-client="true"/>
  </skin>
</custom-options>)";
    EXPECT_EQ(savedText(config, "custom-options"), golden);

    CCustomOptionsConfig reread = configuredOptions(golden);
    EXPECT_EQ(savedText(reread, "custom-options"), golden);
}

TEST(CustomOptionsConfigTest, ClientViewShowsOneSkinsOptionsMeantForTheClient)
{
    const CCustomOptionsConfig config = configuredOptions(fixture());
    const std::string topLevel = R"(<custom-options>
  <option name="LobbyRefreshInterval" value="30"/>
  <option name="CashierURL" value="/cashier" endpoint="web" target="_blank"/>
  <option name="BrokenInterval" value="15s"/>
  <option name="LobbyRefreshInterval" value="60"/>
</custom-options>)";
    // A skin sees its own options, then the top-level ones it does not
    // redefine (the first of two top-level options of one name only); of two
    // skins named alike the first one counts.
    const std::string blue = R"(<custom-options>
  <option name="CashierURL" value="/blue/cashier" endpoint="blue"/>
  <option name="LobbyRefreshInterval" value="30"/>
  <option name="BrokenInterval" value="15s"/>
</custom-options>)";
    const std::string dark = R"(<custom-options>
  <option name="HelpURL" value="https://help.example.com/dark"/>
  <option name="LobbyRefreshInterval" value="30"/>
  <option name="CashierURL" value="/cashier" endpoint="web" target="_blank"/>
  <option name="BrokenInterval" value="15s"/>
</custom-options>)";
    const struct
    {
        const char* skin;
        const std::string& expected;
    } cases[] = {{"", topLevel},   {"Default", topLevel}, {"default", topLevel}, {"Missing", topLevel},
                 {" BLUE ", blue}, {"blue", blue},        {"Dark", dark}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(clientView(config, c.skin), c.expected) << "skin '" << c.skin << "'";
    }
}

TEST(CustomOptionsConfigTest, SaveForSkinWithoutClientViewWritesTheSkinsOptionsOnly)
{
    const CCustomOptionsConfig config = configuredOptions(fixture());
    hol::base::xml::CXmlWriter writer;
    writer.writeStartElement("custom-options");
    config.saveForSkin(writer, "dark", false);
    writer.writeEndElement();
    EXPECT_EQ(std::string(writer.text().c_str()), R"(<custom-options>
  <option name="HelpURL" value="https://help.example.com/dark" use-in-client="true"/>
  <option name="LobbyRefreshInterval" value="30" use-in-client="true"/>
  <option name="CashierURL" value="/cashier" endpoint="web" target="_blank" use-in-client="true"/>
  <option name="ServerOnlyLimit" value="12" use-in-client="false"/>
  <option name="BrokenInterval" value="15s" use-in-client="true"/>
</custom-options>)");
}

TEST(CustomOptionsConfigTest, CopiesShareSkinsAndConfigureReplacesEverything)
{
    CCustomOptionsConfig config = configuredOptions(fixture());
    const CCustomOptionsConfig copy = config;

    config.configure(CDocument("<custom-options/>").root());
    EXPECT_TRUE(config.options().empty());
    std::set<CStringUtf8> keys;
    config.getSkinKeys(keys);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(savedText(config, "custom-options"), "<custom-options/>");

    // The copy keeps what it was given.
    EXPECT_EQ(copy.getOptionValue("CashierURL"), "/cashier");
    EXPECT_NE(clientView(copy, "blue").find("/blue/cashier"), std::string::npos);
}

TEST(CustomOptionsConfigTest, FailuresLeaveTheConfigurationAsItWas)
{
    CCustomOptionsConfig config = configuredOptions(fixture());
    const std::string before = savedText(config, "custom-options");

    EXPECT_EQ(configtest::thrownMessage<hol::base::xml::EXmlNullNode>(
                  [&] { config.configure(hol::base::xml::CXmlElem()); }),
              "Access to Null Xml Node");
    EXPECT_EQ(savedText(config, "custom-options"), before);

    // A skin without a name: the late failure keeps every option read before.
    const CDocument broken(fixtureWith(R"(<skin name="Dark">)", "<skin>"));
    EXPECT_THROW(config.configure(broken.section("custom-options")), hol::base::xml::EAttributeNotFound);
    EXPECT_EQ(savedText(config, "custom-options"), before);

    config.setDefaults();
    EXPECT_TRUE(config.options().empty());
    std::set<CStringUtf8> keys;
    config.getSkinKeys(keys);
    EXPECT_EQ(keys.size(), 2u) << "setDefaults keeps the skins";
}

TEST(CustomOptionsConfigTest, ASkinSectionTreatsNestedSkinsAsUnknownNodes)
{
    const CLogLines log;
    CCustomOptionsConfig skin(true);
    skin.configure(CDocument(R"(<skin name="x"><option name="a" value="1"/><skin name="y"/></skin>)").root());
    EXPECT_TRUE(skin.isSkinSection());
    EXPECT_EQ(skin.getOptionValue("a"), "1");
    EXPECT_EQ(log.count("CCustomOptionsConfig::configure.Unknown node:skin"), 1u);
}
