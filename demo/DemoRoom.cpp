#include "DemoRoom.h"

#include "support/ConvertersXml.h"
#include "support/RoomServer.h"

#include "catalogue/ProtocolCatalogue.h"
#include "datetime/DateTime.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "serializer/MessageRegistry.h"
#include "serializer/SelfHolder.h"
#include "serializer/Serializer.h"
#include "serializer/VecHolder.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/ServerInfo.h"
#include "wire/TableInfo.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

using hol::base::CStringUtf8;
using zavez::test::CRoomServer;
using zavez::test::MessagePtr;

namespace Zavez::demo
{

namespace
{

constexpr int32_t kClientVersion = 6;
constexpr int32_t kConfigureClient = 7;
constexpr int32_t kGetTablesList = 15;
constexpr int32_t kTablesList = 24;
constexpr int32_t kLobbyState = 52;
constexpr int32_t kActiveServersList = 190;
constexpr int32_t kClientPing = 277;
constexpr int32_t kAppWillBeClosed = 369;
constexpr int32_t kServerVersion = 669;
constexpr uint32_t kProtocolVersion = 235;

struct STable
{
    uint32_t id;
    const char* name;
    long long smallBlind;
    long long bigBlind;
    unsigned long long seats;
    unsigned long long players;
};

const STable kTables[] = {
    {101, "Aurora", 1, 2, 6, 4},
    {102, "Borealis", 5, 10, 9, 7},
    {103, "Cassiopeia", 25, 50, 6, 2},
};

template <class T> void setField(Zavez::CMessage& message, const char* name, const T& value)
{
    message.getHolder<Zavez::CVHolder<T>>(name).setValue(value);
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

MessagePtr serverVersion()
{
    MessagePtr message = CRoomServer::create(kServerVersion);
    setField<CStringUtf8>(*message, "version", "demo");
    setField<unsigned int>(*message, "protocolVersion", kProtocolVersion);
    return message;
}

} // namespace

CDemoRoom::CDemoRoom(uint16_t lobbyPort, const std::string& miniConfigPath)
    : m_miniConfig(readFile(miniConfigPath))
{
    m_appServer = std::make_unique<CRoomServer>();
    zavez::test::CRoomServerOptions lobbyOptions;
    lobbyOptions.port = lobbyPort;
    m_lobby = std::make_unique<CRoomServer>(lobbyOptions);
    installAppServer();
    installLobby();
}

CDemoRoom::~CDemoRoom() = default;

int CDemoRoom::lobbyPort() const
{
    return m_lobby->port();
}

int CDemoRoom::appServerPort() const
{
    return m_appServer->port();
}

std::vector<std::string> CDemoRoom::tableNames()
{
    std::vector<std::string> names;
    for (const STable& table : kTables)
        names.push_back(table.name);
    return names;
}

void CDemoRoom::setObserver(void (*observer)(const std::string&, const std::string&))
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = observer;
}

std::vector<std::string> CDemoRoom::received()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

void CDemoRoom::record(const char* server, int32_t typeId)
{
    const std::string name = Zavez::messageRegistry().typeName(typeId).c_str();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.push_back(name);
    if (m_observer != nullptr)
        m_observer(server, name);
}

void CDemoRoom::installLobby()
{
    // The value texts the room names its keys by: the built-in ones.
    Zavez::registerValueTextConverters();
    const std::string converters = zavez::test::convertersXml();
    const int appPort = m_appServer->port();
    m_lobby->respondTo(
        kClientVersion,
        [this, converters, appPort](CRoomServer& server, int connection, const Zavez::CMessage&)
        {
            record("lobby", kClientVersion);
            server.push(serverVersion(), connection);
            MessagePtr configure = CRoomServer::create(kConfigureClient);
            setField<CStringUtf8>(*configure, "convertersXML", converters.c_str());
            setField<CStringUtf8>(*configure, "miniConfigXML", m_miniConfig.c_str());
            setField<CStringUtf8>(*configure, "serverUTCTime", Zavez::utcNowAsString());
            server.push(std::move(configure), connection);
            server.push(CRoomServer::create(kLobbyState), connection);
            Zavez::CServerInfo info;
            info.id = kAppServerId;
            info.isAppServer = true;
            info.host = "127.0.0.1";
            info.port = static_cast<unsigned int>(appPort);
            info.gameTypes = {'H'};
            MessagePtr servers = CRoomServer::create(kActiveServersList);
            servers
                ->getHolder<Zavez::CVecHolder<Zavez::CServerInfo, Zavez::CSerializer<Zavez::ISerializable>>>(
                    "servers")
                .elements() = {info};
            server.push(std::move(servers), connection);
        });
    m_lobby->respondTo(kClientPing,
                       [this](CRoomServer& server, int connection, const Zavez::CMessage& request)
                       {
                           record("lobby", kClientPing);
                           MessagePtr answer = CRoomServer::create(1);
                           setField<int>(*answer, "resultCode", 0);
                           server.reply(request, std::move(answer), connection);
                       });
    m_lobby->respondTo(kAppWillBeClosed, [this](CRoomServer&, int, const Zavez::CMessage&)
                       { record("lobby", kAppWillBeClosed); });
}

void CDemoRoom::installAppServer()
{
    m_appServer->respondTo(kClientVersion,
                           [this](CRoomServer& server, int connection, const Zavez::CMessage&)
                           {
                               record("app", kClientVersion);
                               server.push(serverVersion(), connection);
                           });
    m_appServer->respondTo(kClientPing,
                           [this](CRoomServer& server, int connection, const Zavez::CMessage& request)
                           {
                               record("app", kClientPing);
                               MessagePtr answer = CRoomServer::create(1);
                               setField<int>(*answer, "resultCode", 0);
                               server.reply(request, std::move(answer), connection);
                           });
    m_appServer->respondTo(
        kGetTablesList,
        [this](CRoomServer& server, int connection, const Zavez::CMessage& request)
        {
            record("app", kGetTablesList);
            MessagePtr answer = CRoomServer::create(kTablesList);
            auto& tables =
                answer
                    ->getHolder<
                        Zavez::CVecHolder<Zavez::CTableInfo, Zavez::CSerializer<Zavez::ISerializable>>>(
                        "tables")
                    .elements();
            for (const STable& fixed : kTables)
            {
                Zavez::CTableInfo table;
                table.tableId = fixed.id;
                table.GT = 'H';
                table.name = fixed.name;
                table.smallBlind = fixed.smallBlind;
                table.bigBlind = fixed.bigBlind;
                table.seats = fixed.seats;
                table.plrs = fixed.players;
                table.gameServerId = kAppServerId;
                tables.push_back(table);
            }
            server.reply(request, std::move(answer), connection);
        });
    m_appServer->respondTo(kAppWillBeClosed, [this](CRoomServer&, int, const Zavez::CMessage&)
                           { record("app", kAppWillBeClosed); });
}

} // namespace Zavez::demo
