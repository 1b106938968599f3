#include "ModelHarness.h"

#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Countries.h"
#include "cdm/Currencies.h"
#include "logic/Money.h"
#include "serializer/Message.h"
#include "serializer/Serializer.h"
#include "serializer/VecHolder.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/CurrencyInfoSource.h"
#include "wire/FastMessageInfo.h"
#include "wire/PlayerLevelInfo.h"

#include "support/RoomServer.h"
#include "support/TestPki.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace msg = Zavez::msg;

using hol::base::CStringUtf8;
using Zavez::CCountryInfo;
using Zavez::CCurrencyExchangeRateInfo;
using Zavez::CCurrencyInfo;
using Zavez::CFastMessageInfo;
using Zavez::CPlayerLevelInfo;
using Zavez::cdm::CClientDataModel;
using Zavez::cdm::CServerAddress;
using namespace zavez::test;

namespace
{

template <class Record> std::vector<Record>& listRecords(Zavez::CMessage& message, const char* field)
{
    return message.getHolder<Zavez::CVecHolder<Record, Zavez::CSerializer<Zavez::ISerializable>>>(field)
        .elements();
}

CCurrencyInfo currency(uint32_t id, int mt, const char* iso, const char* alias, const char* name)
{
    CCurrencyInfo info;
    info.id = id;
    info.mt = mt;
    info.isoCode = CStringUtf8(iso);
    info.alias = CStringUtf8(alias);
    info.name = CStringUtf8(name);
    info.format = CStringUtf8("$%1");
    info.flags = 1u << CCurrencyInfo::ActiveFlag;
    info.prec = 2;
    info.precShow = 2;
    return info;
}

// A model connected to a loopback lobby that sends it whole lists.
struct ListMessagesTest : ::testing::Test
{
    CLoopbackRoom room;
    CNotificationCollector collector;
    CClientDataModel model{CStringUtf8(testPki().client.combined.c_str()),
                           CStringUtf8(testPki().ca.certificate.c_str())};

    void SetUp() override
    {
        collector.attach(model);
        model.setLobbyServer(CServerAddress("127.0.0.1", static_cast<uint32_t>(room.lobby.port())));
        ASSERT_NE(collector.waitForMessage(msg::kConnectionOpened), nullptr);
    }

    void TearDown() override { model.setExternalWorker(nullptr); }

    // Sends the list and waits until the model has handled it.
    void send(MessagePtr message)
    {
        const size_t from = collector.size();
        room.lobby.push(std::move(message));
        room.lobby.push(CRoomServer::create(msg::kLobbyState));
        ASSERT_NE(collector.waitForMessage(msg::kLobbyState, from), nullptr);
    }

