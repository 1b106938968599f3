#pragma once

#include "cdm/ServerAddress.h"
#include "hol/base/StringUtf8.h"
#include "hol/base/system/Mutex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zavez
{
class CMessage;
}

namespace Zavez::cdm
{

class CClientDataModel;
class CConnection;
class CDispatcher;
class CServerRef;

// The control block of one server (the lobby or a game server): at most
// one connection, the server's address and game types, the messages held
// back until the connection may carry them, and the counted references that
// keep the block alive. Every field is guarded by the block's mutex.
class CServerCB
{
public:
    CServerCB(CClientDataModel* model, const hol::base::CStringUtf8& tag);
    ~CServerCB();
    CServerCB(const CServerCB&) = delete;
    CServerCB& operator=(const CServerCB&) = delete;

    // Writes at once when the connection is open, greeted and not waiting
    // for a login; holds the message back otherwise (starting a connection
    // when there is none). Takes ownership.
    void send(CMessage* message);
    // Writes when connected whatever the login state; otherwise logs a
    // warning and deletes the message. Takes ownership.
    void sendIfConnected(CMessage* message);
    void flushPendingMessages();
    // Deletes the held messages; their ids go to `ids` when given.
    void dropPendingMessages(std::vector<uint32_t>* ids = nullptr);

    // Builds "Login", files it with the dispatcher for this block, then
    // writes it: at once when direct (game servers, greeted on their
    // opening), else through send (the lobby). The password travels only in
    // the message, whose text form masks it.
    void sendLogin(CDispatcher& dispatcher, const hol::base::CStringUtf8& login,
                   const hol::base::CStringUtf8& password, const hol::base::CStringUtf8& tfaAuth,
                   int32_t tfaType, const hol::base::CStringUtf8& oldAuth, const void* requester,
                   bool direct);
    void sendLogout(CDispatcher& dispatcher, const void* requester);
    // Takes over another block of the same server: its login-pending flag
    // (when its connection was greeted), its held messages and its
    // references. The caller deletes the other block afterwards.
    void mergeFrom(CServerCB& other);

    // Connects to the address unless already connected there; an empty
    // host or port 0 is ignored.
    void connect(const CServerAddress& address, bool delayFirstAttempt);
    void connectIfNeeded(bool delayFirstAttempt);
    // Reports the loss through the connection, then forgets connection and
    // address.
    void disconnect();
    // One pass of the connection's state machine (model thread).
    void tick();
    // The next received message (the caller owns it), or null.
    CMessage* popReceivedMessage();
    bool getConnectionState();
    // The connection, kept alive for as long as the caller holds it.
    std::shared_ptr<CConnection> getConnection();

    void addRef(CServerRef* reference);
    void releaseRef(CServerRef* reference);
    uint32_t getReferenceCount();
    // Empties the handles that still point here (the block is about to go
    // with the model).
    void detachReferences();
    // No references for more than 15 whole seconds.
    bool isIdle();
    // Keeps the block from counting as idle for the seconds to come; a
    // release of the last reference does not shorten that.
    void postponeIdle(int32_t seconds);

    void setLoginState(bool pending);
    bool getLoginState();
    void setReady(bool ready);
    bool isReady();
    void setLoggedIn(bool loggedIn);
    bool isLoggedIn();

    std::vector<int32_t> getGameTypes();
    void setGameTypes(const std::vector<int32_t>& gameTypes);
    bool hasGameType(int32_t gameType);
    bool isAppServer();
    void setAppServer(bool appServer);
    uint32_t getObjectId();
    void setObjectId(uint32_t objectId);
    CServerAddress getAddress();
    void setAddress(const CServerAddress& address);
    const hol::base::CStringUtf8& getTag() const { return m_tag; }

    // True unless a message sent now would be written at once.
    bool isBusy();
    // Unsent messages in the connection or held back here.
    bool hasOutgoingMessages();
    // "CServerCB[" + the connection's text + "]".
    hol::base::CStringUtf8 toString();

private:
    void connectLocked(bool delayFirstAttempt);
    bool canWriteNow();
    hol::base::CStringUtf8 identity() const;
    hol::base::CStringUtf8 referenceLogTail();

    hol::base::system::CMutex m_mutex;
    CClientDataModel* m_model;
    const hol::base::CStringUtf8 m_tag;
    std::vector<CServerRef*> m_references;
    int64_t m_lastUseTime;
    std::vector<int32_t> m_gameTypes;
    bool m_appServer = false;
    uint32_t m_objectId = 0;
    CServerAddress m_address;
    // Shared, so that a tick under way keeps a connection alive that another
    // thread replaces.
    std::shared_ptr<CConnection> m_connection;
    std::vector<CMessage*> m_pendingMessages;
};

// A counted handle to a control block: while it exists the block is not
// idle. Copies count once each.
class CServerRef
{
public:
    CServerRef() = default;
    // Refers to the block (which may be null) and counts itself there.
    explicit CServerRef(CServerCB* block);
    enum EObjectKind
    {
        TableServer = 0,
        TournamentServer = 1
    };
    // The game-server block of the table or tournament, found or made by
    // the model's game-server set.
    CServerRef(CClientDataModel& model, uint32_t id, EObjectKind kind);
    CServerRef(const CServerRef& other);
    CServerRef& operator=(const CServerRef& other);
    ~CServerRef();

    CServerCB* get() const { return m_block; }
    CServerCB* operator->() const { return m_block; }
    explicit operator bool() const { return m_block != nullptr; }
    void reset();

private:
    friend class CServerCB;
    CServerCB* m_block = nullptr;
};

} // namespace Zavez::cdm
