#include "utils/TournamentTexts.h"

#include "cdm/Tournaments.h"
#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinLSImpl.h"
#include "gui/base/SkinsManager.h"
#include "logic/Money.h"
#include "utils/MoneyParts.h"
#include "utils/TournamentNames.h"
#include "utils/ZavezFormatter.h"
#include "valuetext/ValueTextConverters.h"
#include "wire/PlayerInTournamentInfo.h"
#include "wire/PrizeConfig.h"
#include "wire/PrizeRules.h"
#include "wire/TournamentInfoEx.h"
#include "wire/TournamentPrizeDistribution.h"

#include <charconv>
#include <cstring>

using hol::base::CStringUtf8;

namespace Zavez::utils::ZavezFormatter
{

namespace
{

CStringUtf8 moneyText(int64_t amount, int moneyType)
{
    return formatMoney(amount, moneyType);
}

CStringUtf8 global(const char* key)
{
    return gui::CNLSDictionary::translate(CStringUtf8(key));
}

bool hasPlus(const CStringUtf8& text)
{
    return text.findChar('+') != text.end();
}

bool inGameTypes(const char* letters, int gameType)
{
    return gameType > 0 && gameType < 128 && std::strchr(letters, gameType) != nullptr;
}

int64_t knockoutIfUsed(const CTournamentInfo& t)
{
    return t.bnty_useKnockout ? t.bnty_knockoutValue : 0;
}

bool isFreeroll(const CTournamentInfo& t)
{
    return t.buyIn == 0 && t.entryFee == 0 && knockoutIfUsed(t) == 0;
}

// The rapid, multi-entry and re-entry notes of the game texts.
CStringUtf8 entryNotes(const CTournamentInfo& t, const gui::CSkinLS& skin)
{
    CStringUtf8 text;
    if ((t.flags & CTournamentInfo::kRapid) != 0)
        text += skin.getString(CStringUtf8("dlg.tournament-lobby.info-tourn-game.rapid"));
    const bool reEntry = (t.flags & CTournamentInfo::kReEntry) != 0;
    if (t.maxEntries > 1 && !reEntry)
        text += fillPattern(skin.getFormatString(CStringUtf8("dlg.tournament-lobby.info-tourn-game.multi-entry")),
                            {CStringUtf8::fromUInt32(t.maxEntries)});
    if (reEntry)
        text += fillPattern(skin.getFormatString(CStringUtf8("dlg.tournament-lobby.info-tourn-game.re-entry")),
                            {CStringUtf8::fromUInt32(t.maxEntries - 1)});
    return text;
}

CStringUtf8 potText(int potType)
{
    return potTypeConverter.getItem(potType).text;
}

CStringUtf8 gameText(int gameType)
{
    return gameTypeConverter.getItem(gameType).text;
}

void appendPart(CStringUtf8& text, const CStringUtf8& part)
{
    if (!text.isEmpty())
        text += CStringUtf8(" + ");
    text += part;
}

CStringUtf8 ticketText(const CTournamentInfoEx& t)
{
    if (t.grantTicketTName.isEmpty())
        return CStringUtf8(global("pokerformatter.ticket")).arg(moneyText(t.ticketPrice, t.MT));
    return t.grantTicketTName;
}

} // namespace

// ---- buy-in ----

CStringUtf8 buyInText(const CTournamentInfo& t, const gui::CSkinLS& strings, const CStringUtf8& prefix)
{
    const CStringUtf8 buyInKey = prefix + CStringUtf8("buy-in");
    const CStringUtf8 feeKey = prefix + CStringUtf8("buy-in-entry-fee");
    if (t.entryMethod == 'T')
        return strings.getString(prefix + CStringUtf8("buy-in-ticket"));
    if (isFreeroll(t))
        return strings.getString(prefix + CStringUtf8("freeroll"));
    const CStringUtf8 pattern = strings.getFormatString(buyInKey);
    const SMoneyPart buyIn{t.buyIn, t.MT};
    const SMoneyPart fee{t.entryFee, t.feeMoneyType};
    if (t.bnty_useKnockout && t.bnty_knockoutValue > 0)
    {
        const SMoneyPart knockout{t.bnty_knockoutValue, t.bnty_MoneyType};
        if (strings.hasString(feeKey) && !hasPlus(strings.getString(feeKey)))
            return fillPattern(pattern, {sumOrPartsText({buyIn, fee, knockout})});
        CStringUtf8 parts = moneyText(buyIn.amount, buyIn.moneyType) + CStringUtf8(" + ");
        if (fee.amount > 0)
            parts += moneyText(fee.amount, fee.moneyType) + CStringUtf8(" + ");
        parts += moneyText(knockout.amount, knockout.moneyType);
        return fillPattern(pattern, {parts});
    }
    if (t.buyIn == 0)
    {
        if (t.entryFee <= 0)
            return CStringUtf8();
        return fillPattern(pattern, {joinMoneyParts({buyIn, fee})});
    }
    if (t.entryFee > 0)
    {
        const CStringUtf8 feeText = strings.hasString(feeKey)
                                        ? strings.getString(feeKey)
                                        : strings.getString(CStringUtf8("dlg.tournament-lobby.info-tourn-buy-in-entry-fee"));
        if (!hasPlus(feeText))
            return fillPattern(pattern, {sumOrPartsText({buyIn, fee})});
        return fillPattern(pattern, {joinMoneyParts({buyIn, fee})});
    }
    return fillPattern(pattern, {moneyText(buyIn.amount, buyIn.moneyType)});
}

CStringUtf8 tournamentInfoBuyInText(const CTournamentInfo& t)
{
    const gui::CSkinLSImpl skin(&gui::CClientSkinsManager::Instance());
    return buyInText(t, skin, CStringUtf8("dlg.tournament-info."));
}

// ---- game and description ----

CStringUtf8 tournamentGameText(const CTournamentInfo& t)
{
    const gui::CSkinLSImpl skin(&gui::CClientSkinsManager::Instance());
    CStringUtf8 text;
    if (!inGameTypes("FILMU", t.GT))
        text = potText(t.PT) + CStringUtf8(" ");
    text += gameText(t.GT);
    text += entryNotes(t, skin);
    return text;
}

CStringUtf8 tournamentGameAndBuyInText(const CTournamentInfo& t)
{
    return tournamentGameText(t) + CStringUtf8("; ") + tournamentInfoBuyInText(t);
}

CStringUtf8 tournamentDescription(const CTournamentInfo& t)
{
    const gui::CSkinLSImpl skin(&gui::CClientSkinsManager::Instance());
    CStringUtf8 text = tournamentName(t);
    if (t.MT == 'P')
        text += skin.getString(CStringUtf8("common-string.play-money-shortcut"));
    text += CStringUtf8(": ");

    const SMoneyPart buyIn{t.buyIn, t.MT};
    const SMoneyPart fee{t.entryFee, t.feeMoneyType};
    const CStringUtf8 shortKey("dlg.tournament-lobby.info-tourn-buy-in-entry-fee.short");
    if (isFreeroll(t))
        text += skin.getString(CStringUtf8("common-string.freeroll-for-tournament-lobby"));
    else if (skin.hasString(shortKey))
    {
        const SMoneyPart knockout{knockoutIfUsed(t), t.bnty_MoneyType};
        text += fillPattern(skin.getFormatString(shortKey), {moneyText(buyIn.amount, buyIn.moneyType),
                                                             moneyText(fee.amount, fee.moneyType),
                                                             sumOrPartsText({knockout, buyIn, fee})});
    }
    else if (t.buyIn != 0 && t.entryFee > 0)
    {
        const CStringUtf8 feeText = skin.getString(CStringUtf8("dlg.tournament-lobby.info-tourn-buy-in-entry-fee"));
        text += hasPlus(feeText) ? joinMoneyParts({buyIn, fee}) : sumOrPartsText({buyIn, fee});
    }
    else if (t.buyIn != 0)
        text += moneyText(buyIn.amount, buyIn.moneyType);
    else
        text += moneyText(fee.amount, fee.moneyType);

    text += CStringUtf8(" ");
    if (!inGameTypes("#AFILMUVW", t.GT))
        text += potText(t.PT) + CStringUtf8(" ");
    text += gameText(t.GT);
    text += entryNotes(t, skin);
    if (t.guaranteedPrizePool > 0)
    {
        text += CStringUtf8(", ");
        text += fillPattern(skin.getFormatString(CStringUtf8("common-string.guaranteed-for-tournament-lobby")),
                            {moneyText(t.guaranteedPrizePool, t.MT)});
    }
    return text;
}

// ---- knockout rewards ----

CStringUtf8 shortestDoubleText(double value)
{
    // "%0.13g" without the C locale: a German locale must not turn the point
    // into a comma.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 13);
    if (result.ec != std::errc())
        return CStringUtf8("0");
    return CStringUtf8(std::string(buffer, result.ptr).c_str());
}

CStringUtf8 knockoutRewardText(const CTournamentInfo& t, bool withCaption)
{
    if (!t.bnty_useKnockout && !t.bnty_useBounty && !t.bnty_useBountyPro)
        return CStringUtf8("\n");
    const gui::CSkinLSImpl skin(&gui::CClientSkinsManager::Instance());
    const int mt = t.bnty_MoneyType;
    CStringUtf8 text;
    if (withCaption)
        text += skin.getString(CStringUtf8("dlg.tournament-lobby.info-tourn-knockout-reward-common"));
    bool written = false;
    if (t.bnty_useKnockout)
    {
        text += CStringUtf8(" ");
        if (t.bnty_useProgressiveKnockout)
            text += fillPattern(
                skin.getFormatString(CStringUtf8("dlg.tournament-lobby.info-tourn-knockout-prog-any-reward")),
                {moneyText(t.bnty_knockoutValue, mt), shortestDoubleText(t.bnty_progressiveKnockoutPart * 100)});
        else
            text += fillPattern(
                skin.getFormatString(CStringUtf8("dlg.tournament-lobby.info-tourn-knockout-any-reward")),
                {moneyText(t.bnty_knockoutValue, mt)});
        written = true;
    }
    if (t.bnty_useBounty)
    {
        text += CStringUtf8(written ? ", " : " ");
        text += fillPattern(
            skin.getFormatString(CStringUtf8("dlg.tournament-lobby.info-tourn-knockout-bounty-reward")),
            {moneyText(t.bnty_bountyValue, mt)});
        written = true;
    }
    if (t.bnty_useBountyPro)
    {
        text += CStringUtf8(written ? ", " : " ");
        text += fillPattern(
            skin.getFormatString(CStringUtf8("dlg.tournament-lobby.info-tourn-knockout-bounty-pro-reward")),
            {moneyText(t.bnty_bountyProValue, mt)});
    }
    text += CStringUtf8("\n");
    return text;
}

// ---- prize pool and prizes ----

namespace
{

CStringUtf8 prizePool(const CTournamentInfoEx& t, bool withBounty)
{
    const int64_t pool = t.calculatePrizePool();
    CStringUtf8 text;
    if (t.prizeDistribution == 'P' && pool == 0)
        text = global("pokerformatter.spin-and-go-prize-pool-undefined");
    int64_t main = pool;
    if (t.secondPrizeMoneyType == t.MT)
        main += t.secondPrizePool;
    bool bountySeparate = true;
    if (withBounty && t.bnty_useKnockout && t.bnty_MoneyType == t.MT)
    {
        main += t.bountyPrizePool;
        bountySeparate = false;
    }
    if (main > 0)
        text += moneyText(main, t.MT);
    if (t.secondPrizeMoneyType != t.MT && t.secondPrizePool > 0)
        appendPart(text, moneyText(t.secondPrizePool, t.secondPrizeMoneyType));
    if (withBounty && bountySeparate && t.bnty_useKnockout && t.bountyPrizePool > 0)
        appendPart(text, fundsToString(t.bountyPrizePool, t.bnty_MoneyType, true, true, false));
    return text;
}

} // namespace

CStringUtf8 prizePoolText(const CTournamentInfoEx& t)
{
    const CStringUtf8 text = prizePool(t, true);
    return text.isEmpty() ? CStringUtf8("0") : text;
}

CStringUtf8 prizePoolTextWithoutBounty(const CTournamentInfoEx& t)
{
    return prizePool(t, false);
}

CStringUtf8 prizeText(const CTournamentInfoEx& t, const CPlayerInTournamentInfo& player)
{
    CStringUtf8 text;
    if (player.wonTicket || player.wonGrantTicket)
        text = ticketText(t);
    int64_t main = player.mainPrizeAmount;
    if (t.secondPrizeMoneyType == t.MT)
        main += player.secondPrizeAmount;
    if (main > 0)
        appendPart(text, moneyText(main, t.MT));
    if (t.secondPrizeMoneyType != t.MT && player.secondPrizeAmount > 0)
        appendPart(text, moneyText(player.secondPrizeAmount, t.secondPrizeMoneyType));
    if ((t.flags & CTournamentInfo::kWinnerGetsSpecialPrize) != 0 && player.place == 0)
        appendPart(text, global("pokerformatter.special-prize"));
    return text;
}

CStringUtf8 placesPaidText(const std::vector<CTournamentPrizeDistribution>& distribution,
                           const gui::CSkinLS& strings)
{
    const size_t count = cdm::CTournaments::getPaidPlaces(distribution).size();
    if (count == 0)
        return strings.getString(CStringUtf8("common-string.none-value"));
    return CStringUtf8::fromUInt64(count);
}

namespace
{

// The prizes of one place of a range.
struct SPlacePrize
{
    CStringUtf8 ticket;
    int64_t main = 0;
    double mainShare = 0;
    int64_t second = 0;
    double secondShare = 0;
    bool special = false;
};

SPlacePrize placePrize(const CPrizeConfig& config, const CTournamentInfoEx& t, uint32_t first, uint32_t last)
{
    SPlacePrize prize;
    if ((t.flags & CTournamentInfo::kSatellite) != 0 && isTicketRange(t, first, last))
        prize.ticket = ticketText(t);
    prize.main = config.getMainPrize(t, CPrizeOptions(), t.prizePoolForDistribution(), first, last, prize.mainShare);
    prize.second = config.getSecondPrize(t, first, last, 0, prize.secondShare);
    prize.special = first == 0 && (t.flags & CTournamentInfo::kWinnerGetsSpecialPrize) != 0;
    return prize;
}

// A share in per cent with one decimal, truncated.
CStringUtf8 shareText(double share)
{
    const int64_t tenths = static_cast<int64_t>(share * 1000);
    return CStringUtf8::fromInt64(tenths / 10) + CStringUtf8(".") + CStringUtf8::fromInt64(tenths % 10);
}

} // namespace

CStringUtf8 placePrizeText(const CPrizeConfig& config, const CTournamentInfoEx& t, uint32_t first, uint32_t last)
{
    const SPlacePrize prize = placePrize(config, t, first, last);
    CStringUtf8 text = prize.ticket;
    const bool sameType = t.secondPrizeMoneyType == t.MT;
    const int64_t main = prize.main + (sameType ? prize.second : 0);
    if (main > 0)
        appendPart(text, moneyText(main, t.MT));
    if (!sameType && prize.second > 0)
        appendPart(text, moneyText(prize.second, t.secondPrizeMoneyType));
    if (prize.special)
        appendPart(text, global("pokerformatter.special-prize"));
    return text;
}

CStringUtf8 placePrizeTextWithShares(const CPrizeConfig& config, const CTournamentInfoEx& t, uint32_t first,
                                     uint32_t last)
{
    const SPlacePrize prize = placePrize(config, t, first, last);
    CStringUtf8 text;
    if (!prize.ticket.isEmpty())
        text = prize.ticket + CStringUtf8(" + ");
    text += moneyText(prize.main, t.MT) + CStringUtf8("(") + shareText(prize.mainShare) + CStringUtf8("%)");
    if (prize.second > 0)
        text += CStringUtf8(" + ") + moneyText(prize.second, t.secondPrizeMoneyType) + CStringUtf8("(") +
                shareText(prize.secondShare) + CStringUtf8("%)");
    if (prize.special)
        text += CStringUtf8(" + ") + global("pokerformatter.special-prize");
    return text;
}

CStringUtf8 percentSharesText(double mainShare, double secondShare)
{
    CStringUtf8 text = shortestDoubleText(mainShare) + CStringUtf8("%");
    if (secondShare > 0)
        text += CStringUtf8(" + ") + shortestDoubleText(secondShare) + CStringUtf8("%");
    return text;
}

} // namespace Zavez::utils::ZavezFormatter
