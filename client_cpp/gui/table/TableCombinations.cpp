#include "gui/table/TableCombinations.h"

#include "cards/CardsSet.h"
#include "logic/ClientGameState.h"
#include "logic/GameParameters.h"
#include "logic/HandEvaluator.h"

namespace Zavez::gui
{

namespace
{

// The cards a seat's combinations are made of: the back hand in Chinese
// poker, else the whole hand.
bool sameHand(const CClientSeat& seat, bool chinese, const std::vector<int32_t>& cards)
{
    return chinese ? seat.cards.groupCards(2) == cards : seat.cards.cards() == cards;
}

} // namespace

bool CCombinationInputs::matches(const CClientGameState& state, const CGameParameters& params) const
{
    if (!m_valid || m_gameType != params.m_gameType || m_maxHoleCards != params.m_maxHoleCardsInHand ||
        m_maxBoardCards != params.m_maxBoardCardsInHand || m_lowerCard != state.lowerCard ||
        m_seats.size() != state.seats.size() || m_boards[0] != state.desk.boardCards(0) ||
        m_boards[1] != state.desk.boardCards(1))
        return false;
    const bool chinese = CGameParameters::isChineseGame(m_gameType);
    for (size_t i = 0; i < m_seats.size(); ++i)
    {
        const CClientSeat& seat = state.seats[i];
        const bool evaluated = seat.isInHandWithOpenCards();
        if (evaluated != m_seats[i].evaluated || (evaluated && !sameHand(seat, chinese, m_seats[i].cards)))
            return false;
    }
    return true;
}

void CCombinationInputs::capture(const CClientGameState& state, const CGameParameters& params)
{
    m_gameType = params.m_gameType;
    m_maxHoleCards = params.m_maxHoleCardsInHand;
    m_maxBoardCards = params.m_maxBoardCardsInHand;
    m_lowerCard = state.lowerCard;
    m_boards[0] = state.desk.boardCards(0);
    m_boards[1] = state.desk.boardCards(1);
    const bool chinese = CGameParameters::isChineseGame(m_gameType);
    m_seats.resize(state.seats.size());
    for (size_t i = 0; i < m_seats.size(); ++i)
    {
        const CClientSeat& seat = state.seats[i];
        m_seats[i].evaluated = seat.isInHandWithOpenCards();
        if (!m_seats[i].evaluated)
            m_seats[i].cards.clear();
        else if (chinese)
            m_seats[i].cards = seat.cards.groupCards(2);
        else
            m_seats[i].cards = seat.cards.cards();
    }
    m_valid = true;
}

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
