#include "logic/ClientSeat.h"

#include <cmath>

#include "wire/RecordText.h"
#include "wire/TablePlayerInfo.h"

namespace Zavez
{

using hol::base::CStringUtf8;

bool CClientSeat::isEmpty() const
{
    return !isOccupied() && (flags & ~static_cast<uint32_t>(fChanged)) == 0 && bet == 0 && stack == 0 &&
           cards.cardsCount() == 0;
}

bool CClientSeat::hasOnlyHiddenCards() const
{
    if (!hasFlag(fInHand) || cards.cardsCount() == 0)
        return false;
    for (const int32_t card : cards.cards())
        if (card != kHiddenCard)
            return false;
    return true;
}

void CClientSeat::setInsuranceState(int state)
{
    clientFlags = (clientFlags & ~kInsuranceMask) |
                  ((static_cast<uint32_t>(state) << kInsuranceShift) & kInsuranceMask);
    markChanged();
}

void CClientSeat::setHighCombinationName(int board, const CStringUtf8& name)
{
    if (board == 0)
    {
        hcnu = name;
        clientFlags |= cfHighUpper;
    }
    else if (board == 1)
    {
        hcnl = name;
        clientFlags |= cfHighLower;
    }
}

void CClientSeat::setLowCombinationName(int board, const CStringUtf8& name)
{
    if (board == 0)
    {
        lcnu = name;
        clientFlags |= cfLowUpper;
    }
    else if (board == 1)
    {
        lcnl = name;
        clientFlags |= cfLowLower;
    }
}

void CClientSeat::setInsuranceFee(Funds amount)
{
    if (insFee != amount)
        markChanged();
    insFee = amount;
}

void CClientSeat::setInsuranceClaim(Funds amount)
{
    if (insClaim != amount)
        markChanged();
    insClaim = amount;
}

void CClientSeat::fillFromPlayerInfo(const CTablePlayerInfo& info)
{
    id = info.playerId;
    pei = info.playerEntryIdx;
    nk = info.playerNick;
    stack = info.cash;
    pr = info.playerRate;
    avt = info.playerAvatar;
    level = info.playerLevel;
    setFlag(fPro, info.pro);
    dn = info.displayName;
    playerCountryId = info.playerCountryId;
    ec = info.entryCnt;
    setFlag(fReserved, info.isSeatReserved);
    flags |= fInHand;
    flags &= ~static_cast<uint32_t>(fFemale);
    markChanged();
}

int CClientSeat::wireState() const
{
    if (isEmpty())
        return wsEmpty;
    return isChanged() ? wsFull : wsUnchanged;
}

bool CClientSeat::operator==(const CClientSeat& other) const
{
    // NaN win chances never compare equal, as floats do.
    return CBaseSeat::operator==(other) && clientFlags == other.clientFlags && id == other.id &&
           pei == other.pei && ec == other.ec && nk == other.nk && avt == other.avt && pr == other.pr &&
           dn == other.dn && hcnu == other.hcnu && hcnl == other.hcnl && lcnu == other.lcnu &&
           lcnl == other.lcnl && wc == other.wc && playerCountryId == other.playerCountryId &&
           insFee == other.insFee && insClaim == other.insClaim;
}

void CClientSeat::write(COutStream& stream) const
{
    const int state = wireState();
    wire::I8Form::write(stream, state);
    if (state == wsFull)
        wire::writeFields(*this, stream);
}

void CClientSeat::clearForEmptyState()
{
    resetHandState();
    clientFlags = 0;
    id = 0;
    pei = 0;
    ec = 0;
    avt = 0;
    pr = 0;
    insFee = 0;
    insClaim = 0;
    nk.clear();
    dn.clear();
    hcnu.clear();
    lcnu.clear();
    hcnl.clear();
    lcnl.clear();
}

void CClientSeat::read(CInStream& stream)
{
    int state = wsEmpty;
    wire::I8Form::read(stream, state);
    if (stream.hasError())
        return;
    if (state == wsEmpty)
    {
        clearForEmptyState();
        m_unchangedOnWire = false;
    }
    else if (state == wsFull)
    {
        wire::readFields(*this, stream);
        // A seat sent in full carries no name whose flag is clear: drop what
        // an earlier hand left.
        if ((clientFlags & cfHighUpper) == 0)
            hcnu.clear();
        if ((clientFlags & cfLowUpper) == 0)
            lcnu.clear();
        if ((clientFlags & cfHighLower) == 0)
            hcnl.clear();
        if ((clientFlags & cfLowLower) == 0)
            lcnl.clear();
        m_unchangedOnWire = false;
    }
    else
    {
        m_unchangedOnWire = true;
    }
}

uint64_t CClientSeat::size(uint32_t protocolVersion) const
{
    if (wireState() != wsFull)
        return 1;
    return 1 + wire::fieldsSize(*this, protocolVersion);
}

CStringUtf8 CClientSeat::toString(uint32_t protocolVersion) const
{
    if (isEmpty())
        return CStringUtf8("--EMPTY--");
    if (!isChanged())
        return CStringUtf8("--UNCHANGED--");
    wire::CRecordText t;
    t.str() += CBaseSeat::toString(protocolVersion);
    t.num(" id=", id)
        .text(" nk=", nk)(hasFlag(fFemale) ? " gnd=F" : " gnd=M")
        .num(" avt=", avt)
        .num(" lvl=", level)
        .num(" pr=", pr)
        .text(" dn=", dn)
        .num(" pei=", pei)
        .num(" ec=", ec);
    if (clientFlags & cfHighUpper)
        t.text(" hcnu=", hcnu);
    if (clientFlags & cfLowUpper)
        t.text(" lcnu=", lcnu);
    if (clientFlags & cfHighLower)
        t.text(" hcnl=", hcnl);
    if (clientFlags & cfLowLower)
        t.text(" lcnl=", lcnl);
    if (wc >= 0)
        t.real(" wc=", static_cast<double>(wc))("%");
    t.num(" insFee=", insFee)
        .num(" insClaim=", insClaim)
        .num(" playerCountryId=", playerCountryId)((clientFlags & cfR) != 0 ? " [r" : " [_")
        .num("", insuranceState())("]");
    return t.take();
}

} // namespace Zavez
