#pragma once

// The player's hand histories as text files that tracking tools read: one
// hand of a community-card game, as the games store keeps it, replayed event
// by event into English lines. A hand is written in two parts: the opening
// part (header, seats and everything up to the deal) once the player's hole
// cards are dealt, the closing part (the rest, the show down and the
// summary) once the hand is over or the player leaves the seat. Each part is
// appended to the day's file of the cash table or tournament entry inside
// the player's folder.
//
// Made, used and destroyed on the model thread for one received game state.

#include <cstdint>
#include <string>
#include <vector>

#include "cards/CardsSet.h"
#include "cdm/DrawingStepState.h"
#include "cdm/Games.h"
#include "hol/base/StringUtf8.h"
#include "logic/ClientGameState.h"
#include "wire/Funds.h"
#include "wire/TableInfoPermanent.h"
#include "wire/TournamentInfoEx.h"

namespace Zavez
{
class CGameParameters;
} // namespace Zavez

namespace Zavez::cdm
{

class CClientDataModel;

class CHandHistoryWriter
{
public:
    // What the summary says of one seat.
    struct SeatSummary
    {
        std::string text;
        bool putMoneyIn = false;
        // 0, or the last of shows (10), mucks (11), does not show (16).
        int32_t lastAction = 0;
        std::string handDescription;
        Funds won = 0;
    };

    // Longest table name kept in a file name and longest login folder; the
    // rest is cut so that a name always fits the file system's limit.
    static constexpr size_t kMaxTableNameBytes = 64;
    static constexpr size_t kMaxFolderNameBytes = 100;
    static constexpr size_t kMaxFileNameBytes = 240;

    CHandHistoryWriter(CClientDataModel& model, const CTableInfoPermanent& table,
                       const CTournamentInfoEx& tournament, uint32_t gameId);

    // Writes the opening or the closing part when the game's newest state
    // makes one due; never lets an exception out.
    void process(const hol::base::CStringUtf8& folder);
    // Replays the hand and appends its opening or closing part to the day's
    // file in the folder.
    void writeHand(const hol::base::CStringUtf8& folder, bool opening);

    // The file of the part being written, named for the model's clock.
    hol::base::CStringUtf8 fileName() const;
    hol::base::CStringUtf8 amountText(Funds amount) const;

    // Appends the lines to folder/name: a byte-order mark first into an empty
    // file, else two empty lines with the separator. The file is created with
    // mode 0600 and never through a symbolic link; a name that is not one
    // plain component, or a folder that resolves outside its parent, throws.
    static void writeLines(const hol::base::CStringUtf8& folder, const hol::base::CStringUtf8& name,
                           const std::vector<std::string>& lines, bool separator);
    // Makes the folder with its missing parents (mode 0700); throws
    // EOSError "Cannot create path: " + folder when it cannot.
    static void createPath(const hol::base::CStringUtf8& folder);
    // Each of \ / : * ? ' " < > | becomes "_".
    static hol::base::CStringUtf8 safeFileName(const hol::base::CStringUtf8& text);
    // A text from outside made fit to be one path component: letters of any
    // script, digits, blanks and a few marks kept, anything else "_", cut to
    // maxBytes on a character boundary; empty for ".", ".." or nothing left.
    static hol::base::CStringUtf8 safePathComponent(const hol::base::CStringUtf8& text, size_t maxBytes);
    // Removes the folder's hand-history files dated more than `days` days
    // before `now` (a UTC date-time text); a negative number keeps all.
    static void deleteOldFiles(const hol::base::CStringUtf8& folder, int32_t days,
                               const hol::base::CStringUtf8& now);

    static hol::base::CStringUtf8 cardText(int32_t card);
    static hol::base::CStringUtf8 cardsText(const CCardsSet& cards);
    static hol::base::CStringUtf8 romanNumeral(int32_t n);
    static hol::base::CStringUtf8 ordinal(int32_t n);

    // The texts of the writer's own tables, English whatever the language.
    static hol::base::CStringUtf8 moneyTypeText(int32_t moneyType);
    static hol::base::CStringUtf8 playerActionText(int32_t action);
    static hol::base::CStringUtf8 gameTypeText(int32_t gameType);
    static hol::base::CStringUtf8 potTypeText(int32_t potType);

private:
    struct SReplay;

    // Cards a player holds once the deal is over: the first deal's count,
    // which for Pineapple is the three cards before the discard.
    static uint64_t dealtCards(const CGameParameters& params);
    // Logged on "HHW" and sent as an error report.
    static void reportCastFailure();
    std::string name(const CClientGameState& state, size_t seat) const;
    std::string amount(Funds value) const;
    std::vector<std::string> header(const CClientGameState& first);
    // The seat named by a seat change that ends the scan; kNone otherwise.
    size_t addSeatChanges(SReplay& replay, const CClientGameState& previous, const CClientGameState& current,
                          bool write);
    // True when the player's own seat stepped out of the hand.
    bool addPlayerActions(SReplay& replay, const CAnimationEvent& event, const CClientGameState& current,
                          bool write);
    void addPotAwards(SReplay& replay, const CAnimationEvent& event, const CClientGameState& current,
                      const CClientGameState& previous, bool write);
    void addStreet(SReplay& replay, const CClientGameState& current, const CClientGameState& previous);
    void addTournamentFinish(SReplay& replay, const CClientGameState& current);
    void addSummary(SReplay& replay, const CClientGameState& current);
    std::string handDescription(const SReplay& replay, const CClientGameState& state, size_t seat) const;
    void finishOpening(SReplay& replay, const CClientGameState& current,
                       const hol::base::CStringUtf8& folder);
    void write(const hol::base::CStringUtf8& folder, const std::vector<std::string>& lines, bool separator);

    CClientDataModel& m_model;
    CTableInfoPermanent m_table;
    CTournamentInfoEx m_tournament;
    uint32_t m_gameId;
    CGameEventCursor m_cursor;
    CDrawingStepState m_step;
    // The player entry of the last state the replay reached.
    unsigned long long m_playerEntryIdx = 0;
};

} // namespace Zavez::cdm
