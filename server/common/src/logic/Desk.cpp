#include "logic/Desk.h"

#include "cards/CardsSet.h"
#include "hol/base/Exception.h"
#include "logic/Money.h"

namespace Zavez
{

namespace
{
// A normal board never reallocates.
constexpr size_t kBoardRoom = 5;
} // namespace

CDesk::CDesk()
{
    m_boardCards.reserve(kBoardRoom);
    m_secondBoardCards.reserve(kBoardRoom);
}

void CDesk::addFundsToPot(Funds amount)
{
    if (amount < 0)
        throw hol::base::ELogicError("CDesk::addFundsToPot funds < 0");
    m_pot += amount;
}

void CDesk::moveFundsFromPot(Funds amount)
{
    if (amount < 0)
        throw hol::base::ELogicError("CDesk::moveFundsFromPot funds < 0");
    if (amount > m_pot)
        throw hol::base::ELogicError("CDesk::moveFundsFromPot funds > m_pot");
    m_pot -= amount;
}

void CDesk::moveFundsFromPotToRake(Funds amount)
{
    if (amount < 0)
        throw hol::base::ELogicError("CDesk::moveFundsFromPotToRake funds < 0");
    if (amount > m_pot)
        throw hol::base::ELogicError("CDesk::moveFundsFromPotToRake funds > m_pot");
    m_pot -= amount;
    m_rake += amount;
}

void CDesk::clear()
{
    m_boardCards.clear();
    m_secondBoardCards.clear();
    m_pot = 0;
    m_rake = 0;
}

hol::base::CStringUtf8 CDesk::toString(uint32_t) const
{
    hol::base::CStringUtf8 text(static_cast<size_t>(256));
    text.append("CDesk(");
    text += cardsAsStringNoNLS(m_boardCards);
    text.append(", ");
    text += cardsAsStringNoNLS(m_secondBoardCards);
    text.append(" pot = ");
    text += fundsToString(m_pot, -1);
    text.append(", rake = ");
    text += fundsToString(m_rake, -1);
    text.append(m_rh ? ", rh = 1)" : ", rh = 0)");
    return text;
}

} // namespace Zavez
