#pragma once

#include <cstdint>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"

namespace Zavez
{

class CPrizeConfig;
class CTournamentInfoEx;
struct CPrizeOptions;

// One row of a tournament's prize table: a range of finishing places (0 is
// the winner, both ends inclusive) and what each place of the range wins.
// The builders below make the rows from the prize configuration and a
// tournament; the client only receives, stores and shows them.
class CTournamentPrizeDistribution : public wire::CFieldRecord<CTournamentPrizeDistribution>
{
public:
    unsigned int placeFrom = 0;
    unsigned int placeTo = 0;
    Funds mainPrizeAmount = 0;               // per place, in the tournament's money type
    hol::base::CStringUtf8 mainPrizePercent; // per place, "27.5"
    Funds secondPrizeAmount = 0;             // per place, second pool's money type
    hol::base::CStringUtf8 secondPrizePercent;
    bool satteliteTicket = false;
    bool specialPrize = false;
    bool payed = false;
    Funds fiftyFiftyPrizePer100Chips = 0;
    unsigned int shootoutRound = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.placeFrom, wire::u32);
        sink(self.placeTo, wire::u32);
        sink(self.mainPrizeAmount, wire::c64);
        sink(self.mainPrizePercent, wire::text);
        sink(self.secondPrizeAmount, wire::c64);
        sink(self.secondPrizePercent, wire::text);
        sink(self.satteliteTicket, wire::boolean);
        sink(self.specialPrize, wire::boolean);
        sink(self.payed, wire::boolean);
        sink(self.fiftyFiftyPrizePer100Chips, wire::c64);
        sink(self.shootoutRound, wire::vu32);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

    // The row pays something: an amount, a ticket, the fifty-fifty rate or
    // the special prize.
    bool paysPrize() const;
    // Ascending placeFrom; for equal placeFrom the larger main amount first.
    static bool comesBefore(const CTournamentPrizeDistribution& a, const CTournamentPrizeDistribution& b);
    static void sortRows(std::vector<CTournamentPrizeDistribution>& rows);

    // ---- building prize tables

    // One row for the places placeFrom..placeTo.
    static CTournamentPrizeDistribution makeRow(const CPrizeConfig& config, const CPrizeOptions& options,
                                                const CTournamentInfoEx& tournament, uint32_t placeFrom,
                                                uint32_t placeTo);
    // The prize rows of the tournament; rows is cleared first.
    static void buildTable(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                           const CPrizeOptions& options, std::vector<CTournamentPrizeDistribution>& rows);
    // True when every paid row with an amount lies inside some row with the
    // same main amount.
    static bool coversPaidRows(const std::vector<CTournamentPrizeDistribution>& rows,
                               const std::vector<CTournamentPrizeDistribution>& paid);
    // The table rebuilt so that places already paid keep what they were paid.
    static void buildTableKeepingPaid(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                                      const CPrizeOptions& options,
                                      const std::vector<CTournamentPrizeDistribution>& paid,
                                      std::vector<CTournamentPrizeDistribution>& rows);
    // Paid rows and the kept rows around them, without overlaps.
    static void mergeWithPaid(const std::vector<CTournamentPrizeDistribution>& kept,
                              const std::vector<CTournamentPrizeDistribution>& paid,
                              std::vector<CTournamentPrizeDistribution>& rows);
    // The rows cut into the place blocks of shoot-out rounds: the last
    // round is the final, whose players take places 0 onwards; each earlier
    // round takes the next block. roundPlayers holds each round's number of
    // players, in round order.
    static void splitByShootoutRounds(const std::vector<CTournamentPrizeDistribution>& rows,
                                      const std::vector<uint32_t>& roundPlayers,
                                      std::vector<CTournamentPrizeDistribution>& out);
    // The same over round records, of which only numPlayers counts.
    template <class Round>
    static void splitByShootoutRounds(const std::vector<CTournamentPrizeDistribution>& rows,
                                      const std::vector<Round>& rounds,
                                      std::vector<CTournamentPrizeDistribution>& out)
    {
        std::vector<uint32_t> roundPlayers;
        roundPlayers.reserve(rounds.size());
        for (const Round& round : rounds)
            roundPlayers.push_back(static_cast<uint32_t>(round.numPlayers));
        splitByShootoutRounds(rows, roundPlayers, out);
    }
};

} // namespace Zavez
