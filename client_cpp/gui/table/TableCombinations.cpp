#include "gui/table/TableCombinations.h"

#include "cards/CardsSet.h"
#include "logic/ClientGameState.h"
#include "logic/GameParameters.h"
#include "logic/HandEvaluator.h"

namespace Zavez::gui
{

SBoardCombinations evaluateBoardCombinations(const CClientGameState& state, const CGameParameters& params,
                                             int32_t board)
{
    const int32_t gameType = params.m_gameType;
    const CHandCombination empty(gameType);
    SBoardCombinations result;
    result.bestHigh.assign(1, empty);
    result.bestLow.assign(1, empty);
    const std::vector<int32_t>& boardCards = state.desk.boardCards(board);
    const bool boardHasCards = !boardCards.empty();
    const size_t seatCount = state.seats.size();
    result.seatHigh.reserve(seatCount);
    result.seatLow.reserve(seatCount);
    if (board != 0 && !boardHasCards)
    {
        result.seatHigh.assign(seatCount, empty);
        result.seatLow.assign(seatCount, empty);
        return result;
    }
    const bool chinese = CGameParameters::isChineseGame(gameType);
    for (const CClientSeat& seat : state.seats)
    {
        if (!seat.isInHandWithOpenCards())
        {
            result.seatHigh.push_back(empty);
            result.seatLow.push_back(empty);
            continue;
        }
        const std::vector<int32_t> hole = chinese ? seat.cards.groupCards(2) : seat.cards.cards();
        CHandEvaluator evaluator(gameType, hole, boardCards, params.m_maxHoleCardsInHand,
                                 params.m_maxBoardCardsInHand, state.lowerCard);
        CHandCombination high = evaluator.bestHigh();
        CHandCombination low = evaluator.bestLow();

        const int32_t byHigh = high.compare(result.bestHigh.front());
        if (byHigh > 0)
            result.bestHigh.assign(1, high);
        else if (byHigh == 0)
            result.bestHigh.push_back(high);
        const int32_t byLow = low.compare(result.bestLow.front());
        if (byLow < 0)
            result.bestLow.assign(1, low);
        else if (byLow == 0)
            result.bestLow.push_back(low);

        if (boardHasCards)
        {
            result.seatHigh.push_back(std::move(high));
            result.seatLow.push_back(std::move(low));
        }
        else
        {
            result.seatHigh.push_back(empty);
            result.seatLow.push_back(empty);
        }
    }
    return result;
}

bool isCardInCombinations(const CombinationList& best, const CombinationList& seats, int32_t card,
                          uint64_t seatIndex)
{
    if (card == kHiddenCard)
        return false;
    if (seatIndex == CClientGameStateBase::kNoSeat)
    {
        for (const CHandCombination& combination : best)
            if (combination.containsCard(card))
                return true;
        return false;
    }
    return seatIndex < seats.size() && seats[seatIndex].containsCard(card);
}

} // namespace Zavez::gui
