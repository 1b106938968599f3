#include "ConfigTestSupport.h"

#include "config/ClubMoneyTableConfig.h"
#include "config/ClubTableAutoResumeConfig.h"
#include "config/ClubTransferOptionsConfig.h"

#include "hol/base/Exception.h"

using configtest::brokenFixtureError;
using configtest::CDocument;
using configtest::fixture;
using configtest::savedText;
using configtest::thrownMessage;
using Zavez::CClubMoneyTableConfig;
using Zavez::CClubTableAutoResumeConfig;
using Zavez::CClubTransferOptionsConfig;

namespace
{

std::string pairs(const CClubMoneyTableConfig& config)
{
    std::string text;
    for (const auto& entry : config.entries())
    {
        text += std::string(1, char(entry.moneyType)) + entry.clubMoneyType + " ";
    }
    return text;
}

std::string transferEntries(const CClubTransferOptionsConfig& config)
{
    std::string text;
    for (const auto& entry : config.entries())
    {
        text += std::string(1, entry.optionType) + entry.direction + " ";
    }
    return text;
}

std::string ranges(const CClubTableAutoResumeConfig& config)
{
    std::string text;
    for (const auto& range : config.resumeValues())
    {
        text += std::to_string(range.first.first) + "-" + std::to_string(range.first.second) + ":";
        for (uint64_t value : range.second)
        {
            text += std::to_string(value) + ",";
        }
        text += " ";
    }
    return text;
}

} // namespace

TEST(ClubMoneyTableConfigTest, DefaultsPairFourMoneyTypesAndWriteTheirKeys)
{
    CClubMoneyTableConfig config;
    EXPECT_EQ(config.getMoneyType('X'), 'B');
    EXPECT_EQ(config.getMoneyType('C'), 'A');
    EXPECT_EQ(config.getClubMoneyType('P'), 'D');
    EXPECT_EQ(config.getClubMoneyType('C'), 'A') << "the letters of the two enumerations overlap";
    EXPECT_EQ(config.findEntry('A').clubCreationAmount, 8400);
    EXPECT_EQ(std::string(config.toXml().c_str()), R"(<club-money-table>
  <club-money-entry money-type="mt.money-17" club-money-type="cmt.diamonds" club-creation="true" club-creation-amount="6400" union-creation="true" union-creation-amount="6450"/>
  <club-money-entry money-type="mt.money-18" club-money-type="cmt.chips" club-creation="true" club-creation-amount="8400" union-creation="true" union-creation-amount="8450"/>
  <club-money-entry money-type="mt.money-19" club-money-type="cmt.club-chips" club-creation="false" club-creation-amount="0" union-creation="false" union-creation-amount="0"/>
  <club-money-entry money-type="mt.money-20" club-money-type="cmt.agent-chips" club-creation="false" club-creation-amount="0" union-creation="false" union-creation-amount="0"/>
</club-money-table>)");
}

TEST(ClubMoneyTableConfigTest, ReadsPairsAndAnswersLookupsInBothDirections)
{
    CClubMoneyTableConfig config;
    config.configure(CDocument(fixture()).section("club-money-table"));
    const std::string golden = R"(<club-money-table>
  <club-money-entry money-type="mt.money-17" club-money-type="cmt.diamonds" club-creation="true" club-creation-amount="6400" union-creation="true" union-creation-amount="6450"/>
  <club-money-entry money-type="mt.money-18" club-money-type="cmt.chips" club-creation="false" club-creation-amount="4294967295" union-creation="false" union-creation-amount="0"/>
  <club-money-entry money-type="mt.money-20" club-money-type="cmt.club-chips" club-creation="false" club-creation-amount="0" union-creation="false" union-creation-amount="0"/>
</club-money-table>)";
    EXPECT_EQ(std::string(config.toXml().c_str()), golden);

    EXPECT_EQ(config.getMoneyType('X'), 'C');
    EXPECT_EQ(config.getMoneyType('A'), '_');
    EXPECT_EQ(config.getClubMoneyType('B'), '_');
    const auto& none = config.findEntry('B');
    EXPECT_EQ(none.moneyType, '_');
    EXPECT_EQ(none.clubMoneyType, '_');
    EXPECT_FALSE(none.clubCreation);

    CClubMoneyTableConfig reread;
    reread.configure(CDocument(golden).root());
    EXPECT_EQ(std::string(reread.toXml().c_str()), golden);

    reread.configure(CDocument("<club-money-table/>").root());
    EXPECT_EQ(reread.getMoneyType('X'), '_');
    EXPECT_EQ(reread.findEntry('P').moneyType, '_');
}

