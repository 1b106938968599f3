// The request builders of tables: the lobby's cash-table lists, opening and
// watching a table, the wait list, seats and the tables players create.
// Table-bound builders run inside the warning handler of runLoggedRequest.
#include "catalogue/MessageTypeIds.h"
#include "cdm/AccountData.h"
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/Dispatcher.h"
#include "cdm/LoggedRequest.h"
#include "cdm/NewMessage.h"
#include "config/MiniConfig.h"
#include "hol/base/logging/Logger.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "serializer/SelfHolder.h"
#include "serializer/Serializer.h"
#include "serializer/VecHolder.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{
hol::base::logging::CLogger s_log("ClientDM.Requests");

constexpr int32_t kDefaultListUpdateInterval = 30;

CStringUtf8 idText(uint32_t id)
{
    return CStringUtf8::fromUInt32(id);
}

// The conversion fields of a SitDown.
void setConversion(CMessage& message, const CTables::SitDownConversion& conversion)
{
    setField(message, "useCurrencyConversion", conversion.useCurrencyConversion);
    setField(message, "srcCurrencyId", static_cast<unsigned int>(conversion.srcCurrencyId));
    setField(message, "acceptedExchangeRate", static_cast<long long>(conversion.acceptedExchangeRate));
    setField(message, "acceptedPrecision", static_cast<unsigned int>(conversion.acceptedPrecision));
}

// A SitDown for one entry that pays from no club and keeps no commands:
// the form of taking a seat again and of adding cash to it.
std::unique_ptr<CMessage> singleEntrySitDown(uint32_t tableId, uint32_t playerEntryIdx, int32_t seatIdx,
                                             int64_t cash, const CStringUtf8& password,
                                             const CTables::SitDownConversion& conversion)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kSitDown);
    setField(*request, "tableId", tableId);
    setField(*request, "seatIdx", seatIdx);
    setField(*request, "cash", static_cast<long long>(cash));
    setField(*request, "password", password);
    setField(*request, "entryCnt", 1u);
    setField(*request, "playerEntryIdx", playerEntryIdx);
    setConversion(*request, conversion);
    setField(*request, "paymentClubId", 0u);
    setField(*request, "returnAfterLeaveWithoutCalculation", false);
    return request;
}

std::unique_ptr<CMessage> tableMessage(int32_t typeId, uint32_t tableId)
{
    std::unique_ptr<CMessage> request = newMessage(typeId);
    setField(*request, "tableId", tableId);
    return request;
}

std::unique_ptr<CMessage> entryMessage(int32_t typeId, uint32_t tableId, uint32_t playerEntryIdx)
{
    std::unique_ptr<CMessage> request = tableMessage(typeId, tableId);
    setField(*request, "playerEntryIdx", playerEntryIdx);
    return request;
}

} // namespace

void CClientDataModel::sendToTableServer(const char* operation, uint32_t tableId,
                                         const std::function<std::unique_ptr<CMessage>()>& build,
                                         const void* requester)
{
    runLoggedRequest(s_log, operation, idText(tableId),
                     [&]
                     {
                         CServerCB* server = m_gameServers->requireServerForTable(tableId);
                         sendRequest(*server, build(), requester);
                     });
}

void CClientDataModel::requestTablesList(int32_t gameType, bool force, const void* requester)
{
    if (!force)
    {
        // Read at every call: the configuration spreads the interval anew.
        const int32_t interval =
            m_miniConfig->getIntOption("TablesListUpdateInterval", kDefaultListUpdateInterval);
        double age = 0;
        if (m_gameDispatcher->findRequestByField(msg::kGetTablesList, gameType, "gameType", age) &&
            age < interval)
            return;
    }
    runLoggedRequest(s_log, "requestTablesList", CStringUtf8::fromInt32(gameType),
                     [&]
                     {
                         CServerCB* server = m_gameServers->requireAppServer();
                         std::unique_ptr<CMessage> request = newMessage(msg::kGetTablesList);
                         setField(*request, "gameType", gameType);
                         sendRequest(*server, std::move(request), requester);
                     });
}

