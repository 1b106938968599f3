// Hand-history files: when a part of a hand is due, the day's file it goes
// to, appending it safely, and removing files past the player's age limit.
// Also the model's hand-history options and the player's folder.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <typeinfo>
#include <unistd.h>

#include "cdm/ClientDataModel.h"
#include "cdm/HandHistoryWriter.h"
#include "datetime/DateTime.h"
#include "hol/base/Exception.h"
#include "hol/base/logging/Logger.h"
#include "logic/GameParameters.h"

namespace Zavez::cdm
{

using hol::base::CStringUtf8;
using hol::base::system::CMutexLocker;

namespace
{
hol::base::logging::CLogger s_log("HHW");

const unsigned long long kNoSeat = CClientGameStateBase::kNoSeat;

// The community-card games; draw, stud, mixed, Chinese and rummy tables are
// never written.
bool isWrittenGame(int gameType)
{
    switch (gameType)
    {
    case '6':
    case 'G':
    case 'H':
    case 'J':
    case 'O':
    case 'P':
    case 'X':
    case 'Y':
    case 'Z':
    case '[':
    case ']':
        return true;
    default:
        return false;
    }
}

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.byteSize());
}

bool fileNameMark(unsigned char c)
{
    static const std::string kMarks = " -_.,()#+'$&@!=[]~";
    return std::isalnum(c) != 0 || c >= 0x80 || kMarks.find(static_cast<char>(c)) != std::string::npos;
}

// At most maxBytes, never ending inside a multi-byte character.
std::string cutUtf8(const std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

// Only the whitelisted bytes of a whole file or folder name.
std::string whitelisted(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (!fileNameMark(static_cast<unsigned char>(c)))
            c = '_';
    return out;
}

bool isPlainComponent(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string withSlash(const CStringUtf8& folder)
{
    std::string text = str(folder);
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

std::string canonical(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        hol::base::throwOSError(CStringUtf8("Cannot resolve path: ") + CStringUtf8(path.c_str()), errno);
    std::string text(resolved);
    std::free(resolved);
    return text;
}

// The folder is the player's folder inside the hand-history folder: it must
// still resolve to a place inside its parent, so a link planted where the
// login folder should be cannot carry files elsewhere.
void checkConfined(const std::string& folder)
{
    std::string trimmed = folder;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const size_t slash = trimmed.rfind('/');
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : trimmed.substr(0, slash);
    const std::string root = canonical(parent);
    const std::string inside = canonical(trimmed);
    const std::string prefix = root == "/" ? root : root + "/";
    if (inside.compare(0, prefix.size(), prefix) != 0 || inside.size() == prefix.size())
        throw hol::base::EInvalidArgument(CStringUtf8("Hand-history folder outside its parent: ") +
                                          CStringUtf8(folder.c_str()));
}

void writeAll(int fd, const std::string& bytes, const std::string& path)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            hol::base::throwOSError(CStringUtf8("Write file ") + CStringUtf8(path.c_str()), errno);
        }
        done += static_cast<size_t>(written);
    }
}
} // namespace

CStringUtf8 CHandHistoryWriter::safeFileName(const CStringUtf8& text)
{
    std::string out = str(text);
    for (char& c : out)
        if (std::string("\\/:*?'\"<>|").find(c) != std::string::npos)
            c = '_';
    return CStringUtf8(out.c_str());
}

CStringUtf8 CHandHistoryWriter::safePathComponent(const CStringUtf8& text, size_t maxBytes)
{
    std::string out = cutUtf8(whitelisted(str(text)), maxBytes);
    // A blank at either end would make a name easy to confuse with another.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    if (out.empty() || out == "." || out == "..")
        return CStringUtf8();
    return CStringUtf8(out.c_str());
}

