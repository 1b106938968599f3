#include "valuetext/ValueTextConverters.h"

#include "TestSupport.h"

#include "hol/base/Exception.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

using hol::base::CStringUtf8;
using valuetexttest::CDocument;
using valuetexttest::CReports;
using Zavez::CValueTextConverter;

struct SDocumentConverter
{
    CValueTextConverter* converter;
    bool required;
};

// The converters that the document configures, in the order of the steps.
const std::vector<SDocumentConverter>& configured()
{
    using namespace Zavez;
    static const std::vector<SDocumentConverter> all = {
        {&moneyTransactionTypeConverter, true},
        {&playerActionConverter, true},
        {&gameTypeConverter, true},
        {&gameSpeedConverter, true},
        {&ticketSchemeConverter, true},
        {&tournamentStateConverter, true},
        {&tournamentTypeConverter, true},
        {&tournamentPrizeDistributionConverter, true},
        {&potTypeConverter, true},
        {&configFileTypeConverter, true},
        {&blockViolatorMethodTypeConverter, false},
        {&chineseHandTypeConverter, true},
        {&chineseNaturalTypeConverter, true},
        {&sharedPrizeTypeConverter, true},
        {&runItTwiceModeConverter, false},
    };
    return all;
}

// The converters that the document never touches.
const std::vector<CValueTextConverter*>& untouched()
{
    using namespace Zavez;
    static const std::vector<CValueTextConverter*> all = {
        &moneyTypeConverter,
        &animationTypeConverter,
        &clubMoneyTypeConverter,
        &playerFeatureTypeConverter,
        &clubFeatureTypeConverter,
        &clubTransferOptionConverter,
        &clubTransferDirectionConverter,
        &betDealJackpotTypeConverter,
        &permissionConverter,
        &serverRoleTypeConverter,
    };
    return all;
}

// A converter element giving every held key the text "S:" + key.
std::string converterElement(const CStringUtf8& name, const CValueTextConverter& source)
{
    std::string text = "<converter name=\"" + std::string(name.c_str()) + "\">";
    std::vector<CStringUtf8> keys;
    source.getKeys(keys);
    for (const auto& key : keys)
    {
        text +=
            "<item key=\"" + std::string(key.c_str()) + "\" text=\"S:" + key.c_str() + "\" format=\"#%1\"/>";
    }
    return text + "</converter>";
}

const char playerRates[] = R"(<converter name="PlayerRate">
    <item key="pr.bronze" text="Bronze" value="1"/><item key="pr.gold" text="Gold" value="3" format="%1*"/>
  </converter>)";

// The whole document, leaving out the converters whose names are given.
std::string document(const std::set<std::string>& without, const std::string& extra = "")
{
    std::string text = "<converters>";
    for (const auto& c : configured())
    {
        if (without.count(c.converter->name().c_str()) == 0)
        {
            text += converterElement(c.converter->name(), *c.converter);
        }
    }
    if (without.count("PlayerRate") == 0)
    {
        text += playerRates;
    }
    return text + extra + "</converters>";
}

bool hasServerText(const CValueTextConverter& converter)
{
    std::vector<CStringUtf8> keys;
    converter.getKeys(keys);
    for (const auto& key : keys)
    {
        const auto item = converter.getItemByKey(key);
        if (item.text != CStringUtf8("S:") + key || item.format != "#%1")
        {
            return false;
        }
    }
    return !keys.empty();
}

bool hasBuiltInTexts(const CValueTextConverter& converter)
{
    std::vector<CStringUtf8> keys;
    converter.getKeys(keys);
    for (const auto& key : keys)
    {
        const auto item = converter.getItemByKey(key);
        if (item.text.startsWith("S:") || item.format != "%1")
        {
            return false;
        }
    }
    return !keys.empty();
}

class GlobalConverters : public testing::Test
{
protected:
    void SetUp() override
    {
        Zavez::playerRateConverter.clear();
        Zavez::registerValueTextConverters();
    }
    void TearDown() override
    {
        Zavez::playerRateConverter.clear();
        Zavez::registerValueTextConverters();
    }
};

TEST_F(GlobalConverters, PlayerRatesAreEmptyBeforeAnyDocument)
{
    EXPECT_EQ(CStringUtf8("default"), Zavez::playerRateConverter.getItem(1).key);
    EXPECT_EQ(CStringUtf8("default"), Zavez::playerRateConverter.getItem(0).key);
}

