#include "wire/GameInfo.h"

#include "cards/CardsSet.h"
#include "wire/RecordText.h"

namespace Zavez
{

hol::base::CStringUtf8 CGameInfo::toString(uint32_t) const
{
    // The rake prints in no money type (the bare number); rakePart and
    // rakeCap do not print.
    wire::CRecordText t;
    t("CGameInfo( ")
        .num("id=", id)
        .num(", tabId=", tabId)
        .num(", ffRealTabId=", ffRealTabId)
        .key(", gameType=", wire::EValueText::GameType, gameType)
        .key(", potType=", wire::EValueText::PotType, potType)
        .funds(", rake=", rake, -1)
        .text(", ", cardsAsStringNoNLS(cardList1))
        .text(", ", cardsAsStringNoNLS(cardList2))
        .text(", ", cardsAsStringNoNLS(cardList3))
        .text(", [", gameStart)
        .text(" - ", gameEnd)("] )");
    return t.take();
}

} // namespace Zavez