TEST(ClubMoneyTableConfigTest, ErrorsKeepThePairsReadBeforeThem)
{
    const char* third = R"(money-type="mt.money-20" club-money-type="cmt.club-chips")";
    const struct
    {
        const char* from;
        const char* to;
        const char* message;
        const char* kept;
    } cases[] = {
        {R"(club-creation-amount="4294967295")", R"(club-creation-amount="4294967296")",
         "CStringUtf8 conversion to uint32: '4294967296' overflow", "PD "},
        {third, R"(money-type="mt.money-17" club-money-type="cmt.agent-chips")",
         "money types can not repeated", "PD AC "},
        {third, R"(money-type="mt.money-21" club-money-type="cmt.chips")",
         "club money types can not repeated", "PD AC "},
        {R"(union-creation="false" union-creation-amount="0"/>
  </club-money-table>)",
         R"(union-creation-amount="0"/>
  </club-money-table>)",
         "CXmlElem: Attribute union-creation not found in "
         "/mini-config/club-money-table/club-money-entry[3/3]",
         "PD AC "},
    };
    for (const auto& c : cases)
    {
        CClubMoneyTableConfig config;
        EXPECT_EQ(brokenFixtureError(config, "club-money-table", c.from, c.to), c.message);
        EXPECT_EQ(pairs(config), c.kept) << c.to;
    }

    // Two unknown money types both read 0: the second one repeats it.
    CClubMoneyTableConfig config;
    EXPECT_EQ(thrownMessage<hol::base::ELogicError>(
                  [&]
                  {
                      config.configure(CDocument(R"(<t>
  <club-money-entry money-type="mt.x" club-money-type="cmt.diamonds" club-creation="true" club-creation-amount="1" union-creation="true" union-creation-amount="2"/>
  <club-money-entry money-type="mt.y" club-money-type="cmt.chips" club-creation="true" club-creation-amount="1" union-creation="true" union-creation-amount="2"/>
</t>)")
                                           .root());
                  }),
              "money types can not repeated");
    ASSERT_EQ(config.entries().size(), 1u);
    EXPECT_EQ(config.getMoneyType('D'), 0);
    EXPECT_NE(std::string(config.toXml().c_str()).find(R"(<club-money-entry money-type="default" )"),
              std::string::npos);
}

TEST(ClubTableAutoResumeConfigTest, DefaultsAndReadRangesInKeyOrder)
{
    CClubTableAutoResumeConfig config;
    EXPECT_EQ(ranges(config), "2-2:2, 3-3:2,3, 4-6:2,3,4,5, 7-10:2,3,4,5,6, ");

    config.configure(CDocument(fixture()).section("club-table-auto-resume-num-players"));
    // A later range with the same bounds replaces the earlier list.
    EXPECT_EQ(ranges(config), "2-2:2, 3-5:4, 3-6:2,3,3, ");

    hol::base::xml::CXmlWriter writer;
    config.saveElement(writer);
    const std::string golden = R"(<club-table-auto-resume-num-players>
  <players from="2" to="2">
    <resume value="2"/>
  </players>
  <players from="3" to="5">
    <resume value="4"/>
  </players>
  <players from="3" to="6">
    <resume value="2"/>
    <resume value="3"/>
    <resume value="3"/>
  </players>
</club-table-auto-resume-num-players>)";
    EXPECT_EQ(std::string(writer.text().c_str()), golden);

    CClubTableAutoResumeConfig reread;
    reread.configure(CDocument(golden).root());
    EXPECT_EQ(savedText(reread, "club-table-auto-resume-num-players"), golden);

    // setDefaults puts the built-in ranges back beside the others.
    reread.setDefaults();
    EXPECT_EQ(ranges(reread), "2-2:2, 3-3:2,3, 3-5:4, 3-6:2,3,3, 4-6:2,3,4,5, 7-10:2,3,4,5,6, ");

    reread.configure(CDocument("<club-table-auto-resume-num-players/>").root());
    EXPECT_EQ(ranges(reread), "");
}

