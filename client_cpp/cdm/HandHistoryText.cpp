// The text of a hand history: the hand replayed from its first step, each
// state after an event compared with the one before, a line for every change
// that matters and a summary at the end.

#include <algorithm>
#include <cctype>
#include <memory>
#include <typeinfo>

#include "cdm/ClientDataModel.h"
#include "cdm/HandHistoryWriter.h"
#include "cdm/Tournaments.h"
#include "config/MiniConfig.h"
#include "hol/base/Exception.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/logging/Logger.h"
#include "logic/GameParameters.h"
#include "logic/HandEvaluator.h"
#include "logic/Money.h"
#include "valuetext/ValueTextConverter.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{
hol::base::logging::CLogger s_log("HHW");

const size_t kNone = static_cast<size_t>(-1);
const char* const kRoomName = "DovovudaVavaz";
const char* const kCastFailed = "Casting to CClientGameState failed";

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.byteSize());
}

CStringUtf8 utf8(const std::string& text)
{
    return CStringUtf8(text.c_str());
}

using Item = CValueTextConverter::Item;

const CValueTextConverter& converter(const char* name, const char* unknown, const std::vector<Item>& items)
{
    auto* made = new CValueTextConverter(CStringUtf8(unknown), CStringUtf8(name));
    made->setItemsFromVector(items);
    return *made;
}

Item item(int32_t value, const char* key, const char* text, const char* format = "%1")
{
    return Item(value, CStringUtf8(key), CStringUtf8(text), CStringUtf8(format));
}

// Built once per process and never configured or translated: tracking
// tools read these texts.
const CValueTextConverter& moneyTypes()
{
    static const CValueTextConverter& table =
        converter("MoneyType", "unknown MT",
                  {item('_', "mt.unknown", "Unknown"), item('P', "mt.play-money", "Play Money"),
                   item('R', "mt.real-money", "Real Money", "$%1"), item('A', "mt.custom1", "CGP"),
                   item('B', "mt.custom2", "Custom Money 2"), item('E', "mt.custom5", "PPP"),
                   item('T', "mt.tour", "Tournament Money")});
    return table;
}

const CValueTextConverter& playerActions()
{
    static const CValueTextConverter& table = converter("PlayerAction", "unknown PA",
                                                        {item(0, "pa.none", "None"),
                                                         item(1, "pa.fold", "Fold"),
                                                         item(2, "pa.check", "Check"),
                                                         item(3, "pa.call", "Call"),
                                                         item(4, "pa.ante", "Ante"),
                                                         item(5, "pa.bring-in", "Bring-In"),
                                                         item(6, "pa.small-blind", "Small Blind"),
                                                         item(7, "pa.big-blind", "Big Blind"),
                                                         item(8, "pa.bet", "Bet"),
                                                         item(9, "pa.raise", "Raise"),
                                                         item(10, "pa.show-cards", "Show Cards"),
                                                         item(11, "pa.muck", "Muck"),
                                                         item(12, "pa.wait", "Wait"),
                                                         item(13, "pa.sit-out", "Sit Out"),
                                                         item(14, "pa.wait-bb", "Wait for BB"),
                                                         item(15, "pa.time", "Time"),
                                                         item(16, "pa.hide-winning", "Hide Winning"),
                                                         item(17, "pa.fold-show", "Fold&Show"),
                                                         item(18, "pa.draw-cards", "Discard Cards"),
                                                         item(19, "pa.stand-pat", "Stand Pat"),
                                                         item(29, "pa.pass", "Pass")});
    return table;
}