CStringUtf8 CHandHistoryWriter::fileName() const
{
    std::string date = str(m_model.handHistoryNow());
    date = date.substr(0, date.find(' '));
    date.erase(std::remove(date.begin(), date.end(), '-'), date.end());

    std::string name;
    if (m_table.tour != 0)
    {
        const unsigned long long entry = m_playerEntryIdx + 1;
        std::string suffix;
        if ((m_tournament.flags & CTournamentInfo::kReEntry) != 0)
            suffix = " (#" + std::to_string(entry) + ")";
        else if (m_tournament.maxEntries >= 2)
            suffix = " (" + std::to_string(entry) + "/" + std::to_string(m_tournament.maxEntries) + ")";
        name = "HH" + date + " T" + std::to_string(m_table.tour) + suffix + " " +
               str(potTypeText(m_table.PType)) + " " + str(gameTypeText(m_table.GT)) + " " +
               str(amountText(m_tournament.buyIn)) + " + " + str(amountText(m_tournament.entryFee)) + ".txt";
    }
    else
    {
        const std::string table = cutUtf8(str(safeFileName(m_table.name)), kMaxTableNameBytes);
        name = "HH" + date + " " + table + " (#" + std::to_string(m_table.tableId) + ") - " +
               str(amountText(m_table.smallBlind)) + "-" + str(amountText(m_table.bigBlind)) + " - " +
               str(moneyTypeText(m_table.MT)) + " " + str(potTypeText(m_table.PType)) + " " +
               str(gameTypeText(m_table.GT)) + ".txt";
    }
    // Amounts follow the server's currency patterns: nothing in them may
    // reach the file system as anything but a plain name.
    name = whitelisted(name);
    if (name.size() > kMaxFileNameBytes)
        throw hol::base::EInvalidArgument(CStringUtf8("Hand-history file name too long: ") +
                                          CStringUtf8(name.c_str()));
    return CStringUtf8(name.c_str());
}

void CHandHistoryWriter::createPath(const CStringUtf8& folder)
{
    const std::string path = str(folder);
    struct stat info;
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return;
    std::string text = path;
    if (text.empty() || text.back() != '/')
        text += '/';
    for (size_t slash = text.find('/', 1); slash != std::string::npos; slash = text.find('/', slash + 1))
    {
        const std::string prefix = text.substr(0, slash);
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            break;
    }
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw hol::base::EOSError(CStringUtf8("Cannot create path: ") + folder);
}

void CHandHistoryWriter::writeLines(const CStringUtf8& folder, const CStringUtf8& name,
                                    const std::vector<std::string>& lines, bool separator)
{
    const std::string file = str(name);
    if (!isPlainComponent(file))
        throw hol::base::EInvalidArgument(CStringUtf8("Not a plain hand-history file name: ") + name);
    createPath(folder);
    checkConfined(str(folder));
    const std::string path = withSlash(folder) + file;

    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        hol::base::throwOSError(CStringUtf8("Open file ") + CStringUtf8(path.c_str()), errno);
    struct SCloser
    {
        int fd;
        ~SCloser() { ::close(fd); }
    } closer{fd};

    struct stat info;
    if (::fstat(fd, &info) != 0)
        hol::base::throwOSError(CStringUtf8("Open file ") + CStringUtf8(path.c_str()), errno);
    if (!S_ISREG(info.st_mode))
        throw hol::base::EInvalidArgument(CStringUtf8("Not a regular file: ") + CStringUtf8(path.c_str()));
    std::string bytes;
    if (info.st_size == 0)
    {
        // Whatever the umask, nobody but the player reads the hands.
        if (::fchmod(fd, 0600) != 0)
            hol::base::throwOSError(CStringUtf8("Open file ") + CStringUtf8(path.c_str()), errno);
        bytes = "\xEF\xBB\xBF";
    }
    else if (separator)
        bytes = "\n\n";
    for (const std::string& line : lines)
        bytes += line + "\n";
    writeAll(fd, bytes, path);
}

