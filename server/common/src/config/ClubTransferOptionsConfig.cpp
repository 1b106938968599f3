#include "config/ClubTransferOptionsConfig.h"
#include "config/SectionXml.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"
#include "valuetext/ValueTextConverters.h"

#include <set>

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;
using hol::base::xml::CXmlWriter;

CClubTransferOptionsConfig::CClubTransferOptionsConfig()
{
    setDefaults();
}

void CClubTransferOptionsConfig::configure(const CXmlElem element)
{
    m_entries.clear();
    std::set<char> transfers;
    std::set<char> claimBacks;
    sectionxml::requireElement(element);
    sectionxml::forEachChild(
        element, "option-entry",
        [&](const CXmlElem& child)
        {
            Entry entry;
            entry.optionType =
                static_cast<char>(sectionxml::enumValue(child, "option-type", clubTransferOptionConverter));
            entry.direction =
                static_cast<char>(sectionxml::enumValue(child, "direction", clubTransferDirectionConverter));
            if (entry.direction == 'A' && !transfers.insert(entry.optionType).second)
            {
                throw hol::base::ELogicError("club transfer options can not repeated");
            }
            if (entry.direction == 'C' && !claimBacks.insert(entry.optionType).second)
            {
                throw hol::base::ELogicError("club claim back options can not repeated");
            }
            m_entries.push_back(entry);
        });
}

void CClubTransferOptionsConfig::setDefaults()
{
    m_entries.clear();
}

void CClubTransferOptionsConfig::save(CXmlWriter& writer)
{
    static_cast<const CClubTransferOptionsConfig&>(*this).save(writer);
}

void CClubTransferOptionsConfig::save(CXmlWriter& writer) const
{
    for (const Entry& entry : m_entries)
    {
        writer.writeStartElement("option-entry");
        writer.writeAttribute("option-type",
                              sectionxml::enumKey(clubTransferOptionConverter, entry.optionType));
        writer.writeAttribute("direction",
                              sectionxml::enumKey(clubTransferDirectionConverter, entry.direction));
        writer.writeEndElement();
    }
}

CStringUtf8 CClubTransferOptionsConfig::toXml() const
{
    return sectionxml::elementText("club-transfer-options", [&](CXmlWriter& writer) { save(writer); });
}

} // namespace Zavez