    size_t count(uint32_t kind)
    {
        size_t seen = 0;
        for (const NotificationPtr& notification : collector.seen())
        {
            seen += notification->kind == kind ? 1 : 0;
        }
        return seen;
    }
};

TEST_F(ListMessagesTest, CurrencyListFillsTheCacheAndTheMoneyTypeTexts)
{
    MessagePtr list = CRoomServer::create(msg::kCurrencyList);
    listRecords<CCurrencyInfo>(*list, "currencies") = {
        currency(1, 'R', "R", "mt.dollars", "Dollars"),
        currency(2, 'E', "EUR", "mt.euros", "Euros"),
        currency(3, 'R', "CAD", "mt.loonies", "Loonies"),
    };
    send(std::move(list));

    EXPECT_EQ(count(Zavez::cdm::ntCurrenciesUpdate), 1u);
    EXPECT_EQ(model.currencies().getCurrencyIdByIsoCode(CStringUtf8("usd")), 1u);
    EXPECT_EQ(model.currencies().getCurrencyIdByIsoCode(CStringUtf8("cad")), 3u);
    EXPECT_EQ(model.currencies().getCurrencyIdByMoneyType('E'), 2u);

    // Two currencies of one money type: the first one's texts; 'T' added.
    const auto dollars = Zavez::moneyTypeConverter.getItem('R');
    EXPECT_STREQ(dollars.key.c_str(), "mt.dollars");
    EXPECT_STREQ(dollars.text.c_str(), "Dollars");
    EXPECT_STREQ(dollars.format.c_str(), "$%1");
    EXPECT_STREQ(Zavez::moneyTypeConverter.getItem('T').key.c_str(), "mt.tour");
    EXPECT_STREQ(Zavez::moneyTypeConverter.getItem('T').text.c_str(), "enum.mt.tour")
        << "a key is its own text while no dictionary is bound";
    EXPECT_STREQ(Zavez::moneyTypeConverter.getItem('X').key.c_str(), "default") << "only the listed ones";

    // Money texts of the whole program now read the model's caches.
    EXPECT_STREQ(Zavez::fundsToString(250, 'E').c_str(), "$2.50");

    // A later list naming 'T' keeps that currency's texts for 'T'.
    MessagePtr second = CRoomServer::create(msg::kCurrencyList);
    listRecords<CCurrencyInfo>(*second, "currencies") = {currency(9, 'T', "TCH", "mt.chips", "Chips")};
    send(std::move(second));
    EXPECT_STREQ(Zavez::moneyTypeConverter.getItem('T').key.c_str(), "mt.chips");
    EXPECT_EQ(model.currencies().getCurrencyIdByMoneyType('E'), 2u) << "left out of a list: still cached";
}

TEST_F(ListMessagesTest, ExchangeRatesAndCountries)
{
    MessagePtr rates = CRoomServer::create(msg::kCurrencyExchangeRateList);
    CCurrencyExchangeRateInfo rate;
    rate.cf = 1;
    rate.ct = 2;
    rate.er = 92000;
    listRecords<CCurrencyExchangeRateInfo>(*rates, "currencyExchangeRates") = {rate};
    send(std::move(rates));
    EXPECT_EQ(count(Zavez::cdm::ntCurrencyExchangeRatesUpdate), 1u);
    Zavez::cdm::CCurrencyExchangeRateInfoEx found;
    ASSERT_TRUE(model.exchangeRates().getExchangeRate(1, 2, found));
    EXPECT_STREQ(found.getRateText().c_str(), "0.92000");

    MessagePtr countries = CRoomServer::create(msg::kCountries);
    CCountryInfo germany;
    germany.id = 49;
    germany.isoCode = CStringUtf8("de");
    germany.name = CStringUtf8("Germany");
    listRecords<CCountryInfo>(*countries, "countries") = {germany};
    send(std::move(countries));
    EXPECT_EQ(count(Zavez::cdm::ntCountryListUpdated), 1u);
    EXPECT_EQ(model.countries().getCountryInfoByCode(CStringUtf8("DE")).id, 49u);
}

TEST_F(ListMessagesTest, PlayerLevelsAndQuickMessagesAreReplacedWhole)
{
    const auto level = [](uint32_t id, const char* name)
    {
        CPlayerLevelInfo info;
        info.id = id;
        info.name = CStringUtf8(name);
        return info;
    };
    const auto quick = [](uint32_t id, const char* name)
    {
        CFastMessageInfo info;
        info.id = id;
        info.message_name = CStringUtf8(name);
        return info;
    };
    MessagePtr levels = CRoomServer::create(msg::kPlayerLevels);
    listRecords<CPlayerLevelInfo>(*levels, "levels") = {level(1, "Bronze"), level(2, "Silver"),
                                                        level(1, "Gold")};
    send(std::move(levels));
    MessagePtr messages = CRoomServer::create(msg::kFastMessages);
    listRecords<CFastMessageInfo>(*messages, "messages") = {quick(7, "gl"), quick(8, "ty")};
    send(std::move(messages));

    auto stored = model.playerLevels();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_STREQ(stored[1].name.c_str(), "Gold") << "a later record of the same id wins";
    EXPECT_EQ(model.fastMessages().size(), 2u);

    MessagePtr fewer = CRoomServer::create(msg::kPlayerLevels);
    listRecords<CPlayerLevelInfo>(*fewer, "levels") = {level(3, "Diamond")};
    send(std::move(fewer));
    stored = model.playerLevels();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_STREQ(stored[3].name.c_str(), "Diamond");
}

TEST_F(ListMessagesTest, DisplayMoneyTypeIsKeptAndToldToTheConnectedLobby)
{
    const auto told = [](const Zavez::CMessage& notice)
    { return notice.getHolder<Zavez::CVHolder<int>>("displayMoneyType").value(); };
    MessagePtr greeting = room.lobby.expect(msg::kSetSessionDisplayMoneyType);
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(told(*greeting), '_');

    model.setDisplayMoneyType('E');
    EXPECT_EQ(model.getDisplayMoneyType(), 'E');
    MessagePtr notice = room.lobby.expect(msg::kSetSessionDisplayMoneyType);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(told(*notice), 'E');

    CCurrencyInfo fallback;
    fallback.name = CStringUtf8("none");
    EXPECT_STREQ(model.getDisplayCurrencyInfo(fallback).name.c_str(), "none") << "not cached yet";
    MessagePtr list = CRoomServer::create(msg::kCurrencyList);
    listRecords<CCurrencyInfo>(*list, "currencies") = {currency(2, 'E', "EUR", "mt.euros", "Euros")};
    send(std::move(list));
    EXPECT_STREQ(model.getDisplayCurrencyInfo(fallback).name.c_str(), "Euros");

    CClientDataModel unconnected{CStringUtf8(), CStringUtf8()};
    unconnected.setDisplayMoneyType('R');
    EXPECT_EQ(unconnected.getDisplayMoneyType(), 'R');
}

TEST(ListMessagesSourceTest, TheModelInstallsItsCurrencySourceForItsLifetime)
{
    Zavez::currencyInfoSourceHolder().reset();
    {
        CClientDataModel model{CStringUtf8(), CStringUtf8()};
        EXPECT_TRUE(Zavez::currencyInfoSourceHolder().hasSource());
        CCurrencyInfo chips;
        EXPECT_TRUE(Zavez::currencyInfoSourceHolder().getCurrencyInfo(chips, 'T'))
            << "known without the caches";
        {
            CClientDataModel second{CStringUtf8(), CStringUtf8()};
        }
        EXPECT_TRUE(Zavez::currencyInfoSourceHolder().hasSource()) << "a second model leaves the first one's";
    }
    EXPECT_FALSE(Zavez::currencyInfoSourceHolder().hasSource());
}

} // namespace
