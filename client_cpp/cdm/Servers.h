#pragma once

#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"
#include "wire/LobbyStatDetail.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Zavez::cdm
{

// The lobby's counters and jackpots of its last "LobbyState".
struct CLobbyState
{
    int32_t upTime = 0;
    int32_t sessions = 0;
    int32_t activePlayers = 0;
    int32_t activeTables = 0;
    int32_t activeTournaments = 0;
    bool softPaused = false;
    bool chatDisabled = false;
    int64_t badBeatJackpot = 0;
    int64_t monteCarloBoardJackpot = 0;
    int64_t smartJackpot = 0;
    // Not carried by the message the lobby sends today.
    int64_t fourthJackpot = 0;
    int32_t tablesEffective = 0;
    int32_t sessionsEffective = 0;
    int32_t playingPlayersEffective = 0;
    std::vector<CLobbyStatDetail> lobbyStatDetails;
    int32_t tablesNonEmpty = 0;
};

// The session state of the model: who is logged in (name and password kept
// in memory only, for the automatic logins on game servers and after a
// lobby loss, and wiped when the session ends), whether the lobby's client
// configuration arrived, when the session began, the first funds seen per
// money type and the last lobby state. Every operation holds its mutex.
class CServers
{
public:
    CServers();
    ~CServers();
    CServers(const CServers&) = delete;
    CServers& operator=(const CServers&) = delete;

    hol::base::CStringUtf8 getLoginName();
    hol::base::CStringUtf8 getLoginPassword();
    void setLoginName(const hol::base::CStringUtf8& name);
    void setLoginPassword(const hol::base::CStringUtf8& password);
    // Forgets name and password (end of session).
    void wipeCredentials();

    bool isLoggedIn();
    void setLoggedIn(bool loggedIn);
    bool isConfigured();
    void setConfigured(bool configured);
    bool isAuthorizationShown();
    void setAuthorizationShown(bool shown);

    // Logged in; the login time is stamped by the first login of a session.
    void markLoggedIn();
    void resetLoginSession();
    void resetLobbySession();

    bool hasStartFunds(int32_t moneyType);
    int64_t getStartFunds(int32_t moneyType);
    void setStartFunds(int32_t moneyType, int64_t funds);

    int64_t getSecondsSinceLogin();

    // Keeps the lobby state and when it came.
    void setLobbyState(const CLobbyState& lobbyState);
    // The last lobby state; false (and `state` untouched) when none came.
    bool getLobbyState(CLobbyState& state);
    // The lobby's "upTime" plus the whole seconds since it came; 0 before.
    int64_t getServerUpTime();

private:
    static void wipe(hol::base::CStringUtf8& text);

    hol::base::system::CMutex m_mutex;
    bool m_configured = false;
    bool m_loggedIn = false;
    int64_t m_loginTime = 0; // model clock, 0 when none
    std::map<int32_t, int64_t> m_startFunds;
    hol::base::CStringUtf8 m_loginName;
    hol::base::CStringUtf8 m_password;
    bool m_hasLobbyState = false;
    CLobbyState m_lobbyState;
    int64_t m_lobbyStateTime = 0;
    bool m_authorizationShown = false;
};

} // namespace Zavez::cdm
