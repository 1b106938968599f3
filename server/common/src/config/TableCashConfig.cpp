#include "config/TableCashConfig.h"
#include "config/SectionXml.h"

#include "hol/base/logging/Logger.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"
#include "logic/Money.h"
#include "valuetext/ValueTextConverters.h"

#include <utility>

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;
using hol::base::xml::CXmlWriter;

const char* const ChineseTableCashKind::overlapWarning =
    "More than one chinese TableCash entry can be applied to params: ";
const char* const RummyTableCashKind::overlapWarning =
    "More than one rummy TableCash entry can be applied to params: ";

namespace
{

hol::base::logging::CLogger s_log("Zavez.Config.Tablecash");

// The first entry that matches; every further match is logged, since
// overlapping ranges are a mistake of the server's configuration that only
// shows at look-up time.
template <typename Entry, typename Matches, typename Warning>
const Entry* firstMatch(const std::vector<Entry>& entries, Matches matches, Warning warning)
{
    const Entry* found = nullptr;
    for (const Entry& entry : entries)
    {
        if (!matches(entry))
        {
            continue;
        }
        if (found == nullptr)
        {
            found = &entry;
        }
        else
        {
            HOL_LOG_WARN(s_log, warning());
        }
    }
    return found;
}

// The amount in the overlap warnings: no money type, no conversion.
CStringUtf8 warningAmount(int64_t amount)
{
    return fundsToString(amount, -1, true, true, false, '_');
}

CStringUtf8 potWarning(const char* prefix, int32_t potType, int64_t bigBlind)
{
    return CStringUtf8(prefix) + sectionxml::enumKey(potTypeConverter, potType) + " " +
           " BB=" + warningAmount(bigBlind);
}

CStringUtf8 optionalName(const CXmlElem& element)
{
    return element.hasAttribute("name") ? element.attribute("name").value() : CStringUtf8("Default");
}

void writeDouble(CXmlWriter& writer, const char* name, double value)
{
    writer.writeAttribute(name, CStringUtf8::fromDouble(value));
}

void writeInt64(CXmlWriter& writer, const char* name, int64_t value)
{
    writer.writeAttribute(name, CStringUtf8::fromInt64(value));
}

// The poker entries share their pot type and range of big blinds.
template <typename Entry> void readPotRange(const CXmlElem& element, Entry& entry)
{
    entry.potType = sectionxml::enumValue(element, "pot-type", potTypeConverter);
    entry.bbFrom = sectionxml::int64Value(element, "bb-from");
    entry.bbTo = sectionxml::int64Value(element, "bb-to");
}

template <typename Entry> void writePotRange(CXmlWriter& writer, const Entry& entry)
{
    writer.writeAttribute("pot-type", sectionxml::enumKey(potTypeConverter, entry.potType));
    writeInt64(writer, "bb-from", entry.bbFrom);
    writeInt64(writer, "bb-to", entry.bbTo);
}

template <typename Entry>
const Entry* firstPotMatch(const std::vector<Entry>& entries, int32_t potType, int64_t bigBlind,
                           const char* warning)
{
    return firstMatch(
        entries,
        [&](const Entry& e) { return e.potType == potType && e.bbFrom <= bigBlind && bigBlind <= e.bbTo; },
        [&] { return potWarning(warning, potType, bigBlind); });
}

} // namespace

CTableCashConfig::CTableCashConfig()
{
    setDefaults();
}

void CTableCashConfig::configure(const CXmlElem element)
{
    sectionxml::requireElement(element);
    CTableCashConfig fresh;
    fresh.m_defaultMinRate = sectionxml::doubleValue(element, "default-min-rate");
    fresh.m_defaultMaxRate = sectionxml::doubleValue(element, "default-max-rate");
    fresh.m_name = optionalName(element);
    sectionxml::forEachChild(element, "cash-entry",
                             [&](const CXmlElem& child)
                             {
                                 CashEntry entry;
                                 entry.potType = sectionxml::enumValue(child, "pot-type", potTypeConverter);
                                 entry.bbFrom = sectionxml::int64Value(child, "bb-from");
                                 entry.bbTo = sectionxml::int64Value(child, "bb-to");
                                 entry.minRate = sectionxml::doubleValue(child, "min-rate");
                                 entry.maxRate = sectionxml::doubleValue(child, "max-rate");
                                 fresh.m_entries.push_back(entry);
                             });
    *this = std::move(fresh);
}

void CTableCashConfig::setDefaults()
{
    m_defaultMinRate = 10.0;
    m_defaultMaxRate = -1.0;
    m_entries.clear();
    m_name = "Default";
}

void CTableCashConfig::save(CXmlWriter& writer)
{
    static_cast<const CTableCashConfig&>(*this).save(writer);
}

void CTableCashConfig::save(CXmlWriter& writer) const
{
    writer.writeAttribute("name", m_name);
    writeDouble(writer, "default-min-rate", m_defaultMinRate);
    writeDouble(writer, "default-max-rate", m_defaultMaxRate);
    for (const CashEntry& entry : m_entries)
    {
        writer.writeStartElement("cash-entry");
        writePotRange(writer, entry);
        writeDouble(writer, "min-rate", entry.minRate);
        writeDouble(writer, "max-rate", entry.maxRate);
        writer.writeEndElement();
    }
}

