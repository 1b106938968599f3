#include "utils/TournamentNames.h"

#include "gui/base/SkinLSImpl.h"
#include "gui/base/SkinsManager.h"
#include "wire/TableInfoPermanent.h"
#include "wire/TournamentInfoEx.h"

using hol::base::CStringUtf8;

namespace Zavez::utils::ZavezFormatter
{

namespace
{

// The pattern of the key in the client skin's strings (the process-wide
// ones behind them), else the built-in one.
CStringUtf8 pattern(const char* key, const char* builtIn)
{
    const gui::CSkinLSImpl skin(&gui::CClientSkinsManager::Instance());
    return skin.hasString(key) ? skin.getString(key) : CStringUtf8(builtIn);
}

} // namespace

CStringUtf8 tournamentName(const CTournamentInfo& tournament)
{
    if ((tournament.flags & CTournamentInfo::kMultiPhaseFinal) != 0)
        return pattern("common-string.tournament.multi-flight-final", "%1 - Final").arg(tournament.name);
    if (tournament.mphTemplateTournamentId != 0)
    {
        return pattern("common-string.tournament.multi-flight-qualifying", "%1 - Phase %2 of %3")
            .arg(tournament.name, CStringUtf8::fromUInt32(tournament.mphSubphaseNumber + 1),
                 CStringUtf8::fromUInt32(tournament.mphNumSubphases));
    }
    return tournament.name;
}

CStringUtf8 tournamentNameText(const CTournamentInfo& tournament, int)
{
    return tournamentName(tournament);
}

CStringUtf8 itemName(const CTableInfoPermanent& table, int)
{
    return table.name;
}

} // namespace Zavez::utils::ZavezFormatter
