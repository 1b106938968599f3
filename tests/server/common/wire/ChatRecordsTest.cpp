// Coupons, connected players and chat messages.

#include <gtest/gtest.h>

#include <string>

#include "PlayerRecordsTestUtil.h"
#include "RecordHarness.h"
#include "wire/ChatMessageInfo.h"
#include "wire/ConnectedPlayerInfo.h"
#include "wire/CouponInfo.h"

namespace Zavez
{
namespace
{

using hol::base::CStringUtf8;
using test::hex;
using test::readBack;
using test::str;
using test::unhex;
using wire::test::bytesAt;
using wire::test::checkDefaultForms;
using wire::test::checkRecordRoundTrips;
using wire::test::defaultForm;

using wire::test::kAll;

TEST(ChatRecords, RoundTrip)
{
    checkRecordRoundTrips<CCouponInfo>({});
    checkRecordRoundTrips<CConnectedPlayerInfo>({});
    checkRecordRoundTrips<CChatMessageInfo>({});
}

TEST(ChatRecords, DefaultSizesAndTexts)
{
    checkDefaultForms(
        {
            defaultForm<CCouponInfo>("coupon", 13,
                                     "CCouponInfo( id=0 value=0 type=S expDate= plId=0 used=0 )"),
            defaultForm<CConnectedPlayerInfo>("connected player", 8,
                                              "CConnectedPlayerInfo( id=0, nick=, ip= )"),
            defaultForm<CChatMessageInfo>("chat message", 17,
                                          "CChatMessageInfo( level=0, creationTime=, authorId=0, author=, "
                                          "messageType=1, message=, m-color=)"),
        },
        {0, 235, kAll});
    // level, the empty creation time, authorId, author, message, the type
    // byte 0x01 and the colour.
    EXPECT_EQ(hex(bytesAt(CChatMessageInfo(), 235)), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00");
}

TEST(ChatRecords, FilledBytesAndTexts)
{
    CCouponInfo coupon;
    coupon.id = 7;
    coupon.value = -40;
    coupon.type = 'D';
    coupon.expDate = CStringUtf8("2026-12-31 23:59:59");
    coupon.plId = 0x01020304;
    coupon.used = true;
    EXPECT_EQ(str(coupon.toString(235)),
              "CCouponInfo( id=7 value=-40 type=D expDate=2026-12-31 23:59:59 plId=16909060 used=1 )");
    EXPECT_EQ(hex(bytesAt(coupon, 235)).substr(0, 26), "07 00 00 00 68 01 00 44 13");

    // A used byte of 2 reads as true; a type above ASCII comes back
    // sign-extended and prints without breaking the text.
    const CCouponInfo odd = readBack<CCouponInfo>(unhex("00 00 00 00 00 C3 00 00 00 00 00 00 02"), 235);
    EXPECT_TRUE(odd.used);
    EXPECT_EQ(odd.type, -61);
    EXPECT_EQ(str(odd.fieldText()), "id=0 value=0 type=\\xC3 expDate= plId=0 used=1");
    CCouponInfo zero;
    zero.type = 0;
    EXPECT_EQ(str(zero.fieldText()), "id=0 value=0 type=\\0 expDate= plId=0 used=0");

    CConnectedPlayerInfo player;
    player.id = 12;
    player.nick = CStringUtf8("Zo\xC3\xA9");
    player.ip = CStringUtf8("10.0.0.1");
    EXPECT_EQ(str(player.toString(235)), "CConnectedPlayerInfo( id=12, nick=Zo\xC3\xA9, ip=10.0.0.1 )");
    EXPECT_EQ(hex(bytesAt(player, 235)), "0C 00 00 00 04 00 5A 6F C3 A9 08 00 31 30 2E 30 2E 30 2E 31");
}

CChatMessageInfo sampleChat()
{
    CChatMessageInfo chat;
    chat.level = -2;
    chat.creationTime = CStringUtf8("2026-12-17 02:00:00");
    chat.authorId = 99;
    chat.author = CStringUtf8("ann");
    chat.message = CStringUtf8("hi");
    chat.messageType = -3;
    chat.mColor = CStringUtf8("#ff0000");
    return chat;
}

TEST(ChatRecords, ChatTextPrintsTypeBeforeMessage)
{
    EXPECT_EQ(str(sampleChat().toString(235)),
              "CChatMessageInfo( level=-2, creationTime=2026-12-17 02:00:00, authorId=99, author=ann, "
              "messageType=-3, message=hi, m-color=#ff0000)");
    const std::string bytes = bytesAt(sampleChat(), 235);
    // The type byte follows the message and precedes the colour.
    EXPECT_EQ(hex(bytes.substr(bytes.size() - 12)), "68 69 FD 07 00 23 66 66 30 30 30 30");
    EXPECT_EQ(readBack<CChatMessageInfo>(bytes, 235), sampleChat());
}

TEST(ChatRecords, ChatEqualityComparesEveryMember)
{
    const CChatMessageInfo base = sampleChat();
    EXPECT_EQ(base, sampleChat());
    struct SChange
    {
        const char* what;
        void (*change)(CChatMessageInfo&);
    };
    const SChange changes[] = {
        {"level", [](CChatMessageInfo& c) { c.level = 0; }},
        {"creationTime", [](CChatMessageInfo& c) { c.creationTime = CStringUtf8("2026-12-17 02:00:01"); }},
        {"authorId", [](CChatMessageInfo& c) { c.authorId = 98; }},
        {"author", [](CChatMessageInfo& c) { c.author = CStringUtf8("Ann"); }},
        {"message", [](CChatMessageInfo& c) { c.message = CStringUtf8("hi "); }},
        {"messageType", [](CChatMessageInfo& c) { c.messageType = 1; }},
        {"m-color", [](CChatMessageInfo& c) { c.mColor = CStringUtf8("#ff0001"); }},
    };
    for (const SChange& c : changes)
    {
        CChatMessageInfo other = sampleChat();
        c.change(other);
        EXPECT_NE(base, other) << c.what;
        EXPECT_FALSE(base == other) << c.what;
    }
}

TEST(ChatRecords, EscapeMessage)
{
    const struct
    {
        const char* message;
        const char* escaped;
    } cases[] = {
        {"plain", "plain"},
        {"a<b>&\"c\"", "a&lt;b&gt;&amp;&quot;c&quot;"},
        {"line\nbreak\r", "line&#10;break&#13;"},
        {"caf\xC3\xA9 'q'", "caf\xC3\xA9 'q'"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        CChatMessageInfo chat = sampleChat();
        chat.message = CStringUtf8(c.message);
        chat.escapeMessage();
        EXPECT_EQ(str(chat.message), c.escaped) << c.message;
        EXPECT_EQ(str(chat.author), "ann");
    }
}

} // namespace
} // namespace Zavez
