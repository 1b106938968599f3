#include "config/TableCashTableConfig.h"
#include "config/OperationFailedException.h"
#include "config/SectionXml.h"

#include "hol/base/logging/Logger.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"

#include <set>
#include <utility>

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;
using hol::base::xml::CXmlWriter;

const char* const TableCashItemsKind::root = "table-cash-table";
const char* const TableCashItemsKind::itemElement = "table-cash-item";
const char* const TableCashItemsKind::duplicateNotice = "Duplicate cashTableItem found. Name=";
const char* const TableCashItemsKind::missingDefault =
    "Table cash item config: No default item has been found.";

const char* const ChineseTableCashItemsKind::root = "chinese-table-cash-table";
const char* const ChineseTableCashItemsKind::itemElement = "chinese-table-cash-item";
const char* const ChineseTableCashItemsKind::duplicateNotice = "Duplicate chinese cashTableItem found. Name=";
const char* const ChineseTableCashItemsKind::missingDefault =
    "Chinese table cash item config: No default item has been found.";

namespace
{

hol::base::logging::CLogger s_log("Zavez.Config.TableCashTable");

const char* const defaultItemName = "Default";

} // namespace

template <typename Item, typename Kind> CCashItemTableConfig<Item, Kind>::CCashItemTableConfig()
{
    setDefaults();
}

template <typename Item, typename Kind>
void CCashItemTableConfig<Item, Kind>::configure(const CXmlElem element)
{
    sectionxml::requireElement(element);
    std::vector<Item> items;
    sectionxml::forEachChild(element, Kind::itemElement,
                             [&](const CXmlElem& child)
                             {
                                 Item item;
                                 item.configure(child);
                                 items.push_back(std::move(item));
                             });
    // The first item of each name survives, in document order.
    std::set<CStringUtf8> seen;
    for (auto it = items.begin(); it != items.end();)
    {
        if (seen.insert(it->name()).second)
        {
            ++it;
            continue;
        }
        HOL_LOG_INFO(s_log, CStringUtf8(Kind::duplicateNotice) + it->name());
        it = items.erase(it);
    }
    if (seen.count(CStringUtf8(defaultItemName)) == 0)
    {
        throw OperationFailedException(CStringUtf8(Kind::missingDefault), 0);
    }
    m_items = std::move(items);
}

template <typename Item, typename Kind> void CCashItemTableConfig<Item, Kind>::setDefaults()
{
    m_items.clear();
}

template <typename Item, typename Kind> void CCashItemTableConfig<Item, Kind>::save(CXmlWriter& writer)
{
    static_cast<const CCashItemTableConfig&>(*this).save(writer);
}

template <typename Item, typename Kind> void CCashItemTableConfig<Item, Kind>::save(CXmlWriter& writer) const
{
    for (const Item& item : m_items)
    {
        sectionxml::writeElement(writer, Kind::itemElement, [&](CXmlWriter& w) { item.save(w); });
    }
}

template <typename Item, typename Kind>
const Item* CCashItemTableConfig<Item, Kind>::findItem(const CStringUtf8& name) const
{
    for (const Item& item : m_items)
    {
        if (item.name() == name)
        {
            return &item;
        }
    }
    return nullptr;
}

template <typename Item, typename Kind>
const Item& CCashItemTableConfig<Item, Kind>::getItem(const CStringUtf8& name) const
{
    const Item* item = findItem(name);
    if (item == nullptr)
    {
        item = findItem(CStringUtf8(defaultItemName));
    }
    return item != nullptr ? *item : m_fallback;
}

template <typename Item, typename Kind>
bool CCashItemTableConfig<Item, Kind>::hasItem(const CStringUtf8& name) const
{
    return findItem(name) != nullptr;
}

template <typename Item, typename Kind>
CStringUtf8 CCashItemTableConfig<Item, Kind>::itemNameOrDefault(const CStringUtf8& name)
{
    return name.isEmpty() ? CStringUtf8(defaultItemName) : name;
}

template <typename Item, typename Kind> CStringUtf8 CCashItemTableConfig<Item, Kind>::toXml() const
{
    return sectionxml::elementText(Kind::root, [&](CXmlWriter& writer) { save(writer); });
}

template class CCashItemTableConfig<CTableCashConfig, TableCashItemsKind>;
template class CCashItemTableConfig<CChineseTableCashConfig, ChineseTableCashItemsKind>;

} // namespace Zavez
