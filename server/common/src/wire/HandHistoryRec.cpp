#include "wire/HandHistoryRec.h"

#include "wire/RecordText.h"

namespace Zavez
{

namespace
{
using CCodesForm = wire::CVectorForm<wire::U8Form, wire::I8Form>;
}

void CHandHistoryRec::CCardCodesForm::write(COutStream& stream, const CCardsSet& set)
{
    CCodesForm::write(stream, set.cards());
}

void CHandHistoryRec::CCardCodesForm::read(CInStream& stream, CCardsSet& set)
{
    std::vector<int32_t> codes;
    CCodesForm::read(stream, codes);
    if (stream.hasError())
        return;
    // Only the codes change: resizing to none and appending keeps the groups.
    set.resize(0, 0);
    set.appendCards(codes);
}

hol::base::CStringUtf8 CHandHistoryRec::toString(uint32_t protocolVersion) const
{
    // The text order differs from the wire order; tablePot prints at every
    // version, tableFlags only where it travels.
    wire::CRecordText t;
    t("CHandHistoryRec( ")
        .num("gameId=", gameId)
        .num(", tableId=", tableId)
        .num(", tournamentId=", tournamentId)
        .text(", tableName=", tableName)
        .text(", gameStart=", gameStart)
        .text(", gameEnd=", gameEnd)
        .num(", playerPot=", playerPot)
        .num(", tablePot=", tablePot)
        .text(", tableCards=", cardsSetAsStringNoNLS(tableCards))
        .text(", handCards=", cardsSetAsStringNoNLS(handCards))
        .trueFalse(", replayReady=", replayReady)
        .text(", result=", result)
        .key(", gameType=", wire::EValueText::GameType, gameType)
        .key(", potType=", wire::EValueText::PotType, potType)
        .num(", moneyType=", moneyType)
        .num(", blinds=", blinds.first)
        .num("/", blinds.second);
    if (protocolVersion >= kTableFlagsVersion)
        t.num(", tableFlags=", tableFlags);
    t(", winners=[");
    for (size_t i = 0; i < winners.size(); ++i)
        t.text(i == 0 ? "" : ",", winners[i]);
    t("])");
    return t.take();
}

} // namespace Zavez
