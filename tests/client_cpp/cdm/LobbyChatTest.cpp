#include "cdm/LobbyChat.h"

#include "cdm/ModelClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using hol::base::CStringUtf8;
using Zavez::CChatMessageInfo;
using Zavez::cdm::CLobbyChat;

namespace
{

const uint32_t kMe = 5;

CChatMessageInfo message(const char* time, uint32_t author, const char* text)
{
    CChatMessageInfo made;
    made.creationTime = time;
    made.authorId = author;
    made.author = CStringUtf8("player ") + CStringUtf8::fromUInt32(author);
    made.message = text;
    return made;
}

TEST(LobbyChat, OlderAndRepeatedMessagesAreDroppedAndOthersCountAsUnread)
{
    CLobbyChat chat([] { return kMe; });
    chat.addMessage(message("2026-01-01 10:00:05", 7, "hello"));
    chat.addMessage(message("2026-01-01 10:00:05", 7, "hello"));     // repeated
    chat.addMessage(message("2026-01-01 10:00:04", 8, "late"));      // older
    chat.addMessage(message("2026-01-01 10:00:05", 8, "same time")); // another text
    chat.addMessage(message("2026-01-01 10:00:06", kMe, "mine"));
    EXPECT_EQ(chat.getMessageCount(), 3u);
    EXPECT_EQ(chat.getUnreadCount(), 2u);
    EXPECT_EQ(chat.getMessage(1).message, "same time");
    EXPECT_EQ(chat.getMessage(3), CChatMessageInfo());
    EXPECT_EQ(chat.getMessages(0).size(), 3u);
    EXPECT_EQ(chat.getMessages(2).front().message, "mine");
    EXPECT_TRUE(chat.getMessages(3).empty());
    chat.resetUnreadCount();
    EXPECT_EQ(chat.getUnreadCount(), 0u);
}

TEST(LobbyChat, OldestMessagesAreForgottenAndIndexesKeepCounting)
{
    CLobbyChat chat([] { return kMe; }, 3);
    const char* times[] = {"2026-01-01 10:00:01", "2026-01-01 10:00:02", "2026-01-01 10:00:03",
                           "2026-01-01 10:00:04", "2026-01-01 10:00:05"};
    for (int i = 0; i < 5; ++i)
        chat.addMessage(message(times[i], 7, times[i]));
    EXPECT_EQ(chat.getMessageCount(), 5u);
    EXPECT_EQ(chat.getMessages(0).size(), 3u);
    EXPECT_EQ(chat.getMessage(1), CChatMessageInfo());
    EXPECT_EQ(chat.getMessage(2).message, times[2]);
    // A reader that saw four messages gets exactly the fifth.
    const std::vector<CChatMessageInfo> fresh = chat.getMessages(4);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0].message, times[4]);
    EXPECT_EQ(chat.getMessages(1).size(), 3u);
    EXPECT_EQ(chat.getUnreadCount(), 5u);
}

TEST(LobbyChat, FourSendsWithinEightSecondsHoldTheNextOneForFifteenMinutes)
{
    struct SCase
    {
        const char* name;
        std::vector<int64_t> sendSeconds;
        std::vector<std::pair<int64_t, int64_t>> waitsAt; // (seconds after start, wait)
    };
    const std::vector<SCase> cases = {
        {"four within 8 s", {0, 2, 4, 8}, {{8, 900}, {308, 600}, {908, 0}}},
        {"four within 9 s", {0, 3, 6, 9}, {{9, 0}}},
        {"three within 1 s", {0, 0, 1}, {{1, 0}}},
        {"only the newest four count", {0, 20, 21, 22, 23}, {{23, 900}}},
    };
    Zavez::cdm::freezeModelClock(true);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLobbyChat chat([] { return kMe; });
        const int64_t start = Zavez::cdm::modelClockMicros();
        auto moveTo = [start](int64_t seconds)
        { Zavez::cdm::advanceModelClock(start + seconds * 1000000 - Zavez::cdm::modelClockMicros()); };
        for (const int64_t at : c.sendSeconds)
        {
            moveTo(at);
            chat.noteMessageSent();
        }
        for (const auto& [at, wait] : c.waitsAt)
        {
            moveTo(at);
            EXPECT_EQ(chat.getSecondsUntilSendAllowed(), wait) << at;
            EXPECT_EQ(chat.canSendMessage(), wait == 0);
        }
    }
    Zavez::cdm::freezeModelClock(false);
}

TEST(LobbyChat, MessagesArriveOnOneThreadWhileAnotherReads)
{
    CLobbyChat chat([] { return kMe; }, 50);
    std::atomic<bool> done{false};
    std::thread model(
        [&]
        {
            for (uint32_t i = 0; i < 2000; ++i)
            {
                CStringUtf8 time("2026-01-01 10:00:00");
                chat.addMessage(
                    message(time.c_str(), i % 3 == 0 ? kMe : 7, CStringUtf8::fromUInt32(i).c_str()));
            }
            done = true;
        });
    uint64_t seen = 0;
    while (!done)
    {
        for (const CChatMessageInfo& got : chat.getMessages(seen))
            EXPECT_FALSE(got.message.isEmpty());
        seen = chat.getMessageCount();
        chat.resetUnreadCount();
    }
    model.join();
    EXPECT_EQ(chat.getMessageCount(), 2000u);
}

} // namespace
