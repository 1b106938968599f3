#include "cdm/LobbyChat.h"

#include <algorithm>
#include <utility>

#include "cdm/ModelClock.h"

namespace Zavez::cdm
{

using hol::base::system::CMutexLocker;

CLobbyChat::CLobbyChat(std::function<uint32_t()> playerId, size_t maxMessages)
    : m_playerId(std::move(playerId)), m_maxMessages(std::max<size_t>(maxMessages, 1))
{
}

void CLobbyChat::addMessage(const CChatMessageInfo& message)
{
    const uint32_t me = m_playerId ? m_playerId() : 0;
    CMutexLocker lock(m_mutex);
    if (!m_messages.empty())
    {
        const CChatMessageInfo& last = m_messages.back();
        if (message.creationTime < last.creationTime || message == last)
            return;
    }
    m_messages.push_back(message);
    if (message.authorId != me)
        ++m_unread;
    while (m_messages.size() > m_maxMessages)
    {
        m_messages.pop_front();
        ++m_dropped;
    }
}

uint64_t CLobbyChat::getMessageCount()
{
    CMutexLocker lock(m_mutex);
    return m_dropped + m_messages.size();
}

CChatMessageInfo CLobbyChat::getMessage(uint64_t index)
{
    CMutexLocker lock(m_mutex);
    if (index < m_dropped || index - m_dropped >= m_messages.size())
        return CChatMessageInfo();
    return m_messages[static_cast<size_t>(index - m_dropped)];
}

std::vector<CChatMessageInfo> CLobbyChat::getMessages(uint64_t firstIndex)
{
    CMutexLocker lock(m_mutex);
    if (firstIndex != 0 && firstIndex >= m_dropped + m_messages.size())
        return {};
    const size_t from = firstIndex <= m_dropped ? 0 : static_cast<size_t>(firstIndex - m_dropped);
    return std::vector<CChatMessageInfo>(m_messages.begin() + static_cast<std::ptrdiff_t>(from),
                                         m_messages.end());
}

uint64_t CLobbyChat::getUnreadCount()
{
    CMutexLocker lock(m_mutex);
    return m_unread;
}

void CLobbyChat::resetUnreadCount()
{
    CMutexLocker lock(m_mutex);
    m_unread = 0;
}

void CLobbyChat::noteMessageSent()
{
    m_sendTimes.push_back(modelClockMicros());
    while (m_sendTimes.size() > kGuardedSends)
        m_sendTimes.pop_front();
}

int64_t CLobbyChat::getSecondsUntilSendAllowed() const
{
    if (m_sendTimes.size() < kGuardedSends)
        return 0;
    const int64_t newest = m_sendTimes.back();
    if (newest - m_sendTimes.front() > kFloodSpanMicros)
        return 0;
    const int64_t waitMicros = kFloodWaitSeconds * 1000000 - (modelClockMicros() - newest);
    return std::max<int64_t>(waitMicros, 0) / 1000000;
}

} // namespace Zavez::cdm