const CValueTextConverter& gameTypes()
{
    static const CValueTextConverter& table =
        converter("GameType", "unknown GT",
                  {item('H', "gt.holdem", "Hold'em"), item('O', "gt.omaha", "Omaha"),
                   item('P', "gt.omaha-hl", "Omaha H/L"), item('X', "gt.omaha-5", "Omaha 5 Cards"),
                   item('G', "gt.omaha-5-hl", "Omaha 5 Cards H/L"), item('Y', "gt.courchevel", "Courchevel"),
                   item('S', "gt.stud", "Stud"), item('T', "gt.stud-hl", "Stud H/L"),
                   item('R', "gt.razz", "Razz"), item('D', "gt.27td", "2-7 Triple Draw"),
                   item('B', "gt.badugi", "Badugi"), item('E', "gt.badeucy", "Badeucy"),
                   item('C', "gt.badacey", "Badacey"), item('J', "gt.pineapple-holdem", "Pineapple Hold'em"),
                   item('6', "gt.sixplus-holdem", "Short Deck Hold'em"), item('#', "gt.mixed", "Mixed")});
    return table;
}

const CValueTextConverter& potTypes()
{
    static const CValueTextConverter& table =
        converter("PotType", "unknown PT",
                  {item('F', "pt.fixed", "Fixed Limit"), item('P', "pt.pot-limit", "Pot Limit"),
                   item('U', "pt.unlimited", "No Limit")});
    return table;
}

bool lastCardHidden(const std::vector<int32_t>& cards)
{
    return !cards.empty() && cards.back() == kHiddenCard;
}

bool isAllIn(const CClientSeat& seat)
{
    return seat.hasFlag(CBaseSeat::fInHand) && seat.stack < 1;
}

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

const CClientSeat* seatAt(const CClientGameState& state, uint64_t index)
{
    return index < state.seats.size() ? &state.seats[index] : nullptr;
}

const CClientSeat& requireSeat(const CClientGameState& state, uint64_t index)
{
    if (index >= state.seats.size())
        throw hol::base::ELogicError(
            CStringUtf8("Seat index %1 beyond the %2 seats").arg(index, state.seats.size()));
    return state.seats[index];
}
} // namespace

// Working data of one writeHand call.
struct CHandHistoryWriter::SReplay
{
    bool opening = false;
    uint64_t dealCards = 0;
    uint64_t boardCards = 0;
    uint64_t preStreetBoardCards = 0;
    std::vector<std::string> lines;
    std::vector<std::string> headLines;
    std::vector<std::string> seatLines;
    std::vector<SeatSummary> seatSummaries;
    std::string streetName;
    Funds showDownPot = 0;
    std::vector<Funds> showDownPots;
    bool dealt = false;
    const CGameParameters* params = nullptr;

    SeatSummary& summary(uint64_t seat)
    {
        if (seat >= seatSummaries.size())
            throw hol::base::ELogicError(CStringUtf8("Seat index %1 beyond the seat summaries").arg(seat));
        return seatSummaries[seat];
    }
    void clearSeat(uint64_t seat)
    {
        summary(seat).text.clear();
        if (opening && seat < seatLines.size())
            seatLines[seat].clear();
    }
    std::string streetPart() const
    {
        return streetName.empty() ? "before Flop " : "on the " + streetName + " ";
    }
};

CHandHistoryWriter::CHandHistoryWriter(CClientDataModel& model, const CTableInfoPermanent& table,
                                       const CTournamentInfoEx& tournament, uint32_t gameId)
    : m_model(model), m_table(table), m_tournament(tournament), m_gameId(gameId), m_cursor(gameId, false),
      m_step(std::make_shared<CClientGameState>(static_cast<size_t>(table.seats)))
{
    // The tables are built on the first writer, under the statics' guard.
    moneyTypes();
    playerActions();
    gameTypes();
    potTypes();
}

void CHandHistoryWriter::reportCastFailure()
{
    HOL_LOG_ERROR(s_log, CStringUtf8(kCastFailed));
    hol::base::CSentryEvent report(hol::base::CSentryEvent::LevelError, CStringUtf8(kCastFailed));
}

CStringUtf8 CHandHistoryWriter::moneyTypeText(int32_t moneyType)
{
    return moneyTypes().getItem(moneyType).text;
}

