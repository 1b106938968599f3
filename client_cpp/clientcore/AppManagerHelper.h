#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace Zavez::cdm
{
class CClientDataModel;
}

namespace Zavez::cc
{

class CNotificationPump;

// The narrow way the application manager, which knows no form classes,
// asks the forms layer for windows. Each operation answers null (or does
// nothing) while the form it needs does not exist yet.
class IAppManagerHelper
{
public:
    virtual ~IAppManagerHelper() = default;
    // The window a table opens in; null while no table window exists.
    virtual void* createTableDialog(cdm::CClientDataModel* model, CNotificationPump* pump, uint32_t tableId,
                                    int entryIndex) = 0;
    virtual void* showTournamentLobby(cdm::CClientDataModel* model, CNotificationPump* pump,
                                      uint32_t tournamentId) = 0;
    virtual void showLoginDialog(cdm::CClientDataModel* model, CNotificationPump* pump) = 0;
    virtual bool confirmTournamentRegistration() = 0;
    virtual bool isCurrencyAllowed(cdm::CClientDataModel* model, int32_t moneyType) = 0;
    virtual bool showCashierDialog() = 0;
};

} // namespace Zavez::cc
