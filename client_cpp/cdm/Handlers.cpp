// The session handlers: the greeting when a connection opens, the login
// answers, the end of a session, the authorization text and the account
// details and balances the lobby sends.
#include "catalogue/MessageTypeIds.h"
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/Connection.h"
#include "cdm/Dispatcher.h"
#include "cdm/NewMessage.h"
#include "cdm/Translator.h"
#include "config/MiniConfig.h"
#include "datetime/DateTime.h"
#include "hol/base/xml/XmlElem.h"
#include "serializer/SelfHolder.h"
#include "utils/TextUtils.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/LevelsConfig.h"
#include "wire/PrizeConfig.h"
#include "wire/ServerInfo.h"

#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "serializer/VecHolder.h"
#include "wire/CashInfo.h"
#include <tinyxml.h>

#include <typeinfo>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{
hol::base::logging::CLogger s_log("CDM.Handlers");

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

void pushNotification(CNotificationQueue& queue, std::unique_ptr<CNotification> notification)
{
    queue.push(notification.release());
}

CPlayerProfile readProfile(const CMessage& message)
{
    CPlayerProfile profile;
    profile.nickName = textField(message, "nickName");
    profile.firstName = textField(message, "firstName");
    profile.familyName = textField(message, "familyName");
    profile.middleName = textField(message, "middleName");
    profile.countryId = field<unsigned int>(message, "countryId");
    profile.state = textField(message, "state");
    profile.zipCode = textField(message, "zipCode");
    profile.city = textField(message, "city");
    profile.phoneNumber = textField(message, "phoneNumber");
    profile.eMail = textField(message, "eMail");
    profile.address = textField(message, "address");
    profile.gender = field<int>(message, "gender");
    profile.avatar = static_cast<int32_t>(field<unsigned int>(message, "avatar"));
    profile.bonusCode = textField(message, "bonusCode");
    profile.referredBy = textField(message, "referredBy");
    profile.tag = textField(message, "tag");
    profile.pre = textField(message, "pre");
    profile.dob = textField(message, "dob");
    profile.playerLevel = static_cast<uint32_t>(field<int>(message, "playerLevel"));
    profile.needApprove = field<bool>(message, "needApprove");
    profile.affiliate = field<bool>(message, "affiliate");
    profile.pro = field<bool>(message, "pro");
    profile.proColor = static_cast<uint32_t>(field<int>(message, "proColor"));
    profile.displayName = textField(message, "displayName");
    profile.notes = textField(message, "notes");
    profile.pendedEmail = textField(message, "pendedEmail");
    profile.verified = field<bool>(message, "verified");
    profile.notificationLang = textField(message, "notificationLang");
    profile.sendInfoNotifications = field<bool>(message, "sendInfoNotifications");
    profile.sendSystemNotifications = field<bool>(message, "sendSystemNotifications");
    profile.playerRateFloor = static_cast<int32_t>(field<unsigned int>(message, "playerRateFloor"));
    profile.preferedCurrencyId = static_cast<int32_t>(field<unsigned int>(message, "preferedCurrencyId"));
    profile.tfaType = field<int>(message, "tfaType");
    profile.tfaAttemptsNumber = field<int>(message, "tfaAttemptsNumber");
    profile.tfaFlags = static_cast<int32_t>(field<unsigned int>(message, "tfaFlags"));
    profile.numRemainingRegistrationSteps =
        static_cast<int32_t>(field<unsigned int>(message, "numRemainingRegistrationSteps"));
    return profile;
}
} // namespace

