#pragma once

// Card codes and card sets.
//
// A card code is a signed 32-bit number: rank * 4 + suit for 0 to 51 (ranks
// 0 to 12 are 2 to ace, suits 0 to 3 clubs, diamonds, hearts, spades), 52 to
// 55 the joker, -1 a hidden card. A card set holds cards in order plus group
// sizes that cut the cards into consecutive groups (the three hands of
// Chinese poker, or the free groups of a rummy hand); the cards after the
// grouped part are "the rest".

#include <cstdint>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"

namespace Zavez
{

constexpr int kHiddenCard = -1;

class CCardsSet : public ISerializable
{
public:
    // How the groups were made (kept in memory only: not on the wire, not
    // compared, not printed).
    enum EGroupsType
    {
        NoGroups = 0,
        ChineseHands = 1,
        FreeGroups = 2
    };

    CCardsSet() = default;
    explicit CCardsSet(const std::vector<int32_t>& cards) : m_cards(cards) {}

    const std::vector<int32_t>& cards() const { return m_cards; }
    const std::vector<uint64_t>& groups() const { return m_groups; }
    int32_t groupsType() const { return m_groupsType; }
    uint64_t cardsCount() const { return m_cards.size(); }

    // Content.
    CCardsSet& setCards(const std::vector<int32_t>& cards);
    void clear();
    bool operator==(const CCardsSet& other) const
    {
        return m_cards == other.m_cards && m_groups == other.m_groups;
    }
    bool operator!=(const CCardsSet& other) const { return !(*this == other); }
    void resize(uint64_t count, int32_t card);
    void appendCards(const std::vector<int32_t>& cards);
    // Inserts `count` copies of `card` before `position` (at most the card
    // count); the group that covers the position grows, else they join the
    // rest.
    void insertCards(uint64_t position, uint64_t count, int32_t card);
    // Removes the card at `index`; the group that covered it shrinks.
    void removeCard(uint64_t index);
    void removeLastCard();

    // Queries.
    bool hasCard(int32_t card) const;
    uint64_t indexOf(int32_t card) const;
    std::vector<int32_t> knownCards() const;
    std::vector<int32_t> hiddenCards() const;
    std::vector<int32_t> commonCards(const std::vector<int32_t>& cards) const;

    // Groups.
    uint64_t groupsCount() const { return m_groups.size(); }
    uint64_t groupSize(uint64_t index) const { return m_groups.at(static_cast<size_t>(index)); }
    uint64_t cardsInGroupsTotalCount() const;
    std::vector<int32_t> groupCards(int32_t index) const;
    void addGroup(uint64_t size) { m_groups.push_back(size); }
    void setGroups(const std::vector<uint64_t>& groups);
    void setGroupSize(uint64_t index, uint64_t size);
    void setGroupsType(int32_t type);
    // Free groups from card indexes; a negative entry closes a group. The
    // cards not listed form one last group.
    void splitCardsToGroups(const std::vector<int32_t>& indexes);

    // Chinese hands: group 0 the front, 1 the middle, 2 the back hand.
    bool hasChineseHandGroups() const;
    uint64_t chineseHandCardsTotalCnt() const;
    uint64_t chineseHandSize(int32_t hand) const;
    void setChineseHandSize(int32_t hand, uint64_t size);
    std::vector<int32_t> cardsOutsideChineseHands() const;
    void moveCardToChineseHand(uint64_t cardIndex, int32_t hand);
    void moveCardToRest(uint64_t cardIndex);
    void moveHandCardToRest(uint64_t position, int32_t hand);
    // Adds the cards at the given indexes to the front, middle and back hands;
    // each hand ends up sorted highest card first, the rest keeps its order.
    void splitCardsToChineseHands(const std::vector<uint64_t>& front, const std::vector<uint64_t>& middle,
                                  const std::vector<uint64_t>& back);

    // Wire: card count (one byte), one signed byte per card, group count (one
    // byte), one byte per group size. No protocol-version guard.
    void write(COutStream& stream) const override;
    void read(CInStream& stream) override;
    uint64_t size(uint32_t protocolVersion) const override;
    uint64_t serializedSize() const { return 2 + m_cards.size() + m_groups.size(); }
    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

private:
    void makeChineseGroups();
    static void checkHand(int32_t hand, const char* operation);

    std::vector<int32_t> m_cards;
    int32_t m_groupsType = NoGroups;
    std::vector<uint64_t> m_groups;
};

// "2".."10", "J", "Q", "K", "A", "Joker" for ranks 0 to 13; empty otherwise.
hol::base::CStringUtf8 rankSymbol(int32_t rank);
// "c", "d", "h", "s" for suits 0 to 3; empty otherwise.
hol::base::CStringUtf8 suitSymbol(int32_t suit);
// "##" for a hidden card, "**" for a masked one, "Joker", else rank and suit
// ("2c", "10h", "As").
hol::base::CStringUtf8 cardToString(int32_t card, bool masked);
// "{2c ##}", with " (f=.. m=.. b=..)" for Chinese hands or " (3 2 )" for
// other groups before the closing brace.
hol::base::CStringUtf8 cardsSetAsStringNoNLSCommon(const CCardsSet& set);
hol::base::CStringUtf8 cardsSetAsStringNoNLS(const CCardsSet& set);
hol::base::CStringUtf8 cardsSetToString(const CCardsSet& set);
// "{2c 2d}" for a plain vector of cards.
hol::base::CStringUtf8 cardsAsStringNoNLS(const std::vector<int32_t>& cards);
// "[2c 2d]".
hol::base::CStringUtf8 cardsAsBracketString(const std::vector<int32_t>& cards);
// "2c;Kd;Joker;##" (cardsSetFromString reads it back).
hol::base::CStringUtf8 cardsToString(const std::vector<int32_t>& cards);
// "0;51;13" and, for a set with groups, "-1-2" per group size (the storage
// text; cardsSetFromDbString reads it back).
hol::base::CStringUtf8 cardsToDbString(const std::vector<int32_t>& cards);
hol::base::CStringUtf8 cardsSetToDbString(const CCardsSet& set);

} // namespace Zavez
