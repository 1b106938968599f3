#pragma once

#include "ModelHarness.h"

#include "catalogue/MessageTypeIds.h"
#include "cdm/ClientDataModel.h"
#include "cdm/GameServers.h"
#include "cdm/ServerList.h"
#include "config/MiniConfig.h"
#include "hol/base/xml/XmlElem.h"
#include "serializer/Holder.h"
#include "serializer/Message.h"
#include "serializer/Serializer.h"
#include "serializer/VecHolder.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/CurrencyExchangeRateInfo.h"
#include "wire/CurrencyInfo.h"
#include "wire/PlayerOptionInfo.h"
#include "wire/ServerInfo.h"

#include "support/RoomServer.h"
#include "support/TestPki.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zavez::test
{

template <class Record> std::vector<Record>& records(Zavez::CMessage& message, const char* field)
{
    return message.getHolder<Zavez::CVecHolder<Record, Zavez::CSerializer<Zavez::ISerializable>>>(field)
        .elements();
}

template <class T> std::vector<T> numbers(Zavez::CMessage& message, const char* field)
{
    return message.getHolder<Zavez::CVecHolder<T, Zavez::CListSpecificSerializer<T>>>(field).elements();
}

// The field's value as the message's text prints it, without the type
// code that numbers carry ("[i] 4" is "4").
inline std::string fieldText(const Zavez::CMessage& message, const char* field)
{
    std::string text =
        message.holder(static_cast<size_t>(message.type().fieldIndex(field))).toString(235).c_str();
    if (text.size() >= 4 && text[0] == '[' && text[2] == ']' && text[3] == ' ')
        text.erase(0, 4);
    return text;
}

inline Zavez::CPlayerOptionInfo option(const char* key, const char* value)
{
    Zavez::CPlayerOptionInfo record;
    record.key = key;
    record.value = value;
    return record;
}

// A builder call on the fixture's model with its requester.
using Send = std::function<void(Zavez::cdm::CClientDataModel& model, const void* requester)>;

struct SRequestCase
{
    const char* what;
    Send send;
    int32_t typeId;
    // Field name and its text as the message prints it.
    std::vector<std::pair<const char*, const char*>> fields;
};

// A model greeted by a loopback lobby, with a loopback game server at hand,
// its notifications collected.
struct RequestFixture : ::testing::Test
{
    static constexpr uint32_t kGameServerId = 3;

    CLoopbackRoom room;
    CNotificationCollector collector;
    Zavez::cdm::CClientDataModel model{hol::base::CStringUtf8(testPki().client.combined.c_str()),
                                       hol::base::CStringUtf8(testPki().ca.certificate.c_str())};
    int requesterTag = 0;
    const void* requester = &requesterTag;

    void SetUp() override
    {
        collector.attach(model);
        model.setLobbyServer(
            Zavez::cdm::CServerAddress("127.0.0.1", static_cast<uint32_t>(room.lobby.port())));
        ASSERT_NE(collector.waitForMessage(Zavez::msg::kConnectionOpened), nullptr);
    }

    void TearDown() override { model.setExternalWorker(nullptr); }

    // Pushes the message on the lobby and a marker after it; returns once
    // the model has handled both.
    void pushAndSync(MessagePtr message)
    {
        const size_t from = collector.size();
        room.lobby.push(std::move(message));
        room.lobby.push(CRoomServer::create(Zavez::msg::kLobbyState));
        ASSERT_NE(collector.waitForMessage(Zavez::msg::kLobbyState, from), nullptr);
    }

    // Each request reaches the lobby with its fields, registered on the
    // lobby's dispatcher with the requester.
    void expectLobbyRequests(const std::vector<SRequestCase>& cases)
    {
        for (const SRequestCase& c : cases)
        {
            SCOPED_TRACE(c.what);
            const size_t from = collector.size();
            c.send(model, requester);
            MessagePtr sent = room.lobby.expect(c.typeId);
            ASSERT_NE(sent, nullptr);
            for (const auto& field : c.fields)
                EXPECT_EQ(fieldText(*sent, field.first), field.second) << field.first;
            EXPECT_TRUE(model.isRequestPending(c.typeId, 1));
            EXPECT_NE(collector.waitFor(
                          [this](const Zavez::cdm::CNotification& n)
                          { return n.kind == Zavez::cdm::ntBeginRequest && n.requester == requester; },
                          from),
                      nullptr);
        }
    }

    size_t count(uint32_t kind)
    {
        size_t seen = 0;
        for (const NotificationPtr& notification : collector.seen())
            seen += notification->kind == kind ? 1 : 0;
        return seen;
    }

    // The loopback game server listed as server kGameServerId, with a
    // greeted block on it.
    Zavez::cdm::CServerCB* hostOnGameServer()
    {
        const Zavez::cdm::CServerAddress address("127.0.0.1", static_cast<uint32_t>(room.game.port()));
        Zavez::CServerInfo info;
        info.id = kGameServerId;
        model.serverList().updateServer(info, "game", address);
        const size_t from = collector.size();
        Zavez::cdm::CServerCB* game = model.gameServers().createServer(address, 0, true, false);
        EXPECT_NE(collector.waitFor(
                      [](const Zavez::cdm::CNotification& n)
                      {
                          return n.kind == Zavez::cdm::ntMessage && n.message &&
                                 n.message->type().typeId() == Zavez::msg::kConnectionOpened &&
                                 n.getTag() == "game";
                      },
                      from),
                  nullptr);
        return game;
    }

    // Dollars 'R' (id 1) and euros 'E' (id 2), both real money, play money
    // 'P' (id 3); a euro is worth 1.2 of 'R'.
    void pushCurrencies()
    {
        const auto currency = [](uint32_t id, int mt, const char* name, bool real, const char* format)
        {
            Zavez::CCurrencyInfo info;
            info.id = id;
            info.mt = mt;
            info.isoCode = name;
            info.name = name;
            info.fullName = hol::base::CStringUtf8(name) + " in full";
            info.format = format;
            info.flags = (1u << Zavez::CCurrencyInfo::ActiveFlag) |
                         (real ? 1u << Zavez::CCurrencyInfo::RealMoneyType : 0u);
            info.prec = 2;
            info.precShow = 2;
            return info;
        };
        MessagePtr list = CRoomServer::create(Zavez::msg::kCurrencyList);
        records<Zavez::CCurrencyInfo>(*list, "currencies") = {currency(1, 'R', "Dollar", true, "$%1"),
                                                              currency(2, 'E', "Euro", true, "%1 EUR"),
                                                              currency(3, 'P', "Play", false, "%1")};
        pushAndSync(std::move(list));
        MessagePtr rates = CRoomServer::create(Zavez::msg::kCurrencyExchangeRateList);
        Zavez::CCurrencyExchangeRateInfo rate;
        rate.cf = 2;
        rate.ct = 1;
        rate.er = 120000;
        records<Zavez::CCurrencyExchangeRateInfo>(*rates, "currencyExchangeRates") = {rate};
        pushAndSync(std::move(rates));
    }

    // Loads the configuration of the configuration tests with the property
    // added and each text of `replaced` changed as given.
    void loadMiniConfig(const std::string& property,
                        const std::vector<std::pair<std::string, std::string>>& replaced = {})
    {
        Zavez::registerValueTextConverters();
        std::ifstream file(ZAVEZ_TEST_DATA_DIR "/config/mini-config.xml", std::ios::binary);
        std::stringstream content;
        content << file.rdbuf();
        std::string text = content.str();
        for (const auto& [from, to] : replaced)
        {
            const size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        const std::string root = "<client-configuration>";
        text.insert(text.find(root) + root.size(), property);
        TiXmlDocument document;
        hol::base::xml::parseDocument(document, hol::base::CStringUtf8(text.c_str()));
        model.miniConfig().load(hol::base::xml::CXmlElem(document.RootElement()));
    }
};

} // namespace zavez::test