CStringUtf8 CHandHistoryWriter::playerActionText(int32_t action)
{
    return playerActions().getItem(action).text;
}

CStringUtf8 CHandHistoryWriter::gameTypeText(int32_t gameType)
{
    return gameTypes().getItem(gameType).text;
}

CStringUtf8 CHandHistoryWriter::potTypeText(int32_t potType)
{
    return potTypes().getItem(potType).text;
}

CStringUtf8 CHandHistoryWriter::cardText(int32_t card)
{
    if (card == kHiddenCard)
        return CStringUtf8("##");
    static const char* const kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K", "A"};
    static const char* const kSuits[] = {"c", "d", "h", "s"};
    const int32_t rank = card >> 2;
    std::string text = card >= 0 && rank <= 12 ? kRanks[rank] : "";
    text += kSuits[card & 3];
    return utf8(text);
}

CStringUtf8 CHandHistoryWriter::cardsText(const CCardsSet& cards)
{
    std::string text = "[";
    for (const int32_t card : cards.cards())
    {
        if (text.size() > 1)
            text += ' ';
        text += str(cardText(card));
    }
    return utf8(text + "]");
}

CStringUtf8 CHandHistoryWriter::romanNumeral(int32_t n)
{
    const uint32_t value = static_cast<uint32_t>(n);
    if (value > 3999)
        return CStringUtf8::fromUInt32(value);
    static const struct
    {
        uint32_t value;
        const char* text;
    } kNumerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                     {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string text;
    uint32_t rest = value;
    for (const auto& numeral : kNumerals)
        while (rest >= numeral.value)
        {
            text += numeral.text;
            rest -= numeral.value;
        }
    return utf8(text);
}

CStringUtf8 CHandHistoryWriter::ordinal(int32_t n)
{
    const char* suffix = "th";
    if ((n / 10) % 10 != 1)
    {
        if (n % 10 == 1)
            suffix = "st";
        else if (n % 10 == 2)
            suffix = "nd";
        else if (n % 10 == 3)
            suffix = "rd";
    }
    return CStringUtf8::fromInt32(n) + CStringUtf8(suffix);
}

CStringUtf8 CHandHistoryWriter::amountText(Funds value) const
{
    return fundsToString(value, m_table.MT, true, true, false, '_');
}

std::string CHandHistoryWriter::amount(Funds value) const
{
    return str(amountText(value));
}

std::string CHandHistoryWriter::name(const CClientGameState& state, size_t seat) const
{
    const CClientSeat& s = requireSeat(state, seat);
    if (m_model.miniConfig().getUseDisplayNameInsteadOfNickInClient() && !s.dn.isEmpty())
        return str(s.dn);
    return str(s.nk);
}

uint64_t CHandHistoryWriter::dealtCards(const CGameParameters& params)
{
    // Equal to the hole cards per player in every game but Pineapple, where
    // the player sees three cards at the deal and discards one later; the
    // deal is complete, and the opening part due, at the three.
    return params.m_initialCards;
}

std::string CHandHistoryWriter::handDescription(const SReplay& replay, const CClientGameState& state,
                                                size_t seat) const
{
    const CClientSeat& s = requireSeat(state, seat);
    CHandEvaluator evaluator(m_table.GT, s.cards.cards(), state.desk.boardCards(0),
                             replay.params->m_maxHoleCardsInHand, replay.params->m_maxBoardCardsInHand, 0);
    return str(evaluator.bestHigh().describe());
}

std::vector<std::string> CHandHistoryWriter::header(const CClientGameState& first)
{
    std::string line;
    if (m_table.tour != 0)
        line = std::string(kRoomName) + " Hand #" + std::to_string(first.gameId) + ": Tournament (" +
               str(m_tournament.name) + ")#" + std::to_string(m_table.tour) + ", " +
               amount(m_tournament.buyIn) + "+" + amount(m_tournament.entryFee) + " " +
               str(gameTypeText(m_table.GT)) + " " + str(potTypeText(m_table.PType)) + " - Level " +
               str(romanNumeral(static_cast<int32_t>(first.tournLevel + 1)));
    else
        line = std::string(kRoomName) + " Hand #" + std::to_string(first.gameId) + ":  " +
               str(gameTypeText(m_table.GT)) + " " + str(potTypeText(m_table.PType));

    std::string start = str(m_model.games().getGameSummary(m_gameId).startTime);
    std::replace(start.begin(), start.end(), '-', '/');
    const size_t hour = start.find(" 0");
    if (hour != std::string::npos)
        start.erase(hour + 1, 1);
    line += " (" + amount(first.stepFunds) + "/" + amount(2 * first.stepFunds) + ") - " + start + " UTC";

    // The pre-deal picture does not know where the button goes yet: the
    // dealing phase's change of dealer does.
    unsigned long long button = first.dealerIdx;
    if (first.tableState == 1)
    {
        CGameEventCursor cursor(m_gameId, false);
        cursor.notify = false;
        CDrawingStepState view;
        bool dealing = false;
        while (m_model.games().readNextEvent(cursor, view, false) && view.event.type != atEndData)
        {
            const int32_t tableState = view.after ? view.after->tableState : 0;
            if (tableState == 1)
                dealing = true;
            else if (dealing)
                break;
            else
                continue;
            if (view.event.type == atChangeDealer)
            {
                button = view.after->dealerIdx;
                break;
            }
        }
    }

    std::string table;
    if (m_table.tour != 0)
    {
        const std::vector<uint32_t> ids = m_model.tournaments().getTournamentTableIds(m_table.tour);
        const auto found = std::find(ids.begin(), ids.end(), m_table.tableId);
        const uint64_t number =
            found == ids.end() ? m_table.tableId : static_cast<uint64_t>(found - ids.begin()) + 1;
        table = "Table '" + std::to_string(m_table.tour) + " " + std::to_string(number) + "'(" +
                std::to_string(m_table.tableId) + ") " + std::to_string(m_table.seats) + "-max Seat #" +
                std::to_string(button + 1) + " is the button";
    }
    else
        table = "Table '" + str(m_table.name) + "'(" + std::to_string(m_table.tableId) + ") " +
                std::to_string(m_table.seats) + "-max (" + str(moneyTypeText(m_table.MT)) + ") Seat #" +
                std::to_string(button + 1) + " is the button";
    return {line, table};
}

size_t CHandHistoryWriter::addSeatChanges(SReplay& replay, const CClientGameState& previous,
                                          const CClientGameState& current, bool write)
{
    auto add = [&](const std::string& line)
    {
        if (write)
            replay.lines.push_back(line);
    };
    const size_t count = std::min(previous.seats.size(), current.seats.size());
    for (size_t i = 0; i < count; ++i)
    {
        const CClientSeat& p = previous.seats[i];
        const CClientSeat& c = current.seats[i];
        const bool pOccupied = !p.isEmpty();
        const bool cOccupied = !c.isEmpty();
        const bool otherPlayer = c.id != p.id;
        if ((!cOccupied || otherPlayer) && pOccupied && !p.hasFlag(CBaseSeat::fReserved))
        {
            add(name(previous, i) + " leaves the table");
            if (current.clientIdx == CClientGameStateBase::kNoSeat)
                return kNone;
        }
        else if (cOccupied && !c.hasFlag(CBaseSeat::fReserved) &&
                 (!pOccupied || p.hasFlag(CBaseSeat::fReserved) || otherPlayer))
            add(name(current, i) + " joins the table at seat #" + std::to_string(i + 1));
        else if (pOccupied && cOccupied)
        {
            if (c.hasFlag(CBaseSeat::fSitOut) && !p.hasFlag(CBaseSeat::fSitOut))
            {
                if (!replay.summary(i).putMoneyIn)
                    return i;
                add(name(current, i) + ": sits out " +
                    (c.hasFlag(CBaseSeat::fDisconnected) ? "while being disconnected" : ""));
            }
            else if (c.hasFlag(CBaseSeat::fDisconnected) && !p.hasFlag(CBaseSeat::fDisconnected))
                add(name(current, i) + " is disconnected ");
            else if (!c.hasFlag(CBaseSeat::fDisconnected) && p.hasFlag(CBaseSeat::fDisconnected))
                add(name(current, i) + " is connected ");
        }
    }
    return kNone;
}

bool CHandHistoryWriter::addPlayerActions(SReplay& replay, const CAnimationEvent& event,
                                          const CClientGameState& current, bool write)
{
    struct SAction
    {
        int32_t action;
        uint64_t seat;
        Funds funds;
        bool timedOut;
    };
    std::vector<SAction> actions{{event.action, event.seatIdx, event.funds, event.isTimeOutAction()}};
    for (size_t k = 0; k + 4 <= event.mergedValues.size(); k += 4)
        actions.push_back({static_cast<int32_t>(event.mergedValues[k]), event.mergedValues[k + 1],
                           static_cast<Funds>(event.mergedValues[k + 2]), event.mergedValues[k + 3] != 0});

    const bool severalInHand = current.countSeatsInHand() >= 2;
    for (const SAction& a : actions)
    {
        if (a.action == 0 || a.action == 36)
            continue;
        const CClientSeat& seat = requireSeat(current, a.seat);
        SeatSummary& summary = replay.summary(a.seat);
        const std::string who = name(current, a.seat);
        if (summary.text.empty())
        {
            summary.text = "Seat " + std::to_string(a.seat + 1) + ": " + who + " " +
                           (a.seat == current.dealerIdx ? "(button) " : "");
            if (replay.opening && a.seat < replay.seatLines.size())
                replay.seatLines[a.seat] = "Seat " + std::to_string(a.seat + 1) + ": " + who + " (" +
                                           amount(seat.stack + a.funds) + " in chips)";
        }
        if (a.timedOut && write)
            replay.lines.push_back(
                who + " has timed out" +
                (seat.hasFlag(CBaseSeat::fDisconnected) ? " while being disconnected" : ""));

        const std::string start = who + ":";
        const std::string allIn = isAllIn(seat) ? " and is all-in" : "";
        std::string line;
        bool keep = true;
        switch (a.action)
        {
        case 1:
            line = start + " folds";
            summary.text += "folded " + replay.streetPart() + (summary.putMoneyIn ? "" : "(didn't bet)");
            break;
        case 2:
            line = start + " checks";
            keep = !isAllIn(seat);
            break;
        case 3:
            line = start + " calls " + amount(a.funds) + allIn;
            keep = a.funds > 0;
            summary.putMoneyIn = true;
            break;
        case 4:
            line = start + " posts the ante " + amount(a.funds) + allIn;
            summary.putMoneyIn = true;
            break;
        case 5:
            line = start + " brings in " + amount(a.funds) + allIn;
            summary.putMoneyIn = true;
            break;
        case 6:
            line = start + " posts small blind " + amount(a.funds) + allIn;
            summary.text += "(small blind) ";
            summary.putMoneyIn = true;
            break;
        case 7:
            line = start + " posts big blind " + amount(a.funds) + allIn;
            summary.text += "(big blind) ";
            summary.putMoneyIn = true;
            break;
        case 8:
            line = start + " bets " + amount(a.funds) + allIn;
            summary.putMoneyIn = true;
            break;
        case 9:
            line = start + " raises " + amount(a.funds) + " to " + amount(seat.bet) + allIn;
            summary.putMoneyIn = true;
            break;
        case 10:
        {
            const std::string description = handDescription(replay, current, a.seat);
            line = start + " shows " + str(cardsText(seat.cards)) + " (" + description + ")";
            summary.handDescription = description;
            if (severalInHand)
                summary.lastAction = 10;
            break;
        }
        case 11:
            line = start + " mucks hand";
            if (severalInHand)
                summary.lastAction = 11;
            break;
        case 12:
        case 13:
        case 14:
            keep = false;
            replay.clearSeat(a.seat);
            if (a.seat == current.clientIdx)
                return true;
            break;
        case 15:
            line = start + " takes additional time";
            break;
        case 16:
            line = start + " doesn't show hand";
            if (severalInHand)
                summary.lastAction = 16;
            break;
        case 17:
        {
            const std::string shown = str(cardsText(seat.cards));
            const std::string description = handDescription(replay, current, a.seat);
            line = start + " folds and shows " + shown + " (" + description + ")";
            summary.text += "folded and showed " + shown + " (" + description + ") " + replay.streetPart() +
                            (summary.putMoneyIn ? "" : "(didn't bet)");
            break;
        }
        default:
            line = start + " " + str(playerActionText(a.action)) + " " + amount(a.funds);
            break;
        }
        if (keep && write)
            replay.lines.push_back(line);
    }
    return false;
}

void CHandHistoryWriter::addPotAwards(SReplay& replay, const CAnimationEvent& event,
                                      const CClientGameState& current, const CClientGameState& previous,
                                      bool write)
{
    struct SAward
    {
        uint64_t seat;
        Funds funds;
        uint64_t pot;
        bool uncalled;
    };
    std::vector<SAward> awards{
        {event.seatIdx, event.funds, static_cast<uint64_t>(event.action), event.isUncalledBetReturn()}};
    for (size_t k = 0; k + 4 <= event.mergedValues.size(); k += 4)
        awards.push_back({event.mergedValues[k], static_cast<Funds>(event.mergedValues[k + 1]),
                          event.mergedValues[k + 2], event.mergedValues[k + 3] != 0});

    const size_t pots = previous.sidePots.size();
    for (const SAward& award : awards)
    {
        const std::string who = name(current, award.seat);
        std::string line;
        if (award.uncalled)
            line = "Uncalled bet (" + amount(award.funds) + ") returned to " + who;
        else
        {
            if (pots < 2)
                line = who + " collected " + amount(award.funds) + " from pot";
            else if (award.pot == 0)
                line = who + " collected " + amount(award.funds) + " from main pot";
            else if (pots == 2)
                line = who + " collected " + amount(award.funds) + " from side pot";
            else
                line =
                    who + " collected " + amount(award.funds) + " from side pot-" + std::to_string(award.pot);
            replay.summary(award.seat).won += award.funds;
        }
        if (write)
            replay.lines.push_back(line);
    }
}

void CHandHistoryWriter::addStreet(SReplay& replay, const CClientGameState& current,
                                   const CClientGameState& previous)
{
    const std::vector<int32_t>& board = current.desk.boardCards(0);
    const std::vector<int32_t>& before = previous.desk.boardCards(0);
    const uint64_t n = board.size();
    if (n <= replay.preStreetBoardCards || lastCardHidden(board) ||
        (before.size() >= n && !lastCardHidden(before)))
        return;
    replay.streetName = n + 2 == replay.boardCards ? "Flop" : n + 1 == replay.boardCards ? "Turn" : "River";
    const std::string head = "*** " + upper(replay.streetName) + " *** ";
    if (replay.streetName == "Flop")
        replay.lines.push_back(head + str(cardsText(CCardsSet(board))));
    else
        replay.lines.push_back(
            head + str(cardsText(CCardsSet(std::vector<int32_t>(board.begin(), board.end() - 1)))) + " " +
            str(cardsText(CCardsSet(std::vector<int32_t>{board.back()}))));
}

void CHandHistoryWriter::addTournamentFinish(SReplay& replay, const CClientGameState& current)
{
    const std::vector<CPlayerInTournamentInfo> players =
        m_model.tournaments().getTournamentPlayers(m_table.tour);
    for (size_t i = 0; i < current.seats.size() && i < replay.seatSummaries.size(); ++i)
    {
        if (!replay.seatSummaries[i].putMoneyIn)
            continue;
        const CClientSeat& seat = current.seats[i];
        const auto found = std::find_if(players.begin(), players.end(),
                                        [&](const CPlayerInTournamentInfo& player)
                                        { return player.id == seat.id && player.plEntryIdx == seat.pei; });
        if (found == players.end() || found->place == -1)
            continue;
        std::string line =
            name(current, i) + " finished the tournament in " + str(ordinal(found->place)) + " place";
        const Funds prize = found->mainPrizeAmount + found->secondPrizeAmount;
        if (prize > 0)
            line += " and received " + amount(prize) + ".";
        replay.lines.push_back(line);
    }
}

void CHandHistoryWriter::addSummary(SReplay& replay, const CClientGameState& current)
{
    replay.lines.push_back("*** SUMMARY ***");
    std::string total = "Total pot " + amount(replay.showDownPot) + " ";
    const std::vector<Funds>& pots = replay.showDownPots;
    if (pots.size() >= 2)
    {
        total += "Main pot " + amount(pots[0]) + ". ";
        if (pots.size() == 2)
            total += "Side pot " + amount(pots[1]) + ". ";
        else
            for (size_t k = 1; k < pots.size(); ++k)
                total += "Side pot-" + std::to_string(k) + " " + amount(pots[k]) + ". ";
    }
    total += "| Rake " + amount(current.desk.rake()) + " ";
    replay.lines.push_back(total);

    const std::vector<int32_t>& board = current.desk.boardCards(0);
    if (!board.empty())
        replay.lines.push_back("Board " + str(cardsText(CCardsSet(board))));

    for (size_t i = 0; i < replay.seatSummaries.size(); ++i)
    {
        SeatSummary& summary = replay.seatSummaries[i];
        if (summary.text.empty())
            continue;
        const CClientSeat* seat = seatAt(current, i);
        const std::vector<int32_t> noCards;
        const std::vector<int32_t>& held = seat ? seat->cards.cards() : noCards;
        const std::string cards =
            !held.empty() && !lastCardHidden(held) ? " " + str(cardsText(CCardsSet(held))) : "";
        std::string text = summary.text;
        if (summary.lastAction == 16)
            text += "collected (" + amount(summary.won) + ")";
        else if (summary.lastAction == 11)
            text += "mucked" + cards;
        else if (summary.lastAction == 10)
            text += "showed" + cards + " and " +
                    (summary.won <= 0 ? std::string("lost ") : "won (" + amount(summary.won) + ") ") +
                    "with " + summary.handDescription;
        else if (summary.won > 0)
            text += "collected (" + amount(summary.won) + ")";
        replay.lines.push_back(text);
    }
}

void CHandHistoryWriter::finishOpening(SReplay& replay, const CClientGameState& current,
                                       const CStringUtf8& folder)
{
    for (size_t i = 0; i < replay.seatLines.size() && i < current.seats.size(); ++i)
    {
        const CClientSeat& seat = current.seats[i];
        if (replay.seatLines[i].empty() && seat.hasFlag(CBaseSeat::fInHand) &&
            !seat.hasFlag(CBaseSeat::fFolded))
            replay.seatLines[i] = "Seat " + std::to_string(i + 1) + ": " + name(current, i) + " (" +
                                  amount(seat.stack) + " in chips)";
    }
    std::vector<std::string> all = replay.headLines;
    for (const std::string& line : replay.seatLines)
        if (!line.empty())
            all.push_back(line);
    all.insert(all.end(), replay.lines.begin(), replay.lines.end());
    write(folder, all, true);
}

void CHandHistoryWriter::writeHand(const CStringUtf8& folder, bool opening)
{
    const CGameParameters params(m_table.GT, m_table.PType, m_table.smallBlind, m_table.bigBlind,
                                 m_table.ante);
    SReplay replay;
    replay.opening = opening;
    replay.params = &params;
    replay.dealCards = dealtCards(params);
    replay.boardCards = params.m_boardCards;
    replay.preStreetBoardCards = params.m_preFlopBoardCards;

    m_cursor = CGameEventCursor(m_gameId, false);
    m_cursor.notify = false;
    CClientGameState previous;
    CGames& games = m_model.games();
    while (games.readNextEvent(m_cursor, m_step, true) && m_step.event.type != atEndData)
    {
        const auto* after = dynamic_cast<const CClientGameState*>(m_step.after.get());
        if (after == nullptr)
        {
            reportCastFailure();
            continue;
        }
        const CClientGameState current = *after;
        const CAnimationEvent& event = m_step.event;
        m_playerEntryIdx = current.playerEntryIdx;
        if (current.tableState <= 0 && previous.gameId == 0)
            continue;

        if (replay.seatSummaries.empty())
        {
            if (opening)
            {
                replay.headLines = header(current);
                replay.seatLines.assign(current.seats.size(), std::string());
            }
            replay.seatSummaries.assign(current.seats.size(), SeatSummary());
        }
        // Lines of seat changes, actions and awards belong to the part that
        // is on the same side of the deal.
        const bool writeEventLines = opening != replay.dealt;

        const bool sameGame = previous.gameId == current.gameId;
        bool rising = replay.dealt;
        if (sameGame)
        {
            const uint64_t fewest = current.getMinCardsInHand();
            if (fewest > previous.getMinCardsInHand() && fewest == replay.dealCards)
                rising = true;
            const size_t named = addSeatChanges(replay, previous, current, writeEventLines);
            if (named != kNone)
            {
                if (named == previous.clientIdx)
                    return;
                replay.clearSeat(named);
            }
            if (current.clientIdx == CClientGameStateBase::kNoSeat)
            {
                write(folder, replay.lines, false);
                return;
            }
        }

        if (current.tableState == 2 && previous.tableState != 2)
        {
            replay.showDownPot = current.desk.pot();
            replay.showDownPots = current.sidePots;
            replay.lines.push_back("*** SHOW DOWN ***");
        }

        if (event.type == atPotToPlayer)
            addPotAwards(replay, event, current, previous, writeEventLines);
        else if (event.type == atPlayerAction && addPlayerActions(replay, event, current, writeEventLines))
            return;

        if (opening && !replay.dealt && current.clientIdx != CClientGameStateBase::kNoSeat)
        {
            const CClientSeat& own = requireSeat(current, current.clientIdx);
            const std::vector<int32_t>& cards = own.cards.cards();
            const CClientSeat* before = seatAt(previous, previous.clientIdx);
            const bool newlyComplete = before == nullptr || before->cards.cardsCount() < cards.size() ||
                                       lastCardHidden(before->cards.cards());
            if (cards.size() == replay.dealCards && !lastCardHidden(cards) && newlyComplete)
            {
                replay.lines.push_back("*** HOLE CARDS ***");
                replay.lines.push_back("Dealt to " + name(current, current.clientIdx) + " " +
                                       str(cardsText(own.cards)));
            }
        }

        if (sameGame)
        {
            if (opening && rising)
            {
                finishOpening(replay, current, folder);
                return;
            }
            addStreet(replay, current, previous);
        }

        if (current.tableState == 3 && previous.tableState != 3)
        {
            if (m_table.tour != 0)
                addTournamentFinish(replay, current);
            addSummary(replay, current);
            write(folder, replay.lines, false);
            return;
        }
        previous = current;
        replay.dealt = rising;
    }
    write(folder, replay.lines, false);
}

void CHandHistoryWriter::write(const CStringUtf8& folder, const std::vector<std::string>& lines,
                               bool separator)
{
    writeLines(folder, fileName(), lines, separator);
}

} // namespace Zavez::cdm
