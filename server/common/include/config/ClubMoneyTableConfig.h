#pragma once

#include "hol/base/StringUtf8.h"
#include "hol/base/config/Configurable.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Zavez
{

// Pairs each money type of the room with the club money type that stands for
// it inside clubs, and says whether clubs and unions are created with it and
// for which amount. The letters of the two enumerations overlap, so the two
// directions are kept in separate maps.
class CClubMoneyTableConfig : public hol::base::config::IConfigurable
{
public:
    struct Entry
    {
        int32_t moneyType = '_';
        char clubMoneyType = '_';
        bool clubCreation = false;
        int64_t clubCreationAmount = 0;
        bool unionCreation = false;
        int64_t unionCreationAmount = 0;
    };

    CClubMoneyTableConfig();

    // Stops at the first error and keeps the pairs read before it. A money
    // type or club money type given twice throws ELogicError.
    void configure(const hol::base::xml::CXmlElem element) override;
    // The four built-in pairs.
    void setDefaults() override;
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;

    hol::base::CStringUtf8 toXml() const;

    // '_' when the club money type is not paired.
    int32_t getMoneyType(char clubMoneyType) const;
    // '_' when the money type is not paired.
    char getClubMoneyType(int32_t moneyType) const;
    // The first pair of the money type, else {'_', '_', false, 0, false, 0}.
    const Entry& findEntry(int32_t moneyType) const;

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    void clear();
    void add(const Entry& entry);

    std::vector<Entry> m_entries;
    Entry m_defaultEntry;
    std::unordered_map<char, int32_t> m_clubToMoney;
    std::unordered_map<int32_t, char> m_moneyToClub;
};

} // namespace Zavez
