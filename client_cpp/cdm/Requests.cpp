// The request builders of the login session and the account: each builds
// its message, chooses the server, files the request with that server's
// dispatcher and hands the message to the server's control block.
#include "catalogue/MessageTypeIds.h"
#include "catalogue/ProtocolCatalogue.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/Connection.h"
#include "cdm/Dispatcher.h"
#include "cdm/MoneyQueries.h"
#include "cdm/NewMessage.h"
#include "cdm/ProfileFields.h"
#include "cdm/Translator.h"
#include "hol/base/logging/Logger.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{
hol::base::logging::CLogger s_log("ClientDM.Requests");

constexpr int32_t kPlayMoney = 'P';
// Responsible-gaming limits hold for real money.
constexpr int32_t kRealMoney = 'R';

} // namespace

void CClientDataModel::sendRequest(CServerCB& server, std::unique_ptr<CMessage> request,
                                   const void* requester)
{
    CDispatcher& dispatcher = &server == &m_lobbyServer ? *m_lobbyDispatcher : *m_gameDispatcher;
    dispatcher.registerRequest(CServerRef(&server), *request, requester);
    server.send(request.release());
}

void CClientDataModel::sendToLobby(int32_t typeId, const void* requester)
{
    sendRequest(m_lobbyServer, newMessage(typeId), requester);
}

void CClientDataModel::requestLogin(const CStringUtf8& login, const CStringUtf8& password,
                                    const CStringUtf8& tfaAuth, int32_t tfaType, const void* requester)
{
    m_servers->setLoginName(login);
    m_servers->setLoginPassword(password);
    m_servers->setAuthorizationShown(false);
    m_lobbyServer.sendLogin(*m_lobbyDispatcher, login, password, tfaAuth, tfaType, sessionAuth(), requester,
                            false);
    m_lobbyServer.setLoginState(true);
    sendDeviceGPSCoordinates();
}

void CClientDataModel::requestLogout(const void* requester)
{
    m_servers->wipeCredentials();
    m_servers->resetLoginSession();
    if (m_lobbyServer.isLoggedIn())
        m_lobbyServer.sendLogout(*m_lobbyDispatcher, requester);
    m_gameServers->logoutAll(requester);
}

void CClientDataModel::requestClientVersion()
{
    if (m_lobbyServer.getConnectionState())
    {
        m_lobbyServer.sendIfConnected(makeClientVersion());
        requestCountries();
        requestCurrencyList(nullptr);
    }
    m_gameServers->sendClientVersion();
    sendSessionDisplayMoneyType();
}

void CClientDataModel::requestCountries()
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetCountries);
    setText(*request, "skin", CStringUtf8());
    setText(*request, "locale", CStringUtf8());
    m_lobbyServer.send(request.release());
}

void CClientDataModel::requestCurrencyList(const void* requester)
{
    double age = 0;
    if (m_lobbyDispatcher->findRequest(msg::kGetCurrencyList, age))
        return;
    sendToLobby(msg::kGetCurrencyList, requester);
}

void CClientDataModel::requestCurrencyExchangeRateList(const void* requester)
{
    sendToLobby(msg::kGetCurrencyExchangeRateList, requester);
}

void CClientDataModel::requestBalance(const void* requester)
{
    sendToLobby(msg::kGetBalance, requester);
}

void CClientDataModel::requestPlayerBalanceWithTableStacks(int32_t moneyType, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetPlayerBalanceWithTableStacks);
    setField(*request, "playerId", 0u);
    setField(*request, "moneyType", moneyType);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestRefreshExternalPlayerBalances(const void* requester)
{
    sendToLobby(msg::kRefreshExternalPlayerBalances, requester);
}

