#include "valuetext/ValueTextConverter.h"

#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/logging/Logger.h"
#include "hol/base/xml/XmlElem.h"

#include <utility>

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;
using hol::base::xml::CXmlElem;

hol::base::logging::CLogger valueTextConverterLog("Zavez.Config.CValueTextConverter");

namespace
{

const CStringUtf8 converterElement("converter");
const CStringUtf8 nameAttribute("name");
const CStringUtf8 itemElement("item");
const CStringUtf8 keyAttribute("key");
const CStringUtf8 textAttribute("text");
const CStringUtf8 valueAttribute("value");
const CStringUtf8 formatAttribute("format");
const CStringUtf8 defaultFormat("%1");

} // namespace

CValueTextConverter::Item::Item(int32_t value, const CStringUtf8& key, const CStringUtf8& text,
                                const CStringUtf8& format)
    : value(value), key(key), text(text), format(format)
{
}

const CValueTextConverter::Item& CValueTextConverter::defaultItem()
{
    static const Item item(0, "default", "unknown", "%1");
    return item;
}

CValueTextConverter::CValueTextConverter(const CStringUtf8& unknownText, const CStringUtf8& name)
    : m_unknownText(unknownText), m_name(name)
{
}

CValueTextConverter::~CValueTextConverter() = default;

CValueTextConverter::Item CValueTextConverter::getItem(int32_t value) const
{
    CMutexLocker lock(m_mutex);
    const auto found = m_itemsByValue.find(value);
    return found != m_itemsByValue.end() ? found->second : defaultItem();
}

CValueTextConverter::Item CValueTextConverter::getItemByKey(const CStringUtf8& key) const
{
    CMutexLocker lock(m_mutex);
    const auto found = m_itemsByKey.find(key);
    return found != m_itemsByKey.end() ? found->second : defaultItem();
}

void CValueTextConverter::clear()
{
    ItemsByValue byValue;
    ItemsByKey byKey;
    {
        CMutexLocker lock(m_mutex);
        m_itemsByValue.swap(byValue);
        m_itemsByKey.swap(byKey);
    }
}

void CValueTextConverter::replaceContent(const Item* items, size_t count)
{
    if (items == nullptr && count != 0)
    {
        throw hol::base::EInvalidArgument("CValueTextConverter::setItems: null items");
    }
    ItemsByValue byValue;
    ItemsByKey byKey;
    byValue.reserve(count);
    byKey.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        const Item& item = items[i];
        byKey[item.key] = item;
        byValue.emplace(item.value, item);
    }
    {
        CMutexLocker lock(m_mutex);
        m_itemsByValue.swap(byValue);
        m_itemsByKey.swap(byKey);
    }
    // The old content is freed here, outside the lock.
}

void CValueTextConverter::setItems(const Item* items, size_t count)
{
    replaceContent(items, count);
}

void CValueTextConverter::setItemsFromVector(const std::vector<Item>& items)
{
    replaceContent(items.data(), items.size());
}

void CValueTextConverter::getKeys(std::vector<CStringUtf8>& keys) const
{
    keys.clear();
    CMutexLocker lock(m_mutex);
    keys.reserve(m_itemsByKey.size());
    for (const auto& entry : m_itemsByKey)
    {
        keys.push_back(entry.first);
    }
}

void CValueTextConverter::configure(const CXmlElem& element)
{
    const CXmlElem converter = element.childWithAttribute(converterElement, nameAttribute, m_name);

    // The first "item" of each key carries that key's text; one pass over the
    // document instead of one search per held key.
    std::unordered_map<CStringUtf8, CXmlElem> itemsByKey;
    for (CXmlElem child = converter.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        if (child.name() == itemElement && child.hasAttribute(keyAttribute))
        {
            itemsByKey.emplace(child.attribute(keyAttribute).value(), child);
        }
    }

    CMutexLocker lock(m_mutex);
    for (auto& entry : m_itemsByKey)
    {
        Item& item = entry.second;
        const auto found = itemsByKey.find(entry.first);
        if (found != itemsByKey.end())
        {
            item.text = found->second.attribute(textAttribute).value();
            if (found->second.hasAttribute(formatAttribute))
            {
                item.format = found->second.attribute(formatAttribute).value();
            }
        }
        else
        {
            // Showing the key makes the gap visible without breaking the form.
            item.text = item.key;
            HOL_LOG_ERROR(valueTextConverterLog, CStringUtf8("ValueTextConverter configure error. Item=") +
                                                     item.key + CStringUtf8(" not configured."));
            hol::base::CSentryEvent report(hol::base::CSentryEvent::LevelError,
                                           "ValueTextConverter configure error. Item not configured");
            report.addExtra("item", item.key);
        }
        m_itemsByValue[item.value] = item;
    }
}

void CValueTextConverter::load(const CXmlElem& element)
{
    const CXmlElem converter = element.childWithAttribute(converterElement, nameAttribute, m_name);

    std::vector<Item> items;
    for (CXmlElem child = converter.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        if (child.name() != itemElement)
        {
            continue;
        }
        Item item;
        item.key = child.attribute(keyAttribute).value();
        item.text = child.attribute(textAttribute).value();
        item.value = child.attribute(valueAttribute).value().toInt32(10);
        item.format =
            child.hasAttribute(formatAttribute) ? child.attribute(formatAttribute).value() : defaultFormat;
        items.push_back(std::move(item));
    }
    setItemsFromVector(items);
}

} // namespace Zavez
