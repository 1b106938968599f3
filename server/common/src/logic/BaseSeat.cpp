#include "logic/BaseSeat.h"

#include <algorithm>
#include <stdexcept>

#include "logic/Money.h"
#include "wire/RecordText.h"

namespace Zavez
{

using hol::base::CStringUtf8;

void CBaseSeat::resetHandState()
{
    stack = 0;
    bet = 0;
    ante = 0;
    points = 0;
    spentSec = 0;
    flags = 0;
    extraFlags = 0;
    cards.clear();
    discards.clear();
    moneyType = '_';
}

bool CBaseSeat::isInHandWithOpenCards() const
{
    if (!hasFlag(fInHand) || cards.cardsCount() == 0)
        return false;
    for (const int32_t card : cards.cards())
        if (card == kHiddenCard)
            return false;
    return true;
}

bool CBaseSeat::canPlayNextHand(bool force, Funds minStack) const
{
    if (!isOccupied())
        return false;
    if (stack < minStack && bet <= 0 && ante <= 0 && cards.cardsCount() == 0)
        return false;
    if (hasFlag(fWaiting))
        return false;
    if (hasFlag(fSitOut) && !force && !hasExtraFlag(efPlayNextHand))
        return false;
    return !hasFlag(fReserved);
}

void CBaseSeat::setFlag(uint32_t flag, bool on)
{
    if (on)
        flags |= flag;
    else
        flags &= ~flag;
}

// ---------------------------------------------------------------- cards

void CBaseSeat::addCard(int32_t card)
{
    cards.appendCards({card});
    markChanged();
}

void CBaseSeat::removeCard(uint64_t index)
{
    cards.removeCard(index);
    markChanged();
}

void CBaseSeat::setCards(const CCardsSet& set)
{
    cards = set;
    markChanged();
}

namespace
{
void replaceCardAt(CCardsSet& set, uint64_t index, int32_t card, const char* operation)
{
    if (index >= set.cardsCount())
        throw std::out_of_range(operation);
    std::vector<int32_t> values = set.cards();
    values[static_cast<size_t>(index)] = card;
    const std::vector<uint64_t> groups = set.groups();
    const int32_t groupsType = set.groupsType();
    set.setCards(values);
    set.setGroups(groups);
    set.setGroupsType(groupsType);
}
} // namespace

void CBaseSeat::setCardAt(uint64_t index, int32_t card)
{
    replaceCardAt(cards, index, card, "CBaseSeat::setCardAt: index beyond the last card");
    markChanged();
}

void CBaseSeat::addDiscard(int32_t card)
{
    discards.appendCards({card});
    markChanged();
}

void CBaseSeat::removeDiscard(uint64_t index)
{
    discards.removeCard(index);
    markChanged();
}

void CBaseSeat::setDiscards(const CCardsSet& set)
{
    discards = set;
    markChanged();
}

void CBaseSeat::setDiscardAt(uint64_t index, int32_t card)
{
    replaceCardAt(discards, index, card, "CBaseSeat::setDiscardAt: index beyond the last card");
    markChanged();
}

void CBaseSeat::clearCards()
{
    cards.clear();
    discards.clear();
    markChanged();
}

// ---------------------------------------------------------------- amounts

Funds CBaseSeat::placeBet(Funds amount)
{
    const Funds moved = std::clamp<Funds>(amount, 0, std::max<Funds>(stack, 0));
    bet += moved;
    stack -= moved;
    markChanged();
    return moved;
}

Funds CBaseSeat::placeAnte(Funds amount)
{
    const Funds moved = std::clamp<Funds>(amount, 0, std::max<Funds>(stack, 0));
    ante += moved;
    stack -= moved;
    markChanged();
    return moved;
}

Funds CBaseSeat::returnBet(Funds amount)
{
    const Funds moved = std::clamp<Funds>(amount, 0, std::max<Funds>(bet, 0));
    bet -= moved;
    stack += moved;
    markChanged();
    return moved;
}

Funds CBaseSeat::moveBetToStack()
{
    const Funds moved = bet;
    stack += bet;
    bet = 0;
    markChanged();
    return moved;
}

void CBaseSeat::takeFromStack(Funds amount)
{
    stack -= amount;
    markChanged();
}

void CBaseSeat::addToBet(Funds amount)
{
    bet += amount;
    markChanged();
}

void CBaseSeat::addToAnte(Funds amount)
{
    ante += amount;
    markChanged();
}

void CBaseSeat::addToStack(Funds amount)
{
    stack += std::max<Funds>(amount, 0);
    markChanged();
}

void CBaseSeat::clearBet()
{
    bet = 0;
    markChanged();
}

void CBaseSeat::clearAnte()
{
    ante = 0;
    markChanged();
}

void CBaseSeat::takeFromBet(Funds amount)
{
    bet -= std::min(amount, bet);
    markChanged();
}

// ---------------------------------------------------------------- seat life

void CBaseSeat::seatPlayer(Funds newStack, Funds minStack, bool dealIn)
{
    extraFlags = 0;
    flags = fChanged;
    if (newStack >= minStack && dealIn)
        flags |= fInHand;
    stack = newStack;
    bet = 0;
    ante = 0;
    points = 0;
    spentSec = 0;
    cards.clear();
    discards.clear();
    moneyType = '_';
}

void CBaseSeat::clearSeat()
{
    points = 0;
    stack = 0;
    flags = 0;
    extraFlags = 0;
    cards.clear();
    discards.clear();
    moneyType = '_';
}

void CBaseSeat::startNewHand(bool force, Funds minStack)
{
    ante = 0;
    flags &= ~fB;
    markChanged();
    const bool canPlay =
        stack >= minStack && stack <= kMaxPlayableStack && isOccupied() && (!hasFlag(fSitOut) || force);
    setFlag(fInHand, canPlay && !hasFlag(fReserved));
    stack += bet;
    bet = 0;
    spentSec = 0;
    cards.clear();
    discards.clear();
    clearTransientFlags();
    extraFlags &= ~(efPlayNextHand | efR | efP);
}

void CBaseSeat::clearTransientFlags()
{
    flags &= ~kTransientFlags;
    markChanged();
}

void CBaseSeat::setWaitState(bool wait, bool other)
{
    if (other)
    {
        extraFlags |= efWaitOther;
        flags &= ~fWaiting;
    }
    else
    {
        extraFlags &= ~efWaitOther;
        setFlag(fWaiting, wait);
    }
    markChanged();
}

bool CBaseSeat::operator==(const CBaseSeat& other) const
{
    return flags == other.flags && extraFlags == other.extraFlags && stack == other.stack &&
           bet == other.bet && ante == other.ante && points == other.points && spentSec == other.spentSec &&
           level == other.level && cards == other.cards && discards == other.discards &&
           moneyType == other.moneyType;
}

// ---------------------------------------------------------------- text

namespace
{
struct SFlagLetter
{
    uint32_t mask;
    char letter;
};

// The order of the text, not of the bits.
const SFlagLetter kFlagLetters[] = {
    {CBaseSeat::fSitOut, 'A'},   {CBaseSeat::fInHand, 'D'},
    {CBaseSeat::fB, 'B'},        {CBaseSeat::fP, 'P'},
    {CBaseSeat::fReserved, 'R'}, {CBaseSeat::fDisconnected, 'T'},
    {CBaseSeat::fWaiting, 'W'},  {CBaseSeat::fX, 'X'},
    {CBaseSeat::fS, 'S'},        {CBaseSeat::fC, 'C'},
    {CBaseSeat::fH, 'H'},        {CBaseSeat::fPro, 'O'},
    {CBaseSeat::fI, 'I'},        {CBaseSeat::fU, 'U'},
    {CBaseSeat::fY, 'Y'},        {CBaseSeat::fL0 | CBaseSeat::fL1 | CBaseSeat::fL2, 'L'},
    {CBaseSeat::fFolded, 'F'},
};

const SFlagLetter kExtraFlagLetters[] = {
    {CBaseSeat::efZ, 'Z'}, {CBaseSeat::efA, 'a'}, {CBaseSeat::efP, 'p'}, {CBaseSeat::efPlayNextHand, 's'},
    {CBaseSeat::efR, 'r'},
};

template <size_t N> void appendLetters(CStringUtf8& text, const SFlagLetter (&letters)[N], uint32_t bits)
{
    for (const SFlagLetter& item : letters)
        text += (bits & item.mask) != 0 ? item.letter : '_';
}
} // namespace

CStringUtf8 CBaseSeat::toString(uint32_t) const
{
    wire::CRecordText t;
    t("[");
    appendLetters(t.str(), kFlagLetters, flags);
    appendLetters(t.str(), kExtraFlagLetters, extraFlags);
    t.num(" ", level);
    t(" ");
    t.str() += formatFundsPadded(stack, -1, 7);
    t(" ");
    t.str() += formatFundsPadded(bet, -1, 7);
    t(" ");
    t.str() += fundsToString(ante, -1);
    t(" ");
    t.str() += cardsSetToString(cards);
    if (discards.cardsCount() != 0)
    {
        t(" *");
        t.str() += cardsSetToString(discards);
    }
    t.letter(" ", moneyType).num(" ", points).num(" ", spentSec)("]");
    return t.take();
}

} // namespace Zavez
