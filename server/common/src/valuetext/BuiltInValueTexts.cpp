#include "valuetext/BuiltInValueTexts.h"

#include "valuetext/ValueTextConverters.h"

// The built-in texts of every enumeration the client shows. Each function keeps
// its items in a function-local array, built once on the first call (the
// language makes that safe against concurrent first use), and refills its
// converter from it, so a later call restores the built-in texts.

namespace Zavez
{

namespace
{

using Item = CValueTextConverter::Item;

template <size_t N> void refill(CValueTextConverter& converter, const Item (&items)[N])
{
    converter.setItems(items, N);
}

} // namespace

void buildMoneyTransactionTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {'_', "mtt.unknown", "Unknown", "%1"},
        {'T', "mtt.to-table", "To Table", "%1"},
        {'F', "mtt.from-table", "From Table", "%1"},
        {'H', "mtt.unclaimed-money", "Unclaimed money", "%1"},
        {'I', "mtt.internal-deposit", "Internal Deposit", "%1"},
        {'J', "mtt.internal-deposit-rev", "Return Internal Deposit", "%1"},
        {'D', "mtt.deposit", "Deposit", "%1"},
        {'W', "mtt.withdrawal", "Withdrawal", "%1"},
        {'B', "mtt.tournament-bye-in", "Tournament Buy In", "%1"},
        {'C', "mtt.tournament-bye-in-rev", "Return tournament Buy In", "%1"},
        {'E', "mtt.tournament-entry-fee", "Tournament Entry Fee", "%1"},
        {'G', "mtt.tournament-entry-fee-rev", "Return tournament Entry Fee", "%1"},
        {'R', "mtt.tournament-rebuy", "Tournament Rebuy", "%1"},
        {'1', "mtt.tournament-rebuy-rev", "Refund Tournament Rebuy", "%1"},
        {'P', "mtt.tournament-prize", "Tournament Prize", "%1"},
        {'A', "mtt.affiliate-payment", "Affiliate Payment", "%1"},
        {'M', "mtt.to-player", "To Player", "%1"},
        {'O', "mtt.from-player", "From Player", "%1"},
        {'K', "mtt.rake", "Rake", "%1"},
        {'U', "mtt.convert-out", "Convert Out", "%1"},
        {'N', "mtt.convert-in", "Convert In", "%1"},
        {'V', "mtt.convert-rake", "Convert Rake", "%1"},
        {'Z', "mtt.jackpot", "Jackpot", "%1"},
        {'X', "mtt.crash-recovery-refund", "Crash Recovery Refund", "%1"},
        {'Q', "mtt.jackpot-room-fee", "Jackpot Room Fee", "%1"},
        {'2', "mtt.custom", "Custom In", "%1"},
        {'3', "mtt.custom-rev", "Custom Out", "%1"},
        {'5', "mtt.insurance-commission", "Insurance fee from player", "%1"},
        {'6', "mtt.insurance-payment", "Insurance payment to player", "%1"},
        {'\\', "mtt.tournament-player-entry-fee", "Tournament Player Entry Fee", "%1"},
        {']', "mtt.tournament-player-entry-fee-rev", "Return Tournament Player Entry Fee", "%1"},
        {605, "mtt.deposit", "Deposit", "%1"},
        {584, "mtt.tournament-rebye-fee", "Tournament Rebuy Fee", "%1"},
        {586, "mtt.tournament-addon-fee", "Tournament Addon Fee", "%1"},
        {606, "mtt.tournament-entry-fee", "Tournament Entry Fee", "%1"},
        {614, "mtt.pended-tournament-prize", "Pended Tournament Prize", "%1"},
        {604, "mtt.to-player", "To Player", "%1"},
        {611, "mtt.crash-recovery-refund", "Crash Recovery Refund", "%1"},
        {607, "mtt.custom", "Custom In", "%1"},
        {608, "mtt.custom-rev", "Custom Out", "%1"},
        {520, "mtt.ticket-to-money", "Ticket to Money", "%1"},
        {521, "mtt.ticket-to-money-rev", "Return Ticket to Money", "%1"},
        {530, "mtt.affiliate-benefit", "Affiliate Benefit", "%1"},
        {531, "mtt.affiliate-benefit-rev", "Return Affiliate Benefit", "%1"},
        {540, "mtt.player-rakeback", "Player Rakeback", "%1"},
        {541, "mtt.player-rakeback-rev", "Return Player Rakeback", "%1"},
        {550, "mtt.system-adjustment", "System Adjustment", "%1"},
        {551, "mtt.system-adjustment-rev", "Return System Adjustment", "%1"},
        {602, "mtt.declined-from-player", "Declined From Player", "%1"},
        {603, "mtt.declined-withdrawal", "Declined Withdrawal", "%1"},
        {590, "mtt.tournament-bounty-knockout-deposit", "Bounty Knockout Deposit", "%1"},
        {591, "mtt.tournament-bounty-knockout-deposit-return", "Return Bounty Knockout Deposit", "%1"},
        {593, "mtt.bnty-prize-from-casino", "Bounty Prize From Casino", "%1"},
        {592, "mtt.bnty-knockout-prize-to-winner", "Knockout Prize To Winner", "%1"},
        {594, "mtt.bnty-bounty-prize-to-winner", "Bounty Prize To Winner", "%1"},
        {595, "mtt.bnty-bounty-pro-prize-to-winner", "Bounty PRO Prize To Winner", "%1"},
    };
    // clang-format on
    refill(moneyTransactionTypeConverter, items);
}

void buildMoneyTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {'_', "mt.unknown", "Unknown", "%1"},
        {'T', "mt.tour", "Tournament", "%1"},
        {'R', "mt.money-01", "Money 1", "%1"},
        {'f', "mt.money-02", "Money 2", "%1"},
        {'g', "mt.money-03", "Money 3", "%1"},
        {'h', "mt.money-04", "Money 4", "%1"},
        {'i', "mt.money-05", "Money 5", "%1"},
        {'j', "mt.money-06", "Money 6", "%1"},
        {'k', "mt.money-07", "Money 7", "%1"},
        {'l', "mt.money-08", "Money 8", "%1"},
        {'m', "mt.money-09", "Money 9", "%1"},
        {'n', "mt.money-10", "Money 10", "%1"},
        {'o', "mt.money-11", "Money 11", "%1"},
        {'q', "mt.money-12", "Money 12", "%1"},
        {'s', "mt.money-13", "Money 13", "%1"},
        {'u', "mt.money-14", "Money 14", "%1"},
        {'v', "mt.money-15", "Money 15", "%1"},
        {'w', "mt.money-16", "Money 16", "%1"},
        {'P', "mt.money-17", "Money 17", "%1"},
        {'A', "mt.money-18", "Money 18", "%1"},
        {'B', "mt.money-19", "Money 19", "%1"},
        {'C', "mt.money-20", "Money 20", "%1"},
        {'D', "mt.money-21", "Money 21", "%1"},
        {'E', "mt.money-22", "Money 22", "%1"},
    };
    // clang-format on
    refill(moneyTypeConverter, items);
}

void buildPlayerActionTexts()
{
    // clang-format off
    static const Item items[] = {
        {0, "pa.none", "None", "%1"},
        {1, "pa.fold", "Fold", "%1"},
        {2, "pa.check", "Check", "%1"},
        {3, "pa.call", "Call", "%1"},
        {4, "pa.ante", "Ante", "%1"},
        {5, "pa.bring-in", "Bring-In", "%1"},
        {6, "pa.small-blind", "Small Blind", "%1"},
        {7, "pa.big-blind", "Big Blind", "%1"},
        {8, "pa.bet", "Bet", "%1"},
        {9, "pa.raise", "Raise", "%1"},
        {10, "pa.show-cards", "Show Cards", "%1"},
        {11, "pa.muck", "Muck", "%1"},
        {12, "pa.wait", "Wait", "%1"},
        {13, "pa.sit-out", "Sit Out", "%1"},
        {14, "pa.wait-bb", "Wait for BB", "%1"},
        {15, "pa.time", "Time Bank", "%1"},
        {16, "pa.hide-winning", "Hide Winning", "%1"},
        {17, "pa.fold-show", "Fold&Show", "%1"},
        {18, "pa.draw-cards", "Discard Cards", "%1"},
        {19, "pa.stand-pat", "Stand Pat", "%1"},
        {20, "pa.extra-blind", "Extra Blind", "%1"},
        {21, "pa.chinese-play", "Play", "%1"},
        {22, "pa.chinese-natural", "Natural", "%1"},
        {23, "pa.chinese-surrender", "Surrender", "%1"},
        {24, "pa.double-bet", "Bet", "%1"},
        {25, "pa.straddle", "Straddle", "%1"},
        {26, "pa.decline-straddle", "Decline Straddle", "%1"},
        {27, "pa.fast-fold", "Fast Fold", "%1"},
        {28, "pa.all-in", "All In", "%1"},
        {29, "pa.pass", "Pass", "%1"},
        {30, "pa.rummy.declare", "Declare", "%1"},
        {31, "pa.rummy.discard", "Discard", "%1"},
        {32, "pa.rummy.drop", "Drop", "%1"},
        {33, "pa.rummy.draw-from-opened", "Draw from opened", "%1"},
        {34, "pa.rummy.draw-from-closed", "Draw from closed", "%1"},
        {35, "pa.rummy.finish", "Finish", "%1"},
    };
    // clang-format on
    refill(playerActionConverter, items);
}

void buildGameTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {'H', "gt.holdem", "Hold'em", "%1"},
        {'O', "gt.omaha", "Omaha", "%1"},
        {'P', "gt.omaha-hl", "Omaha H/L", "%1"},
        {'X', "gt.omaha-5", "Omaha 5 Cards", "%1"},
        {'G', "gt.omaha-5-hl", "Omaha 5 Cards H/L", "%1"},
        {'[', "gt.omaha-6", "Omaha 6 Cards", "%1"},
        {']', "gt.omaha-6-hl", "Omaha 6 Cards H/L", "%1"},
        {'Y', "gt.courchevel", "Courchevel", "%1"},
        {'S', "gt.stud", "Stud", "%1"},
        {'T', "gt.stud-hl", "Stud H/L", "%1"},
        {'R', "gt.razz", "Razz", "%1"},
        {'D', "gt.27td", "2-7 Triple Draw", "%1"},
        {'^', "gt.27sd", "2-7 Single Draw", "%1"},
        {'B', "gt.badugi", "Badugi", "%1"},
        {'E', "gt.badeucy", "Badeucy", "%1"},
        {'C', "gt.badacey", "Badacey", "%1"},
        {'N', "gt.chinese", "Chinese", "%1"},
        {'F', "gt.chinese-of", "Openface Chinese", "%1"},
        {'U', "gt.chinese-of-turbo", "Openface Chinese Turbo", "%1"},
        {'I', "gt.chinese-of-pineapple", "Openface Chinese Pineapple", "%1"},
        {'L', "gt.chinese-of-27-pineapple", "Openface Chinese 2-7 Pineapple", "%1"},
        {'M', "gt.chinese-of-progr-pineapple", "Openface Chinese Pineapple Progressive", "%1"},
        {'J', "gt.pineapple-holdem", "Pineapple Holdem", "%1"},
        {'6', "gt.sixplus-holdem", "SixPlus Holdem", "%1"},
        {'Z', "gt.triton-holdem", "Triton ShortDeck", "%1"},
        {'#', "gt.mixed", "Mixed", "%1"},
        {'K', "gt.turkish", "Turkish Zavez", "%1"},
        {'Q', "gt.7A-draw", "5 Card Draw 7-Ace Zavez", "%1"},
        {'A', "gt.rummy.points", "Rummy Points", "%1"},
        {'V', "gt.rummy.deals", "Rummy Deals", "%1"},
        {'W', "gt.rummy.pool", "Rummy Pool", "%1"},
    };
    // clang-format on
    refill(gameTypeConverter, items);
}

void buildGameSpeedTexts()
{
    // clang-format off
    static const Item items[] = {
        {2, "gs.very-fast", "Very Fast", "%1"},
        {3, "gs.fast", "Fast", "%1"},
        {5, "gs.normal", "Normal", "%1"},
        {8, "gs.slow", "Slow", "%1"},
        {12, "gs.very-slow", "Very Slow", "%1"},
    };
    // clang-format on
    refill(gameSpeedConverter, items);
}

void buildTicketSchemeTexts()
{
    // clang-format off
    static const Item items[] = {
        {0, "ticket.fixed-number", "Fixed number of tickets", "%1"},
        {1, "ticket.percent", "Percent of players in tournament", "%1"},
        {2, "ticket.ticket-price", "Ticket price", "%1"},
    };
    // clang-format on
    refill(ticketSchemeConverter, items);
}

