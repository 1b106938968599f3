// The session handlers: the greeting when a connection opens, the login
// answers, the end of a session and the authorization text.
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Connection.h"
#include "cdm/Dispatcher.h"
#include "cdm/NewMessage.h"
#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"

#include <typeinfo>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{
hol::base::logging::CLogger s_log("CDM.Handlers");

constexpr int32_t kCurrencyExchangeRateList = 446;
constexpr int32_t kSetDeviceLabel = 358;
// The letter '_': no second factor on automatic logins.
constexpr int32_t kNoTfaType = 95;

enum EResultCode : int32_t
{
    kLoginAccepted = 2,
    kProtocolInconsistence = 9,
};

bool endsLogin(int32_t code)
{
    switch (code)
    {
    case 3:
    case 4:
    case 5:
    case 7:
    case 10:
    case 11:
    case 14:
    case 15:
    case 16:
        return true;
    default:
        return false;
    }
}

int32_t resultCode(const CMessage& message)
{
    return message.getHolder<CVHolder<int>>("resultCode").value();
}
} // namespace

void CClientDataModel::onConnectionOpened(CServerCB& server, CMessage&)
{
    server.sendIfConnected(makeClientVersion());
    if (server.getTag() == "lobby")
    {
        requestCurrencyList(nullptr);
        server.sendIfConnected(newMessage(kCurrencyExchangeRateList).release());
        std::unique_ptr<CMessage> label = newMessage(kSetDeviceLabel);
        label->getHolder<CVHolder<CStringUtf8>>("deviceLabel").setValue(deviceLabel());
        server.sendIfConnected(label.release());
        sendSessionDisplayMoneyTypeToServer(&server);
        requestCountries();
    }
    {
        hol::base::system::CMutexLocker lock(m_mutex);
        sendDeviceGPSCoordinatesToServer(&server);
    }
    if (m_servers.isLoggedIn())
    {
        server.sendLogin(*m_gameDispatcher, m_servers.getLoginName(), m_servers.getLoginPassword(),
                         CStringUtf8(), kNoTfaType, authText(), nullptr, true);
        server.setLoginState(true);
    }
    server.setReady(true);
    if (!server.getLoginState())
        server.flushPendingMessages();
}

void CClientDataModel::onLobbyConnectionClosed(CServerCB&, CMessage&)
{
    m_connectionIndicator.onConnectionClosed();
    resetSessionAndLists();
    m_tables.resetTableStates();
    m_tournaments.resetDynamicData();
}

void CClientDataModel::onGameConnectionClosed(CServerCB&, CMessage&)
{
    m_connectionIndicator.onConnectionClosed();
}

void CClientDataModel::onLobbyResult(CServerCB& server, CMessage& message)
{
    const int32_t code = resultCode(message);
    if (code == kLoginAccepted)
    {
        // The player id is read before anything changes: an answer without
        // one is a failed login, never a half-made session.
        uint32_t playerId = 0;
        try
        {
            playerId = message.getHolder<CVHolder<CStringUtf8>>("text").value().toUInt32(10);
        }
        catch (const hol::base::EException& e)
        {
            HOL_LOG_WARN(s_log, CStringUtf8("Login answer without a player id: ") + e.what());
            resetSession();
            m_servers.resetLoginSession();
            return;
        }
        m_lobbyServer.setLoginState(false);
        m_lobbyServer.setLoggedIn(true);
        m_lobbyServer.flushPendingMessages();
        m_servers.markLoggedIn();
        m_playerId.store(playerId);
        const CStringUtf8 password = m_servers.getLoginPassword();
        if (!password.isEmpty())
            m_gameServers.loginAll(m_servers.getLoginName(), password, authText(), nullptr);
        m_notifications.pushNew(ntAuthorizationStateUpdated);
        requestCurrencyList(nullptr);
        return;
    }
    if (endsLogin(code))
    {
        resetSession();
        if (code == 4 || code == 5)
            m_servers.wipeCredentials();
        m_servers.resetLoginSession();
        if (code == 4 || code == 5)
            requestCurrencyList(nullptr);
        return;
    }
    if (code == kProtocolInconsistence)
    {
        try
        {
            m_gameServers.disconnectAll();
            server.disconnect();
        }
        catch (const std::exception& e)
        {
            HOL_LOG_WARN(s_log, CStringUtf8("Protocol inconsistence:") + " Exception " + typeid(e).name() +
                                    " caught. Message: " + e.what());
        }
        catch (...)
        {
            HOL_LOG_WARN(s_log, "Protocol inconsistence: Unknown exception caught.");
        }
        auto notification = std::make_unique<CNotification>(ntServerProtocolInconsistence);
        notification->setTag(message.getHolder<CVHolder<CStringUtf8>>("text").value());
        m_notifications.push(std::move(notification));
    }
}

void CClientDataModel::onGameResult(CServerCB& server, CMessage& message)
{
    const int32_t code = resultCode(message);
    if (code == kLoginAccepted)
    {
        server.setLoginState(false);
        server.setLoggedIn(true);
        server.flushPendingMessages();
    }
    else if (endsLogin(code))
    {
        server.setLoginState(false);
        server.setLoggedIn(false);
        if (m_lobbyServer.getLoginState())
            server.dropPendingMessages();
    }
}

void CClientDataModel::onNotifyFromServer(CServerCB&, CMessage& message)
{
    if (resultCode(message) != 4)
        return;
    m_gameServers.sendSoftLogout();
    resetSession();
    m_servers.wipeCredentials();
    m_servers.resetLoginSession();
}

void CClientDataModel::onLobbyAuthState(CServerCB&, CMessage& message)
{
    setAuthText(message.getHolder<CVHolder<CStringUtf8>>("auth").value());
}

void CClientDataModel::onGameAuthState(CServerCB&, CMessage&) {}

void CClientDataModel::onChangePasswordResponse(CServerCB&, CMessage& request, CMessage& answer, const void*)
{
    if (answer.type().typeId() == CDispatcher::RESULT_TYPE && resultCode(answer) == 0)
        m_servers.setLoginPassword(request.getHolder<CVHolder<CStringUtf8>>("newPassword").value());
}

void CClientDataModel::resetSession()
{
    if (m_lobbyServer.getLoginState())
    {
        m_lobbyServer.dropPendingMessages();
        m_lobbyServer.setLoginState(false);
        m_lobbyServer.setLoggedIn(false);
    }
    if (m_servers.isLoggedIn())
    {
        setSessionAuth(authText());
        m_servers.setLoggedIn(false);
        m_playerId.store(0);
        m_notifications.pushNew(ntAuthorizationStateUpdated);
    }
    m_clubs.resetClubs();
}

void CClientDataModel::resetSessionAndLists()
{
    resetSession();
    m_servers.resetLobbySession();
}

CStringUtf8 CClientDataModel::authText()
{
    hol::base::system::CMutexLocker lock(m_mutex);
    return m_authText;
}

void CClientDataModel::setAuthText(const CStringUtf8& auth)
{
    hol::base::system::CMutexLocker lock(m_mutex);
    m_authText = auth;
}

CStringUtf8 CClientDataModel::deviceLabel()
{
    hol::base::system::CMutexLocker lock(m_mutex);
    return m_deviceLabel;
}

void CClientDataModel::setDeviceLabel(const CStringUtf8& label)
{
    hol::base::system::CMutexLocker lock(m_mutex);
    m_deviceLabel = label;
}

} // namespace Zavez::cdm
