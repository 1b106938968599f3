#include "ConfigTestSupport.h"

#include "config/OperationFailedException.h"
#include "config/TableCashTableConfig.h"

#include "hol/base/Exception.h"
#include "logic/Money.h"

using configtest::CDocument;
using configtest::CLogLines;
using configtest::fixture;
using configtest::fixtureWith;
using configtest::savedText;
using configtest::thrownMessage;
using hol::base::CStringUtf8;
using Zavez::CAllinOrFoldTableCashConfig;
using Zavez::CChineseTableCashTableConfig;
using Zavez::CRummyTableCashConfig;
using Zavez::CTableCashConfig;
using Zavez::CTableCashTableConfig;

namespace
{

using Rates = std::pair<double, double>;

// The amount as the overlap warnings show it.
std::string amountText(int64_t amount)
{
    return Zavez::fundsToString(amount, -1, true, true, false, '_').c_str();
}

CTableCashTableConfig pokerTable(const std::string& text)
{
    const CDocument document(text);
    CTableCashTableConfig table;
    table.configure(document.section("table-cash-table"));
    return table;
}

const char* const pokerGolden = R"(<table-cash-table>
  <table-cash-item name="Default" default-min-rate="20" default-max-rate="100">
    <cash-entry pot-type="pt.unlimited" bb-from="100" bb-to="200" min-rate="20" max-rate="100"/>
    <cash-entry pot-type="pt.unlimited" bb-from="200" bb-to="400" min-rate="40" max-rate="200"/>
    <cash-entry pot-type="pt.pot-limit" bb-from="500" bb-to="100" min-rate="1" max-rate="2"/>
    <cash-entry pot-type="pt.none" bb-from="0" bb-to="1000" min-rate="5" max-rate="6"/>
  </table-cash-item>
  <table-cash-item name="Deep" default-min-rate="50" default-max-rate="250.125">
    <cash-entry pot-type="pt.fixed" bb-from="-10" bb-to="10" min-rate="0.1" max-rate="0.3333333333333"/>
  </table-cash-item>
</table-cash-table>)";

} // namespace

TEST(TableCashConfigTest, RatesComeFromTheFirstMatchingEntryWithInclusiveBounds)
{
    const CTableCashTableConfig table = pokerTable(fixture());
    const CTableCashConfig& rates = table.getItem("Default");
    const struct
    {
        int32_t potType;
        int64_t bigBlind;
        Rates expected;
        size_t warnings;
    } cases[] = {
        {'U', 200, {20, 100}, 1}, // both unlimited ranges hold 200: the first wins, the second is logged
        {'U', 100, {20, 100}, 0}, {'U', 201, {40, 200}, 0}, {'U', 400, {40, 200}, 0},
        {'U', 99, {20, 100}, 0},  {'U', 401, {20, 100}, 0}, {'P', 300, {20, 100}, 0}, // inverted range
        {0, 500, {5, 6}, 0},      {'F', 150, {20, 100}, 0},
    };
    for (const auto& c : cases)
    {
        const CLogLines log;
        EXPECT_EQ(rates.getRates(c.potType, c.bigBlind), c.expected) << char(c.potType) << " " << c.bigBlind;
        EXPECT_EQ(log.count("More than one TableCash entry"), c.warnings) << c.bigBlind;
    }
    const CLogLines log;
    rates.getRates('U', 200);
    EXPECT_NE(
        log.text().find("[Zavez.Config.Tablecash] More than one TableCash entry can be applied to params: "
                        "pt.unlimited  BB=" +
                        amountText(200) + "\n"),
        std::string::npos)
        << log.text();
}

TEST(TableCashConfigTest, ItemTableKeepsTheFirstItemOfEachNameAndFallsBackToDefault)
{
    const CLogLines log;
    const CTableCashTableConfig table = pokerTable(fixture());
    EXPECT_EQ(log.count("[Zavez.Config.TableCashTable] Duplicate cashTableItem found. Name=Deep\n"), 1u);

    ASSERT_EQ(table.items().size(), 2u);
    EXPECT_EQ(table.getItem("Deep").defaultMaxRate(), 250.125);
    EXPECT_EQ(table.getItem("Deep").getRates('F', -10), Rates(0.1, 0.3333333333333333));
    for (const char* name : {"", "deep", "Other", "Default"})
    {
        EXPECT_EQ(table.getItem(name).name(), "Default") << name;
    }
    EXPECT_TRUE(table.hasItem("Deep"));
    EXPECT_FALSE(table.hasItem("deep"));
    EXPECT_EQ(CTableCashTableConfig::itemNameOrDefault(""), "Default");
    EXPECT_EQ(CTableCashTableConfig::itemNameOrDefault("Deep"), "Deep");
}