void CClientDataModel::requestChangePassword(const CStringUtf8& oldPassword, const CStringUtf8& newPassword,
                                             const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kChangePassword);
    setText(*request, "oldPassword", oldPassword);
    setText(*request, "newPassword", newPassword);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestChangeMailingAddress(const CStringUtf8& firstName, const CStringUtf8& lastName,
                                                   const CStringUtf8& address, const CStringUtf8& city,
                                                   const CStringUtf8& zipCode, uint32_t countryId,
                                                   const CStringUtf8& state, const CStringUtf8& phoneNumber,
                                                   const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kChangeMailingAddress);
    setText(*request, "firstName", firstName);
    setText(*request, "lastName", lastName);
    setText(*request, "address", address);
    setText(*request, "city", city);
    setText(*request, "zipCode", zipCode);
    setField(*request, "countryId", countryId);
    setText(*request, "state", state);
    setText(*request, "phoneNumber", phoneNumber);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestUpdateRegistrationInfo(uint32_t countryId, const CStringUtf8& city,
                                                     const CStringUtf8& dob, int32_t gender,
                                                     const CStringUtf8& firstName,
                                                     const CStringUtf8& familyName, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kUpdateRegistrationInfo);
    setField(*request, "countryId", countryId);
    setText(*request, "city", city);
    setText(*request, "dob", dob);
    setField(*request, "gender", gender);
    setText(*request, "firstName", firstName);
    setText(*request, "familyName", familyName);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestChangeEMail(const CStringUtf8& eMail, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kChangeEMail);
    setText(*request, "eMail", eMail);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestAddPlayMoney(const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kAddPlayMoney);
    setField(*request, "moneyType", kPlayMoney);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestChangeNotificationDetails(const CStringUtf8& notificationLang,
                                                        bool sendInfoNotifications,
                                                        bool sendSystemNotifications, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kChangeNotificationDetails);
    setText(*request, "notificationLang", notificationLang.isEmpty() ? CStringUtf8("en") : notificationLang);
    setField(*request, "sendInfoNotifications", sendInfoNotifications);
    setField(*request, "sendSystemNotifications", sendSystemNotifications);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestSetPersonalGroupActivity(const CStringUtf8& name, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kSetPersonalGroupActivity);
    setText(*request, "name", name);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestActivateAccountByNick(const CStringUtf8& nick,
                                                    const CStringUtf8& activationCode, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kActivateAccountByNick);
    setText(*request, "nick", nick);
    setText(*request, "activationCode", activationCode);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestResendActivationCode(const CStringUtf8& nick, const CStringUtf8& password,
                                                   const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kResendActivationCode);
    setText(*request, "nick", nick);
    setText(*request, "password", password);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestAppWillBeClosed(const void* requester)
{
    sendToLobby(msg::kAppWillBeClosed, requester);
}

void CClientDataModel::requestLobbyState(const void* requester)
{
    sendToLobby(msg::kGetLobbyState, requester);
}

void CClientDataModel::requestActiveServers(const void* requester)
{
    sendToLobby(msg::kGetActiveServers, requester);
}

void CClientDataModel::requestGameServer(int32_t gameType, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetGameServer);
    setField(*request, "gameType", gameType);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestTournamentServer(uint32_t tournamentId, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetTournamentServer);
    setField(*request, "tournamentId", tournamentId);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void setProfileFields(CMessage& m, const CPlayerProfile& profile)
{
    setText(m, "nickName", profile.nickName);
    setText(m, "city", profile.city);
    setField(m, "countryId", static_cast<unsigned int>(profile.countryId));
    setText(m, "eMail", profile.eMail);
    setText(m, "firstName", profile.firstName);
    setText(m, "familyName", profile.familyName);
    setText(m, "middleName", profile.middleName);
    setText(m, "state", profile.state);
    setText(m, "zipCode", profile.zipCode);
    setText(m, "address", profile.address);
    setText(m, "phoneNumber", profile.phoneNumber);
    setText(m, "tag", profile.tag);
    setText(m, "pre", profile.pre);
    setText(m, "dob", profile.dob);
    setField(m, "gender", static_cast<int>(profile.gender));
    setText(m, "bonusCode", profile.bonusCode);
    setText(m, "referredBy", profile.referredBy);
    setField(m, "pro", profile.pro);
    setField(m, "proColor", static_cast<int>(profile.proColor));
    setText(m, "displayName", profile.displayName);
}

void setNoLegalDetails(CMessage& m)
{
    setField(m, "numRemainingRegistrationSteps", 0u);
    setField(m, "legalCountryId", 0u);
    for (const char* empty : {"legalState", "legalZipCode", "legalCity", "legalAddress"})
        setText(m, empty, CStringUtf8());
}

