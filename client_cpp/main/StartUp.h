#pragma once

#include "clientcore/AppManagerHelper.h"

#include <functional>
#include <memory>

class QWidget;

namespace Zavez::main
{

// Shifts the log files: log3.txt goes, log2.txt becomes log3.txt, log1.txt
// log2.txt and log.txt log1.txt. Run before logging starts.
void rotateLogFiles();

// Runs the loader window and answers whether the start goes on. No loader
// window exists in this build: the start goes on with the installed content.
bool runLoader();

// What the start function lets its callers change.
struct CStartOptions
{
    // Builds the main lobby for the model and pump; the stand-in lobby when
    // empty. It may throw the start errors.
    std::function<std::unique_ptr<QWidget>(cdm::CClientDataModel*, cc::CNotificationPump*)> makeLobby;
    // Called once the lobby is shown, right before the event loop.
    std::function<void(QWidget*)> onLobbyShown;
    // SIGINT and SIGTERM end the event loop (the program; tests leave the
    // process's signals alone).
    bool handleSignals = false;
    // Run right before the application object is made (the web engine's
    // start-up must come first) and right after it.
    std::function<void()> beforeApplication;
    std::function<void()> afterApplication;
};

// The whole life of the client process: start in order, run the event loop,
// stop in order. Answers the exit code: the event loop's, 2 when another
// copy runs, 1 after a start error.
int runClient(int argc, char** argv, const CStartOptions& options = CStartOptions());

// The forms factory of the application manager. The windows it builds come
// with their forms; until then each operation answers that none exists.
class CAppManagerHelper : public cc::IAppManagerHelper
{
public:
    void* createTableDialog(cdm::CClientDataModel*, cc::CNotificationPump*, uint32_t, int) override
    {
        return nullptr;
    }
    void* showTournamentLobby(cdm::CClientDataModel*, cc::CNotificationPump*, uint32_t) override
    {
        return nullptr;
    }
    void showLoginDialog(cdm::CClientDataModel*, cc::CNotificationPump*) override {}
    bool confirmTournamentRegistration() override { return true; }
    bool isCurrencyAllowed(cdm::CClientDataModel* model, int32_t moneyType) override;
    bool showCashierDialog() override { return false; }
};

} // namespace Zavez::main
