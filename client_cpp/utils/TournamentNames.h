#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <initializer_list>

namespace Zavez
{
class CTableInfoPermanent;
class CTournamentInfo;
class CTournamentInfoEx;
class CGrantTicketInfo;
} // namespace Zavez

// Display names of lobby items and the questions asked before registering
// in or unregistering from a tournament and before a table password.
namespace Zavez::utils::ZavezFormatter
{

// The name, with the phase of a multi-flight tournament: "%1 - Final",
// "%1 - Phase %2 of %3" unless the skin translates them.
hol::base::CStringUtf8 tournamentName(const CTournamentInfo& tournament);
// The same; the second argument is not read.
hol::base::CStringUtf8 tournamentNameText(const CTournamentInfo& tournament, int unused);
// The table's name; the second argument is not read.
hol::base::CStringUtf8 itemName(const CTableInfoPermanent& table, int unused);

// The question before registering: the tournament's name and number, what
// it costs (or the ticket that pays) and the number of the entry. A ticket
// with id 0 is no ticket.
hol::base::CStringUtf8 registrationQuestionWithTicket(const CTournamentInfoEx& tournament, int entryNumber,
                                                      const CGrantTicketInfo& ticket);
// The question before unregistering (no club commission).
hol::base::CStringUtf8 unregistrationQuestion(const CTournamentInfoEx& tournament, int entryNumber);
hol::base::CStringUtf8 tablePasswordQuestion();

// Fills "%1" to "%4" of a translated pattern with the texts; every other "%"
// sequence is copied as it is ("100% guaranteed" keeps its sign). Texts that
// are left out replace nothing.
hol::base::CStringUtf8 fillPattern(const hol::base::CStringUtf8& pattern,
                                   std::initializer_list<hol::base::CStringUtf8> texts);

} // namespace Zavez::utils::ZavezFormatter