void CClientDataModel::requestSelectTable(uint32_t tableId, uint32_t playerEntryIdx,
                                          const CStringUtf8& password, const void* requester)
{
    runLoggedRequest(s_log, "requestSelectTable", idText(tableId),
                     [&]
                     {
                         CServerCB* server = m_gameServers->getOrCreateServerForTable(tableId);
                         std::unique_ptr<CMessage> request =
                             entryMessage(msg::kSelectTable, tableId, playerEntryIdx);
                         setField(*request, "password", password);
                         sendRequest(*server, std::move(request), requester);
                         requestTableState(tableId, requester);
                     });
}

void CClientDataModel::requestTableState(uint32_t tableId, const void* requester)
{
    if (isTableRequestPending(msg::kGetTableState, tableId))
        return;
    runLoggedRequest(s_log, "requestTableState", idText(tableId),
                     [&]
                     {
                         const CTableInfoPermanent table = m_tables->getTableInfoPermanent(tableId);
                         const bool cached = table.tableId == tableId;
                         // A fast-fold pool is no table of its own: its state
                         // stands for the seats the pool hands out.
                         const bool isRealTable =
                             !cached || (table.flags & CTableInfoPermanent::kFastFold) == 0;
                         CServerCB* server = m_gameServers->getServerForTable(tableId);
                         if (server == nullptr)
                         {
                             if (cached && table.tour != 0)
                                 throw hol::base::ELogicError("Server for tournament table not found");
                             server = m_gameServers->requireAppServer();
                         }
                         std::unique_ptr<CMessage> request = entryMessage(msg::kGetTableState, tableId, 0);
                         setField(*request, "isRealTable", isRealTable);
                         sendRequest(*server, std::move(request), requester);
                     });
}

void CClientDataModel::requestSubscribeTable(uint32_t tableId, uint32_t playerEntryIdx,
                                             const CStringUtf8& password, const void* requester)
{
    runLoggedRequest(s_log, "requestSubscribeTable", idText(tableId),
                     [&]
                     {
                         CServerCB* server = m_gameServers->requireServerForTable(tableId);
                         std::unique_ptr<CMessage> request =
                             entryMessage(msg::kSubscribeTable, tableId, playerEntryIdx);
                         setField(*request, "password", password);
                         sendRequest(*server, std::move(request), requester);
                         requestTableState(tableId, requester);
                     });
}

void CClientDataModel::requestUnsubscribeTable(uint32_t tableId, uint32_t playerEntryIdx,
                                               int32_t tbtLeaveMethod, const void* requester)
{
    runLoggedRequest(s_log, "requestUnsubscribeTable", idText(tableId),
                     [&]
                     {
                         CServerCB* server = m_gameServers->requireServerForTable(tableId);
                         // A LeaveTable would only wait for a connection whose
                         // loss already took the player off the table.
                         if (!server->getConnectionState())
                             return;
                         std::unique_ptr<CMessage> request =
                             entryMessage(msg::kLeaveTable, tableId, playerEntryIdx);
                         setField(*request, "tbtLeaveMethod", tbtLeaveMethod);
                         sendRequest(*server, std::move(request), requester);
                     });
}

void CClientDataModel::requestJoinWaitList(uint32_t tableId, const CStringUtf8& password,
                                           const void* requester)
{
    sendToTableServer(
        "requestJoinWaitList", tableId,
        [&]
        {
            std::unique_ptr<CMessage> request = tableMessage(msg::kJoinWaitList, tableId);
            setField(*request, "join", true);
            setField(*request, "password", password);
            return request;
        },
        requester);
}

void CClientDataModel::requestLeaveWaitList(uint32_t tableId, const void* requester)
{
    sendToTableServer(
        "requestLeaveWaitList", tableId,
        [&]
        {
            std::unique_ptr<CMessage> request = tableMessage(msg::kJoinWaitList, tableId);
            setField(*request, "join", false);
            setField(*request, "password", CStringUtf8());
            return request;
        },
        requester);
}