std::pair<double, double> CTableCashConfig::getRates(int32_t potType, int64_t bigBlind) const
{
    const CashEntry* entry = firstPotMatch(m_entries, potType, bigBlind,
                                           "More than one TableCash entry can be applied to params: ");
    return entry != nullptr ? std::make_pair(entry->minRate, entry->maxRate)
                            : std::make_pair(m_defaultMinRate, m_defaultMaxRate);
}

template <typename Kind> CUnitTableCashConfig<Kind>::CUnitTableCashConfig()
{
    setDefaults();
}

template <typename Kind> void CUnitTableCashConfig<Kind>::configure(const CXmlElem element)
{
    sectionxml::requireElement(element);
    CUnitTableCashConfig fresh;
    fresh.m_defaultMinUnits = sectionxml::doubleValue(element, "default-min-units");
    fresh.m_defaultMaxUnits = sectionxml::doubleValue(element, "default-max-units");
    fresh.m_name = optionalName(element);
    sectionxml::forEachChild(element, "cash-entry",
                             [&](const CXmlElem& child)
                             {
                                 CashEntry entry;
                                 entry.unitCostFrom = sectionxml::int64Value(child, "unit-cost-from");
                                 entry.unitCostTo = sectionxml::int64Value(child, "unit-cost-to");
                                 entry.minUnits = sectionxml::doubleValue(child, "min-units");
                                 entry.maxUnits = sectionxml::doubleValue(child, "max-units");
                                 fresh.m_entries.push_back(entry);
                             });
    *this = std::move(fresh);
}

template <typename Kind> void CUnitTableCashConfig<Kind>::setDefaults()
{
    m_defaultMinUnits = Kind::builtInMinUnits;
    m_defaultMaxUnits = -1.0;
    m_entries.clear();
    m_name = "Default";
}

template <typename Kind> void CUnitTableCashConfig<Kind>::save(CXmlWriter& writer)
{
    static_cast<const CUnitTableCashConfig&>(*this).save(writer);
}

template <typename Kind> void CUnitTableCashConfig<Kind>::save(CXmlWriter& writer) const
{
    writer.writeAttribute("name", m_name);
    writeDouble(writer, "default-min-units", m_defaultMinUnits);
    writeDouble(writer, "default-max-units", m_defaultMaxUnits);
    for (const CashEntry& entry : m_entries)
    {
        writer.writeStartElement("cash-entry");
        writeInt64(writer, "unit-cost-from", entry.unitCostFrom);
        writeInt64(writer, "unit-cost-to", entry.unitCostTo);
        writeDouble(writer, "min-units", entry.minUnits);
        writeDouble(writer, "max-units", entry.maxUnits);
        writer.writeEndElement();
    }
}

template <typename Kind>
std::pair<double, double> CUnitTableCashConfig<Kind>::getUnits(int64_t unitCost) const
{
    const CashEntry* entry = firstMatch(
        m_entries, [&](const CashEntry& e) { return e.unitCostFrom <= unitCost && unitCost <= e.unitCostTo; },
        [&] { return CStringUtf8(Kind::overlapWarning) + " UnitCost=" + warningAmount(unitCost); });
    return entry != nullptr ? std::make_pair(entry->minUnits, entry->maxUnits)
                            : std::make_pair(m_defaultMinUnits, m_defaultMaxUnits);
}

template class CUnitTableCashConfig<ChineseTableCashKind>;
template class CUnitTableCashConfig<RummyTableCashKind>;

CAllinOrFoldTableCashConfig::CAllinOrFoldTableCashConfig()
{
    setDefaults();
}

void CAllinOrFoldTableCashConfig::configure(const CXmlElem element)
{
    sectionxml::requireElement(element);
    CAllinOrFoldTableCashConfig fresh;
    fresh.m_defaultRate = sectionxml::doubleValue(element, "default-rate");
    sectionxml::forEachChild(element, "cash-entry",
                             [&](const CXmlElem& child)
                             {
                                 CashEntry entry;
                                 entry.potType = sectionxml::enumValue(child, "pot-type", potTypeConverter);
                                 entry.bbFrom = sectionxml::int64Value(child, "bb-from");
                                 entry.bbTo = sectionxml::int64Value(child, "bb-to");
                                 entry.rate = sectionxml::doubleValue(child, "rate");
                                 fresh.m_entries.push_back(entry);
                             });
    *this = std::move(fresh);
}

void CAllinOrFoldTableCashConfig::setDefaults()
{
    m_defaultRate = 10.0;
    m_entries.clear();
}

void CAllinOrFoldTableCashConfig::save(CXmlWriter& writer)
{
    static_cast<const CAllinOrFoldTableCashConfig&>(*this).save(writer);
}

void CAllinOrFoldTableCashConfig::save(CXmlWriter& writer) const
{
    writeDouble(writer, "default-rate", m_defaultRate);
    for (const CashEntry& entry : m_entries)
    {
        writer.writeStartElement("cash-entry");
        writePotRange(writer, entry);
        writeDouble(writer, "rate", entry.rate);
        writer.writeEndElement();
    }
}

double CAllinOrFoldTableCashConfig::getRate(int32_t potType, int64_t bigBlind) const
{
    const CashEntry* entry =
        firstPotMatch(m_entries, potType, bigBlind,
                      "More than one all-in or fold TableCash entry can be applied to params: ");
    return entry != nullptr ? entry->rate : m_defaultRate;
}

} // namespace Zavez
