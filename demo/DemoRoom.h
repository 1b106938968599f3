#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zavez::test
{
class CRoomServer;
}

namespace Zavez::demo
{

// A poker room on the loopback address for trying the client without a real
// room: a lobby (on the given port, 0 for an ephemeral one) and an
// application server, both the tests' loopback room server. The lobby greets
// every client (server version 235, the bundled configuration, the lobby
// state and the list of servers), both answer pings, and the application
// server lists a few fixed hold'em tables.
class CDemoRoom
{
public:
    // The application server's id in the server list.
    static constexpr uint32_t kAppServerId = 3;

    CDemoRoom(uint16_t lobbyPort, const std::string& miniConfigPath);
    ~CDemoRoom();
    CDemoRoom(const CDemoRoom&) = delete;
    CDemoRoom& operator=(const CDemoRoom&) = delete;

    int lobbyPort() const;
    int appServerPort() const;
    // The names of the messages both servers received, in order.
    std::vector<std::string> received();
    // Called with each received message's name (server thread); for logging.
    void setObserver(void (*observer)(const std::string& server, const std::string& name));

    // The names of the fixed tables.
    static std::vector<std::string> tableNames();

private:
    void record(const char* server, int32_t typeId);
    void installLobby();
    void installAppServer();

    std::string m_miniConfig;
    std::unique_ptr<zavez::test::CRoomServer> m_appServer;
    std::unique_ptr<zavez::test::CRoomServer> m_lobby;
    std::mutex m_mutex;
    std::vector<std::string> m_received;
    void (*m_observer)(const std::string&, const std::string&) = nullptr;
};

} // namespace Zavez::demo
