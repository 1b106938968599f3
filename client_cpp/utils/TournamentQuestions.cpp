#include "config/MiniConfig.h"
#include "gui/base/NLSDictionary.h"
#include "utils/LobbyModelParts.h"
#include "utils/MoneyParts.h"
#include "utils/TournamentNames.h"
#include "utils/ZavezFormatter.h"
#include "wire/GrantTicketInfo.h"
#include "wire/TournamentInfoEx.h"

#include <vector>

using hol::base::CStringUtf8;

namespace Zavez::utils::ZavezFormatter
{

namespace
{

CStringUtf8 text(const char* key)
{
    return gui::CNLSDictionary::translate(key);
}

using SPart = SMoneyPart;

// The amount key's translation decides (the plus rule): without a "+" one
// sum fills "%1", with a "+" the parts fill "%1", "%2", "%3". Amounts of
// different money types are never added: a translation without a "+" then
// gets the parts joined by " + " in "%1".
CStringUtf8 amountText(const char* key, const std::vector<SPart>& parts, const std::vector<SPart>& summed)
{
    const CStringUtf8 pattern = text(key);
    SPart sum{};
    const bool oneMoneyType = sumOfOneMoneyType(summed, sum);
    const bool wantsSum = pattern.findChar('+') == pattern.end();
    if (wantsSum && oneMoneyType)
        return fillPattern(pattern, {formatMoney(sum.amount, sum.moneyType)});
    // The translation has room for one amount: the parts, joined.
    if (wantsSum)
        return fillPattern(pattern, {joinMoneyParts(parts)});
    std::vector<CStringUtf8> texts;
    for (const SPart& part : parts)
        texts.push_back(formatMoney(part.amount, part.moneyType));
    switch (texts.size())
    {
    case 1:
        return fillPattern(pattern, {texts[0]});
    case 2:
        return fillPattern(pattern, {texts[0], texts[1]});
    default:
        return fillPattern(pattern, {texts[0], texts[1], texts[2]});
    }
}

CStringUtf8 question(const char* key, const CTournamentInfoEx& tournament, const CStringUtf8& amount,
                     int entryNumber)
{
    return fillPattern(text(key), {tournamentName(tournament), CStringUtf8::fromUInt32(tournament.id), amount,
                                   CStringUtf8::fromUInt32(static_cast<uint32_t>(entryNumber))});
}

bool knockoutPartOfBuyIn()
{
    const SLobbyModelParts parts = lobbyModelParts();
    return parts.config != nullptr && parts.config->getClubEnableKnockoutAsPartOfBuyIn();
}

} // namespace

CStringUtf8 fillPattern(const CStringUtf8& pattern, std::initializer_list<CStringUtf8> texts)
{
    CStringUtf8 result;
    const char* const end = pattern.end();
    const char* copied = pattern.begin();
    for (const char* p = pattern.begin(); p + 1 < end; ++p)
    {
        if (*p != '%' || p[1] < '1' || p[1] > '4')
            continue;
        const size_t index = static_cast<size_t>(p[1] - '1');
        if (index >= texts.size())
            continue;
        result.appendBytes(copied, p);
        result += *(texts.begin() + index);
        ++p;
        copied = p + 1;
    }
    result.appendBytes(copied, end);
    return result;
}

CStringUtf8 registrationQuestionWithTicket(const CTournamentInfoEx& tournament, int entryNumber,
                                           const CGrantTicketInfo& ticket)
{
    const int mt = tournament.MT;
    const int64_t commission = tournament.club != 0 ? tournament.clubBuyinCommission : 0;
    const int64_t knockout = tournament.bnty_knockoutValue;
    const bool withKnockout = tournament.bnty_useKnockout && knockout > 0;
    int64_t buyIn = tournament.buyIn - commission;
    if (withKnockout && knockoutPartOfBuyIn())
        buyIn -= knockout;
    const int64_t fee = tournament.entryFee;
    // The fee part holds the club commission (in the tournament's money
    // type) and the entry fee (in its own).
    const SPart feePart = {commission + fee, commission == 0 ? tournament.feeMoneyType : mt};

    CStringUtf8 amount;
    if (ticket.id != 0)
    {
        CStringUtf8 ticketText = ticket.name;
        if (gui::CNLSDictionary::hasText("dlg.tournament-lobby.buy-in-ticket"))
            ticketText =
                CStringUtf8("%1 \"%2\"").arg(text("dlg.tournament-lobby.buy-in-ticket"), ticket.name);
        amount = fillPattern(text("pokerformatter.ask-tournament-buy-in"), {ticketText});
    }
    else if (withKnockout)
    {
        amount = amountText("pokerformatter.ask-tournament-buy-in-entry-fee-knockout",
                            {{buyIn, mt}, feePart, {knockout, tournament.bnty_MoneyType}},
                            {{commission + buyIn, mt},
                             {fee, tournament.feeMoneyType},
                             {knockout, tournament.bnty_MoneyType}});
    }
    else if (commission > 0 || fee > 0)
    {
        amount = amountText("pokerformatter.ask-tournament-buy-in-entry-fee", {{buyIn, mt}, feePart},
                            {{tournament.buyIn, mt}, {fee, tournament.feeMoneyType}});
    }
    else
    {
        amount = amountText("pokerformatter.ask-tournament-buy-in", {{tournament.buyIn, mt}},
                            {{tournament.buyIn, mt}});
    }

    const bool isPrivate = (tournament.flags & CTournamentInfo::kPrivate) != 0;
    const bool laterEntry = entryNumber > 1;
    const char* key = isPrivate ? (laterEntry ? "pokerformatter.ask-tournament-register-multi-entry-private"
                                              : "pokerformatter.ask-tournament-register-private")
                                : (laterEntry ? "pokerformatter.ask-tournament-register-multi-entry"
                                              : "pokerformatter.ask-tournament-register");
    return question(key, tournament, amount, entryNumber);
}

CStringUtf8 unregistrationQuestion(const CTournamentInfoEx& tournament, int entryNumber)
{
    const int mt = tournament.MT;
    const int64_t fee = tournament.entryFee;
    CStringUtf8 amount;
    if (tournament.bnty_knockoutValue > 0)
    {
        const int64_t knockout = tournament.bnty_useKnockout ? tournament.bnty_knockoutValue : 0;
        amount = amountText(
            "pokerformatter.ask-tournament-buy-in-entry-fee-knockout",
            {{tournament.buyIn, mt}, {fee, tournament.feeMoneyType}, {knockout, tournament.bnty_MoneyType}},
            {{tournament.buyIn, mt}, {fee, tournament.feeMoneyType}, {knockout, tournament.bnty_MoneyType}});
    }
    else if (fee <= 0)
    {
        amount = amountText("pokerformatter.ask-tournament-buy-in", {{tournament.buyIn, mt}},
                            {{tournament.buyIn, mt}});
    }
    else
    {
        amount = amountText("pokerformatter.ask-tournament-buy-in-entry-fee",
                            {{tournament.buyIn, mt}, {fee, tournament.feeMoneyType}},
                            {{tournament.buyIn, mt}, {fee, tournament.feeMoneyType}});
    }
    const char* key = entryNumber > 1 ? "pokerformatter.ask-tournament-unregister-multi-entry"
                                      : "pokerformatter.ask-tournament-unregister";
    return question(key, tournament, amount, entryNumber);
}

CStringUtf8 tablePasswordQuestion()
{
    return text("pokerformatter.ask-table-password");
}

} // namespace Zavez::utils::ZavezFormatter