void CHandHistoryWriter::deleteOldFiles(const CStringUtf8& folder, int32_t days, const CStringUtf8& now)
{
    // Days below 0 come only from settings edited by hand: keep everything.
    if (days < 0)
        return;
    // The player's folder is opened as the writer checks it: inside its
    // parent, and never through a link (the last component is opened without
    // following one, so a link swapped in after the check is refused too).
    // Entries are then looked at and removed relative to that very folder,
    // and only regular files go: a link named like a hand-history file is
    // left alone, and whatever it points to with it.
    std::string path = str(folder);
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return; // a folder that cannot be read lists nothing
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr)
    {
        ::close(fd);
        return;
    }
    struct SListingCloser
    {
        DIR* listing;
        ~SListingCloser() { ::closedir(listing); }
    } closer{listing};
    try
    {
        checkConfined(path);
    }
    catch (const std::exception& e)
    {
        HOL_LOG_WARN(s_log, CStringUtf8("Old hand histories are not removed: ") + CStringUtf8(e.what()));
        return;
    }

    std::vector<std::string> old;
    while (const dirent* entry = ::readdir(listing))
    {
        const std::string name = entry->d_name;
        if (name.size() < 6 || name.compare(0, 2, "HH") != 0 || name.compare(name.size() - 4, 4, ".txt") != 0)
            continue;
        const size_t blank = name.find(' ');
        if (blank != 10)
            continue;
        const std::string date =
            name.substr(2, 4) + "-" + name.substr(6, 2) + "-" + name.substr(8, 2) + " 00:00:00";
        try
        {
            const int32_t seconds = Zavez::timeDiff(now, CStringUtf8(date.c_str()));
            if (seconds / 86400 > days)
                old.push_back(name);
        }
        catch (const std::exception&)
        {
            // A date that does not read keeps its file.
        }
    }
    for (const std::string& name : old)
    {
        struct stat info;
        if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        // Relative to the open folder: even an entry swapped for a link in
        // the meantime only loses the link.
        ::unlinkat(fd, name.c_str(), 0);
    }
}

void CHandHistoryWriter::process(const CStringUtf8& folder)
{
    try
    {
        const CGameParameters params(m_table.GT, m_table.PType, m_table.smallBlind, m_table.bigBlind,
                                     m_table.ante);
        if (!isWrittenGame(m_table.GT))
            return;
        CGames& games = m_model.games();

        // The hand must have been seen from its very start with the player
        // dealt in.
        m_cursor = CGameEventCursor(m_gameId, false);
        m_cursor.notify = false;
        bool found = false;
        while (games.readNextEvent(m_cursor, m_step, true) && m_step.event.type != atEndData)
            if (m_step.after && m_step.after->tableState > 0)
            {
                found = true;
                break;
            }
        if (!found)
            return;
        const auto* first = dynamic_cast<const CClientGameState*>(m_step.after.get());
        if (first == nullptr)
        {
            reportCastFailure();
            return;
        }
        const unsigned long long client = first->clientIdx;
        if (first->tableState != 1 || first->allSeatsInHandHoldOneCard() || client == kNoSeat ||
            client >= first->seats.size())
            return;
        const CClientSeat& own = first->seats[client];
        if (!own.hasFlag(CBaseSeat::fInHand) || own.hasFlag(CBaseSeat::fFolded) || first->roundN != 0 ||
            first->getMinCardsInHand() != 0 || !first->desk.boardCards(0).empty() || first->getMaxBet() > 0)
            return;
        const uint32_t playerId = own.id;

        CClientGameState last;
        CClientGameState beforeLast;
        {
            CMutexLocker lock(games.mutex());
            const CGame* game = games.findGame(m_gameId);
            if (game == nullptr || !games.getLastGameState(m_gameId, last, true))
                return;
            games.getPreviousGameState(*game, beforeLast, true);
        }
        const uint64_t fewest = last.getMinCardsInHand();
        if (last.tableState == 1 && beforeLast.tableState == 1 && beforeLast.getMinCardsInHand() < fewest &&
            (fewest == params.m_cardsPerPlayer || fewest == params.m_initialCards))
        {
            if (!games.getGameSummary(m_gameId).handHistoryStarted)
            {
                m_model.setGameHandHistoryFolder(m_gameId, folder);
                writeHand(folder, true);
            }
            return;
        }

        const CGameSummary summary = games.getGameSummary(m_gameId);
        if (!summary.handHistoryStarted || summary.handHistoryWritten)
            return;
        const bool handOver = last.tableState == 3 && beforeLast.tableState != 3;
        const bool playerGone = client < last.seats.size() && client < beforeLast.seats.size() &&
                                last.seats[client].id != playerId && beforeLast.seats[client].id == playerId;
        if (handOver || playerGone)
        {
            writeHand(summary.handHistoryFolder, false);
            m_model.onHandHistoryWritten(m_gameId);
        }
    }
    catch (const std::exception& e)
    {
        HOL_LOG_ERROR(s_log, CStringUtf8(" Exception ") + CStringUtf8(typeid(e).name()) +
                                 CStringUtf8(" caught. Message: ") + CStringUtf8(e.what()));
    }
    catch (...)
    {
        HOL_LOG_ERROR(s_log, CStringUtf8(" Unknown exception caught."));
    }
}

