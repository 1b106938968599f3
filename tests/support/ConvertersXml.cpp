#include "support/ConvertersXml.h"

#include "valuetext/ValueTextConverters.h"

#include "hol/base/StringUtf8.h"

#include <vector>

namespace zavez::test
{

std::string convertersXml()
{
    std::string text = "<converters>";
    for (const Zavez::CValueTextConverter* converter :
         {&Zavez::moneyTransactionTypeConverter, &Zavez::playerActionConverter, &Zavez::gameTypeConverter,
          &Zavez::gameSpeedConverter, &Zavez::ticketSchemeConverter, &Zavez::tournamentStateConverter,
          &Zavez::tournamentTypeConverter, &Zavez::tournamentPrizeDistributionConverter,
          &Zavez::potTypeConverter, &Zavez::configFileTypeConverter, &Zavez::chineseHandTypeConverter,
          &Zavez::chineseNaturalTypeConverter, &Zavez::sharedPrizeTypeConverter})
    {
        text += std::string("<converter name=\"") + converter->name().toXmlEscaped().c_str() + "\">";
        std::vector<hol::base::CStringUtf8> keys;
        converter->getKeys(keys);
        for (const hol::base::CStringUtf8& key : keys)
            text += std::string("<item key=\"") + key.toXmlEscaped().c_str() + "\" text=\"" +
                    converter->getItemByKey(key).text.toXmlEscaped().c_str() + "\"/>";
        text += "</converter>";
    }
    return text + "</converters>";
}

} // namespace zavez::test
