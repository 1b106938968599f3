#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "hol/base/system/Mutex.h"
#include "wire/ChatMessageInfo.h"

namespace Zavez::cdm
{

// The messages of the lobby chat room, the count of those from other players
// since the user last looked, and the flood guard of the user's own sends:
// after four sends within 8 seconds the next one waits 15 minutes.
//
// Messages arrive on the model thread and are read on the GUI thread, under
// one mutex; readers get copies. The guard is used only on the GUI thread.
//
// Memory stays bounded: the room keeps its newest `maxMessages` messages
// (kDefaultMaxMessages unless set) and forgets the oldest. Message indexes
// count every message ever kept, so a reader that asks for the messages
// from the count it saw last gets exactly the new ones, also after the
// oldest were forgotten.
class CLobbyChat
{
public:
    static constexpr size_t kDefaultMaxMessages = 500;
    static constexpr size_t kGuardedSends = 4;
    static constexpr int64_t kFloodSpanMicros = 8000000;
    static constexpr int64_t kFloodWaitSeconds = 900;

    // playerId: the logged-in player (0 while none).
    explicit CLobbyChat(std::function<uint32_t()> playerId, size_t maxMessages = kDefaultMaxMessages);
    CLobbyChat(const CLobbyChat&) = delete;
    CLobbyChat& operator=(const CLobbyChat&) = delete;

    // Drops a message older than the last one kept or equal to it.
    void addMessage(const CChatMessageInfo& message);
    // One past the index of the newest message.
    uint64_t getMessageCount();
    // A default record for an index forgotten or not yet reached.
    CChatMessageInfo getMessage(uint64_t index);
    // 0: every message kept; an index below the count: the kept messages
    // from it on; otherwise none.
    std::vector<CChatMessageInfo> getMessages(uint64_t firstIndex);
    uint64_t getUnreadCount();
    void resetUnreadCount();

    void noteMessageSent();
    int64_t getSecondsUntilSendAllowed() const;
    bool canSendMessage() const { return getSecondsUntilSendAllowed() == 0; }

private:
    hol::base::system::CMutex m_mutex;
    const std::function<uint32_t()> m_playerId;
    const size_t m_maxMessages;
    std::deque<CChatMessageInfo> m_messages;
    // Messages forgotten from the front.
    uint64_t m_dropped = 0;
    uint64_t m_unread = 0;
    // Model-clock times of the newest sends, oldest first.
    std::deque<int64_t> m_sendTimes;
};

} // namespace Zavez::cdm
