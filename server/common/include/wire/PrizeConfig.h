#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/Funds.h"
#include "wire/PrizeRules.h"

namespace Zavez
{

class CTournamentInfoEx;

// The room's named prize tables: for each range of field sizes and each
// range of finishing places, the fraction of the prize pool that each
// place of the range receives. A tournament picks its table by
// prizeTableName; a name the configuration lacks falls back to "Default".
// A new configuration holds the built-in "Default" table, so lookups work
// before the server sends its own.
//
// Tables from the wire are used as they come: a missing or non-finite share
// reads as 0, a value outside every range falls in the first range, and no
// lookup's work grows with a place or player number.
class CPrizeConfig : public ISerializable
{
public:
    static constexpr uint32_t kOpen = 0xFFFFFFFFu; // a range open upwards

    // Both ends inclusive.
    struct Range
    {
        uint32_t from = 0;
        uint32_t to = 0;
        bool operator==(const Range& other) const { return from == other.from && to == other.to; }
    };

    struct PrizeTable
    {
        // Tournament types served; empty serves every type.
        std::vector<uint32_t> tournamentTypes;
        std::vector<Range> placeRanges; // place 0 is the winner
        std::vector<Range> sizeRanges;  // field sizes
        // shares[s][p]: the fraction paid to each single place of place
        // range p when the field size falls in size range s.
        std::vector<std::vector<double>> shares;
    };

    std::map<hol::base::CStringUtf8, PrizeTable> tables; // byte-wise name order
    std::vector<hol::base::CStringUtf8> tableNames;      // wire order

    CPrizeConfig();

    // Writes the tables in the order of tableNames; throws
    // hol::base::ELogicError "CPrizeConfig::write elements count mismatch"
    // when tableNames does not list every table exactly once.
    void write(COutStream& stream) const override;
    // A name met twice keeps its first table but is listed twice.
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    // "CPrizeConfig((Default placeRanges=21, sizeRanges=15, tournamentTypes=0))".
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    // ---- lookups

    // The table of that name; else "Default"; else an empty table.
    PrizeTable getPrizeTable(const hol::base::CStringUtf8& name) const;
    // The index of the first range holding the value; 0 when none does.
    static size_t findRange(uint32_t value, const std::vector<Range>& ranges);
    std::vector<Range> getPlaceRanges(const CTournamentInfoEx& tournament) const;
    std::vector<Range> getSizeRanges(const CTournamentInfoEx& tournament) const;
    // The shares of the size range of that field size.
    std::vector<double> getShares(const CTournamentInfoEx& tournament, uint32_t players) const;
    // The share paid in all for that field size; exactly 1.0 within 0.000001.
    double getTotalShare(const CTournamentInfoEx& tournament, uint32_t players) const;
    bool isTableComplete(const CTournamentInfoEx& tournament, uint32_t players) const;
    // The mean per-place share of the places placeFrom..placeTo.
    double getAverageShare(const CTournamentInfoEx& tournament, uint32_t placeFrom, uint32_t placeTo,
                           uint32_t players) const;
    // The share of the first `count` places plus the share the table leaves
    // unallocated.
    double getRemainingShare(const CTournamentInfoEx& tournament, uint32_t count) const;
    // How many places are paid for that field size. An open last paid range
    // saturates at the largest count.
    uint32_t getPaidPlacesCount(const CTournamentInfoEx& tournament, uint32_t players) const;
    // The smallest field size whose table pays at least that many places.
    uint32_t getFieldSizeForPaidPlaces(const CTournamentInfoEx& tournament, uint32_t wantedPlaces) const;
    // The tables that serve a tournament type, in name order; -1 gives all
    // names in wire order (and replaces the list instead of appending).
    void getPrizeTableNames(int32_t tournamentType, std::vector<hol::base::CStringUtf8>& names) const;
    void getAllPrizeTableNames(std::vector<hol::base::CStringUtf8>& names) const;
    // True for the empty name and for a name the configuration holds.
    bool hasPrizeTable(const hol::base::CStringUtf8& name) const;

    // ---- prize amounts (the share outputs are the fractions behind them)

    // The field size less those who did not take part or were kicked.
    static uint32_t getActivePlayers(const CTournamentInfoEx& tournament);
    // The main prize per place of a range, from `pool`.
    Funds getMainPrize(const CTournamentInfoEx& tournament, const CPrizeOptions& options, Funds pool,
                       uint32_t placeFrom, uint32_t placeTo, double& share, Funds extra = 0,
                       const std::vector<CPrizeStanding>& standings = {}) const;
    // getMainPrize, except that when every player wins a ticket the money
    // beside the tickets goes to the top places.
    Funds getAdjustedMainPrize(const CTournamentInfoEx& tournament, const CPrizeOptions& options, Funds pool,
                               uint32_t placeFrom, uint32_t placeTo, double& share, Funds extra = 0,
                               const std::vector<CPrizeStanding>& standings = {}) const;
    Funds getMainPrizeForPool(const CTournamentInfoEx& tournament, const CPrizeOptions& options, Funds pool,
                              uint32_t placeFrom, uint32_t placeTo) const;
    Funds getEstimatedMainPrize(const CTournamentInfoEx& tournament, const CPrizeOptions& options,
                                uint32_t placeFrom, uint32_t placeTo) const;
    // The second prize per place of a range.
    Funds getSecondPrize(const CTournamentInfoEx& tournament, uint32_t placeFrom, uint32_t placeTo,
                         Funds extra, double& share) const;
    Funds getSecondPrizeAmount(const CTournamentInfoEx& tournament, uint32_t placeFrom, uint32_t placeTo,
                               Funds extra) const;

    // The most entries a per-place list holds: a wider range (an open one
    // among them) is refused with hol::base::EInvalidArgument.
    static constexpr uint32_t kMaxPlacesPerList = 10000;
    // One main amount per place of the range; the range starting at place 0
    // takes the rounding remainder that makes the payout reach `total`.
    std::vector<Funds> getMainPrizesPerPlace(const CTournamentInfoEx& tournament,
                                             const CPrizeOptions& options, Funds pool, Funds total,
                                             Funds alreadyPaid, uint32_t placeFrom, uint32_t placeTo,
                                             Funds extra = 0,
                                             const std::vector<CPrizeStanding>& standings = {}) const;
    std::vector<Funds> getSecondPrizesPerPlace(const CTournamentInfoEx& tournament, Funds alreadyPaid,
                                               uint32_t placeFrom, uint32_t placeTo, Funds extra = 0) const;
    // The amounts moved toward `target` by one unit per entry in turn,
    // starting at the first, at most `limit` units in all.
    static std::vector<Funds> spreadRemainder(Funds target, Funds limit, const std::vector<Funds>& amounts);
    // The pool that the places still in play share once `paid` has been
    // paid to the places beyond the first `count`.
    Funds getPrizePoolForRemaining(const CTournamentInfoEx& tournament, uint32_t count, Funds paid) const;

private:
    const PrizeTable& tableFor(const CTournamentInfoEx& tournament) const;
    const PrizeTable& findTable(const hol::base::CStringUtf8& name) const;
};

} // namespace Zavez
