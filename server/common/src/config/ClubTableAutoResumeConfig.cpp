#include "config/ClubTableAutoResumeConfig.h"
#include "config/SectionXml.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;
using hol::base::xml::CXmlWriter;

namespace
{

// Registered for the log configuration; nothing is logged to it.
hol::base::logging::CLogger s_log("Zavez.Config.ClubTableAutoResumeConfig");

} // namespace

CClubTableAutoResumeConfig::CClubTableAutoResumeConfig()
{
    setDefaults();
}

void CClubTableAutoResumeConfig::configure(const CXmlElem element)
{
    m_resumeValues.clear();
    sectionxml::requireElement(element);
    sectionxml::forEachChild(
        element, "players",
        [&](const CXmlElem& players)
        {
            const uint64_t from = sectionxml::uint32Value(players, "from");
            const uint64_t to = sectionxml::uint32Value(players, "to");
            if (from < 2)
            {
                throw hol::base::ELogicError("From value must be greater or equal than 2");
            }
            if (to < from)
            {
                throw hol::base::ELogicError("From value must be less or equal than to value");
            }
            std::vector<uint64_t> values;
            sectionxml::forEachChild(players, "resume",
                                     [&](const CXmlElem& resume)
                                     { values.push_back(sectionxml::uint32Value(resume, "value")); });
            m_resumeValues[Range(from, to)] = std::move(values);
        });
}

void CClubTableAutoResumeConfig::setDefaults()
{
    m_resumeValues[Range(2, 2)] = {2};
    m_resumeValues[Range(3, 3)] = {2, 3};
    m_resumeValues[Range(4, 6)] = {2, 3, 4, 5};
    m_resumeValues[Range(7, 10)] = {2, 3, 4, 5, 6};
}

void CClubTableAutoResumeConfig::save(CXmlWriter& writer)
{
    static_cast<const CClubTableAutoResumeConfig&>(*this).save(writer);
}

void CClubTableAutoResumeConfig::save(CXmlWriter& writer) const
{
    // The texts carry 32 bits, as the reader accepts.
    const auto low32 = [](uint64_t value) { return CStringUtf8::fromUInt32(static_cast<uint32_t>(value)); };
    for (const auto& range : m_resumeValues)
    {
        writer.writeStartElement("players");
        writer.writeAttribute("from", low32(range.first.first));
        writer.writeAttribute("to", low32(range.first.second));
        for (uint64_t value : range.second)
        {
            writer.writeStartElement("resume");
            writer.writeAttribute("value", low32(value));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
}

void CClubTableAutoResumeConfig::saveElement(CXmlWriter& writer) const
{
    sectionxml::writeElement(writer, "club-table-auto-resume-num-players", [&](CXmlWriter& w) { save(w); });
}

} // namespace Zavez