void buildTournamentStateTexts()
{
    // clang-format off
    static const Item items[] = {
        {'A', "ts.announced", "Announced", "%1"},
        {'G', "ts.registering", "Registering", "%1"},
        {'S', "ts.seating", "Seating", "%1"},
        {'R', "ts.running", "Running", "%1"},
        {'C', "ts.cancelled", "Canceled", "%1"},
        {'D', "ts.done", "Completed", "%1"},
        {'U', "ts.unfinished", "Unfinished", "%1"},
    };
    // clang-format on
    refill(tournamentStateConverter, items);
}

void buildTournamentTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {'S', "tt.scheduled", "Scheduled", "%1"},
        {'G', "tt.sit-and-go", "Sit&Go", "%1"},
        {'M', "tt.manual", "Manual", "%1"},
    };
    // clang-format on
    refill(tournamentTypeConverter, items);
}

void buildTournamentPrizeDistributionTexts()
{
    // clang-format off
    static const Item items[] = {
        {'T', "td.table", "Table", "%1"},
        {'S', "td.simple", "Simple", "%1"},
        {'W', "td.winner-takes-all", "Winner Takes All", "%1"},
        {'F', "td.fifty-fifty", "Fifty-Fifty", "%1"},
        {'D', "td.double-or-nothing", "Double or Nothing", "%1"},
    };
    // clang-format on
    refill(tournamentPrizeDistributionConverter, items);
}

void buildPotTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {0, "pt.none", "-", "%1"},
        {'F', "pt.fixed", "F", "%1"},
        {'P', "pt.pot-limit", "PL", "%1"},
        {'U', "pt.unlimited", "NL", "%1"},
        {'O', "pt.scoring-1-6", "1-6", "%1"},
        {'T', "pt.scoring-2-4", "2-4", "%1"},
        {'W', "pt.scoring-2-6", "2-6", "%1"},
    };
    // clang-format on
    refill(potTypeConverter, items);
}

void buildConfigFileTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {0, "cf.none", "None", "%1"},
        {1, "cf.config", "Main Configuration", "%1"},
        {2, "cf.custom-options", "Custom Options", "%1"},
        {3, "cf.strings", "Translations", "%1"},
        {4, "cf.rules", "Rules", "%1"},
        {5, "cf.security", "Access rights", "%1"},
        {6, "cf.hosts", "Hosts", "%1"},
        {7, "cf.endpoints", "ReservedEndpoints", "%1"},
        {9, "cf.last", "Service Member - must not be converted!!!", "%1"},
    };
    // clang-format on
    refill(configFileTypeConverter, items);
}

void buildAnimationTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {0, "at.none", "None", "%1"},
        {1, "at.card-to-player", "Card to player", "%1"},
        {2, "at.card-to-table", "Card to table", "%1"},
        {3, "at.bets-to-pot", "Bets to pot", "%1"},
        {23, "at.ante-to-pot", "Ante to pot", "%1"},
        {4, "at.change-bet", "Change bet", "%1"},
        {24, "at.change-ante", "Change ante", "%1"},
        {25, "at.player-show-cards", "Player show cards", "%1"},
        {5, "at.change-dealer", "Change dealer", "%1"},
        {6, "at.change-active", "Change active", "%1"},
        {7, "at.pot-to-player", "Pot to player", "%1"},
        {8, "at.pot-to-rake", "Pot to rake", "%1"},
        {9, "at.player-action", "Player action", "%1"},
        {10, "at.player-win", "Player won", "%1"},
        {11, "at.single-bet-to-pot", "Single bet to pot", "%1"},
        {12, "at.pot-to-cash", "Pot to cash", "%1"},
        {13, "at.end-state", "End state", "%1"},
        {14, "at.end-data", "End data", "%1"},
        {15, "at.table-message", "Table message", "%1"},
        {16, "at.card-to-widow", "Player's card to widow", "%1"},
        {17, "at.dealer-selected", "Dealer selected", "%1"},
        {18, "at.pause", "Pause", "%1"},
        {19, "at.bet-to-winner", "Bet to winner", "%1"},
        {20, "at.highlight-seat", "Highlight seat", "%1"},
        {21, "at.mark-seat", "Mark seat", "%1"},
        {22, "at.bet-to-rake", "Bet to rake", "%1"},
        {31, "at.pot-to-winning-bet", "Pot to winning bet", "%1"},
        {32, "at.winning-bet-to-cash", "Winning bet to cash", "%1"},
        {33, "at.extra-time-bank", "Extra time bank applied", "%1"},
        {26, "at.rummy.card-to-wild-joker", "Card to wild joker", "%1"},
        {27, "at.rummy.card-to-open-deck", "Card to open deck", "%1"},
        {28, "at.rummy.card-from-open-deck", "Card from open deck", "%1"},
        {29, "at.rummy.card-to-finish-slot", "Card to finish slot", "%1"},
        {30, "at.rummy.discard-finish-slot", "Discard finish slot", "%1"},
        {35, "at.insurance.offer", "Insurance offer sent", "%1"},
        {36, "at.insurance.decision", "Insurance decision made", "%1"},
        {37, "at.insurance.fee", "Insurance fee take", "%1"},
        {38, "at.insurance.claim", "Insurance payout made", "%1"},
        {39, "at.insurance.lost-favor", "Insurance player lost favor", "%1"},
    };
    // clang-format on
    refill(animationTypeConverter, items);
}

void buildChineseHandTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {-1, "cht.none", "None", "%1"},
        {0, "cht.front", "Front", "%1"},
        {1, "cht.middle", "Middle", "%1"},
        {2, "cht.back", "Back", "%1"},
    };
    // clang-format on
    refill(chineseHandTypeConverter, items);
}

void buildChineseNaturalTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {0, "cnt.none", "None", "%1"},
        {1, "cnt.six-pairs", "Six Pairs", "%1"},
        {3, "cnt.three-flushes", "Three Flushes", "%1"},
        {2, "cnt.three-straights", "Three Straights", "%1"},
        {4, "cnt.13-unique", "13 Unique", "%1"},
        {7, "cnt.invalid", "Invalid", "%1"},
    };
    // clang-format on
    refill(chineseNaturalTypeConverter, items);
}

void buildSharedPrizeTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {'E', "spt.equal", "AllEqual", "%1"},
        {'I', "spt.icm", "ICM", "%1"},
        {'_', "spt.none", "None", "%1"},
    };
    // clang-format on
    refill(sharedPrizeTypeConverter, items);
}

void buildClubMoneyTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {'_', "cmt.unknown", "Unknown", "%1"},
        {'D', "cmt.diamonds", "Diamonds", "%1"},
        {'C', "cmt.chips", "Chips", "%1"},
        {'X', "cmt.club-chips", "Club chips", "%1"},
        {'A', "cmt.agent-chips", "Agent chips", "%1"},
    };
    // clang-format on
    refill(clubMoneyTypeConverter, items);
}

void buildPlayerFeatureTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {'X', "pft.unknown", "Unknown", "%1"},
        {'R', "pft.rabbit-hunting", "Rabbit hunting", "%1"},
    };
    // clang-format on
    refill(playerFeatureTypeConverter, items);
}

void buildClubFeatureTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {'X', "cft.unknown", "Unknown", "%1"},
        {'L', "cft.level", "Club level", "%1"},
    };
    // clang-format on
    refill(clubFeatureTypeConverter, items);
}

void buildClubTransferOptionTexts()
{
    // clang-format off
    static const Item items[] = {
        {'X', "cto.unknown", "Unknown", "%1"},
        {'A', "cto.option-01", "Club transfer option 1", "%1"},
        {'B', "cto.option-02", "Club transfer option 2", "%1"},
        {'C', "cto.option-03", "Club transfer option 3", "%1"},
        {'D', "cto.option-04", "Club transfer option 4", "%1"},
        {'E', "cto.option-05", "Club transfer option 5", "%1"},
        {'F', "cto.option-06", "Club transfer option 6", "%1"},
        {'G', "cto.option-07", "Club transfer option 7", "%1"},
        {'H', "cto.option-08", "Club transfer option 8", "%1"},
        {'I', "cto.option-09", "Club transfer option 9", "%1"},
        {'J', "cto.option-10", "Club transfer option 10", "%1"},
        {'K', "cto.option-11", "Club transfer option 11", "%1"},
        {'L', "cto.option-12", "Club transfer option 12", "%1"},
        {'M', "cto.option-13", "Club transfer option 13", "%1"},
        {'N', "cto.option-14", "Club transfer option 14", "%1"},
        {'O', "cto.option-15", "Club transfer option 15", "%1"},
        {'P', "cto.option-16", "Club transfer option 16", "%1"},
        {'Q', "cto.option-17", "Club transfer option 17", "%1"},
        {'R', "cto.option-18", "Club transfer option 18", "%1"},
        {'S', "cto.option-19", "Club transfer option 19", "%1"},
        {'T', "cto.option-20", "Club transfer option 20", "%1"},
    };
    // clang-format on
    refill(clubTransferOptionConverter, items);
}

