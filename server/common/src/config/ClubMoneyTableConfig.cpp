#include "config/ClubMoneyTableConfig.h"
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

CClubMoneyTableConfig::CClubMoneyTableConfig()
{
    m_clubToMoney.max_load_factor(1.0f);
    m_moneyToClub.max_load_factor(1.0f);
    setDefaults();
}

void CClubMoneyTableConfig::clear()
{
    m_entries.clear();
    m_clubToMoney.clear();
    m_moneyToClub.clear();
}

void CClubMoneyTableConfig::add(const Entry& entry)
{
    m_entries.push_back(entry);
    m_clubToMoney[entry.clubMoneyType] = entry.moneyType;
    m_moneyToClub[entry.moneyType] = entry.clubMoneyType;
}

void CClubMoneyTableConfig::configure(const CXmlElem element)
{
    clear();
    sectionxml::requireElement(element);
    std::set<int32_t> moneyTypes;
    std::set<char> clubMoneyTypes;
    sectionxml::forEachChild(
        element, "club-money-entry",
        [&](const CXmlElem& child)
        {
            Entry entry;
            entry.moneyType = sectionxml::enumValue(child, "money-type", moneyTypeConverter);
            if (!moneyTypes.insert(entry.moneyType).second)
            {
                throw hol::base::ELogicError("money types can not repeated");
            }
            entry.clubMoneyType =
                static_cast<char>(sectionxml::enumValue(child, "club-money-type", clubMoneyTypeConverter));
            if (!clubMoneyTypes.insert(entry.clubMoneyType).second)
            {
                throw hol::base::ELogicError("club money types can not repeated");
            }
            entry.clubCreation = sectionxml::boolValue(child, "club-creation");
            entry.clubCreationAmount = sectionxml::uint32Value(child, "club-creation-amount");
            entry.unionCreation = sectionxml::boolValue(child, "union-creation");
            entry.unionCreationAmount = sectionxml::uint32Value(child, "union-creation-amount");
            add(entry);
        });
}

void CClubMoneyTableConfig::setDefaults()
{
    clear();
    add({'P', 'D', true, 6400, true, 6450});
    add({'A', 'C', true, 8400, true, 8450});
    add({'B', 'X', false, 0, false, 0});
    add({'C', 'A', false, 0, false, 0});
}

void CClubMoneyTableConfig::save(CXmlWriter& writer)
{
    static_cast<const CClubMoneyTableConfig&>(*this).save(writer);
}

void CClubMoneyTableConfig::save(CXmlWriter& writer) const
{
    for (const Entry& entry : m_entries)
    {
        writer.writeStartElement("club-money-entry");
        writer.writeAttribute("money-type", sectionxml::enumKey(moneyTypeConverter, entry.moneyType));
        writer.writeAttribute("club-money-type",
                              sectionxml::enumKey(clubMoneyTypeConverter, entry.clubMoneyType));
        writer.writeAttribute("club-creation", sectionxml::boolText(entry.clubCreation));
        writer.writeAttribute("club-creation-amount", CStringUtf8::fromInt64(entry.clubCreationAmount));
        writer.writeAttribute("union-creation", sectionxml::boolText(entry.unionCreation));
        writer.writeAttribute("union-creation-amount", CStringUtf8::fromInt64(entry.unionCreationAmount));
        writer.writeEndElement();
    }
}

CStringUtf8 CClubMoneyTableConfig::toXml() const
{
    return sectionxml::elementText("club-money-table", [&](CXmlWriter& writer) { save(writer); });
}

int32_t CClubMoneyTableConfig::getMoneyType(char clubMoneyType) const
{
    const auto found = m_clubToMoney.find(clubMoneyType);
    return found != m_clubToMoney.end() ? found->second : '_';
}

char CClubMoneyTableConfig::getClubMoneyType(int32_t moneyType) const
{
    const auto found = m_moneyToClub.find(moneyType);
    return found != m_moneyToClub.end() ? found->second : '_';
}

const CClubMoneyTableConfig::Entry& CClubMoneyTableConfig::findEntry(int32_t moneyType) const
{
    for (const Entry& entry : m_entries)
    {
        if (entry.moneyType == moneyType)
        {
            return entry;
        }
    }
    return m_defaultEntry;
}

} // namespace Zavez
