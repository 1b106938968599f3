// Input: a configuration document from the server. Every section of the
// client configuration is read from the root's child of its name, or from
// the root itself when there is none; a section that reads must write a
// text that reads again to the same text.
#include "FuzzXml.h"

#include "config/ClientAddMoneyLimistConfig.h"
#include "config/ClubMoneyTableConfig.h"
#include "config/ClubTableAutoResumeConfig.h"
#include "config/ClubTransferOptionsConfig.h"
#include "config/CustomOptionsConfig.h"
#include "config/FixedRakeConfig.h"
#include "config/InsuranceConfig.h"
#include "config/MixedGamesConfig.h"
#include "config/TableCashTableConfig.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"
#include "valuetext/ValueTextConverters.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <tinyxml.h>

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;
using hol::base::xml::CXmlWriter;

namespace
{

CStringUtf8 written(const Zavez::CCustomOptionsConfig& section)
{
    CXmlWriter writer;
    writer.writeStartElement("custom-options");
    section.save(writer);
    writer.writeEndElement();
    return writer.text();
}

template <typename Section> CStringUtf8 written(const Section& section)
{
    if constexpr (std::is_same_v<Section, Zavez::CFixedRakeConfig> ||
                  std::is_same_v<Section, Zavez::CClubTableAutoResumeConfig> ||
                  std::is_same_v<Section, Zavez::CInsuranceOdds> ||
                  std::is_same_v<Section, Zavez::CInsuranceSliderStepsConfig> ||
                  std::is_same_v<Section, Zavez::CInsurancePlayersConfig>)
    {
        CXmlWriter writer;
        section.saveElement(writer);
        return writer.text();
    }
    else
    {
        return section.toXml();
    }
}

template <typename Section> void readWriteRead(const CXmlElem& root, const char* name)
{
    Section section;
    try
    {
        const CXmlElem child = root.findChild(name);
        section.configure(child.isNull() ? root : child);
    }
    catch (const hol::base::EException&)
    {
        return;
    }
    const CStringUtf8 text = written(section);
    TiXmlDocument document;
    hol::base::xml::parseDocument(document, text);
    Section again;
    again.configure(CXmlElem(document.RootElement()));
    if (!(written(again) == text))
    {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzxml::registerConvertersOnce();
    TiXmlDocument document;
    if (!fuzzxml::parse(document, reinterpret_cast<const char*>(data), size))
    {
        return 0;
    }
    const CXmlElem root(document.RootElement());
    readWriteRead<Zavez::CCustomOptionsConfig>(root, "custom-options");
    readWriteRead<Zavez::CTableCashTableConfig>(root, "table-cash-table");
    readWriteRead<Zavez::CChineseTableCashTableConfig>(root, "chinese-table-cash-table");
    readWriteRead<Zavez::CMixedGamesConfig>(root, "mixed-games");
    readWriteRead<Zavez::CClientAddMoneyLimistConfig>(root, "client-add-money-limits");
    readWriteRead<Zavez::CClubMoneyTableConfig>(root, "club-money-table");
    readWriteRead<Zavez::CFixedRakeConfig>(root, "fixed-rake");
    readWriteRead<Zavez::CClubTableAutoResumeConfig>(root, "club-table-auto-resume-num-players");
    readWriteRead<Zavez::CClubTransferOptionsConfig>(root, "club-transfer-options");
    readWriteRead<Zavez::CInsuranceOdds>(root, "insurance-odds");
    readWriteRead<Zavez::CInsuranceSliderStepsConfig>(root, "insurance-slider-steps");
    readWriteRead<Zavez::CInsurancePlayersConfig>(root, "insurance-players");
    return 0;
}
