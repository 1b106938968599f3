#pragma once

#include <cstdint>
#include <vector>

#include "hol/base/StringUtf8.h"
#include "wire/FieldRecord.h"

namespace Zavez
{

// The summary of one finished game (hand).
class CGameInfo : public wire::CFieldRecord<CGameInfo>
{
public:
    uint32_t id = 0;
    uint32_t tabId = 0;
    uint32_t ffRealTabId = 0; // of a fast-fold game: the table it was played at
    hol::base::CStringUtf8 gameStart;
    hol::base::CStringUtf8 gameEnd;
    long long rake = 0;
    std::vector<int32_t> cardList1; // card codes
    std::vector<int32_t> cardList2;
    std::vector<int32_t> cardList3;
    int gameType = 'H';
    int potType = 'F';
    double rakePart = 0;
    long long rakeCap = 0;

    template <class Self, class Sink> static void walkFields(Self& self, Sink& sink)
    {
        sink(self.id, wire::u32);
        sink(self.tabId, wire::u32);
        sink(self.ffRealTabId, wire::u32);
        sink(self.gameStart, wire::text);
        sink(self.gameEnd, wire::text);
        sink(self.rake, wire::c64);
        sink(self.cardList1, wire::vectorOf<wire::U8Form, wire::I8Form>);
        sink(self.cardList2, wire::vectorOf<wire::U8Form, wire::I8Form>);
        sink(self.cardList3, wire::vectorOf<wire::U8Form, wire::I8Form>);
        sink(self.gameType, wire::letter);
        sink(self.potType, wire::letter);
        sink(self.rakePart, wire::f64);
        sink(self.rakeCap, wire::c64);
    }

    hol::base::CStringUtf8 toString(uint32_t protocolVersion) const override;
};

} // namespace Zavez
