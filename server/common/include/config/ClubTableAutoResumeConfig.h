#pragma once

#include "hol/base/config/Configurable.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Zavez
{

// Per range of player numbers (from, to), the player numbers at which a club
// table resumes by itself.
class CClubTableAutoResumeConfig : private hol::base::config::IConfigurable
{
public:
    using Range = std::pair<uint64_t, uint64_t>;
    using ResumeValues = std::map<Range, std::vector<uint64_t>>;

    CClubTableAutoResumeConfig();

    // Stops at the first error and keeps the ranges stored before it; a range
    // with from below 2 or to below from throws ELogicError.
    void configure(const hol::base::xml::CXmlElem element) override;
    // Sets the four built-in ranges; other ranges stay.
    void setDefaults() override;
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;
    // The same inside "club-table-auto-resume-num-players".
    void saveElement(hol::base::xml::CXmlWriter& writer) const;

    const ResumeValues& resumeValues() const { return m_resumeValues; }

private:
    ResumeValues m_resumeValues;
};

} // namespace Zavez
