#include "config/ClientAddMoneyLimistConfig.h"
#include "config/SectionXml.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"
#include "valuetext/ValueTextConverters.h"

#include <utility>

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;
using hol::base::xml::CXmlWriter;

namespace
{

hol::base::logging::CLogger s_log("Zavez.CClientAddMoneyLimistConfig");

} // namespace

CClientAddMoneyLimistConfig::CClientAddMoneyLimistConfig()
{
    setDefaults();
}

void CClientAddMoneyLimistConfig::configure(const CXmlElem element)
{
    sectionxml::requireElement(element);
    std::vector<Item> items;
    sectionxml::forEachChild(element, "item",
                             [&](const CXmlElem& child)
                             {
                                 const CStringUtf8 key = child.attribute("money-type").value();
                                 Item item;
                                 item.moneyType = moneyTypeConverter.getItemByKey(key).value;
                                 if (item.moneyType == 0)
                                 {
                                     HOL_LOG_WARN(s_log, CStringUtf8("Unknown money type ") + key);
                                     return;
                                 }
                                 item.amountFrom = sectionxml::int64Value(child, "amount-from");
                                 item.amountLimit = sectionxml::int64Value(child, "amount-limit");
                                 item.amountStep = sectionxml::int64Value(child, "amount-step");
                                 item.useTimeLimitation = sectionxml::boolValue(child, "use-time-limitation");
                                 items.push_back(item);
                             });
    m_items = std::move(items);
}

void CClientAddMoneyLimistConfig::setDefaults()
{
    m_items.clear();
    Item item;
    item.moneyType = 'P';
    item.amountFrom = 50000;
    item.amountLimit = 200000;
    item.amountStep = 200000;
    item.useTimeLimitation = false;
    m_items.push_back(item);
}

void CClientAddMoneyLimistConfig::save(CXmlWriter& writer)
{
    static_cast<const CClientAddMoneyLimistConfig&>(*this).save(writer);
}

void CClientAddMoneyLimistConfig::save(CXmlWriter& writer) const
{
    for (const Item& item : m_items)
    {
        writer.writeStartElement("item");
        writer.writeAttribute("money-type", sectionxml::enumKey(moneyTypeConverter, item.moneyType));
        writer.writeAttribute("amount-from", CStringUtf8::fromInt64(item.amountFrom));
        writer.writeAttribute("amount-limit", CStringUtf8::fromInt64(item.amountLimit));
        writer.writeAttribute("amount-step", CStringUtf8::fromInt64(item.amountStep));
        writer.writeAttribute("use-time-limitation", sectionxml::boolText(item.useTimeLimitation));
        writer.writeEndElement();
    }
}

const CClientAddMoneyLimistConfig::Item* CClientAddMoneyLimistConfig::findItem(int32_t moneyType) const
{
    for (const Item& item : m_items)
    {
        if (item.moneyType == moneyType)
        {
            return &item;
        }
    }
    return nullptr;
}

bool CClientAddMoneyLimistConfig::hasItem(int32_t moneyType) const
{
    return findItem(moneyType) != nullptr;
}

const CClientAddMoneyLimistConfig::Item& CClientAddMoneyLimistConfig::getItem(int32_t moneyType) const
{
    const Item* item = findItem(moneyType);
    if (item == nullptr)
    {
        throw hol::base::ELogicError("deposit item not found");
    }
    return *item;
}

void CClientAddMoneyLimistConfig::forEachItem(const std::function<void(const Item&)>& visit) const
{
    for (const Item& item : m_items)
    {
        visit(item);
    }
}

CStringUtf8 CClientAddMoneyLimistConfig::toXml() const
{
    return sectionxml::elementText("client-add-money-limits", [&](CXmlWriter& writer) { save(writer); });
}

} // namespace Zavez
