// Input: a client configuration document from the server, loaded over a
// configuration that already holds one. A load that throws must leave the
// configuration exactly as it was; one that succeeds must give the same
// configuration when the same document is loaded again.
#include "FuzzXml.h"

#include "config/MiniConfig.h"
#include "server/common/config/ConfigDump.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tinyxml.h>

namespace
{

const char* const s_base =
    "<c><property-str name=\"ClientTitle\" value=\"base\"/>"
    "<property-uint-list name=\"TableAllowedSeats\"><item value=\"6\"/></property-uint-list>"
    "<custom-options><option name=\"CashierURL\" value=\"cashier\" endpoint=\"web\"/>"
    "</custom-options><rate-table><rate-item level=\"1\" amount-from=\"0\" name=\"b\"/>"
    "</rate-table><reserved-endpoints><endpoints type=\"web\"><endpoint value=\"w.example\"/>"
    "</endpoints></reserved-endpoints></c>";

// Loads the document, telling whether it was accepted.
bool load(Zavez::CMiniConfig& config, const TiXmlDocument& document)
{
    try
    {
        config.load(hol::base::xml::CXmlElem(document.RootElement()));
        return true;
    }
    catch (const hol::base::EException&)
    {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzxml::registerConvertersOnce();
    TiXmlDocument input;
    if (!fuzzxml::parse(input, reinterpret_cast<const char*>(data), size))
    {
        return 0;
    }
    TiXmlDocument base;
    if (!fuzzxml::parse(base, s_base, std::strlen(s_base)))
    {
        std::abort();
    }
    const Zavez::CMiniConfig::RandomBetween lowest = [](double low, double) { return low; };
    Zavez::CMiniConfig config(lowest);
    if (!load(config, base))
    {
        std::abort();
    }
    const std::string before = configtest::dump(config);
    if (!load(config, input))
    {
        if (configtest::dump(config) != before)
        {
            std::abort();
        }
        return 0;
    }
    const std::string loaded = configtest::dump(config);
    if (!load(config, input) || configtest::dump(config) != loaded)
    {
        std::abort();
    }
    return 0;
}
