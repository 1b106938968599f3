#pragma once

#include "hol/base/StringUtf8.h"
#include "hol/base/config/Configurable.h"

#include <vector>

namespace Zavez
{

// The club transfer options configured for each direction ('A' transfer,
// 'C' claim back); an option appears at most once per direction.
class CClubTransferOptionsConfig : public hol::base::config::IConfigurable
{
public:
    struct Entry
    {
        char optionType = 'X';
        char direction = 'X';
    };

    CClubTransferOptionsConfig();

    // Stops at the first error and keeps the entries read before it.
    void configure(const hol::base::xml::CXmlElem element) override;
    // No entries.
    void setDefaults() override;
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;

    hol::base::CStringUtf8 toXml() const;

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
    Entry m_defaultEntry;
};

} // namespace Zavez
