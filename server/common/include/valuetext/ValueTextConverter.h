#pragma once

#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace hol::base::xml
{
class CXmlElem;
}

namespace hol::base::logging
{
class CLogger;
}

namespace Zavez
{

// The channel "Zavez.Config.CValueTextConverter".
extern hol::base::logging::CLogger valueTextConverterLog;

// Turns the value of one protocol enumeration into its translation key,
// default text and display pattern, and a key back into the value.
//
// Every operation holds the converter's own recursive mutex, and every answer
// is a copy, so readers on other threads never see an item change under them.
// A refill builds the new content aside and swaps it in under the lock:
// readers see either the old or the new content, never an empty converter,
// and a refill that fails keeps the old content.
class CValueTextConverter
{
public:
    struct Item
    {
        Item() = default;
        Item(int32_t value, const hol::base::CStringUtf8& key, const hol::base::CStringUtf8& text,
             const hol::base::CStringUtf8& format);

        int32_t value = 0;
        hol::base::CStringUtf8 key;
        hol::base::CStringUtf8 text;
        hol::base::CStringUtf8 format;
    };

    // {0, "default", "unknown", "%1"}: the answer for every unknown value or
    // key, shared by all converters and never changed.
    static const Item& defaultItem();

    CValueTextConverter(const hol::base::CStringUtf8& unknownText, const hol::base::CStringUtf8& name);
    ~CValueTextConverter();

    CValueTextConverter(const CValueTextConverter&) = delete;
    CValueTextConverter& operator=(const CValueTextConverter&) = delete;

    const hol::base::CStringUtf8& unknownText() const { return m_unknownText; }
    // Selects the converter's element in the converters document.
    const hol::base::CStringUtf8& name() const { return m_name; }

    // The item of the value, else the default item.
    Item getItem(int32_t value) const;
    // The item of the key (compared byte for byte), else the default item.
    Item getItemByKey(const hol::base::CStringUtf8& key) const;

    void clear();
    // Replaces the whole content by the items in order. A value given twice
    // keeps its first item, a key given twice its last one.
    void setItems(const Item* items, size_t count);
    void setItemsFromVector(const std::vector<Item>& items);
    // Replaces the vector's content with every key once.
    void getKeys(std::vector<hol::base::CStringUtf8>& keys) const;

    // Applies the server's texts (and patterns) to the keys already held:
    // never adds, removes or re-keys an item. The element holds the
    // "converter" elements; this converter's one is selected by its "name".
    // Throws EElementNotFound without changing anything when it is missing.
    void configure(const hol::base::xml::CXmlElem& element);
    // Replaces the whole content by the items of this converter's element.
    // Any failure leaves the previous content in place.
    void load(const hol::base::xml::CXmlElem& element);

private:
    using ItemsByValue = std::unordered_map<int32_t, Item>;
    using ItemsByKey = std::unordered_map<hol::base::CStringUtf8, Item>;

    void replaceContent(const Item* items, size_t count);

    hol::base::CStringUtf8 m_unknownText;
    hol::base::CStringUtf8 m_name;
    ItemsByValue m_itemsByValue;
    ItemsByKey m_itemsByKey;
    mutable hol::base::system::CMutex m_mutex;
};

} // namespace Zavez
