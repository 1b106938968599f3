#include "cdm/Servers.h"

#include "cdm/ModelClock.h"
#include "datetime/Clock.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace
{
int64_t wholeSecondsSince(int64_t stamp)
{
    return microsSince(stamp) / Zavez::ticksPerSecond();
}
} // namespace

CServers::CServers() = default;

CServers::~CServers()
{
    wipeCredentials();
}

CStringUtf8 CServers::getLoginName()
{
    CMutexLocker lock(m_mutex);
    return m_loginName;
}

CStringUtf8 CServers::getLoginPassword()
{
    CMutexLocker lock(m_mutex);
    return m_password;
}

void CServers::setLoginName(const CStringUtf8& name)
{
    CMutexLocker lock(m_mutex);
    m_loginName = name;
}

void CServers::setLoginPassword(const CStringUtf8& password)
{
    CMutexLocker lock(m_mutex);
    m_password = password;
}

void CServers::wipeCredentials()
{
    CMutexLocker lock(m_mutex);
    m_loginName = CStringUtf8();
    m_password = CStringUtf8();
}

bool CServers::isLoggedIn()
{
    CMutexLocker lock(m_mutex);
    return m_loggedIn;
}

void CServers::setLoggedIn(bool loggedIn)
{
    CMutexLocker lock(m_mutex);
    m_loggedIn = loggedIn;
}

bool CServers::isConfigured()
{
    CMutexLocker lock(m_mutex);
    return m_configured;
}

void CServers::setConfigured(bool configured)
{
    CMutexLocker lock(m_mutex);
    m_configured = configured;
}

bool CServers::isAuthorizationShown()
{
    CMutexLocker lock(m_mutex);
    return m_authorizationShown;
}

void CServers::setAuthorizationShown(bool shown)
{
    CMutexLocker lock(m_mutex);
    m_authorizationShown = shown;
}

void CServers::markLoggedIn()
{
    CMutexLocker lock(m_mutex);
    m_loggedIn = true;
    m_authorizationShown = false;
    if (m_loginTime == 0)
        m_loginTime = modelClockMicros();
}

void CServers::resetLoginSession()
{
    CMutexLocker lock(m_mutex);
    m_loginTime = 0;
    m_startFunds.clear();
}

void CServers::resetLobbySession()
{
    CMutexLocker lock(m_mutex);
    m_configured = false;
    // The counters go back to zero; the per-type details stay until the
    // next lobby state replaces them.
    std::vector<CLobbyStatDetail> details = std::move(m_lobbyState.lobbyStatDetails);
    m_lobbyState = CLobbyState();
    m_lobbyState.lobbyStatDetails = std::move(details);
}

bool CServers::hasStartFunds(int32_t moneyType)
{
    CMutexLocker lock(m_mutex);
    return m_startFunds.count(moneyType) != 0;
}

int64_t CServers::getStartFunds(int32_t moneyType)
{
    CMutexLocker lock(m_mutex);
    const auto found = m_startFunds.find(moneyType);
    return found == m_startFunds.end() ? 0 : found->second;
}

void CServers::setStartFunds(int32_t moneyType, int64_t funds)
{
    CMutexLocker lock(m_mutex);
    m_startFunds[moneyType] = funds;
}

int64_t CServers::getSecondsSinceLogin()
{
    CMutexLocker lock(m_mutex);
    return m_loginTime == 0 ? 0 : wholeSecondsSince(m_loginTime);
}

void CServers::setLobbyState(const CLobbyState& lobbyState)
{
    CMutexLocker lock(m_mutex);
    m_lobbyState = lobbyState;
    m_hasLobbyState = true;
    m_lobbyStateTime = modelClockMicros();
}

bool CServers::getLobbyState(CLobbyState& state)
{
    CMutexLocker lock(m_mutex);
    if (m_hasLobbyState)
        state = m_lobbyState;
    return m_hasLobbyState;
}

int64_t CServers::getServerUpTime()
{
    CMutexLocker lock(m_mutex);
    if (!m_hasLobbyState)
        return 0;
    return m_lobbyState.upTime + wholeSecondsSince(m_lobbyStateTime);
}

} // namespace Zavez::cdm