void CClientDataModel::requestRegister(const CPlayerProfile& profile, const CStringUtf8& password,
                                       uint32_t referrerPlayerId, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kRegister);
    CMessage& m = *request;
    setText(m, "password", password);
    setField(m, "referrerPlayerId", static_cast<unsigned int>(referrerPlayerId));
    setProfileFields(m, profile);
    setField(m, "tfaFlags", static_cast<unsigned int>(profile.tfaFlags));
    setField(m, "tfaType", static_cast<int>(profile.tfaType));
    // What the server expects of every registration from this client,
    // whatever the profile holds.
    setText(m, "notificationLang", currentLanguage());
    setField(m, "sendInfoNotifications", true);
    setField(m, "sendSystemNotifications", true);
    for (const char* empty : {"tag2", "skinKey", "callbackParam"})
        setText(m, empty, CStringUtf8());
    setNoLegalDetails(m);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestPlayerLimits(const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kGetPlayerLimits);
    setField(*request, "playerId", static_cast<unsigned int>(m_accountData->getPlayerId()));
    setField(*request, "moneyType", kRealMoney);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClientChangePlayerLimits(int32_t operation, bool active, int64_t value,
                                                       const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kClientChangePlayerLimits);
    setField(*request, "operation", static_cast<int>(operation));
    setField(*request, "active", active);
    setField(*request, "value", static_cast<long long>(value));
    setField(*request, "moneyType", kRealMoney);
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestClientPing(CServerCB& server, CDispatcher& dispatcher)
{
    std::unique_ptr<CMessage> ping = newMessage(kClientPingType);
    dispatcher.registerRequest(CServerRef(&server), *ping, nullptr);
    server.send(ping.release());
}

CMessage* CClientDataModel::makeClientVersion()
{
    std::unique_ptr<CMessage> message = newMessage(msg::kClientVersion);
    setText(*message, "clientVersion", CLIENT_VERSION);
    setField(*message, "protocolVersion", static_cast<unsigned int>(CConnection::CLIENT_PROTOCOL_VERSION));
    setText(*message, "locale", currentLanguage());
    setText(*message, "skinName", SKIN_NAME);
    return message.release();
}

CStringUtf8 CClientDataModel::sessionAuth()
{
    hol::base::system::CMutexLocker lock(m_mutex);
    return m_sessionAuth;
}

void CClientDataModel::setSessionAuth(const CStringUtf8& auth)
{
    hol::base::system::CMutexLocker lock(m_mutex);
    m_sessionAuth = auth;
}

void CClientDataModel::setLocation(double latitude, double longitude)
{
    hol::base::system::CMutexLocker lock(m_mutex);
    m_locationKnown = true;
    m_latitude = latitude;
    m_longitude = longitude;
}

bool CClientDataModel::isLocationKnown()
{
    hol::base::system::CMutexLocker lock(m_mutex);
    return m_locationKnown;
}

void CClientDataModel::sendDeviceGPSCoordinatesToServer(CServerCB* server)
{
    if (server == nullptr)
        return;
    double latitude = 0;
    double longitude = 0;
    {
        // Only the position is read under the model mutex: handlers call
        // this while their dispatcher and the game-server set are held,
        // which must never wait for the model mutex's other holders.
        hol::base::system::CMutexLocker lock(m_mutex);
        if (!m_locationKnown)
            return;
        latitude = m_latitude;
        longitude = m_longitude;
    }
    if (!server->getConnectionState())
        return;
    std::unique_ptr<CMessage> notice = newMessage(msg::kSetDeviceGPSCoordinates);
    setField(*notice, "latitude", latitude);
    setField(*notice, "longitude", longitude);
    server->sendIfConnected(notice.release());
}

void CClientDataModel::sendDeviceGPSCoordinates()
{
    sendDeviceGPSCoordinatesToServer(&m_lobbyServer);
}

void CClientDataModel::sendSessionDisplayMoneyTypeToServer(CServerCB* server)
{
    if (server == nullptr || !server->getConnectionState())
        return;
    std::unique_ptr<CMessage> notice = newMessage(msg::kSetSessionDisplayMoneyType);
    setField(*notice, "displayMoneyType", m_displayMoneyType.load());
    server->sendIfConnected(notice.release());
}

void CClientDataModel::setDisplayMoneyType(int32_t moneyType)
{
    // A lock of its own rather than the model mutex: the sends reach the
    // game-server set, which the model thread holds while its handlers take
    // the model mutex. Two choices still reach every server in order.
    std::lock_guard<std::mutex> lock(m_displayMoneyTypeMutex);
    m_displayMoneyType.store(moneyType);
    sendSessionDisplayMoneyType();
}

CCurrencyInfo CClientDataModel::getDisplayCurrencyInfo(const CCurrencyInfo& fallback) const
{
    return displayCurrencyInfo(*m_currencies, m_displayMoneyType.load(), fallback);
}

void CClientDataModel::sendSessionDisplayMoneyType()
{
    sendSessionDisplayMoneyTypeToServer(&m_lobbyServer);
    for (CServerCB* server : m_gameServers->getServers())
        sendSessionDisplayMoneyTypeToServer(server);
}

} // namespace Zavez::cdm
