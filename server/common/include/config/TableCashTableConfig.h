#pragma once

#include "config/TableCashConfig.h"

#include "hol/base/StringUtf8.h"
#include "hol/base/config/Configurable.h"

#include <vector>

namespace Zavez
{

// A named set of buy-in tables, one of which must be named "Default". A
// look-up always answers a usable table: the named item, else the default
// item, else the built-in state. The kind gives the element and log texts.
template <typename Item, typename Kind> class CCashItemTableConfig : public hol::base::config::IConfigurable
{
public:
    CCashItemTableConfig();

    // All or nothing: a section without a "Default" item throws
    // OperationFailedException and keeps the previous items.
    void configure(const hol::base::xml::CXmlElem element) override;
    // Removes all items.
    void setDefaults() override;
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;

    // Valid while this table is neither replaced nor destroyed: look up in a
    // copy of your own.
    const Item& getItem(const hol::base::CStringUtf8& name) const;
    bool hasItem(const hol::base::CStringUtf8& name) const;
    static hol::base::CStringUtf8 itemNameOrDefault(const hol::base::CStringUtf8& name);

    // The section under its own root element.
    hol::base::CStringUtf8 toXml() const;

    const std::vector<Item>& items() const { return m_items; }

private:
    const Item* findItem(const hol::base::CStringUtf8& name) const;

    std::vector<Item> m_items;
    Item m_fallback;
};

struct TableCashItemsKind
{
    static const char* const root;
    static const char* const itemElement;
    static const char* const duplicateNotice;
    static const char* const missingDefault;
};

struct ChineseTableCashItemsKind
{
    static const char* const root;
    static const char* const itemElement;
    static const char* const duplicateNotice;
    static const char* const missingDefault;
};

class CTableCashTableConfig : public CCashItemTableConfig<CTableCashConfig, TableCashItemsKind>
{
};

class CChineseTableCashTableConfig
    : public CCashItemTableConfig<CChineseTableCashConfig, ChineseTableCashItemsKind>
{
};

extern template class CCashItemTableConfig<CTableCashConfig, TableCashItemsKind>;
extern template class CCashItemTableConfig<CChineseTableCashConfig, ChineseTableCashItemsKind>;

} // namespace Zavez
