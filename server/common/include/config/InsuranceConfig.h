#pragma once

#include "hol/base/config/Configurable.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Zavez
{

// The odds paid for a number of outs, per game type and all-in-or-fold mode.
class CInsuranceOdds : public hol::base::config::IConfigurable
{
public:
    struct Key
    {
        Key(int32_t gameType, bool allinOrFold) : gameType(gameType), allinOrFold(allinOrFold) {}

        int32_t gameType;
        bool allinOrFold;

        bool operator<(const Key& other) const
        {
            return gameType != other.gameType ? gameType < other.gameType : allinOrFold < other.allinOrFold;
        }
    };
    using OddsTable = std::map<uint32_t, double>;

    CInsuranceOdds();

    // Stops at the first error and keeps the tables stored before it; a game
    // type the "GameType" converter does not know throws ELogicError.
    void configure(const hol::base::xml::CXmlElem element) override;
    void setDefaults() override;
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;
    // The same inside "insurance-odds".
    void saveElement(hol::base::xml::CXmlWriter& writer) const;

    bool hasOdds(int32_t gameType, bool allinOrFold) const;
    // The odds of the nearest configured number of outs at or below `outs`;
    // -1.0 when there is none, for 0 outs and for a key without a table.
    double getOdds(int32_t gameType, uint32_t outs, bool allinOrFold) const;
    void setOdds(int32_t gameType, bool allinOrFold, const OddsTable& odds);

    const std::map<Key, OddsTable>& odds() const { return m_odds; }

private:
    std::map<Key, OddsTable> m_odds;
};

// The step of the insurance amount slider per range of amounts.
class CInsuranceSliderStepsConfig : public hol::base::config::IConfigurable
{
public:
    struct Step
    {
        int64_t min = 0;
        int64_t max = 0;
        int64_t step = 0;
    };

    CInsuranceSliderStepsConfig();

    // Appends to the steps held; stops at the first error.
    void configure(const hol::base::xml::CXmlElem element) override;
    void setDefaults() override;
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;
    // The same inside "insurance-slider-steps".
    void saveElement(hol::base::xml::CXmlWriter& writer) const;

    // The step of the first range holding the amount; 0 when none does.
    int64_t getStep(int64_t amount) const;

    const std::vector<Step>& steps() const { return m_steps; }

private:
    std::vector<Step> m_steps;
};

// Per number of players in the hand, the most outs an offer may use and the
// most pots allowed.
class CInsurancePlayersConfig : public hol::base::config::IConfigurable
{
public:
    struct Entry
    {
        uint32_t num = 0;
        uint32_t maxUsedOuts = 0;
        uint32_t maxAllowedPots = 0;
    };

    CInsurancePlayersConfig();

    // Only a missing or malformed "num" throws; a bad property falls back to
    // 14 outs and 1 pot as described in the implementation.
    void configure(const hol::base::xml::CXmlElem element) override;
    // {2, 14, 1} and {3, 14, 1}.
    void setDefaults() override;
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;
    // The same inside "insurance-players".
    void saveElement(hol::base::xml::CXmlWriter& writer) const;

    // 0 when no entry has that number of players.
    uint32_t getMaxUsedOuts(uint32_t players) const;
    uint32_t getMaxAllowedPots(uint32_t players) const;
    void setMaxUsedOuts(uint32_t value, uint32_t players);
    void setMaxAllowedPots(uint32_t value, uint32_t players);

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    Entry* findEntry(uint32_t players);
    const Entry* findEntry(uint32_t players) const;

    std::vector<Entry> m_entries;
};

} // namespace Zavez