void CClientDataModel::requestSitDown(uint32_t tableId, uint32_t entryCnt, int32_t seatIdx, int64_t cash,
                                      const CStringUtf8& password, bool useCurrencyConversion,
                                      uint32_t srcCurrencyId, int64_t acceptedExchangeRate,
                                      uint32_t acceptedPrecision, bool returnAfterLeaveWithoutCalculation,
                                      uint32_t paymentClubId, const std::vector<uint32_t>& playerCommands,
                                      const void* requester)
{
    sendTableGPSCoordinates(tableId);
    runLoggedRequest(
        s_log, "requestSitDown", idText(tableId),
        [&]
        {
            CServerCB* server = m_gameServers->requireServerForTable(tableId);
            CTables::SitDownConversion conversion;
            conversion.useCurrencyConversion = useCurrencyConversion;
            conversion.srcCurrencyId = srcCurrencyId;
            conversion.acceptedExchangeRate = acceptedExchangeRate;
            conversion.acceptedPrecision = static_cast<int32_t>(acceptedPrecision);
            std::unique_ptr<CMessage> request = newMessage(msg::kSitDown);
            setField(*request, "tableId", tableId);
            setField(*request, "seatIdx", seatIdx);
            setField(*request, "cash", static_cast<long long>(cash));
            setField(*request, "password", password);
            setField(*request, "entryCnt", entryCnt);
            setField(*request, "playerEntryIdx", 0u);
            setConversion(*request, conversion);
            setField(*request, "paymentClubId", paymentClubId);
            setField(*request, "returnAfterLeaveWithoutCalculation", returnAfterLeaveWithoutCalculation);
            for (const uint32_t command : playerCommands)
                appendNumber(*request, "playerCommands", static_cast<unsigned int>(command));
            sendRequest(*server, std::move(request), requester);
            // The later entries take their seats with the rate accepted now.
            if (entryCnt >= 2)
                m_tables->setSitDownConversion(tableId, conversion.useCurrencyConversion,
                                               conversion.srcCurrencyId, conversion.acceptedExchangeRate,
                                               conversion.acceptedPrecision);
        });
}

void CClientDataModel::requestSeatReconnectWithRememberedConversion(uint32_t tableId, uint32_t playerEntryIdx,
                                                                    int32_t seatIdx,
                                                                    const CStringUtf8& password,
                                                                    const void* requester)
{
    sendTableGPSCoordinates(tableId);
    sendToTableServer(
        "requestSeatReconnect", tableId,
        [&]
        {
            CTables::SitDownConversion conversion;
            m_tables->getSitDownConversion(tableId, conversion.useCurrencyConversion,
                                           conversion.srcCurrencyId, conversion.acceptedExchangeRate,
                                           conversion.acceptedPrecision);
            return singleEntrySitDown(tableId, playerEntryIdx, seatIdx, 0, password, conversion);
        },
        requester);
}

void CClientDataModel::requestSeatReconnect(uint32_t tableId, uint32_t playerEntryIdx, int32_t seatIdx,
                                            const CStringUtf8& password, const void* requester)
{
    sendTableGPSCoordinates(tableId);
    sendToTableServer(
        "requestSeatReconnect", tableId,
        [&] {
            return singleEntrySitDown(tableId, playerEntryIdx, seatIdx, 0, password,
                                      CTables::SitDownConversion());
        },
        requester);
}

void CClientDataModel::requestAddSeatCash(uint32_t tableId, uint32_t playerEntryIdx, int32_t seatIdx,
                                          int64_t cash, const void* requester, bool useCurrencyConversion,
                                          uint32_t srcCurrencyId, int64_t acceptedExchangeRate,
                                          uint32_t acceptedPrecision)
{
    sendTableGPSCoordinates(tableId);
    sendToTableServer(
        "requestAddSeatCash", tableId,
        [&]
        {
            CTables::SitDownConversion conversion;
            conversion.useCurrencyConversion = useCurrencyConversion;
            conversion.srcCurrencyId = srcCurrencyId;
            conversion.acceptedExchangeRate = acceptedExchangeRate;
            conversion.acceptedPrecision = static_cast<int32_t>(acceptedPrecision);
            return singleEntrySitDown(tableId, playerEntryIdx, seatIdx, cash, CStringUtf8(), conversion);
        },
        requester);
}

void CClientDataModel::requestReserveSeat(uint32_t tableId, int32_t seatIdx, const void* requester)
{
    sendToTableServer(
        "requestReserveSeat", tableId,
        [&]
        {
            std::unique_ptr<CMessage> request = tableMessage(msg::kReserveSeat, tableId);
            setField(*request, "seatIdx", seatIdx);
            return request;
        },
        requester);
}

