// The rummy steps of the replay: what each rummy override does to a state,
// and a recorded two-player hand (deal, a draw from the closed deck, a
// discard, a draw from the open deck, a finish with the declared hand)
// replayed event by event, with the table's picture after each event (and
// between an event's two calls where it matters). Each step starts from the
// state the server sent before it, as the data model replays a message, and
// ends on the state the server sent; folded and through the wire alike.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "RummyTestUtil.h"
#include "logic/AnimationEventFolding.h"
#include "logic/ClientGameState.h"

namespace Zavez
{
namespace
{

using namespace test;
using E = CAnimationEvent;
using R = CRummyClientGameState;

// Before the event, the target the server sent: seat 0 holds three more
// cards, seat 1 shows its hand in groups, the open deck changed.
struct SReplayCase
{
    const char* what;
    int32_t tableState;
    CAnimationEvent event;
    const char* during;
    const char* after;
};

R beforeEvent(int32_t tableState)
{
    R state(2);
    state.rummyTableState = tableState;
    state.seats[0] = player(21, "5s 6s");
    state.seats[1] = player(22, "## ##");
    state.openDeck = {{card("Kc"), 255}};
    state.wildJoker = card("7h");
    state.batchNumber = 1;
    state.batchTotal = 2;
    return state;
}

R targetOfEvents()
{
    R target(2);
    target.rummyTableState = 3;
    target.seats[0] = player(21, "5s 6s 7s 8s");
    target.seats[1] = player(22, "9c 9d 9h");
    target.seats[1].cards.setGroups({3});
    target.openDeck = {{card("Kc"), 255}, {card("2d"), 1}};
    target.wildJoker = card("8h");
    target.finishSlot = card("Qs");
    target.finishSeat = 1;
    target.batchNumber = 2;
    target.batchTotal = 2;
    target.sharedPrizes = {5};
    target.handResults = {CRummyHandResults(1)};
    target.seatsAtBatchStart = {{0, "Ann"}};
    target.dealerIdx = 1;
    return target;
}

TEST(RummyReplay, Overrides)
{
    const char* const start = "dl=255 ac=255 od=[255:Kc] c={5s 6s} {## ##}";
    const SReplayCase cases[] = {
        // While dealing the card shows at once; applyEvent then adds nothing.
        {"deal at table state 6", 6, *E::createCardToPlayer(0),
         "dl=255 ac=255 od=[255:Kc] c={5s 6s 7s} {## ##}", "dl=255 ac=255 od=[255:Kc] c={5s 6s 7s} {## ##}"},
        {"deal at another table state", 2, *E::createCardToPlayer(0), start,
         "dl=255 ac=255 od=[255:Kc] c={5s 6s 7s} {## ##}"},
        {"card to the open deck", 2, *E::createRummyCardToOpenDeck(1, 2, card("2d")), start,
         "dl=255 ac=255 od=[255:Kc 1:2d] c={5s 6s} {9c 9d 9h (f=3 m=0 b=0)}"},
        {"card to the open deck, seat 255 means seat 0", 2, *E::createRummyCardToOpenDeck(255, 0, card("2d")),
         start, "dl=255 ac=255 od=[255:Kc 1:2d] c={5s 6s 7s 8s} {## ##}"},
        {"card from the open deck", 2, *E::createRummyCardFromOpenDeck(1, card("2d")),
         "dl=255 ac=255 od=[255:Kc 1:2d] c={5s 6s} {## ##}",
         "dl=255 ac=255 od=[255:Kc 1:2d] c={5s 6s} {9c 9d 9h (f=3 m=0 b=0)}"},
        {"card to the finish slot", 2, *E::createRummyCardToFinishSlot(0, 3, card("Qs")), start,
         "dl=255 ac=255 od=[255:Kc] c={5s 6s 7s 8s} {## ##}"},
        {"card to the wild joker", 6, *E::createRummyCardToWildJoker(), start, start},
        {"finish slot discarded", 2, *E::createRummyDiscardFinishSlot(1), start, start},
        {"other events as the base", 2, *E::createChangeDealer(1), start,
         "dl=1 ac=255 od=[255:Kc] c={5s 6s} {## ##}"},
    };
    const R target = targetOfEvents();
    for (const SReplayCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        R state = beforeEvent(c.tableState);
        state.applyEventPre(c.event, target);
        EXPECT_EQ(picture(state), c.during);
        state.applyEvent(c.event, target);
        EXPECT_EQ(picture(state), c.after);
        // Events never touch the rummy members.
        const R untouched = beforeEvent(c.tableState);
        EXPECT_EQ(state.rummyTableState, untouched.rummyTableState);
        EXPECT_EQ(state.wildJoker, untouched.wildJoker);
        EXPECT_EQ(state.finishSlot, untouched.finishSlot);
        EXPECT_EQ(state.finishSeat, untouched.finishSeat);
        EXPECT_EQ(state.batchNumber, untouched.batchNumber);
        EXPECT_EQ(state.batchTotal, untouched.batchTotal);
        EXPECT_TRUE(state.handResults.empty());
        EXPECT_TRUE(state.sharedPrizes.empty());
        EXPECT_TRUE(state.seatsAtBatchStart.empty());
    }
}

TEST(RummyReplay, ChecksTargetAndSeats)
{
    const R target = targetOfEvents();
    for (const int type : {atCardToPlayer, atRummyCardToOpenDeck, atRummyCardFromOpenDeck, atChangeActive})
    {
        SCOPED_TRACE(type);
        E event(type);
        event.seatIdx = 1;

        // The target must be a rummy state.
        R state = beforeEvent(2);
        const CClientGameState poker(2);
        EXPECT_THROW(state.applyEventPre(event, poker), std::bad_cast);
        EXPECT_THROW(state.applyEvent(event, poker), std::bad_cast);

        // A state without seats skips the event.
        R empty;
        EXPECT_NO_THROW(empty.applyEventPre(event, target));
        EXPECT_NO_THROW(empty.applyEvent(event, target));
        EXPECT_TRUE(empty == R());

        // A target without the event's seat: that seat's cards stay.
        R oneSeatTarget = target;
        oneSeatTarget.seats.resize(1);
        R two = beforeEvent(2);
        two.applyEventPre(event, oneSeatTarget);
        two.applyEvent(event, oneSeatTarget);
        EXPECT_EQ(str(cardsSetAsStringNoNLS(two.seats[1].cards)), "{## ##}");
    }
}

// ---------------------------------------------------------------- a recorded hand

struct SRummyEvent
{
    CAnimationEvent event;
    std::string during; // empty: not checked
    std::string after;
};

struct SRummyStep
{
    const char* what;
    R target;
    std::vector<SRummyEvent> events;
};

struct SRummyHand
{
    R start;
    std::vector<SRummyStep> steps;
};

constexpr int kDiscard = 31;
constexpr int kFinish = 35;

SRummyEvent at(const CAnimationEvent::Ptr& event, const std::string& after, const std::string& during = "")
{
    return SRummyEvent{*event, during, after};
}

// A points-rummy hand between Ann (seat 0, the client) and Bob (seat 1).
SRummyHand recordedHand()
{
    SRummyHand hand;
    hand.start = R(2);
    hand.start.gameType = 'A';
    hand.start.rummyTableState = R::kDealingTableState;
    hand.start.seats[0] = player(21, "");
    hand.start.seats[1] = player(22, "");
    hand.start.clientIdx = 0;

    const char* annCards = "5s 6s 7s 9c 9d 9h 2h 3h Jk Kd Qc 4d 10s";
    R dealt = hand.start;
    dealt.rummyTableState = 2;
    dealt.seats[0] = player(21, annCards);
    dealt.seats[1] = player(22, "## ## ## ## ## ## ## ## ## ## ## ## ##");
    dealt.dealerIdx = 1;
    dealt.activeIdx = 0;
    dealt.secPerMove = 30;
    dealt.secRemains = 30;
    dealt.wildJoker = card("7h");
    dealt.openDeck = {{card("Kc"), 255}};
    dealt.batchTotal = 1;
    dealt.batchNumber = 1;
    dealt.seatsAtBatchStart = {{0, "Ann"}, {1, "Bob"}};

    // Dealing: one card each in turn, each shown as soon as its event starts.
    std::vector<SRummyEvent> deal = {
        at(E::createChangeDealer(1), "dl=1 ac=255 od=[] c={} {}", "dl=255 ac=255 od=[] c={} {}")};
    const std::vector<int32_t> annDeck = cards(annCards);
    for (size_t round = 1; round <= annDeck.size(); ++round)
    {
        const std::vector<int32_t> annHas(annDeck.begin(),
                                          annDeck.begin() + static_cast<std::ptrdiff_t>(round));
        const std::string ann = str(cardsAsStringNoNLS(annHas));
        const std::string bobBefore = str(cardsAsStringNoNLS(std::vector<int32_t>(round - 1, -1)));
        const std::string bobAfter = str(cardsAsStringNoNLS(std::vector<int32_t>(round, -1)));
        const std::string toAnn = "dl=1 ac=255 od=[] c=" + ann + " " + bobBefore;
        const std::string toBob = "dl=1 ac=255 od=[] c=" + ann + " " + bobAfter;
        deal.push_back(at(E::createCardToPlayer(0), toAnn, toAnn));
        deal.push_back(at(E::createCardToPlayer(1), toBob, toBob));
    }
    const std::string ann13 = "{5s 6s 7s 9c 9d 9h 2h 3h Joker Kd Qc 4d 10s}";
    const std::string bob13 = "{## ## ## ## ## ## ## ## ## ## ## ## ##}";
    deal.push_back(at(E::createRummyCardToWildJoker(), "dl=1 ac=255 od=[] c=" + ann13 + " " + bob13));
    // The first open card comes from the closed deck: no seat.
    deal.push_back(at(E::createRummyCardToOpenDeck(255, 0, card("Kc")),
                      "dl=1 ac=255 od=[255:Kc] c=" + ann13 + " " + bob13));
    deal.push_back(at(E::createChangeActive(0), "dl=1 ac=0 od=[255:Kc] c=" + ann13 + " " + bob13));
    hand.steps.push_back({"deal", dealt, deal});

    // Ann draws the 8 of spades from the closed deck: it arrives in the
    // second call.
    R drawn = dealt;
    drawn.seats[0].addCard(card("8s"));
    const std::string ann14 = "{5s 6s 7s 9c 9d 9h 2h 3h Joker Kd Qc 4d 10s 8s}";
    hand.steps.push_back({"draw from the closed deck",
                          drawn,
                          {at(E::createCardToPlayer(0), "dl=1 ac=0 od=[255:Kc] c=" + ann14 + " " + bob13,
                              "dl=1 ac=0 od=[255:Kc] c=" + ann13 + " " + bob13)}});

    // Ann discards the king of diamonds; Bob is to act.
    R discarded = drawn;
    discarded.seats[0] = player(21, "5s 6s 7s 8s 9c 9d 9h 2h 3h Jk Qc 4d 10s");
    discarded.openDeck.push_back({card("Kd"), 0});
    discarded.activeIdx = 1;
    const std::string annAfter = "{5s 6s 7s 8s 9c 9d 9h 2h 3h Joker Qc 4d 10s}";
    hand.steps.push_back(
        {"discard",
         discarded,
         {at(E::createPlayerAction(0, kDiscard, 0, false),
             "dl=1 ac=255 od=[255:Kc] c=" + ann14 + " " + bob13),
          at(E::createRummyCardToOpenDeck(0, 9, card("Kd")),
             "dl=1 ac=255 od=[255:Kc 0:Kd] c=" + annAfter + " " + bob13),
          at(E::createChangeActive(1), "dl=1 ac=1 od=[255:Kc 0:Kd] c=" + annAfter + " " + bob13)}});

    // Bob takes the king from the open deck: the deck first, then his hand.
    R taken = discarded;
    taken.openDeck.pop_back();
    taken.seats[1] = player(22, "## ## ## ## ## ## ## ## ## ## ## ## ## Kd");
    const std::string bob14 = "{## ## ## ## ## ## ## ## ## ## ## ## ## Kd}";
    hand.steps.push_back({"draw from the open deck",
                          taken,
                          {at(E::createRummyCardFromOpenDeck(1, card("Kd")),
                              "dl=1 ac=1 od=[255:Kc] c=" + annAfter + " " + bob14,
                              "dl=1 ac=1 od=[255:Kc] c=" + annAfter + " " + bob13)}});

    // Bob finishes with the queen of spades and shows his hand in groups.
    R finished = taken;
    finished.rummyTableState = 3;
    finished.activeIdx = 255;
    finished.seats[1] = player(22, "Jc Qc Kc Ac 4h 4d 4s 10d 10h 10c 6c 7c 8c");
    finished.seats[1].cards.setGroups({4, 3, 3, 3});
    finished.finishSlot = card("Qs");
    finished.finishSeat = 1;
    const std::string bobShown = "{Jc Qc Kc Ac 4h 4d 4s 10d 10h 10c 6c 7c 8c (4 3 3 3 )}";
    hand.steps.push_back(
        {"finish",
         finished,
         {at(E::createPlayerAction(1, kFinish, 0, false),
             "dl=1 ac=255 od=[255:Kc] c=" + annAfter + " " + bob14),
          at(E::createRummyCardToFinishSlot(1, 13, card("Qs")),
             "dl=1 ac=255 od=[255:Kc] c=" + annAfter + " " + bobShown),
          at(E::createPlayerShowCards(1), "dl=1 ac=255 od=[255:Kc] c=" + annAfter + " " + bobShown)}});
    return hand;
}

void applyAllRummy(R& state, const std::vector<CAnimationEvent>& events, const R& target)
{
    for (const CAnimationEvent& event : events)
    {
        state.applyEventPre(event, target);
        state.applyEvent(event, target);
    }
}

TEST(RummyReplay, EveryEventOfARecordedHand)
{
    const SRummyHand hand = recordedHand();
    const R* previous = &hand.start;
    for (const SRummyStep& step : hand.steps)
    {
        R state = *previous;
        for (size_t e = 0; e < step.events.size(); ++e)
        {
            const SRummyEvent& recorded = step.events[e];
            SCOPED_TRACE(::testing::Message()
                         << step.what << ", event " << e << ": " << str(recorded.event.toString(235)));
            state.applyEventPre(recorded.event, step.target);
            if (!recorded.during.empty())
            {
                EXPECT_EQ(picture(state), recorded.during);
            }
            state.applyEvent(recorded.event, step.target);
            ASSERT_EQ(picture(state), recorded.after);
        }
        EXPECT_EQ(picture(state), picture(step.target)) << "end of " << step.what;
        previous = &step.target;
    }
}

TEST(RummyReplay, FoldedAndThroughTheWire)
{
    const SRummyHand hand = recordedHand();
    const R* previous = &hand.start;
    size_t before = 0;
    size_t after = 0;
    for (const SRummyStep& step : hand.steps)
    {
        std::vector<CAnimationEvent> events;
        for (const SRummyEvent& recorded : step.events)
            events.push_back(readBack<CAnimationEvent>(wire::test::bytesAt(recorded.event, 235), 235));
        const R target = readBack<R>(wire::test::bytesAt(step.target, 235), 235);
        EXPECT_TRUE(target == step.target) << step.what;

        R state = readBack<R>(wire::test::bytesAt(*previous, 235), 235);
        applyAllRummy(state, events, target);
        EXPECT_EQ(picture(state), picture(step.target)) << step.what;

        before += events.size();
        compactAnimationEvents(events, target, *previous);
        after += events.size();
        state = *previous;
        applyAllRummy(state, events, target);
        EXPECT_EQ(picture(state), picture(step.target)) << step.what << ", folded";
        previous = &step.target;
    }
    EXPECT_LT(after, before);
}

} // namespace
} // namespace Zavez