TEST(TableCashConfigTest, ItemTableSavesGoldenTextAndReadsItBackToTheSameState)
{
    const CTableCashTableConfig table = pokerTable(fixture());
    EXPECT_EQ(std::string(table.toXml().c_str()), pokerGolden);

    const CTableCashTableConfig reread = pokerTable(pokerGolden);
    EXPECT_EQ(std::string(reread.toXml().c_str()), pokerGolden);
    // The rates survive to 13 significant digits.
    EXPECT_NEAR(reread.getItem("Deep").getRates('F', 0).second, 1.0 / 3, 1e-13);
}

TEST(TableCashConfigTest, ABrokenSectionLeavesTheItemTableAsItWas)
{
    const struct
    {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {R"(name="Default" default-min-rate="20" default-max-rate="100")",
         R"(name="Default" default-min-rate="20")",
         "CXmlElem: Attribute default-max-rate not found in "
         "/mini-config/table-cash-table/table-cash-item[1/3]"},
        {R"(bb-from="-10")", R"(bb-from="-10x")", "CStringUtf8 conversion to int64: '-10x' has bad format"},
        {R"(min-rate="0.1")", R"(min-rate="")", "CStringUtf8 conversion to float: '' has bad format"},
        {R"(pot-type="pt.fixed" bb-from="-10")", R"(bb-from="-10")",
         "CXmlElem: Attribute pot-type not found in "
         "/mini-config/table-cash-table/table-cash-item[2/3]/cash-entry"},
        {R"(<table-cash-item name="Default")", R"(<table-cash-item name="default")",
         "Table cash item config: No default item has been found."},
    };
    for (const auto& c : cases)
    {
        CTableCashTableConfig table = pokerTable(fixture());
        EXPECT_EQ(configtest::brokenFixtureError(table, "table-cash-table", c.from, c.to), c.message);
        EXPECT_EQ(std::string(table.toXml().c_str()), pokerGolden) << c.to;
    }

    CTableCashTableConfig table = pokerTable(fixture());
    try
    {
        table.configure(CDocument("<table-cash-table/>").root());
        ADD_FAILURE() << "an empty section was accepted";
    }
    catch (const Zavez::OperationFailedException& e)
    {
        EXPECT_EQ(std::string(e.what()), "Table cash item config: No default item has been found.");
        EXPECT_EQ(e.code(), 0);
    }
    EXPECT_THROW(table.configure(hol::base::xml::CXmlElem()), hol::base::xml::EXmlNullNode);
    EXPECT_EQ(std::string(table.toXml().c_str()), pokerGolden);
}

TEST(TableCashConfigTest, ItemsWithoutNameAreDefaultAndANeverConfiguredTableAnswersBuiltInRates)
{
    const CTableCashTableConfig empty;
    const CTableCashConfig& fallback = empty.getItem("Anything");
    EXPECT_EQ(fallback.name(), "Default");
    EXPECT_EQ(fallback.getRates('U', 100), Rates(10.0, -1.0));
    EXPECT_TRUE(fallback.entries().empty());
    EXPECT_EQ(std::string(empty.toXml().c_str()), "<table-cash-table/>");

    const CLogLines log;
    const CTableCashTableConfig twoUnnamed = pokerTable(
        R"(<table-cash-table><table-cash-item default-min-rate="1" default-max-rate="2"/>)"
        R"(<table-cash-item default-min-rate="3" default-max-rate="4"/><other/></table-cash-table>)");
    EXPECT_EQ(log.count("Duplicate cashTableItem found. Name=Default"), 1u);
    ASSERT_EQ(twoUnnamed.items().size(), 1u);
    EXPECT_EQ(twoUnnamed.getItem("").defaultMinRate(), 1.0);

    // Present but empty, the name stays empty.
    CTableCashConfig config;
    config.configure(CDocument(R"(<item name="" default-min-rate="1" default-max-rate="2"/>)").root());
    EXPECT_EQ(config.name(), "");
    config.setDefaults();
    EXPECT_EQ(savedText(config, "item"),
              R"(<item name="Default" default-min-rate="10" default-max-rate="-1"/>)");
}