void CClientDataModel::requestUnreserve(uint32_t tableId, const void* requester)
{
    sendToTableServer(
        "requestUnreserve", tableId, [&] { return tableMessage(msg::kUnreserveSeat, tableId); }, requester);
}

void CClientDataModel::requestStandUpFromTable(uint32_t tableId, uint32_t playerEntryIdx,
                                               int32_t tbtLeaveMethod, const void* requester)
{
    sendToTableServer(
        "requestStandUpFromTable", tableId,
        [&]
        {
            std::unique_ptr<CMessage> request =
                entryMessage(msg::kLeaveTableWithoutUnsubsribe, tableId, playerEntryIdx);
            setField(*request, "tbtLeaveMethod", tbtLeaveMethod);
            return request;
        },
        requester);
}

void CClientDataModel::requestGotoAway(uint32_t tableId, uint32_t playerEntryIdx, const void* requester)
{
    sendToTableServer(
        "requestGotoAway", tableId, [&] { return entryMessage(msg::kGoToAway, tableId, playerEntryIdx); },
        requester);
}

void CClientDataModel::requestReturnFromAway(uint32_t tableId, uint32_t playerEntryIdx, const void* requester)
{
    sendToTableServer(
        "requestReturnFromAway", tableId,
        [&] { return entryMessage(msg::kReturnFromAway, tableId, playerEntryIdx); }, requester);
}

void CClientDataModel::requestTableSitDownBuyInRange(uint32_t tableId, uint32_t playerEntryIdx,
                                                     const void* requester)
{
    sendToTableServer(
        "requestTableSitDownBuyInRange", tableId,
        [&] { return entryMessage(msg::kTableSitDownBuyInRangeRequest, tableId, playerEntryIdx); },
        requester);
}

void CClientDataModel::requestTablePlayerStatistic(uint32_t tableId, uint32_t playerEntryIdx,
                                                   const void* requester)
{
    sendToTableServer(
        "requestTablePlayerStatistic", tableId,
        [&] { return entryMessage(msg::kTablePlayerStatisticRequest, tableId, playerEntryIdx); }, requester);
}

void CClientDataModel::requestTableSpectators(uint32_t tableId, const void* requester)
{
    sendToTableServer(
        "requestTableSpectators", tableId, [&] { return tableMessage(msg::kGetTableSpectators, tableId); },
        requester);
}

void CClientDataModel::requestTableMoneyReturn(uint32_t playerId, uint32_t tableId, int64_t amount)
{
    CServerCB* server = m_gameServers->requireServerForTable(tableId);
    std::unique_ptr<CMessage> notice = tableMessage(msg::kTableMoneyReturn, tableId);
    setField(*notice, "playerId", playerId);
    setField(*notice, "amount", static_cast<long long>(amount));
    server->send(notice.release());
}

void CClientDataModel::requestClientPlayNow(const CStringUtf8& strategy, bool withSitdown,
                                            const void* requester)
{
    CServerCB* server = m_gameServers->getAppServer();
    if (server == nullptr)
        return;
    std::unique_ptr<CMessage> request = newMessage(msg::kClientPlayNowRequest);
    setField(*request, "strategy", strategy);
    setField(*request, "withSitdown", withSitdown);
    sendRequest(*server, std::move(request), requester);
}

void CClientDataModel::requestCreateTable(const CTableInfo& info, const CStringUtf8& password,
                                          const void* requester)
{
    const bool clubTable = info.club != 0;
    std::unique_ptr<CMessage> request = newMessage(clubTable ? msg::kCreateTableForClub : msg::kCreateTable);
    request->getHolder<CSelfHolder<CTableInfo>>("info").value() = info;
    setField(*request, "password", password);
    if (clubTable)
    {
        setField(*request, "clubId", info.club);
        setField(*request, "creatorPlayerId", m_accountData->getPlayerId());
    }
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestUpdateTable(const CTableInfo& info, const void* requester)
{
    std::unique_ptr<CMessage> request = newMessage(msg::kUpdateTable);
    request->getHolder<CSelfHolder<CTableInfo>>("table").value() = info;
    sendRequest(m_lobbyServer, std::move(request), requester);
}

void CClientDataModel::requestDeleteTable(uint32_t tableId, const void* requester)
{
    sendRequest(m_lobbyServer, tableMessage(msg::kDeleteTable, tableId), requester);
}

} // namespace Zavez::cdm