TEST_F(GlobalConverters, FullDocumentConfiguresFifteenAndLoadsPlayerRates)
{
    CReports reports;
    const CDocument doc(
        document({}, R"(<converter name="AnimationType"><item key="at.none" text="S:at.none"/></converter>
                                      <converter name="MoneyType"><item key="mt.tour" text="S:mt.tour"/></converter>
                                      <converter name="ClubMoneyType"><item key="cmt.chips" text="S:x"/></converter>)"));
    Zavez::configureValueTextConverters(doc.root());
    for (const auto& c : configured())
    {
        EXPECT_TRUE(hasServerText(*c.converter)) << c.converter->name().c_str();
    }
    for (const auto* converter : untouched())
    {
        EXPECT_TRUE(hasBuiltInTexts(*converter)) << converter->name().c_str();
    }
    EXPECT_EQ(CStringUtf8("Bronze"), Zavez::playerRateConverter.getItem(1).text);
    EXPECT_EQ(CStringUtf8("%1*"), Zavez::playerRateConverter.getItemByKey("pr.gold").format);
    // The document cannot add values to a configured converter.
    EXPECT_EQ(CStringUtf8("default"), Zavez::gameTypeConverter.getItem('h').key);
    // The doubled money-transaction keys: only the numbered value takes the
    // server's text.
    EXPECT_EQ(CStringUtf8("S:mtt.deposit"), Zavez::moneyTransactionTypeConverter.getItem(605).text);
    EXPECT_EQ(CStringUtf8("Deposit"), Zavez::moneyTransactionTypeConverter.getItem('D').text);
    EXPECT_TRUE(reports.sent().empty());
}

TEST_F(GlobalConverters, MissingRequiredConverterChangesNothing)
{
    for (const auto& c : configured())
    {
        if (!c.required)
        {
            continue;
        }
        SCOPED_TRACE(c.converter->name().c_str());
        Zavez::playerRateConverter.setItemsFromVector({{7, "pr.old", "Old", "%1"}});
        const CDocument doc(document({c.converter->name().c_str()}));
        try
        {
            Zavez::configureValueTextConverters(doc.root());
            ADD_FAILURE() << "no exception";
        }
        catch (const hol::base::xml::EElementNotFound& error)
        {
            EXPECT_NE(std::string::npos, std::string(error.what()).find(c.converter->name().c_str()));
        }
        for (const auto& other : configured())
        {
            EXPECT_TRUE(hasBuiltInTexts(*other.converter)) << other.converter->name().c_str();
        }
        EXPECT_EQ(CStringUtf8("Old"), Zavez::playerRateConverter.getItem(7).text);
    }
}

// A converter element under another name is a missing one.
TEST_F(GlobalConverters, ChineseHandConverterNeedsItsFullName)
{
    std::string text = document({"ChineseHandTypeConverter"});
    text.insert(text.size() - std::string("</converters>").size(),
                converterElement("ChineseHandType", Zavez::chineseHandTypeConverter));
    const CDocument doc(text);
    EXPECT_THROW(Zavez::configureValueTextConverters(doc.root()), hol::base::xml::EElementNotFound);
    EXPECT_TRUE(hasBuiltInTexts(Zavez::gameTypeConverter));
}

TEST_F(GlobalConverters, OptionalConvertersMayBeMissing)
{
    const CDocument full(document({}));
    Zavez::configureValueTextConverters(full.root());
    EXPECT_EQ(CStringUtf8("Gold"), Zavez::playerRateConverter.getItem(3).text);
    Zavez::registerValueTextConverters();

    const CDocument partial(document({"BlockViolatorMethodType", "PlayerRate", "CRunItTwiceMode"}));
    Zavez::configureValueTextConverters(partial.root());
    for (const auto& c : configured())
    {
        if (c.required)
        {
            EXPECT_TRUE(hasServerText(*c.converter)) << c.converter->name().c_str();
        }
        else
        {
            EXPECT_TRUE(hasBuiltInTexts(*c.converter)) << c.converter->name().c_str();
        }
    }
    // The player rates come only from the document: none now.
    EXPECT_EQ(CStringUtf8("default"), Zavez::playerRateConverter.getItem(3).key);
}

// Errors other than a missing element fail the operation, also in optional steps.
TEST_F(GlobalConverters, BadPlayerRateValueFails)
{
    std::string text = document({"PlayerRate"});
    text.insert(text.size() - std::string("</converters>").size(),
                R"(<converter name="PlayerRate"><item key="pr.x" text="X" value="gold"/></converter>)");
    const CDocument doc(text);
    EXPECT_THROW(Zavez::configureValueTextConverters(doc.root()), hol::base::EConversionException);
}

// A held key that the document lacks shows as its key: one error line and one
// error report, and the rest of the document still applies.
TEST_F(GlobalConverters, HeldKeyWithoutItemIsReported)
{
    std::string text = document({});
    const std::string item = R"(<item key="gs.fast" text="S:gs.fast" format="#%1"/>)";
    text.erase(text.find(item), item.size());
    CReports reports;
    const size_t before =
        valuetexttest::logCount("ValueTextConverter configure error. Item=gs.fast not configured.");
    const CDocument doc(text);
    Zavez::configureValueTextConverters(doc.root());
    const auto fast = Zavez::gameSpeedConverter.getItem(3);
    EXPECT_EQ(CStringUtf8("gs.fast"), fast.text);
    EXPECT_EQ(CStringUtf8("%1"), fast.format);
    EXPECT_EQ(CStringUtf8("S:gs.normal"), Zavez::gameSpeedConverter.getItem(5).text);
    EXPECT_TRUE(hasServerText(Zavez::sharedPrizeTypeConverter));
    EXPECT_EQ(before + 1,
              valuetexttest::logCount("ValueTextConverter configure error. Item=gs.fast not configured."));
    const auto sent = reports.sent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(CStringUtf8("ValueTextConverter configure error. Item not configured"), sent[0].message);
    const auto* extra = valuetexttest::findExtra(sent[0], "item");
    ASSERT_NE(nullptr, extra);
    EXPECT_EQ(CStringUtf8("gs.fast"), extra->text);
}

} // namespace