// The model's side: options, the player's folder and the writer's callers.

void CClientDataModel::setHandHistoryOptions(bool enabled, const CStringUtf8& folder, int32_t days)
{
    CMutexLocker lock(m_mutex);
    m_handHistoryEnabled = enabled;
    m_handHistoryFolder = folder;
    m_handHistoryDays = days;
}

bool CClientDataModel::handHistoryEnabled()
{
    CMutexLocker lock(m_mutex);
    return m_handHistoryEnabled;
}

CStringUtf8 CClientDataModel::getHandHistoryFolder()
{
    CMutexLocker lock(m_mutex);
    return m_handHistoryFolder;
}

int32_t CClientDataModel::handHistoryDays()
{
    CMutexLocker lock(m_mutex);
    return m_handHistoryDays;
}

CStringUtf8 CClientDataModel::getHandHistoryPath()
{
    CMutexLocker lock(m_mutex);
    if (m_handHistoryFolder.isEmpty())
        return CStringUtf8();
    // The login name may be an e-mail or phone text the server chose: it
    // becomes one plain folder name or nothing is written.
    const CStringUtf8 login = CHandHistoryWriter::safePathComponent(m_servers.getLoginName(),
                                                                    CHandHistoryWriter::kMaxFolderNameBytes);
    if (login.isEmpty())
        return CStringUtf8();
    return CStringUtf8(withSlash(m_handHistoryFolder).c_str()) + login + CStringUtf8("/");
}

void CClientDataModel::setGameHandHistoryFolder(uint32_t gameId, const CStringUtf8& folder)
{
    m_games->setHandHistoryFolder(gameId, folder);
}

void CClientDataModel::onHandHistoryWritten(uint32_t gameId)
{
    m_games->markHandHistoryWritten(gameId);
    const CStringUtf8 path = getHandHistoryPath();
    if (!path.isEmpty())
        CHandHistoryWriter::deleteOldFiles(path, handHistoryDays(), handHistoryNow());
}

void CClientDataModel::processHandHistory(const CTableInfoPermanent& table, uint32_t gameId)
{
    if ((table.flags & CTableInfoPermanent::kFastFold) != 0 || !handHistoryEnabled())
        return;
    const CStringUtf8 path = getHandHistoryPath();
    if (path.isEmpty())
        return;
    const CTournamentInfoEx tournament =
        table.tour != 0 ? m_tournaments.getTournamentInfo(table.tour) : CTournamentInfoEx();
    CHandHistoryWriter writer(*this, table, tournament, gameId);
    writer.process(path);
}

void CClientDataModel::cleanUpHandHistory()
{
    if (!handHistoryEnabled())
        return;
    const CStringUtf8 path = getHandHistoryPath();
    if (!path.isEmpty())
        CHandHistoryWriter::deleteOldFiles(path, handHistoryDays(), handHistoryNow());
}

void CClientDataModel::setHandHistoryClock(std::function<CStringUtf8()> clock)
{
    CMutexLocker lock(m_mutex);
    m_handHistoryClock = std::move(clock);
}

CStringUtf8 CClientDataModel::handHistoryNow()
{
    std::function<CStringUtf8()> clock;
    {
        CMutexLocker lock(m_mutex);
        clock = m_handHistoryClock;
    }
    return clock ? clock() : Zavez::utcNowAsString();
}

} // namespace Zavez::cdm