TEST(ClubTableAutoResumeConfigTest, BadRangesStopReadingAndKeepTheRangesBefore)
{
    const struct
    {
        const char* from;
        const char* to;
        const char* message;
        const char* kept;
    } cases[] = {
        {R"(<players from="3" to="6">)", R"(<players from="1" to="6">)",
         "From value must be greater or equal than 2", "2-2:2, "},
        {R"(<players from="3" to="6">)", R"(<players from="5" to="4">)",
         "From value must be less or equal than to value", "2-2:2, "},
        {R"(<players from="3" to="6">)", R"(<players from="3" to="-6">)",
         "CStringUtf8 conversion to uint32: '-6' has bad format", "2-2:2, "},
        {R"(<resume value="4"/>)", R"(<resume val="4"/>)",
         "CXmlElem: Attribute value not found in "
         "/mini-config/club-table-auto-resume-num-players/players[4/4]/resume",
         "2-2:2, 3-5: 3-6:2,3,3, "},
    };
    for (const auto& c : cases)
    {
        CClubTableAutoResumeConfig config;
        EXPECT_EQ(brokenFixtureError(config, "club-table-auto-resume-num-players", c.from, c.to), c.message);
        EXPECT_EQ(ranges(config), c.kept) << c.to;
    }
    CClubTableAutoResumeConfig config;
    config.configure(CDocument(R"(<c><players from="2" to="2"/></c>)").root());
    EXPECT_EQ(ranges(config), "2-2: ");
}

TEST(ClubTransferOptionsConfigTest, ReadsEntriesAndRefusesRepeatsPerDirection)
{
    CClubTransferOptionsConfig config;
    EXPECT_EQ(std::string(config.toXml().c_str()), "<club-transfer-options/>");

    config.configure(CDocument(fixture()).section("club-transfer-options"));
    EXPECT_EQ(transferEntries(config), "AA AC BX BX ");
    const std::string golden = R"(<club-transfer-options>
  <option-entry option-type="cto.option-01" direction="ctd.transfer"/>
  <option-entry option-type="cto.option-01" direction="ctd.claimback"/>
  <option-entry option-type="cto.option-02" direction="ctd.unknown"/>
  <option-entry option-type="cto.option-02" direction="ctd.unknown"/>
</club-transfer-options>)";
    EXPECT_EQ(std::string(config.toXml().c_str()), golden);

    const struct
    {
        const char* from;
        const char* to;
        const char* message;
        const char* kept;
    } cases[] = {
        {R"(option-type="cto.option-02" direction="ctd.unknown"/>
  </club)",
         R"(option-type="cto.option-01" direction="ctd.transfer"/>
  </club)",
         "club transfer options can not repeated", "AA AC BX "},
        {R"(option-type="cto.option-02" direction="ctd.unknown"/>
  </club)",
         R"(option-type="cto.option-01" direction="ctd.claimback"/>
  </club)",
         "club claim back options can not repeated", "AA AC BX "},
        {R"(option-type="cto.option-02" direction="ctd.unknown"/>
  </club)",
         R"(option-type="cto.option-02"/>
  </club)",
         "CXmlElem: Attribute direction not found in /mini-config/club-transfer-options/option-entry[4/4]",
         "AA AC BX "},
    };
    for (const auto& c : cases)
    {
        CClubTransferOptionsConfig broken;
        EXPECT_EQ(brokenFixtureError(broken, "club-transfer-options", c.from, c.to), c.message);
        EXPECT_EQ(transferEntries(broken), c.kept);
    }

    config.setDefaults();
    EXPECT_EQ(std::string(config.toXml().c_str()), "<club-transfer-options/>");
    EXPECT_THROW(config.configure(hol::base::xml::CXmlElem()), hol::base::xml::EXmlNullNode);
}
