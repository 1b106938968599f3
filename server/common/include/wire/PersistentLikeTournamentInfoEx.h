#pragma once

#include "hol/base/StringUtf8.h"
#include "wire/TournamentInfoEx.h"

namespace Zavez
{

// The extended tournament record with one more text that never travels: it
// is not on the wire, not sized and not printed; only equality tests it.
class CPersistentLikeTournamentInfoEx : public CTournamentInfoEx
{
public:
    hol::base::CStringUtf8 extraText;

    // Not a change detector (see CTournamentInfoEx).
    bool operator==(const CPersistentLikeTournamentInfoEx& other) const
    {
        return CTournamentInfoEx::operator==(other) && extraText == other.extraText;
    }
    bool operator!=(const CPersistentLikeTournamentInfoEx& other) const { return !(*this == other); }
};

} // namespace Zavez
