#include "clientcore/NotificationTypeName.h"

#include <map>

namespace Zavez::cc
{

hol::base::CStringUtf8 getNotificationTypeName(int kind)
{
    // clang-format off
    static const std::map<int, const char*> s_names = {
        {0, "ntUnknown"}, {1, "ntConnecting"}, {2, "ntConnected"}, {3, "ntDisconnected"},
        {4, "ntLocaleChanged"}, {5, "ntSkinChanged"}, {6, "ntReady"}, {7, "ntGameServerReceived"},
        {8, "ntGameServerProblem"}, {9, "ntMessage"}, {10, "ntResponse"}, {11, "ntBeginRequest"},
        {12, "ntEndRequest"}, {13, "ntConfigUpdated"}, {14, "ntLobbyStateUpdated"},
        {15, "ntAuthorizationStateUpdated"}, {16, "ntAccountUpdated"}, {17, "ntTableUpdated"},
        {18, "ntTableClosed"}, {19, "ntTableGoto"}, {20, "ntTablesListUpdated"}, {21, "ntTableSeatReserved"},
        {23, "ntGameUpdated"}, {24, "ntGameNew"}, {25, "ntGameNewRound"}, {26, "ntGameActionsChanged"},
        {27, "ntGameAvatarChanged"}, {28, "ntGameWaitStarted"}, {29, "ntGameDealStarted"},
        {30, "ntGameShowDownStarted"}, {31, "ntGameShowResultsStarted"}, {32, "ntTournamentUpdated"},
        {33, "ntTournamentClosed"}, {34, "ntTournamentStarted"}, {35, "ntTournamentInvite"},
        {36, "ntTournamentsListUpdated"}, {38, "ntTournamentSitDown"}, {39, "ntTournamentLevelUpdate"},
        {41, "ntTournamentServerReceived"}, {46, "ntServerUpdated"}, {47, "ntServerRemoved"},
        {50, "ntPlayerFoundTablesUpdated"}, {53, "ntTournamentResultAfterLateRegistrationFinished"},
        {79, "ntCurrenciesUpdate"}, {80, "ntCurrencyExchangeRatesUpdate"}, {109, "ntLast"},
    };
    // clang-format on
    const auto found = s_names.find(kind);
    if (found != s_names.end())
        return hol::base::CStringUtf8(found->second);
    return hol::base::CStringUtf8::fromInt32(kind, 10);
}

} // namespace Zavez::cc
