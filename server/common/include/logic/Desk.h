#pragma once

// The table's share of one hand: the board, the second board of a hand run
// twice, the pot, the rake taken so far and a flag the server sets ("rh").

#include <cstdint>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "serializer/Serializable.h"
#include "wire/FieldRecord.h"
#include "wire/Funds.h"
#include "wire/RecordFields.h"

namespace Zavez
{

class CDesk : public wire::CFieldRecord<CDesk>
{
public:
    CDesk();

    // The money operations refuse what would make the pot negative or take
    // out more than it holds (hol::base::ELogicError), leaving pot and rake
    // as they were.
    void addFundsToPot(Funds amount);
    void moveFundsFromPot(Funds amount);
    // A negative amount is refused like in the other two: it would move
    // money from the rake back into the pot.
    void moveFundsFromPotToRake(Funds amount);
    void addFundsToRake(Funds amount) { m_rake += amount; }

    // Empties both boards and the pot and rake; the flag stays.
    void clear();
    void copyBoardToSecondBoard() { m_secondBoardCards = m_boardCards; }
    // 1 is the second board; any other index the board.
    std::vector<int32_t>& boardCards(int32_t board) { return board == 1 ? m_secondBoardCards : m_boardCards; }
    const std::vector<int32_t>& boardCards(int32_t board) const
    {
        return board == 1 ? m_secondBoardCards : m_boardCards;
    }
    bool hasSecondBoard() const { return !m_secondBoardCards.empty(); }

    Funds pot() const { return m_pot; }
    void setPot(Funds pot) { m_pot = pot; }
    Funds rake() const { return m_rake; }
    void setRake(Funds rake) { m_rake = rake; }
    bool rh() const { return m_rh; }
    void setRh(bool rh) { m_rh = rh; }

    bool operator==(const CDesk& other) const
    {
        return m_boardCards == other.m_boardCards && m_secondBoardCards == other.m_secondBoardCards &&
               m_pot == other.m_pot && m_rake == other.m_rake && m_rh == other.m_rh;
    }
    bool operator!=(const CDesk& other) const { return !(*this == other); }

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.m_boardCards, wire::vectorOf<wire::U8Form, wire::I8Form>);
        sink(self.m_secondBoardCards, wire::vectorOf<wire::U8Form, wire::I8Form>);
        sink(self.m_pot, wire::c64);
        sink(self.m_rake, wire::c64);
        sink(self.m_rh, wire::boolean);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;

private:
    std::vector<int32_t> m_boardCards;
    std::vector<int32_t> m_secondBoardCards;
    Funds m_pot = 0;
    Funds m_rake = 0;
    bool m_rh = false;
};

} // namespace Zavez