TEST(TableCashConfigTest, ChineseItemTableUsesUnitCostsAndItsOwnTexts)
{
    const CDocument document(fixture());
    CChineseTableCashTableConfig table;
    table.configure(document.section("chinese-table-cash-table"));
    const auto& units = table.getItem("Default");
    EXPECT_EQ(table.getItem("Turbo").getUnits(10), Rates(30, 300));

    const CLogLines log;
    EXPECT_EQ(units.getUnits(500), Rates(50, 400));
    EXPECT_NE(
        log.text().find("[Zavez.Config.Tablecash] More than one chinese TableCash entry can be applied to "
                        "params:  UnitCost=" +
                        amountText(500) + "\n"),
        std::string::npos)
        << log.text();
    EXPECT_EQ(units.getUnits(501), Rates(80, 600));
    EXPECT_EQ(units.getUnits(0), Rates(100, -1));

    EXPECT_EQ(std::string(table.toXml().c_str()), R"(<chinese-table-cash-table>
  <chinese-table-cash-item name="Default" default-min-units="100" default-max-units="-1">
    <cash-entry unit-cost-from="1" unit-cost-to="500" min-units="50" max-units="400"/>
    <cash-entry unit-cost-from="500" unit-cost-to="1000" min-units="80" max-units="600"/>
  </chinese-table-cash-item>
  <chinese-table-cash-item name="Turbo" default-min-units="30" default-max-units="300"/>
</chinese-table-cash-table>)");

    const CDocument noDefault(fixtureWith("<chinese-table-cash-item default-min-units",
                                          "<chinese-table-cash-item name=\"Main\" default-min-units"));
    EXPECT_EQ(thrownMessage<Zavez::OperationFailedException>(
                  [&] { table.configure(noDefault.section("chinese-table-cash-table")); }),
              "Chinese table cash item config: No default item has been found.");
    EXPECT_EQ(table.items().size(), 2u);

    const CChineseTableCashTableConfig empty;
    EXPECT_EQ(empty.getItem("").getUnits(1), Rates(100, -1));
}

TEST(TableCashConfigTest, RummyUnitsHaveTheirOwnDefaultsAndWarning)
{
    CRummyTableCashConfig rummy;
    EXPECT_EQ(rummy.getUnits(10), Rates(80, -1));
    EXPECT_EQ(rummy.name(), "Default");

    rummy.configure(CDocument(R"(<rummy-cash default-min-units="60" default-max-units="300">
        <cash-entry unit-cost-from="10" unit-cost-to="20" min-units="40" max-units="200"/>
        <cash-entry unit-cost-from="15" unit-cost-to="30" min-units="50" max-units="250"/>
      </rummy-cash>)")
                        .root());
    const CLogLines log;
    EXPECT_EQ(rummy.getUnits(15), Rates(40, 200));
    EXPECT_EQ(
        log.count("[Zavez.Config.Tablecash] More than one rummy TableCash entry can be applied to params:  "
                  "UnitCost=" +
                  amountText(15)),
        1u);
    EXPECT_EQ(rummy.getUnits(21), Rates(50, 250));
    EXPECT_EQ(rummy.getUnits(31), Rates(60, 300));

    // Every entry attribute is required; a failure keeps the entries.
    EXPECT_THROW(
        rummy.configure(
            CDocument(R"(<r default-min-units="1" default-max-units="2"><cash-entry unit-cost-from="1" )"
                      R"(unit-cost-to="2" min-units="3"/></r>)")
                .root()),
        hol::base::xml::EAttributeNotFound);
    EXPECT_EQ(rummy.entries().size(), 2u);
}

TEST(TableCashConfigTest, AllinOrFoldHasOneRatePerRange)
{
    CAllinOrFoldTableCashConfig aof;
    EXPECT_EQ(aof.getRate('U', 100), 10.0);

    const std::string text = R"(<aof default-rate="12.5">
  <cash-entry pot-type="pt.unlimited" bb-from="100" bb-to="200" rate="25"/>
  <cash-entry pot-type="pt.unlimited" bb-from="150" bb-to="300" rate="30"/>
</aof>)";
    aof.configure(CDocument(text).root());
    EXPECT_EQ(savedText(aof, "aof"), text);

    const CLogLines log;
    EXPECT_EQ(aof.getRate('U', 150), 25.0);
    EXPECT_EQ(
        log.count("[Zavez.Config.Tablecash] More than one all-in or fold TableCash entry can be applied to "
                  "params: pt.unlimited  BB=" +
                  amountText(150)),
        1u);
    EXPECT_EQ(aof.getRate('U', 250), 30.0);
    EXPECT_EQ(aof.getRate('P', 150), 12.5);

    EXPECT_EQ(thrownMessage<hol::base::xml::EAttributeNotFound>(
                  [&] { aof.configure(CDocument("<aof><cash-entry/></aof>").root()); }),
              "CXmlElem: Attribute default-rate not found in /aof");
    EXPECT_EQ(savedText(aof, "aof"), text);
}
