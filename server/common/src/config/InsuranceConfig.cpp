#include "config/InsuranceConfig.h"
#include "config/SectionXml.h"

#include "hol/base/Exception.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"
#include "valuetext/ValueTextConverters.h"

#include <iterator>

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;
using hol::base::xml::CXmlWriter;

namespace
{

constexpr uint32_t builtInMaxUsedOuts = 14;
constexpr uint32_t builtInMaxAllowedPots = 1;

uint32_t unsignedProperty(const CXmlElem& players, const char* name)
{
    return sectionxml::uint32Value(players.childWithAttribute("property-uint", "name", name), "value");
}

void writeProperty(CXmlWriter& writer, const char* name, uint32_t value)
{
    writer.writeStartElement("property-uint");
    writer.writeAttribute("name", name);
    writer.writeAttribute("value", CStringUtf8::fromUInt32(value));
    writer.writeEndElement();
}

} // namespace

CInsuranceOdds::CInsuranceOdds()
{
    setDefaults();
}

void CInsuranceOdds::configure(const CXmlElem element)
{
    m_odds.clear();
    sectionxml::requireElement(element);
    sectionxml::forEachChild(
        element, "odds",
        [&](const CXmlElem& child)
        {
            const CStringUtf8 gameTypeKey = child.attribute("game-type").value();
            const int32_t gameType = gameTypeConverter.getItemByKey(gameTypeKey).value;
            if (gameType == 0)
            {
                throw hol::base::ELogicError(CStringUtf8("Unknown game type '%1' in odds").arg(gameTypeKey));
            }
            const bool allinOrFold = sectionxml::optionalBool(child, "allin-or-fold");
            OddsTable table;
            sectionxml::forEachChild(child, "item",
                                     [&](const CXmlElem& item)
                                     {
                                         const uint32_t outs = sectionxml::uint32Value(item, "outs");
                                         // The server's odds are single-precision values.
                                         table[outs] = static_cast<double>(
                                             static_cast<float>(sectionxml::doubleValue(item, "odds")));
                                     });
            m_odds.insert_or_assign(Key(gameType, allinOrFold), std::move(table));
        });
}

void CInsuranceOdds::setDefaults()
{
    m_odds.clear();
}

void CInsuranceOdds::save(CXmlWriter& writer)
{
    static_cast<const CInsuranceOdds&>(*this).save(writer);
}

