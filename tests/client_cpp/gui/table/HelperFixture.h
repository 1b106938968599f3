#pragma once

// A real data model without a lobby (its thread runs, nothing connects)
// whose games store holds the hands a test records, and the table records
// the helpers are built for.

#include "HandTestCards.h"
#include "cdm/ClientDataModel.h"
#include "cdm/Games.h"
#include "cdm/Notification.h"
#include "cdm/Tables.h"
#include "gui/table/GameDataHelperBase.h"
#include "hol/base/system/Mutex.h"
#include "logic/ClientGameState.h"
#include "wire/TableInfoPermanent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace helpertest
{

inline Zavez::CTableInfoPermanent tableRecord(uint32_t tableId, unsigned long long seats, int gameType = 'H',
                                              unsigned int tournamentId = 0)
{
    Zavez::CTableInfoPermanent table;
    table.tableId = tableId;
    table.seats = seats;
    table.GT = gameType;
    table.tour = tournamentId;
    table.smallBlind = 10;
    table.bigBlind = 20;
    return table;
}

// A state of the table's game with the client at seat `client` (255 none)
// and the seats' hands ("" out of the hand).
inline std::shared_ptr<Zavez::CClientGameState> pokerState(int gameType, const std::vector<std::string>& hands,
                                                           unsigned long long client, const std::string& board = "")
{
    auto state = std::make_shared<Zavez::CClientGameState>(hands.size());
    state->gameType = gameType;
    state->gameId = 4711;
    state->tableId = 12;
    state->tableState = 2;
    state->clientIdx = client;
    for (size_t i = 0; i < hands.size(); ++i)
    {
        state->seats[i].id = static_cast<uint32_t>(200 + i);
        if (hands[i].empty())
            continue;
        state->seats[i].flags = Zavez::CBaseSeat::fInHand;
        state->seats[i].cards.setCards(Zavez::test::cards(hands[i]));
    }
    state->desk.boardCards(0) = Zavez::test::cards(board);
    return state;
}

using RecordedStep = std::pair<std::vector<Zavez::CAnimationEvent>, Zavez::CClientGameState>;

class CHelperModel
{
public:
    CHelperModel() : model(std::make_unique<Zavez::cdm::CClientDataModel>("", "")) {}
    ~CHelperModel() { drain(); }

    // Stores the messages of one game as the game-state handler does and
    // lists the game at its table for entry 0.
    void record(const std::vector<RecordedStep>& steps)
    {
        for (const RecordedStep& step : steps)
        {
            Zavez::CClientGameState state = step.second;
            model->games().addGameState(step.first, state);
        }
        const Zavez::CClientGameState& first = steps.front().second;
        model->tables().addTableGame(first.tableId, 0, first.gameId);
        drain();
    }

    // The shared states of a game's stored messages, oldest first.
    std::vector<Zavez::cdm::GameStatePtr> storedStates(uint32_t gameId)
    {
        hol::base::system::CMutexLocker lock(model->games().mutex());
        std::vector<Zavez::cdm::GameStatePtr> states;
        if (const Zavez::cdm::CGame* game = model->games().findGame(gameId))
            for (const auto& step : game->steps)
                states.push_back(step->state);
        return states;
    }

    // The event types of each stored message (message 0's are never shown).
    std::vector<std::vector<int>> storedEventTypes(uint32_t gameId)
    {
        hol::base::system::CMutexLocker lock(model->games().mutex());
        std::vector<std::vector<int>> types;
        if (const Zavez::cdm::CGame* game = model->games().findGame(gameId))
            for (const auto& step : game->steps)
            {
                types.emplace_back();
                for (const Zavez::CAnimationEvent& event : step->events)
                    types.back().push_back(event.type);
            }
        return types;
    }

    // The cursor's game notifications are of no interest here.
    void drain()
    {
        while (Zavez::cdm::CNotification* notification = model->notifications().pop())
            delete notification;
    }

    std::unique_ptr<Zavez::cdm::CClientDataModel> model;
};

} // namespace helpertest