void CClientDataModel::onConnectionOpened(CServerCB& server, CMessage&)
{
    server.sendIfConnected(makeClientVersion());
    if (server.getTag() == "lobby")
    {
        requestCurrencyList(nullptr);
        server.sendIfConnected(newMessage(msg::kGetCurrencyExchangeRateList).release());
        std::unique_ptr<CMessage> label = newMessage(msg::kSetDeviceLabel);
        label->getHolder<CVHolder<CStringUtf8>>("deviceLabel").setValue(deviceLabel());
        server.sendIfConnected(label.release());
        sendSessionDisplayMoneyTypeToServer(&server);
        requestCountries();
    }
    sendDeviceGPSCoordinatesToServer(&server);
    if (m_servers->isLoggedIn())
    {
        server.sendLogin(*m_gameDispatcher, m_servers->getLoginName(), m_servers->getLoginPassword(),
                         CStringUtf8(), kNoTfaType, authText(), nullptr, true);
        server.setLoginState(true);
    }
    server.setReady(true);
    if (!server.getLoginState())
        server.flushPendingMessages();
}

void CClientDataModel::onLobbyConnectionClosed(CServerCB&, CMessage&)
{
    m_connectionIndicator->onConnectionClosed();
    resetSessionAndLists();
}

void CClientDataModel::onGameConnectionClosed(CServerCB&, CMessage&)
{
    m_connectionIndicator->onConnectionClosed();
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
            m_servers->resetLoginSession();
            return;
        }
        m_lobbyServer.setLoginState(false);
        m_lobbyServer.setLoggedIn(true);
        m_lobbyServer.flushPendingMessages();
        m_servers->markLoggedIn();
        m_accountData->setPlayerId(playerId);
        const CStringUtf8 password = m_servers->getLoginPassword();
        if (!password.isEmpty())
            m_gameServers->loginAll(m_servers->getLoginName(), password, authText(), nullptr);
        m_notifications->pushNew(ntAuthorizationStateUpdated);
        requestCurrencyList(nullptr);
        cleanUpHandHistory();
        return;
    }
    if (endsLogin(code))
    {
        resetSession();
        if (code == 4 || code == 5)
            m_servers->wipeCredentials();
        m_servers->resetLoginSession();
        if (code == 4 || code == 5)
            requestCurrencyList(nullptr);
        return;
    }
    if (code == kProtocolInconsistence)
    {
        try
        {
            m_gameServers->disconnectAll();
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
        m_notifications->push(std::move(notification));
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
    m_gameServers->sendSoftLogout();
    resetSession();
    m_servers->wipeCredentials();
    m_servers->resetLoginSession();
}

void CClientDataModel::onLobbyAuthState(CServerCB&, CMessage& message)
{
    m_miniConfig->setLastSessionAuth(textField(message, "auth"));
}

void CClientDataModel::onGameAuthState(CServerCB&, CMessage&) {}

void CClientDataModel::onUserDetails(CServerCB&, CMessage& message)
{
    const bool firstDetails = m_accountData->getPlayerProfile().nickName.isEmpty();
    const CPlayerProfile profile = readProfile(message);
    m_accountData->setPlayerProfile(profile);
    std::vector<int32_t> moneyTypes;
    for (const CCashInfo& cash : recordList<CCashInfo>(message, "cashInfoList"))
    {
        m_accountData->setBalance(cash.mt, cash.ma);
        moneyTypes.push_back(cash.mt);
    }
    m_accountData->setPlayerRate(static_cast<int32_t>(field<unsigned int>(message, "playerRate")));
    m_accountData->setLobbyShopActionBlocked(field<bool>(message, "lobbyShopActionBlocked"));
    m_accountData->setGroupActivityAssigned(field<bool>(message, "isGroupActivityAssigned"));

    auto notification = std::make_unique<CNotification>(ntAccountUpdated);
    notification->setIntParam(firstDetails ? 1 : 0);
    pushNotification(*m_notifications, std::move(notification));

    if (!moneyTypes.empty())
        requestPlayerBalanceWithTableStacks(moneyTypes.front(), nullptr);

    if (!m_servers->getLoginName().isEmpty())
    {
        if (m_miniConfig->getUseEmailAsLoginAtAuthentication() && !profile.eMail.isEmpty())
            m_servers->setLoginName(profile.eMail);
        else if (m_miniConfig->getUsePhoneAsLoginAtAuthentication() && !profile.phoneNumber.isEmpty())
            m_servers->setLoginName(profile.phoneNumber);
    }

    for (const CPlayerStatisticInfo& statistic :
         recordList<CPlayerStatisticInfo>(message, "playerStatisticsByGameTypes"))
        m_accountData->setPlayerStatistic(statistic);
    for (const CPlayerFeatureInfo& feature : recordList<CPlayerFeatureInfo>(message, "playerFeatures"))
        m_accountData->setPlayerFeature(feature);
}

void CClientDataModel::onGetPlayerBalanceWithTableStacksResponse(CServerCB&, CMessage& request,
                                                                 CMessage& answer, const void*)
{
    if (answer.type().typeId() != msg::kPlayerBalanceWithTableStacks)
        return;
    const int32_t moneyType = field<int>(request, "moneyType");
    const int64_t balance = field<long long>(answer, "balance");
    const int64_t tableStacks = field<long long>(answer, "tableStacks");
    m_accountData->setBalance(moneyType, balance);
    m_accountData->setTableStacks(moneyType, tableStacks);
    if (!m_servers->hasStartFunds(moneyType))
        m_servers->setStartFunds(moneyType, balance + tableStacks);
    for (const CCashInfo& cash : recordList<CCashInfo>(answer, "cashInfoList"))
        m_accountData->setTableStacks(cash.mt, cash.ma);
    auto notification = std::make_unique<CNotification>(ntAccountUpdated);
    notification->setTag("tableStacks");
    pushNotification(*m_notifications, std::move(notification));
}

void CClientDataModel::onChangePasswordResponse(CServerCB&, CMessage& request, CMessage& answer, const void*)
{
    if (answer.type().typeId() == CDispatcher::RESULT_TYPE && resultCode(answer) == 0)
        m_servers->setLoginPassword(request.getHolder<CVHolder<CStringUtf8>>("newPassword").value());
}

void CClientDataModel::resetSession()
{
    if (m_lobbyServer.getLoginState())
    {
        m_lobbyServer.dropPendingMessages();
        m_lobbyServer.setLoginState(false);
        m_lobbyServer.setLoggedIn(false);
    }
    if (m_servers->isLoggedIn())
    {
        setSessionAuth(authText());
        const auto [identityProvider, accessToken] = m_accountData->getOAuthIdentity();
        m_servers->setLoggedIn(false);
        m_accountData->reset();
        auto notification = std::make_unique<CNotification>(ntAuthorizationStateUpdated);
        if (!identityProvider.isEmpty() && !accessToken.isEmpty())
        {
            notification->setParam("oauth_access_token", accessToken);
            notification->setParam("oauth_identity_provider", identityProvider);
        }
        pushNotification(*m_notifications, std::move(notification));
    }
    m_clubs->resetClubs();
}

void CClientDataModel::resetSessionAndLists()
{
    resetSession();
    m_servers->resetLobbySession();
    m_tables->resetTableStates();
    m_tournaments->resetDynamicData();
}

CStringUtf8 CClientDataModel::authText()
{
    return m_miniConfig->getLastSessionAuth();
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

CServerCB* CClientDataModel::appServer()
{
    std::lock_guard<std::mutex> lock(m_appServerMutex);
    return m_appServer.get();
}

namespace
{
// The document's root element; a text that does not parse or has no root
// throws.
void parseXml(TiXmlDocument& document, const CStringUtf8& text)
{
    hol::base::xml::parseDocument(document, text);
}
} // namespace

void CClientDataModel::onConfigureClient(CServerCB& server, CMessage& message)
{
    if (&server != &m_lobbyServer && &server != m_gameServers->getAppServer())
    {
        HOL_LOG_INFO(s_log, "ConfigureClient is not from Lobby or App Server - skip");
        return;
    }
    try
    {
        TiXmlDocument converters;
        parseXml(converters, textField(message, "convertersXML"));
        configureValueTextConverters(hol::base::xml::CXmlElem(converters.RootElement()));
        TiXmlDocument configuration;
        parseXml(configuration, textField(message, "miniConfigXML"));
        m_miniConfig->load(hol::base::xml::CXmlElem(configuration.RootElement()));
        m_miniConfig->setServerTimeOffset(timeDiff(utcNowAsString(), textField(message, "serverUTCTime")));
        // Player names throughout the client follow the room's choice.
        utils::setAlternativeTextsEnabled(m_miniConfig->getUseDisplayNameInsteadOfNickInClient());
        m_servers->setConfigured(true);
        m_configurationReceived.store(true);
        pushNotification(*m_notifications, std::make_unique<CNotification>(ntReady));
        // The application server's configuration is handled on the game
        // dispatch, under the game-server set, which comes after the lobby's
        // dispatcher: the stored login is filed by the pass afterwards.
        m_lobbyLoginRequested.store(true);
    }
    catch (const std::exception&)
    {
        if (!m_configurationReceived.load())
            disconnectAfterBadConfiguration(server);
        throw;
    }
}

void CClientDataModel::sendStoredLobbyLogin()
{
    const CStringUtf8 password = m_servers->getLoginPassword();
    if (m_lobbyServer.isLoggedIn() || password.isEmpty())
        return;
    m_lobbyServer.sendLogin(*m_lobbyDispatcher, m_servers->getLoginName(), password, CStringUtf8(), kNoTfaType,
                            authText(), nullptr, false);
    m_lobbyServer.setLoginState(true);
}

void CClientDataModel::disconnectAfterBadConfiguration(CServerCB& server)
{
    // The connections come back by themselves and the server sends its
    // configuration again.
    HOL_LOG_INFO(s_log, "Before server->disconnect() due to exception. gs server=" + server.toString());
    server.disconnect();
    if (&server != &m_lobbyServer)
    {
        HOL_LOG_INFO(s_log,
                     "Before server->disconnect() due to exception. ls server=" + m_lobbyServer.toString());
        // Game servers are dispatched under the game-server set's mutex,
        // which must not be held while the lobby's requests end on the
        // lobby's dispatcher: the pass disconnects the lobby right after.
        m_lobbyDisconnectRequested.store(true);
    }
}

void CClientDataModel::onLobbyState(CServerCB&, CMessage& message)
{
    CLobbyState state;
    state.upTime = field<int>(message, "upTime");
    state.sessions = field<int>(message, "sessions");
    state.activePlayers = field<int>(message, "activePlayers");
    state.activeTables = field<int>(message, "activeTables");
    state.activeTournaments = field<int>(message, "activeTournaments");
    state.softPaused = field<bool>(message, "softPaused");
    state.chatDisabled = field<bool>(message, "chatDisabled");
    state.badBeatJackpot = field<long long>(message, "badBeatJackpot");
    state.monteCarloBoardJackpot = field<long long>(message, "monteCarloBoardJackpot");
    state.smartJackpot = field<long long>(message, "smartJackpot");
    state.tablesEffective = field<int>(message, "tablesEffective");
    state.sessionsEffective = field<int>(message, "sessionsEffective");
    state.playingPlayersEffective = field<int>(message, "playingPlayersEffective");
    state.lobbyStatDetails = recordList<CLobbyStatDetail>(message, "lobbyStatDetails");
    state.tablesNonEmpty = field<int>(message, "tablesNonEmpty");
    m_servers->setLobbyState(state);
    pushNotification(*m_notifications, std::make_unique<CNotification>(ntLobbyStateUpdated));

    // Until the room has configured the client or named its application
    // server, every lobby state asks for a game server, one at a time.
    if (m_configurationReceived.load() || appServer() != nullptr)
        return;
    if (!isRequestPendingByFieldNoThrow(msg::kGetGameServer, 0, "gameType", 1))
        requestGameServer(0, this);
}

void CClientDataModel::onRulesConfig(CServerCB& server, CMessage& message)
{
    if (&server != &m_lobbyServer && &server != m_gameServers->getAppServer())
    {
        HOL_LOG_INFO(s_log, "RulesConfig is not from Lobby or App Server - skip");
        return;
    }
    m_miniConfig->setPrizeConfig(message.getHolder<CSelfHolder<CPrizeConfig>>("prizeConfig").value());
    m_miniConfig->setLevelTables(message.getHolder<CSelfHolder<CLevelsConfig>>("levelsConfig").value());
    pushNotification(*m_notifications, std::make_unique<CNotification>(ntConfigUpdated));
}

void CClientDataModel::applyServerInfo(const CServerInfo& info)
{
    const CServerAddress address(info.host, info.port);
    m_serverList->updateServer(info, "game", address);
    auto updated = std::make_unique<CNotification>(ntServerUpdated);
    updated->setObjectId(info.id);
    pushNotification(*m_notifications, std::move(updated));
    if (!info.isAppServer)
        return;

    CServerCB* current = m_gameServers->getAppServer();
    CServerCB* found = m_gameServers->findByAddress(address);
    if (current != nullptr)
    {
        current->setAppServer(false);
        if (found == nullptr)
        {
            if (!current->getAddress().isEmpty())
            {
                found = m_gameServers->createServer(address, 0, true, false);
            }
            else
            {
                // The block made while the server was unknown takes its address.
                current->connect(address, false);
                found = current;
            }
        }
    }
    else if (found == nullptr)
    {
        found = m_gameServers->createServer(address, 0, true, false);
    }
    found->setGameTypes(std::vector<int32_t>(info.gameTypes.begin(), info.gameTypes.end()));
    found->setAppServer(true);
    std::lock_guard<std::mutex> lock(m_appServerMutex);
    m_appServer = CServerRef(found);
}

void CClientDataModel::onGameServer(CServerCB&, CMessage& message)
{
    applyServerInfo(message.getHolder<CSelfHolder<CServerInfo>>("info").value());
}

void CClientDataModel::onActiveServersList(CServerCB&, CMessage& message)
{
    {
        // Not under the server list's mutex: making a block locks the block,
        // and a block's connection reports its state into the list.
        hol::base::system::CMutexLocker servers(m_gameServers->mutex());
        m_serverList->clearAppServerFlags();
        bool anyAppServer = false;
        for (const CServerInfo& info : recordList<CServerInfo>(message, "servers"))
        {
            applyServerInfo(info);
            anyAppServer = anyAppServer || info.isAppServer;
        }
        if (!anyAppServer)
        {
            CServerCB* known = appServer();
            if (known != nullptr && known->isAppServer())
            {
                known->setAppServer(false);
                std::lock_guard<std::mutex> lock(m_appServerMutex);
                m_appServer.reset();
            }
        }
    }
    pushNotification(*m_notifications, std::make_unique<CNotification>(ntGameServerReceived));
}

void CClientDataModel::onServerDown(CServerCB& server, CMessage&)
{
    if (!server.isAppServer())
        return;
    server.setAppServer(false);
    std::lock_guard<std::mutex> lock(m_appServerMutex);
    m_appServer.reset();
}

void CClientDataModel::onServerVersion(CServerCB& server, CMessage& message)
{
    const uint32_t version = message.getHolder<CVHolder<unsigned int>>("protocolVersion").value();
    if (version >= MIN_SERVER_PROTOCOL_VERSION)
        return;
    HOL_LOG_WARN(s_log, CStringUtf8("Server protocol inconsistence: protocol=%1, min=%2, max=%3")
                            .arg(version, MIN_SERVER_PROTOCOL_VERSION, CConnection::CLIENT_PROTOCOL_VERSION));
    auto notification = std::make_unique<CNotification>(ntServerProtocolInconsistence);
    notification->setTag(translate("error.server-protocol-inconsistence")
                             .arg(version, server.getTag(), MIN_SERVER_PROTOCOL_VERSION,
                                  CConnection::CLIENT_PROTOCOL_VERSION));
    m_notifications->push(std::move(notification));
}

} // namespace Zavez::cdm
