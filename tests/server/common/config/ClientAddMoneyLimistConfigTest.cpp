#include "ConfigTestSupport.h"

#include "config/ClientAddMoneyLimistConfig.h"

#include "hol/base/Exception.h"

using configtest::CDocument;
using configtest::CLogLines;
using configtest::fixture;
using configtest::thrownMessage;
using Zavez::CClientAddMoneyLimistConfig;

namespace
{

CClientAddMoneyLimistConfig configuredLimits(const std::string& text)
{
    CClientAddMoneyLimistConfig config;
    config.configure(CDocument(text).section("client-add-money-limits"));
    return config;
}

const char* const goldenLimits = R"(<client-add-money-limits>
  <item money-type="mt.money-17" amount-from="50000" amount-limit="200000" amount-step="200000" use-time-limitation="false"/>
  <item money-type="mt.money-18" amount-from="1000" amount-limit="5000" amount-step="1000" use-time-limitation="true"/>
  <item money-type="mt.unknown" amount-from="0" amount-limit="1" amount-step="1" use-time-limitation="false"/>
  <item money-type="mt.money-17" amount-from="1" amount-limit="2" amount-step="3" use-time-limitation="true"/>
</client-add-money-limits>)";

} // namespace

TEST(ClientAddMoneyLimistConfigTest, BuiltInStateHasOneItemForMoney17)
{
    CClientAddMoneyLimistConfig config;
    ASSERT_TRUE(config.hasItem('P'));
    const auto& item = config.getItem('P');
    EXPECT_EQ(item.amountFrom, 50000);
    EXPECT_EQ(item.amountLimit, 200000);
    EXPECT_EQ(item.amountStep, 200000);
    EXPECT_FALSE(item.useTimeLimitation);
    EXPECT_EQ(std::string(config.toXml().c_str()), R"(<client-add-money-limits>
  <item money-type="mt.money-17" amount-from="50000" amount-limit="200000" amount-step="200000" use-time-limitation="false"/>
</client-add-money-limits>)");
}

TEST(ClientAddMoneyLimistConfigTest, ReadsItemsSkipsUnknownMoneyTypesAndRoundTrips)
{
    const CLogLines log;
    const CClientAddMoneyLimistConfig config = configuredLimits(fixture());
    EXPECT_EQ(log.count("[Zavez.CClientAddMoneyLimistConfig] Unknown money type mt.no-such-money\n"), 1u);

    EXPECT_EQ(config.getItem('P').amountFrom, 50000) << "the first item of a money type answers";
    EXPECT_TRUE(config.getItem('A').useTimeLimitation);
    EXPECT_TRUE(config.hasItem('_'));
    EXPECT_FALSE(config.hasItem('B'));
    EXPECT_EQ(thrownMessage<hol::base::ELogicError>([&] { config.getItem('B'); }), "deposit item not found");

    std::string visited;
    config.forEachItem([&](const CClientAddMoneyLimistConfig::Item& item)
                       { visited += char(item.moneyType); });
    EXPECT_EQ(visited, "PA_P");

    EXPECT_EQ(std::string(config.toXml().c_str()), goldenLimits);
    EXPECT_EQ(std::string(configuredLimits(goldenLimits).toXml().c_str()), goldenLimits);
}

TEST(ClientAddMoneyLimistConfigTest, ABrokenItemLeavesThePreviousItems)
{
    const struct
    {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {R"(amount-step="1000" use-time-limitation="true")", R"(amount-step="1000")",
         "CXmlElem: Attribute use-time-limitation not found in "
         "/mini-config/client-add-money-limits/item[2/5]"},
        {R"(amount-from="1000")", R"(amount-from="1000x")",
         "CStringUtf8 conversion to int64: '1000x' has bad format"},
        {R"(amount-limit="5000")", R"(amount-limit="99999999999999999999")",
         "CStringUtf8 conversion to int64: '99999999999999999999' overflow"},
    };
    for (const auto& c : cases)
    {
        CClientAddMoneyLimistConfig config = configuredLimits(fixture());
        EXPECT_EQ(configtest::brokenFixtureError(config, "client-add-money-limits", c.from, c.to), c.message);
        EXPECT_EQ(std::string(config.toXml().c_str()), goldenLimits);
    }
}

TEST(ClientAddMoneyLimistConfigTest, AnEmptySectionLeavesNoItemAtAll)
{
    CClientAddMoneyLimistConfig config;
    config.configure(
        CDocument(R"(<client-add-money-limits><item money-type="mt.bad"/><x/></client-add-money-limits>)")
            .root());
    EXPECT_FALSE(config.hasItem('P'));
    EXPECT_EQ(std::string(config.toXml().c_str()), "<client-add-money-limits/>");
    EXPECT_THROW(config.configure(hol::base::xml::CXmlElem()), hol::base::xml::EXmlNullNode);
    config.setDefaults();
    EXPECT_TRUE(config.hasItem('P'));
}
