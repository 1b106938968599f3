#include "config/FixedRakeConfig.h"
#include "config/SectionXml.h"

#include "hol/base/logging/Logger.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"
#include "logic/Money.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;
using hol::base::xml::CXmlWriter;

namespace
{

// Registered for the log configuration; the fixed rake logs nothing itself.
hol::base::logging::CLogger s_log("Zavez.Config.FixedRakeConfig");

template <typename Entry, typename Value, typename Min, typename Max, typename Part>
std::vector<double> matchingParts(const std::vector<Entry>& entries, Value value, Min min, Max max, Part part,
                                  double defaultPart)
{
    std::vector<double> parts;
    for (const Entry& entry : entries)
    {
        if (entry.*min <= value && value <= entry.*max)
        {
            parts.push_back(entry.*part);
        }
    }
    if (parts.empty())
    {
        parts.push_back(defaultPart);
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

// Truncation toward zero that saturates instead of overflowing: the parts
// come from the server, and a product beyond the 64-bit range (or NaN) must
// not turn into an arbitrary amount.
int64_t truncatedAmount(double value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    if (value >= 9223372036854775808.0)
    {
        return std::numeric_limits<int64_t>::max();
    }
    if (value < -9223372036854775808.0)
    {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

} // namespace

void CFixedRakeConfig::configure(const CXmlElem element)
{
    CFixedRakeConfig fresh;
    fresh.m_defaultRakePart = sectionxml::doubleValue(element, "default-rake-part");
    fresh.m_defaultCapPart = sectionxml::doubleValue(element, "default-cap-part");
    sectionxml::forEachChild(element,
                             [&](const CXmlElem& child)
                             {
                                 const CStringUtf8 name = child.name();
                                 if (name == "rake-entry")
                                 {
                                     RakeEntry entry;
                                     entry.playersMin = sectionxml::uint32Value(child, "players-min");
                                     entry.playersMax = sectionxml::uint32Value(child, "players-max");
                                     entry.rakePart = sectionxml::doubleValue(child, "rake-part");
                                     fresh.m_rakeEntries.push_back(entry);
                                 }
                                 else if (name == "cap-entry")
                                 {
                                     CapEntry entry;
                                     entry.lowBetMin = sectionxml::int64Value(child, "low-bet-min");
                                     entry.lowBetMax = sectionxml::int64Value(child, "low-bet-max");
                                     entry.capPart = sectionxml::doubleValue(child, "cap-part");
                                     fresh.m_capEntries.push_back(entry);
                                 }
                             });
    *this = std::move(fresh);
}

void CFixedRakeConfig::setDefaults()
{
    *this = CFixedRakeConfig();
}

void CFixedRakeConfig::save(CXmlWriter& writer)
{
    static_cast<const CFixedRakeConfig&>(*this).save(writer);
}

void CFixedRakeConfig::save(CXmlWriter& writer) const
{
    writer.writeAttribute("default-rake-part", CStringUtf8::fromDouble(m_defaultRakePart));
    writer.writeAttribute("default-cap-part", CStringUtf8::fromDouble(m_defaultCapPart));
    for (const RakeEntry& entry : m_rakeEntries)
    {
        writer.writeStartElement("rake-entry");
        writer.writeAttribute("players-min", CStringUtf8::fromUInt32(entry.playersMin));
        writer.writeAttribute("players-max", CStringUtf8::fromUInt32(entry.playersMax));
        writer.writeAttribute("rake-part", CStringUtf8::fromDouble(entry.rakePart));
        writer.writeEndElement();
    }
    for (const CapEntry& entry : m_capEntries)
    {
        writer.writeStartElement("cap-entry");
        writer.writeAttribute("low-bet-min", CStringUtf8::fromInt64(entry.lowBetMin));
        writer.writeAttribute("low-bet-max", CStringUtf8::fromInt64(entry.lowBetMax));
        writer.writeAttribute("cap-part", CStringUtf8::fromDouble(entry.capPart));
        writer.writeEndElement();
    }
}

void CFixedRakeConfig::saveElement(CXmlWriter& writer) const
{
    sectionxml::writeElement(writer, "fixed-rake", [&](CXmlWriter& w) { save(w); });
}

std::vector<double> CFixedRakeConfig::getRakeParts(uint32_t players) const
{
    return matchingParts(m_rakeEntries, players, &RakeEntry::playersMin, &RakeEntry::playersMax,
                         &RakeEntry::rakePart, m_defaultRakePart);
}

std::vector<double> CFixedRakeConfig::getCapParts(int64_t lowBet) const
{
    return matchingParts(m_capEntries, lowBet, &CapEntry::lowBetMin, &CapEntry::lowBetMax, &CapEntry::capPart,
                         m_defaultCapPart);
}

int64_t CFixedRakeConfig::computeRake(int64_t amount, int64_t limit, double firstPart, double secondPart,
                                      int64_t& share)
{
    const double parts = firstPart + secondPart;
    int64_t total = truncatedAmount(static_cast<double>(amount) * parts);
    if (total > limit)
    {
        total = limit;
    }
    if (total > amount)
    {
        total = amount;
    }
    share = 0;
    if (parts > 0)
    {
        share = roundHalfUp(static_cast<long double>(static_cast<double>(total) * secondPart * 100 / parts));
    }
    return total;
}

} // namespace Zavez