void buildClubTransferDirectionTexts()
{
    // clang-format off
    static const Item items[] = {
        {'X', "ctd.unknown", "Unknown", "%1"},
        {'A', "ctd.transfer", "Club transfer direction", "%1"},
        {'C', "ctd.claimback", "Club claimback direction", "%1"},
    };
    // clang-format on
    refill(clubTransferDirectionConverter, items);
}

void buildBetDealJackpotTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {'A', "bdjt.micro", "BetDeal Jackpot Micro", "%1"},
        {'B', "bdjt.low", "BetDeal Jackpot Low", "%1"},
        {'C', "bdjt.middle", "BetDeal Jackpot Middle", "%1"},
        {'D', "bdjt.high", "BetDeal Jackpot High", "%1"},
        {'E', "bdjt.vip", "BetDeal Jackpot VIP", "%1"},
    };
    // clang-format on
    refill(betDealJackpotTypeConverter, items);
}

void buildRunItTwiceModeTexts()
{
    // clang-format off
    static const Item items[] = {
        {'_', "rit.off", "Off", "%1"},
        {'P', "rit.player-decision", "Player decision", "%1"},
        {'A', "rit.always-on", "Always on", "%1"},
        {'S', "rit.always-ask", "Always ask", "%1"},
    };
    // clang-format on
    refill(runItTwiceModeConverter, items);
}

void buildPermissionTexts()
{
    // clang-format off
    static const Item items[] = {
        {1, "system.table.create", "Create global table", "%1"},
        {2, "system.table.create.private", "Create private table", "%1"},
        {3, "system.table.create.permanent", "Create global permanent table", "%1"},
        {4, "system.table.create.balance", "Create global balance table template", "%1"},
        {5, "system.table.create.manual", "Create global manual table template", "%1"},
        {31, "system.tournament.create", "Create global tournament", "%1"},
        {32, "system.tournament.create.private", "Create private tournament", "%1"},
        {33, "system.tournament.create.manual", "Create manual tournament", "%1"},
        {34, "system.tournament.cancel", "Cancel tournament", "%1"},
        {35, "system.tournament.update", "Update tournament info", "%1"},
        {61, "system.player.kick", "Kick player from server", "%1"},
        {62, "system.player.ban", "Ban player", "%1"},
        {63, "system.player.unban", "Unban player", "%1"},
        {91, "system.lobbychat.send", "Send message to lobby chat", "%1"},
        {92, "system.server.stop", "Stop server", "%1"},
        {93, "system.maintenance.start", "Start maintenance mode", "%1"},
        {1001, "table.show.inlist", "Make table visible in tables list", "%1"},
        {1002, "table.select", "Allow subscribe to table as observer", "%1"},
        {1003, "table.sitdown", "Allow sit down to table", "%1"},
        {1004, "table.start", "Allow start table", "%1"},
        {1005, "table.stop", "Allow stop table", "%1"},
        {1006, "table.pause", "Allow pause table", "%1"},
        {1007, "table.chat.send", "Allow send message to table chat", "%1"},
        {2001, "tournament.show.inlist", "Make tournament visible in tournaments list", "%1"},
        {2002, "tournament.register", "Allow register in tournament", "%1"},
        {2003, "tournament.unregister", "Allow unregister from tournament", "%1"},
        {2004, "tournament.pause", "Allow pause tournament", "%1"},
        {2005, "tournament.view.lobby", "Allow view tournament lobby info", "%1"},
        {2006, "tournament.select.tables", "Allow select and open tournament tables", "%1"},
    };
    // clang-format on
    refill(permissionConverter, items);
}

void buildBlockViolatorMethodTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {'n', "bvmt.none", "Don't block a violator", "%1"},
        {'a', "bvmt.account", "Block a violator account", "%1"},
        {'i', "bvmt.ip", "Block a violator ip", "%1"},
    };
    // clang-format on
    refill(blockViolatorMethodTypeConverter, items);
}

void buildServerRoleTypeTexts()
{
    // clang-format off
    static const Item items[] = {
        {1, "srt.app-server", "Application server", "%1"},
        {2, "srt.table-handler", "Table handler", "%1"},
        {3, "srt.tournament-handler", "Tournament handler", "%1"},
    };
    // clang-format on
    refill(serverRoleTypeConverter, items);
}

void buildPlayerRateTexts()
{
    // Player rates come only from the server's converters document.
}

} // namespace Zavez