void CInsuranceOdds::save(CXmlWriter& writer) const
{
    for (const auto& odds : m_odds)
    {
        writer.writeStartElement("odds");
        writer.writeAttribute("game-type", sectionxml::enumKey(gameTypeConverter, odds.first.gameType));
        if (odds.first.allinOrFold)
        {
            writer.writeAttribute("allin-or-fold", "true");
        }
        for (const auto& item : odds.second)
        {
            writer.writeStartElement("item");
            writer.writeAttribute("outs", CStringUtf8::fromUInt32(item.first));
            writer.writeAttribute("odds", CStringUtf8::fromDoublePrecision(item.second, -1));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
}

void CInsuranceOdds::saveElement(CXmlWriter& writer) const
{
    sectionxml::writeElement(writer, "insurance-odds", [&](CXmlWriter& w) { save(w); });
}

bool CInsuranceOdds::hasOdds(int32_t gameType, bool allinOrFold) const
{
    return m_odds.count(Key(gameType, allinOrFold)) != 0;
}

double CInsuranceOdds::getOdds(int32_t gameType, uint32_t outs, bool allinOrFold) const
{
    const auto table = m_odds.find(Key(gameType, allinOrFold));
    if (table == m_odds.end() || outs == 0)
    {
        return -1.0;
    }
    // The nearest configured number of outs at or below the asked one.
    auto above = table->second.upper_bound(outs);
    if (above == table->second.begin() || std::prev(above)->first == 0)
    {
        return -1.0;
    }
    return std::prev(above)->second;
}

void CInsuranceOdds::setOdds(int32_t gameType, bool allinOrFold, const OddsTable& odds)
{
    m_odds.insert_or_assign(Key(gameType, allinOrFold), odds);
}

CInsuranceSliderStepsConfig::CInsuranceSliderStepsConfig()
{
    setDefaults();
}

void CInsuranceSliderStepsConfig::configure(const CXmlElem element)
{
    sectionxml::requireElement(element);
    sectionxml::forEachChild(element, "item",
                             [&](const CXmlElem& child)
                             {
                                 Step step;
                                 step.min = sectionxml::int64Value(child, "min");
                                 step.max = sectionxml::int64Value(child, "max");
                                 step.step = sectionxml::int64Value(child, "step");
                                 m_steps.push_back(step);
                             });
}

void CInsuranceSliderStepsConfig::setDefaults()
{
    m_steps.clear();
}

void CInsuranceSliderStepsConfig::save(CXmlWriter& writer)
{
    static_cast<const CInsuranceSliderStepsConfig&>(*this).save(writer);
}

void CInsuranceSliderStepsConfig::save(CXmlWriter& writer) const
{
    for (const Step& step : m_steps)
    {
        writer.writeStartElement("item");
        writer.writeAttribute("min", CStringUtf8::fromInt64(step.min));
        writer.writeAttribute("max", CStringUtf8::fromInt64(step.max));
        writer.writeAttribute("step", CStringUtf8::fromInt64(step.step));
        writer.writeEndElement();
    }
}

void CInsuranceSliderStepsConfig::saveElement(CXmlWriter& writer) const
{
    sectionxml::writeElement(writer, "insurance-slider-steps", [&](CXmlWriter& w) { save(w); });
}

int64_t CInsuranceSliderStepsConfig::getStep(int64_t amount) const
{
    for (const Step& step : m_steps)
    {
        if (step.min <= amount && amount <= step.max)
        {
            return step.step;
        }
    }
    return 0;
}

CInsurancePlayersConfig::CInsurancePlayersConfig()
{
    setDefaults();
}

void CInsurancePlayersConfig::configure(const CXmlElem element)
{
    m_entries.clear();
    sectionxml::requireElement(element);
    sectionxml::forEachChild(element, "players",
                             [&](const CXmlElem& child)
                             {
                                 Entry entry;
                                 entry.num = sectionxml::uint32Value(child, "num");
                                 try
                                 {
                                     entry.maxUsedOuts = unsignedProperty(child, "MaxUsedOuts");
                                 }
                                 catch (const hol::base::EException&)
                                 {
                                     entry.maxUsedOuts = builtInMaxUsedOuts;
                                     entry.maxAllowedPots = builtInMaxAllowedPots;
                                     m_entries.push_back(entry);
                                     return;
                                 }
                                 try
                                 {
                                     entry.maxAllowedPots = unsignedProperty(child, "MaxAllowedPots");
                                 }
                                 catch (const hol::base::EException&)
                                 {
                                     entry.maxAllowedPots = builtInMaxAllowedPots;
                                 }
                                 m_entries.push_back(entry);
                             });
}

void CInsurancePlayersConfig::setDefaults()
{
    m_entries = {{2, builtInMaxUsedOuts, builtInMaxAllowedPots},
                 {3, builtInMaxUsedOuts, builtInMaxAllowedPots}};
}

void CInsurancePlayersConfig::save(CXmlWriter& writer)
{
    static_cast<const CInsurancePlayersConfig&>(*this).save(writer);
}

void CInsurancePlayersConfig::save(CXmlWriter& writer) const
{
    for (const Entry& entry : m_entries)
    {
        writer.writeStartElement("players");
        writer.writeAttribute("num", CStringUtf8::fromUInt32(entry.num));
        writeProperty(writer, "MaxUsedOuts", entry.maxUsedOuts);
        writeProperty(writer, "MaxAllowedPots", entry.maxAllowedPots);
        writer.writeEndElement();
    }
}

void CInsurancePlayersConfig::saveElement(CXmlWriter& writer) const
{
    sectionxml::writeElement(writer, "insurance-players", [&](CXmlWriter& w) { save(w); });
}

CInsurancePlayersConfig::Entry* CInsurancePlayersConfig::findEntry(uint32_t players)
{
    return const_cast<Entry*>(static_cast<const CInsurancePlayersConfig&>(*this).findEntry(players));
}

const CInsurancePlayersConfig::Entry* CInsurancePlayersConfig::findEntry(uint32_t players) const
{
    for (const Entry& entry : m_entries)
    {
        if (entry.num == players)
        {
            return &entry;
        }
    }
    return nullptr;
}

uint32_t CInsurancePlayersConfig::getMaxUsedOuts(uint32_t players) const
{
    const Entry* entry = findEntry(players);
    return entry != nullptr ? entry->maxUsedOuts : 0;
}

uint32_t CInsurancePlayersConfig::getMaxAllowedPots(uint32_t players) const
{
    const Entry* entry = findEntry(players);
    return entry != nullptr ? entry->maxAllowedPots : 0;
}

void CInsurancePlayersConfig::setMaxUsedOuts(uint32_t value, uint32_t players)
{
    Entry* entry = findEntry(players);
    if (entry != nullptr)
    {
        entry->maxUsedOuts = value;
    }
    else
    {
        m_entries.push_back({players, value, builtInMaxAllowedPots});
    }
}

void CInsurancePlayersConfig::setMaxAllowedPots(uint32_t value, uint32_t players)
{
    Entry* entry = findEntry(players);
    if (entry != nullptr)
    {
        entry->maxAllowedPots = value;
    }
    else
    {
        m_entries.push_back({players, builtInMaxUsedOuts, value});
    }
}

} // namespace Zavez
