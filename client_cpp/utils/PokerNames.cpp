#include "utils/QtZavezUtils.h"

#include "cards/CardsSet.h"
#include "gui/base/NLSDictionary.h"
#include "logic/CardUtils.h"
#include "logic/HandCombination.h"
#include "valuetext/ValueTextConverters.h"

#include <cstring>

namespace Zavez::utils::QtZavezUtils
{

using hol::base::CStringUtf8;

namespace
{

const char* combinationKey(int32_t kind)
{
    switch (kind)
    {
    case 9:
        return "card.comb.royal-flush";
    case 8:
        return "card.comb.straight-flush";
    case 7:
        return "card.comb.four-of-kind";
    case 6:
        return "card.comb.full-house";
    case 5:
        return "card.comb.flush";
    case 4:
        return "card.comb.straight";
    case 3:
        return "card.comb.three-of-kind";
    case 2:
        return "card.comb.two-pairs";
    case 1:
        return "card.comb.pair";
    case 0:
        return "card.comb.none";
    case -1:
        return "card.comb.eight-high";
    case -2:
        return "card.comb.seven-high";
    case -3:
        return "card.comb.six-high";
    case -4:
        return "card.comb.five-high";
    case -79:
        return "card.comb.razz.wheel";
    case -86:
        return "card.comb.badugi.one-card";
    case -87:
        return "card.comb.badugi.two-card";
    case -88:
        return "card.comb.badugi.three-card";
    case -89:
        return "card.comb.badugi.badugi";
    default:
        break;
    }
    // The nineteen best deuce-to-seven hands, best (-111) to 19th (-93).
    static const char* const kDeuceToSeven[] = {
        "card.comb.27td.seven-perfect", "card.comb.27td.noname2",       "card.comb.27td.noname3",
        "card.comb.27td.noname4",       "card.comb.27td.eight-perfect", "card.comb.27td.noname6",
        "card.comb.27td.noname7",       "card.comb.27td.noname8",       "card.comb.27td.rough-eighty-six",
        "card.comb.27td.seven-smooth",  "card.comb.27td.noname11",      "card.comb.27td.average-eight",
        "card.comb.27td.noname13",      "card.comb.27td.noname14",      "card.comb.27td.noname15",
        "card.comb.27td.noname16",      "card.comb.27td.noname17",      "card.comb.27td.rough-eighty-seven",
        "card.comb.27td.nine-perfect"};
    if (kind >= -111 && kind <= -93)
        return kDeuceToSeven[kind + 111];
    return "card.comb.unknown";
}

} // namespace

CStringUtf8 combinationName(const CHandCombination& combination)
{
    const int32_t kind = combination.kind();
    const bool paired = kind == 1 || kind == 2 || kind == 3 || kind == 6 || kind == 7;
    // Under ace-to-five low paired cards make no named hand.
    if (paired && combination.params().evaluationGameType(combination.isLow() ? 1 : 0) == 'R')
        return CStringUtf8();
    return gui::CNLSDictionary::translate(CStringUtf8(combinationKey(kind)));
}

CStringUtf8 cardValueName(int rank)
{
    // The rank texts of card lists ("2".."10", "J".."A", "Joker").
    const CStringUtf8 name = rankSymbol(rank);
    if (name.isEmpty())
        return name;
    return gui::CNLSDictionary::translate(CStringUtf8("card.value.") + name);
}

CStringUtf8 cardSuitName(unsigned suit)
{
    if (suit > 3)
        return CStringUtf8();
    return gui::CNLSDictionary::translate(CStringUtf8("card.suit.") + suitName(static_cast<int32_t>(suit)));
}

CStringUtf8 runItTwiceModeName(int mode)
{
    const CValueTextConverter::Item item = runItTwiceModeConverter.getItem(mode);
    static const CStringUtf8 prefix("rit.");
    const CStringUtf8 name =
        item.key.startsWith(prefix) ? CStringUtf8(item.key.begin() + 4, item.key.end()) : item.key;
    const CStringUtf8 key = CStringUtf8("common-string.run-it-twice-mode.") + name;
    if (gui::CNLSDictionary::hasText(key))
        return gui::CNLSDictionary::translate(key);
    return item.text;
}

int runItTwiceModeIndex(int mode)
{
    static const char kModes[] = {'_', 'P', 'A', 'S'};
    const char letter = static_cast<char>(mode & 0xff);
    for (int i = 0; i < 4; ++i)
        if (kModes[i] == letter)
            return i;
    return 0;
}

} // namespace Zavez::utils::QtZavezUtils
