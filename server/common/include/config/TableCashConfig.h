#pragma once

#include "hol/base/StringUtf8.h"
#include "hol/base/config/Configurable.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Zavez
{

// How much a player may bring to a cash table: per pot type and range of big
// blinds, a minimum and a maximum as multiples of the big blind. The first
// entry that matches wins; further matches are logged at look-up time.
class CTableCashConfig : public hol::base::config::IConfigurable
{
public:
    struct CashEntry
    {
        int32_t potType = 'F';
        int64_t bbFrom = 0;
        int64_t bbTo = 0;
        double minRate = 0.0;
        double maxRate = -1.0;
    };

    CTableCashConfig();

    void configure(const hol::base::xml::CXmlElem element) override;
    void setDefaults() override;
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;

    // (minimum rate, maximum rate); the defaults when no entry matches.
    std::pair<double, double> getRates(int32_t potType, int64_t bigBlind) const;

    const hol::base::CStringUtf8& name() const { return m_name; }
    double defaultMinRate() const { return m_defaultMinRate; }
    double defaultMaxRate() const { return m_defaultMaxRate; }
    const std::vector<CashEntry>& entries() const { return m_entries; }

private:
    double m_defaultMinRate;
    double m_defaultMaxRate;
    std::vector<CashEntry> m_entries;
    hol::base::CStringUtf8 m_name;
};

// The same for tables whose stakes are a unit cost (Chinese poker, rummy):
// minimum and maximum as multiples of the unit cost. The kind gives the
// built-in minimum and the text of the overlap warning.
template <typename Kind> class CUnitTableCashConfig : public hol::base::config::IConfigurable
{
public:
    struct CashEntry
    {
        int64_t unitCostFrom = 0;
        int64_t unitCostTo = 0;
        double minUnits = 0.0;
        double maxUnits = -1.0;
    };

    CUnitTableCashConfig();

    void configure(const hol::base::xml::CXmlElem element) override;
    void setDefaults() override;
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;

    // (minimum units, maximum units); the defaults when no entry matches.
    std::pair<double, double> getUnits(int64_t unitCost) const;

    const hol::base::CStringUtf8& name() const { return m_name; }
    double defaultMinUnits() const { return m_defaultMinUnits; }
    double defaultMaxUnits() const { return m_defaultMaxUnits; }
    const std::vector<CashEntry>& entries() const { return m_entries; }

private:
    double m_defaultMinUnits;
    double m_defaultMaxUnits;
    std::vector<CashEntry> m_entries;
    hol::base::CStringUtf8 m_name;
};

struct ChineseTableCashKind
{
    static constexpr double builtInMinUnits = 100.0;
    static const char* const overlapWarning;
};

struct RummyTableCashKind
{
    static constexpr double builtInMinUnits = 80.0;
    static const char* const overlapWarning;
};

class CChineseTableCashConfig : public CUnitTableCashConfig<ChineseTableCashKind>
{
};

class CRummyTableCashConfig : public CUnitTableCashConfig<RummyTableCashKind>
{
};

// All-in-or-fold tables: one rate per pot type and range of big blinds.
class CAllinOrFoldTableCashConfig : public hol::base::config::IConfigurable
{
public:
    struct CashEntry
    {
        int32_t potType = 'F';
        int64_t bbFrom = 0;
        int64_t bbTo = 0;
        double rate = 0.0;
    };

    CAllinOrFoldTableCashConfig();

    void configure(const hol::base::xml::CXmlElem element) override;
    void setDefaults() override;
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;

    double getRate(int32_t potType, int64_t bigBlind) const;

    double defaultRate() const { return m_defaultRate; }
    const std::vector<CashEntry>& entries() const { return m_entries; }

private:
    double m_defaultRate;
    std::vector<CashEntry> m_entries;
};

extern template class CUnitTableCashConfig<ChineseTableCashKind>;
extern template class CUnitTableCashConfig<RummyTableCashKind>;

} // namespace Zavez
