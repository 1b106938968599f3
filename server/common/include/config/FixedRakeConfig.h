#pragma once

#include "hol/base/config/Configurable.h"

#include <cstdint>
#include <vector>

namespace Zavez
{

// The fixed rake: a rake part chosen by the number of players and a cap part
// chosen by the low bet, each from a list of ranges (inclusive, overlapping
// allowed) with a default for values no range covers.
class CFixedRakeConfig : public hol::base::config::IConfigurable
{
public:
    struct RakeEntry
    {
        uint32_t playersMin = 0;
        uint32_t playersMax = 0;
        double rakePart = 0.0;
    };

    struct CapEntry
    {
        int64_t lowBetMin = 0;
        int64_t lowBetMax = 0;
        double capPart = 0.0;
    };

    CFixedRakeConfig() = default;

    // All or nothing.
    void configure(const hol::base::xml::CXmlElem element) override;
    // No ranges, default parts 0.01 and 1.0.
    void setDefaults() override;
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;
    // The same inside the element "fixed-rake".
    void saveElement(hol::base::xml::CXmlWriter& writer) const;

    // The parts of every matching range, ascending; the default part alone
    // when none matches.
    std::vector<double> getRakeParts(uint32_t players) const;
    std::vector<double> getCapParts(int64_t lowBet) const;

    // amount × (first + second) truncated, capped by the limit and by the
    // amount; `share` is the second part's portion of it in hundredths.
    static int64_t computeRake(int64_t amount, int64_t limit, double firstPart, double secondPart,
                               int64_t& share);

    const std::vector<RakeEntry>& rakeEntries() const { return m_rakeEntries; }
    const std::vector<CapEntry>& capEntries() const { return m_capEntries; }
    double defaultRakePart() const { return m_defaultRakePart; }
    double defaultCapPart() const { return m_defaultCapPart; }

private:
    std::vector<RakeEntry> m_rakeEntries;
    std::vector<CapEntry> m_capEntries;
    double m_defaultRakePart = 0.01;
    double m_defaultCapPart = 1.0;
};

} // namespace Zavez
