#include "ReplayFixtures.h"

#include "cards/CardsSet.h"

namespace Zavez
{
namespace test
{

namespace
{
using E = CAnimationEvent;

// Card codes: rank * 4 + suit, ranks 0 (deuce) to 12 (ace), suits c d h s.
enum : int32_t
{
    c2 = 0,
    d2 = 1,
    c3 = 4,
    h4 = 10,
    c5 = 12,
    d5 = 13,
    d6 = 17,
    c7 = 20,
    d7 = 21,
    h9 = 30,
    cJ = 36,
    dJ = 37,
    hJ = 38,
    sJ = 39,
    cQ = 40,
    hQ = 42,
    sQ = 43,
    dK = 45,
    sK = 47,
    cA = 48,
    hA = 50,
    sA = 51
};

const int32_t kHidden = kHiddenCard;
const int kRaise = 9;
const int kCall = 3;
const int kBet = 8;
const int kFold = 1;
const int kShowCards = 10;

CClientSeat player(uint32_t id, Funds stack, const std::vector<int32_t>& cards = {}, Funds bet = 0)
{
    CClientSeat seat;
    seat.id = id;
    seat.stack = stack;
    seat.bet = bet;
    seat.flags = CBaseSeat::fInHand | CBaseSeat::fChanged;
    seat.cards.setCards(cards);
    return seat;
}

CClientGameState table(std::vector<CClientSeat> seats, unsigned long long dealer, Funds pot,
                       std::vector<Funds> sidePots)
{
    CClientGameState state(seats.size());
    state.seats = std::move(seats);
    state.gameId = 4711;
    state.tableId = 12;
    state.clientIdx = 0;
    state.dealerIdx = dealer;
    state.desk.setPot(pot);
    state.sidePots = std::move(sidePots);
    return state;
}

void setBoards(CClientGameState& state, std::vector<int32_t> board, std::vector<int32_t> second = {})
{
    state.desk.boardCards(0) = std::move(board);
    state.desk.boardCards(1) = std::move(second);
}

SReplayEvent step(const CAnimationEvent::Ptr& event, const std::string& after, const std::string& during = "")
{
    return SReplayEvent{*event, during, after};
}

std::string joined(const std::vector<Funds>& values)
{
    std::string text;
    for (const Funds value : values)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

std::string seatIndex(unsigned long long index)
{
    return index == 255 ? "-" : std::to_string(index);
}

std::string cardsText(const std::vector<int32_t>& cards)
{
    const hol::base::CStringUtf8 text = cardsAsStringNoNLS(cards);
    return std::string(text.c_str(), text.byteSize());
}
} // namespace

std::string snapshot(const CClientGameState& state)
{
    std::vector<Funds> stacks;
    std::vector<Funds> bets;
    std::vector<Funds> antes;
    std::string cards;
    for (const CClientSeat& seat : state.seats)
    {
        stacks.push_back(seat.stack);
        bets.push_back(seat.bet);
        antes.push_back(seat.ante);
        cards += (cards.empty() ? "" : ",") + cardsText(seat.cards.cards());
    }
    return "st=" + joined(stacks) + " bt=" + joined(bets) + " an=" + joined(antes) +
           " pot=" + std::to_string(state.desk.pot()) + " sp=" + joined(state.sidePots) +
           " rk=" + std::to_string(state.desk.rake()) + " dl=" + seatIndex(state.dealerIdx) +
           " ac=" + seatIndex(state.activeIdx) + " mb=" + std::to_string(state.maxBet) +
           " b=" + cardsText(state.desk.boardCards(0)) + " b2=" + cardsText(state.desk.boardCards(1)) +
           " c=" + cards;
}

SRecordedHand sidePotHand()
{
    SRecordedHand hand{
        "side pots", table({player(11, 1000), player(12, 300), player(13, 1000)}, 2, 0, {0}), {}};

    CClientGameState dealt = table({player(11, 1000, {cA, dK}), player(12, 290, {kHidden, kHidden}, 10),
                                    player(13, 980, {kHidden, kHidden}, 20)},
                                   0, 0, {0});
    dealt.SBIdx = 1;
    dealt.BBIdx = 2;
    dealt.activeIdx = 0;
    dealt.secPerMove = 15;
    dealt.secRemains = 15;
    dealt.maxBet = 20;
    dealt.tableState = 1;
    hand.steps.push_back(
        {dealt,
         {
             step(E::createChangeDealer(0),
                  "st=1000,300,1000 bt=0,0,0 an=0,0,0 pot=0 sp=0 rk=0 dl=0 ac=- mb=0 b={} b2={} "
                  "c={},{},{}",
                  "st=1000,300,1000 bt=0,0,0 an=0,0,0 pot=0 sp=0 rk=0 dl=- ac=- mb=0 b={} b2={} "
                  "c={},{},{}"),
             step(E::createChangeBet(1, 10),
                  "st=1000,290,1000 bt=0,10,0 an=0,0,0 pot=0 sp=0 rk=0 dl=0 ac=- mb=20 b={} b2={} "
                  "c={},{},{}",
                  "st=1000,290,1000 bt=0,0,0 an=0,0,0 pot=0 sp=0 rk=0 dl=0 ac=- mb=0 b={} b2={} "
                  "c={},{},{}"),
             step(E::createChangeBet(2, 20),
                  "st=1000,290,980 bt=0,10,20 an=0,0,0 pot=0 sp=0 rk=0 dl=0 ac=- mb=20 b={} b2={} "
                  "c={},{},{}"),
             step(E::createCardToPlayer(0), "st=1000,290,980 bt=0,10,20 an=0,0,0 pot=0 sp=0 rk=0 "
                                            "dl=0 ac=- mb=20 b={} b2={} c={Ac},{},{}"),
             step(E::createCardToPlayer(1), "st=1000,290,980 bt=0,10,20 an=0,0,0 pot=0 sp=0 rk=0 "
                                            "dl=0 ac=- mb=20 b={} b2={} c={Ac},{##},{}"),
             step(E::createCardToPlayer(2), "st=1000,290,980 bt=0,10,20 an=0,0,0 pot=0 sp=0 rk=0 "
                                            "dl=0 ac=- mb=20 b={} b2={} c={Ac},{##},{##}"),
             step(E::createCardToPlayer(0), "st=1000,290,980 bt=0,10,20 an=0,0,0 pot=0 sp=0 rk=0 "
                                            "dl=0 ac=- mb=20 b={} b2={} c={Ac Kd},{##},{##}"),
             step(E::createCardToPlayer(1), "st=1000,290,980 bt=0,10,20 an=0,0,0 pot=0 sp=0 rk=0 "
                                            "dl=0 ac=- mb=20 b={} b2={} c={Ac Kd},{## ##},{##}"),
             step(E::createCardToPlayer(2), "st=1000,290,980 bt=0,10,20 an=0,0,0 pot=0 sp=0 rk=0 "
                                            "dl=0 ac=- mb=20 b={} b2={} c={Ac Kd},{## ##},{## ##}"),
             step(E::createChangeActive(0), "st=1000,290,980 bt=0,10,20 an=0,0,0 pot=0 sp=0 rk=0 "
                                            "dl=0 ac=0 mb=20 b={} b2={} c={Ac Kd},{## ##},{## ##}"),
         }});

    CClientGameState flop = table(
        {player(11, 700, {cA, dK}), player(12, 0, {kHidden, kHidden}), player(13, 700, {kHidden, kHidden})},
        0, 900, {900});
    setBoards(flop, {c2, d7, h9});
    flop.activeIdx = 2;
    flop.secPerMove = 15;
    flop.secRemains = 15;
    flop.tableState = 1;
    const char* cardsShown = " c={Ac Kd},{## ##},{## ##}";
    auto line = [&](const std::string& text) { return text + cardsShown; };
    const std::string f1 =
        line("st=700,290,980 bt=300,10,20 an=0,0,0 pot=0 sp=0 rk=0 dl=0 ac=0 mb=300 b={} b2={}");
    const std::string f2 =
        line("st=700,290,980 bt=300,10,20 an=0,0,0 pot=0 sp=0 rk=0 dl=0 ac=- mb=300 b={} b2={}");
    const std::string f3 =
        line("st=700,0,980 bt=300,300,20 an=0,0,0 pot=0 sp=0 rk=0 dl=0 ac=- mb=300 b={} b2={}");
    const std::string f4 =
        line("st=700,0,700 bt=300,300,300 an=0,0,0 pot=0 sp=0 rk=0 dl=0 ac=- mb=300 b={} b2={}");
    const std::string f5 =
        line("st=700,0,700 bt=0,0,0 an=0,0,0 pot=900 sp=900 rk=0 dl=0 ac=- mb=0 b={} b2={}");
    hand.steps.push_back(
        {flop,
         {
             step(E::createChangeBet(0, 300), f1),
             step(E::createPlayerAction(0, kRaise, 300, false), f2),
             step(E::createChangeBet(1, 290), f3),
             step(E::createPlayerAction(1, kCall, 290, false), f3),
             step(E::createChangeBet(2, 280), f4),
             step(E::createPlayerAction(2, kCall, 280, false), f4),
             step(E::createBetsToPot(), f5,
                  line("st=700,0,700 bt=0,0,0 an=0,0,0 pot=0 sp=0 rk=0 dl=0 ac=- mb=0 b={} b2={}")),
             step(E::createCardToTable(0),
                  line("st=700,0,700 bt=0,0,0 an=0,0,0 pot=900 sp=900 rk=0 dl=0 ac=- mb=0 b={2c} b2={}")),
             step(E::createCardToTable(0),
                  line("st=700,0,700 bt=0,0,0 an=0,0,0 pot=900 sp=900 rk=0 dl=0 ac=- mb=0 b={2c 7d} b2={}")),
             step(
                 E::createCardToTable(0),
                 line(
                     "st=700,0,700 bt=0,0,0 an=0,0,0 pot=900 sp=900 rk=0 dl=0 ac=- mb=0 b={2c 7d 9h} b2={}")),
             step(
                 E::createChangeActive(2),
                 line(
                     "st=700,0,700 bt=0,0,0 an=0,0,0 pot=900 sp=900 rk=0 dl=0 ac=2 mb=0 b={2c 7d 9h} b2={}")),
         }});

    CClientGameState river = table(
        {player(11, 900, {cA, dK}), player(12, 885, {hQ, cQ}), player(13, 500, {d5, d6})}, 0, 0, {0, 0});
    setBoards(river, {c2, d7, h9, sJ, c3});
    river.desk.setRake(15);
    river.tableState = 3;
    const std::string b3 = " b={2c 7d 9h} b2={}";
    const std::string b5 = " b={2c 7d 9h Js 3c} b2={}";
    const std::string hidden = " c={Ac Kd},{## ##},{## ##}";
    const std::string shown = " c={Ac Kd},{Qh Qc},{5d 6d}";
    hand.steps.push_back(
        {river,
         {
             step(E::createChangeBet(2, 200),
                  "st=700,0,500 bt=0,0,200 an=0,0,0 pot=900 sp=900 rk=0 dl=0 ac=2 mb=200" + b3 + hidden),
             step(E::createPlayerAction(2, kBet, 200, false),
                  "st=700,0,500 bt=0,0,200 an=0,0,0 pot=900 sp=900 rk=0 dl=0 ac=- mb=200" + b3 + hidden),
             step(E::createChangeBet(0, 200),
                  "st=500,0,500 bt=200,0,200 an=0,0,0 pot=900 sp=900 rk=0 dl=0 ac=- mb=200" + b3 + hidden),
             step(E::createPlayerAction(0, kCall, 200, false),
                  "st=500,0,500 bt=200,0,200 an=0,0,0 pot=900 sp=900 rk=0 dl=0 ac=- mb=200" + b3 + hidden),
             step(E::createBetsToPot(),
                  "st=500,0,500 bt=0,0,0 an=0,0,0 pot=1300 sp=1300 rk=0 dl=0 ac=- mb=0" + b3 + hidden),
             step(E::createCardToTable(0),
                  "st=500,0,500 bt=0,0,0 an=0,0,0 pot=1300 sp=1300 rk=0 dl=0 ac=- mb=0 "
                  "b={2c 7d 9h Js} b2={}" +
                      hidden),
             step(E::createCardToTable(0),
                  "st=500,0,500 bt=0,0,0 an=0,0,0 pot=1300 sp=1300 rk=0 dl=0 ac=- mb=0" + b5 + hidden),
             step(E::createPlayerShowCards(1),
                  "st=500,0,500 bt=0,0,0 an=0,0,0 pot=1300 sp=1300 rk=0 dl=0 ac=- mb=0" + b5 +
                      " c={Ac Kd},{Qh Qc},{## ##}"),
             step(E::createPlayerShowCards(2),
                  "st=500,0,500 bt=0,0,0 an=0,0,0 pot=1300 sp=1300 rk=0 dl=0 ac=- mb=0" + b5 + shown),
             step(E::createPotToRake(15, 0),
                  "st=500,0,500 bt=0,0,0 an=0,0,0 pot=1285 sp=0 rk=15 dl=0 ac=- mb=0" + b5 + shown,
                  "st=500,0,500 bt=0,0,0 an=0,0,0 pot=1285 sp=0 rk=0 dl=0 ac=- mb=0" + b5 + shown),
             step(E::createPotToPlayer(1, 885, 0, false),
                  "st=500,0,500 bt=0,885,0 an=0,0,0 pot=400 sp=0 rk=15 dl=0 ac=- mb=0" + b5 + shown,
                  "st=500,0,500 bt=0,0,0 an=0,0,0 pot=400 sp=0 rk=15 dl=0 ac=- mb=0" + b5 + shown),
             step(E::createPotToPlayer(0, 400, 1, false),
                  "st=500,0,500 bt=400,885,0 an=0,0,0 pot=0 sp=0,0 rk=15 dl=0 ac=- mb=0" + b5 + shown),
             step(E::createPotToCash(1, 885, 885, 0, false),
                  "st=500,885,500 bt=400,0,0 an=0,0,0 pot=0 sp=0,0 rk=15 dl=0 ac=- mb=0" + b5 + shown),
             step(E::createPotToCash(0, 400, 400, 1, false),
                  "st=900,885,500 bt=0,0,0 an=0,0,0 pot=0 sp=0,0 rk=15 dl=0 ac=- mb=0" + b5 + shown),
         }});
    return hand;
}

SRecordedHand secondBoardHand()
{
    SRecordedHand hand{"second board", table({player(21, 1000), player(22, 500)}, 0, 0, {0}), {}};

    CClientGameState dealt =
        table({player(21, 975, {sA, sK}, 20), player(22, 485, {kHidden, kHidden}, 10)}, 1, 10, {10});
    dealt.activeIdx = 1;
    dealt.secPerMove = 15;
    dealt.secRemains = 15;
    dealt.maxBet = 20;
    dealt.tableState = 1;
    const std::string none = " b={} b2={} c={},{}";
    hand.steps.push_back(
        {dealt,
         {
             step(E::createChangeAnte(0, 5), "st=995,500 bt=0,0 an=5,0 pot=0 sp=0 rk=0 dl=0 ac=- mb=0" + none,
                  "st=995,500 bt=0,0 an=0,0 pot=0 sp=0 rk=0 dl=0 ac=- mb=0" + none),
             step(E::createChangeAnte(1, 5),
                  "st=995,495 bt=0,0 an=5,5 pot=0 sp=0 rk=0 dl=0 ac=- mb=0" + none),
             step(E::createAnteToPot(), "st=995,495 bt=0,0 an=0,0 pot=10 sp=10 rk=0 dl=0 ac=- mb=0" + none,
                  "st=995,495 bt=0,0 an=0,0 pot=0 sp=0 rk=0 dl=0 ac=- mb=0" + none),
             step(E::createChangeDealer(1),
                  "st=995,495 bt=0,0 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=- mb=0" + none),
             step(E::createChangeBet(1, 10),
                  "st=995,485 bt=0,10 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=- mb=20" + none),
             step(E::createChangeBet(0, 20),
                  "st=975,485 bt=20,10 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=- mb=20" + none),
             step(E::createCardToPlayer(1),
                  "st=975,485 bt=20,10 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=- mb=20 b={} b2={} c={},{##}"),
             step(E::createCardToPlayer(0),
                  "st=975,485 bt=20,10 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=- mb=20 b={} b2={} c={As},{##}"),
             step(E::createCardToPlayer(1),
                  "st=975,485 bt=20,10 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=- mb=20 b={} b2={} c={As},{## ##}"),
             step(
                 E::createCardToPlayer(0),
                 "st=975,485 bt=20,10 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=- mb=20 b={} b2={} c={As Ks},{## ##}"),
             step(
                 E::createChangeActive(1),
                 "st=975,485 bt=20,10 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=1 mb=20 b={} b2={} c={As Ks},{## ##}"),
         }});

    CClientGameState flop = table({player(21, 500, {sA, sK}), player(22, 0, {cJ, dJ})}, 1, 1000, {1000});
    setBoards(flop, {hA, c7, d2});
    flop.tableState = 1;
    const std::string hiddenCards = " b={} b2={} c={As Ks},{## ##}";
    const std::string shownCards = " c={As Ks},{Jc Jd}";
    hand.steps.push_back(
        {flop,
         {
             step(E::createChangeBet(1, 485),
                  "st=975,0 bt=20,495 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=1 mb=495" + hiddenCards),
             step(E::createPlayerAction(1, kRaise, 485, false),
                  "st=975,0 bt=20,495 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=- mb=495" + hiddenCards),
             step(E::createChangeBet(0, 475),
                  "st=500,0 bt=495,495 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=- mb=495" + hiddenCards),
             step(E::createPlayerAction(0, kCall, 475, false),
                  "st=500,0 bt=495,495 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=- mb=495" + hiddenCards),
             step(E::createPlayerAction(1, kShowCards, 0, false),
                  "st=500,0 bt=495,495 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=- mb=495 b={} b2={}" + shownCards),
             step(E::createPlayerAction(0, kShowCards, 0, false),
                  "st=500,0 bt=495,495 an=0,0 pot=10 sp=10 rk=0 dl=1 ac=- mb=495 b={} b2={}" + shownCards),
             step(E::createBetsToPot(),
                  "st=500,0 bt=0,0 an=0,0 pot=1000 sp=1000 rk=0 dl=1 ac=- mb=0 b={} b2={}" + shownCards),
             step(E::createCardToTable(0),
                  "st=500,0 bt=0,0 an=0,0 pot=1000 sp=1000 rk=0 dl=1 ac=- mb=0 b={Ah} b2={}" + shownCards),
             step(E::createCardToTable(0),
                  "st=500,0 bt=0,0 an=0,0 pot=1000 sp=1000 rk=0 dl=1 ac=- mb=0 b={Ah 7c} b2={}" + shownCards),
             step(E::createCardToTable(0),
                  "st=500,0 bt=0,0 an=0,0 pot=1000 sp=1000 rk=0 dl=1 ac=- mb=0 b={Ah 7c 2d} b2={}" +
                      shownCards),
         }});

    // Run twice: the first card of the turn copies the flop to the second
    // board; each board then gets its own turn and river.
    CClientGameState twice = table({player(21, 1000, {sA, sK}), player(22, 500, {cJ, dJ})}, 1, 0, {0});
    setBoards(twice, {hA, c7, d2, sQ, h4}, {hA, c7, d2, hJ, c5});
    twice.flags = CClientGameStateBase::gfSecondBoard;
    twice.tableState = 3;
    const std::string boards = " b={Ah 7c 2d Qs 4h} b2={Ah 7c 2d Jh 5c}";
    hand.steps.push_back(
        {twice,
         {
             step(E::createCardToTable(0),
                  "st=500,0 bt=0,0 an=0,0 pot=1000 sp=1000 rk=0 dl=1 ac=- mb=0 "
                  "b={Ah 7c 2d Qs} b2={Ah 7c 2d}" +
                      shownCards,
                  "st=500,0 bt=0,0 an=0,0 pot=1000 sp=1000 rk=0 dl=1 ac=- mb=0 b={Ah 7c 2d} b2={Ah 7c 2d}" +
                      shownCards),
             step(E::createCardToTable(0), "st=500,0 bt=0,0 an=0,0 pot=1000 sp=1000 rk=0 dl=1 ac=- mb=0 "
                                           "b={Ah 7c 2d Qs 4h} b2={Ah 7c 2d}" +
                                               shownCards),
             step(E::createCardToTable(1), "st=500,0 bt=0,0 an=0,0 pot=1000 sp=1000 rk=0 dl=1 ac=- mb=0 "
                                           "b={Ah 7c 2d Qs 4h} b2={Ah 7c 2d Jh}" +
                                               shownCards),
             step(E::createCardToTable(1),
                  "st=500,0 bt=0,0 an=0,0 pot=1000 sp=1000 rk=0 dl=1 ac=- mb=0" + boards + shownCards),
             step(E::createPotToPlayer(0, 500, 0, false),
                  "st=500,0 bt=500,0 an=0,0 pot=500 sp=0 rk=0 dl=1 ac=- mb=0" + boards + shownCards),
             step(E::createPotToPlayer(1, 500, 0, false),
                  "st=500,0 bt=500,500 an=0,0 pot=0 sp=0 rk=0 dl=1 ac=- mb=0" + boards + shownCards),
             step(E::createPotToCash(0, 500, 500, 0, false),
                  "st=1000,0 bt=0,500 an=0,0 pot=0 sp=0 rk=0 dl=1 ac=- mb=0" + boards + shownCards),
             step(E::createPotToCash(1, 500, 500, 0, false),
                  "st=1000,500 bt=0,0 an=0,0 pot=0 sp=0 rk=0 dl=1 ac=- mb=0" + boards + shownCards),
         }});
    return hand;
}

SRecordedHand uncalledBetHand()
{
    CClientGameState start =
        table({player(31, 200, {sA, sK}), player(32, 200, {kHidden, kHidden})}, 1, 40, {40});
    setBoards(start, {c2, d7, h9});
    start.activeIdx = 0;
    SRecordedHand hand{"uncalled bet", start, {}};

    CClientGameState won = table({player(31, 240, {sA, sK}), player(32, 200, {kHidden, kHidden})}, 1, 0, {0});
    setBoards(won, {c2, d7, h9});
    won.tableState = 3;
    const std::string rest = " b={2c 7d 9h} b2={} c={As Ks},{## ##}";
    hand.steps.push_back({won,
                          {
                              step(E::createChangeBet(0, 100),
                                   "st=100,200 bt=100,0 an=0,0 pot=40 sp=40 rk=0 dl=1 ac=0 mb=100" + rest),
                              step(E::createPlayerAction(0, kBet, 100, false),
                                   "st=100,200 bt=100,0 an=0,0 pot=40 sp=40 rk=0 dl=1 ac=- mb=100" + rest),
                              step(E::createPlayerAction(1, kFold, 0, true),
                                   "st=100,200 bt=100,0 an=0,0 pot=40 sp=40 rk=0 dl=1 ac=- mb=100" + rest),
                              step(E::createSingleBetToPot(0),
                                   "st=100,200 bt=0,0 an=0,0 pot=140 sp=140 rk=0 dl=1 ac=- mb=0" + rest,
                                   "st=100,200 bt=0,0 an=0,0 pot=40 sp=40 rk=0 dl=1 ac=- mb=0" + rest),
                              step(E::createPotToPlayer(0, 100, 0, true),
                                   "st=100,200 bt=100,0 an=0,0 pot=40 sp=0 rk=0 dl=1 ac=- mb=0" + rest),
                              step(E::createPotToPlayer(0, 40, 0, false),
                                   "st=100,200 bt=140,0 an=0,0 pot=0 sp=0 rk=0 dl=1 ac=- mb=0" + rest),
                              step(E::createPotToCash(0, 140, 140, 0, false),
                                   "st=240,200 bt=0,0 an=0,0 pot=0 sp=0 rk=0 dl=1 ac=- mb=0" + rest),
                          }});
    return hand;
}

std::vector<SRecordedHand> recordedHands()
{
    return {sidePotHand(), secondBoardHand(), uncalledBetHand()};
}

} // namespace test
} // namespace Zavez
