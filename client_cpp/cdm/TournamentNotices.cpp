// Tournament notices and the free texts the servers push: players who may
// still rebuy at a table, the end of the player's tournament, and the
// lobby's rich texts with their links into the client, built only from
// escaped server text.
#include "cdm/ClientDataModelPrivate.h"
#include "cdm/NewMessage.h"
#include "config/MiniConfig.h"
#include "hol/base/SentryEvent.h"
#include "hol/base/logging/Logger.h"
#include "wire/TournamentInfoEx.h"

#include <tinyxml.h>

#include <stdexcept>
#include <string>

namespace Zavez::cdm
{

using hol::base::CStringUtf8;

namespace
{

hol::base::logging::CLogger s_log("CDM.Handlers");

constexpr int32_t kLobbyText = 1911;
constexpr int32_t kLobbyAndTableText = 1912;
constexpr int32_t kShowInLobby = 0x10000;
constexpr int32_t kShowAtTables = 0x20000;
constexpr int32_t kFromType1912 = 0x40000;
// A link path element longer than this is not one the client knows.
constexpr size_t kMaxLinkWord = 32;

// The reason why a server text cannot be read; the message is dropped.
struct EServerTextError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

std::string htmlEscaped(const char* raw)
{
    std::string escaped;
    for (const char* c = raw ? raw : ""; *c; ++c)
    {
        switch (*c)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += *c;
        }
    }
    return escaped;
}

bool isDigits(const std::string& text)
{
    return !text.empty() && text.size() <= 10 && text.find_first_not_of("0123456789") == std::string::npos;
}

// A link kind: a short lower-case word, as the client's commands are.
bool isLinkKind(const std::string& text)
{
    return !text.empty() && text.size() <= kMaxLinkWord &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") == std::string::npos;
}

// A game type: one letter or digit of the game-type codes, or "0" for none.
bool isGameTypeCode(const std::string& text)
{
    return text.size() == 1 &&
           text.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^") == std::string::npos;
}

std::string attributeOr(const TiXmlElement& element, const char* name, const char* fallback)
{
    const char* value = element.Attribute(name);
    return value ? value : fallback;
}

const char* ownText(const TiXmlElement& element)
{
    const char* text = element.GetText();
    return text ? text : "";
}

// "<a href=\"zavez://type/id/parentId/gt\">text</a>", or the link's text
// alone when an attribute is not one the client's links can carry.
std::string linkText(const TiXmlElement& link)
{
    const char* kind = link.Attribute("type");
    if (!kind)
        throw EServerTextError("Attribute 'type' not found in element 'link'");
    const std::string id = attributeOr(link, "id", "0");
    const std::string parentId = attributeOr(link, "parentId", "0");
    const std::string gameType = attributeOr(link, "gt", "0");
    if (!isLinkKind(kind) || !isDigits(id) || !isDigits(parentId) || !isGameTypeCode(gameType))
    {
        HOL_LOG_WARN(s_log, CStringUtf8("LobbyCustomText link dropped, attributes not accepted: type=") +
                                htmlEscaped(kind).c_str());
        return htmlEscaped(ownText(link));
    }
    return "<a href=\"zavez://" + std::string(kind) + "/" + id + "/" + parentId + "/" + gameType + "\">" +
           htmlEscaped(ownText(link)) + "</a>";
}

uint32_t unsignedAttribute(const TiXmlElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    return value ? CStringUtf8(value).toUInt32() : 0;
}

struct SServerText
{
    uint32_t objectId = 0;
    uint32_t tournamentId = 0;
    int32_t flags = 0;
    std::string text;
};

SServerText readServerText(int32_t type, const CStringUtf8& message)
{
    TiXmlDocument document;
    const std::string wrapped = "<xml>" + std::string(message.c_str()) + "</xml>";
    document.Parse(wrapped.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error())
        throw EServerTextError(document.ErrorDesc());
    const TiXmlElement* root = document.RootElement();
    if (!root)
        throw EServerTextError("Document without root");
    // A bare text element, or one element wrapping it.
    const TiXmlElement* holder = root;
    if (!root->FirstChildElement("text"))
    {
        holder = root->FirstChildElement();
        if (!holder)
            throw EServerTextError("Access to Null Xml Node");
    }
    const TiXmlElement* textElement = holder->FirstChildElement("text");
    if (!textElement)
        throw EServerTextError("Element 'text' not found");

    SServerText read;
    read.objectId = unsignedAttribute(*textElement, "objectId");
    read.tournamentId = unsignedAttribute(*textElement, "tournamentId");
    const char* timeout = textElement->Attribute("timeout");
    read.flags = (timeout ? CStringUtf8(timeout).toInt32() : 0) & 0xFFFF;
    if (type == kLobbyAndTableText)
    {
        read.flags |= kShowAtTables | kFromType1912;
    }
    else
    {
        const bool lobby = attributeOr(*textElement, "lobby", "") == "true";
        const bool table = attributeOr(*textElement, "table", "") == "true";
        if (lobby)
            read.flags |= kShowInLobby;
        if (table)
            read.flags |= kShowAtTables;
        if (!lobby && !table)
            read.flags |= kShowInLobby | kShowAtTables;
    }
    for (const TiXmlNode* node = textElement->FirstChild(); node; node = node->NextSibling())
    {
        const char last = read.text.empty() ? '\0' : read.text.back();
        if (!read.text.empty() && last != '\n' && last != ' ')
            read.text += ' ';
        if (node->Type() == TiXmlNode::TINYXML_TEXT)
            read.text += htmlEscaped(node->Value());
        else if (const TiXmlElement* element = node->ToElement())
            read.text += element->ValueStr() == "link" ? linkText(*element) : htmlEscaped(ownText(*element));
    }
    return read;
}

} // namespace

void CClientDataModel::onPlayersAwaitingRebuy(CServerCB&, CMessage& message)
{
    const std::vector<unsigned int>& players = numberList<unsigned int>(message, "playerIdxs");
    const std::vector<unsigned int>& entries = numberList<unsigned int>(message, "playersEntryIdxs");
    if (players.size() != entries.size())
        return;
    CPlayersAwaitingRebuy record;
    record.tableId = field<unsigned int>(message, "tableId");
    record.secondsLeft = field<unsigned int>(message, "secondsLeft");
    for (size_t i = 0; i < players.size(); ++i)
        record.players[players[i]].push_back(entries[i]);
    const uint32_t tournamentId = m_tables->getTableInfoPermanent(record.tableId).tour;
    m_tournaments->storePlayersAwaitingRebuy(tournamentId, record);
    m_notifications->pushNew(ntPlayersAwaitingRebuy, record.tableId);
}

void CClientDataModel::onLobbyCustomTextMessage(CServerCB&, CMessage& message)
{
    const int32_t type = field<int>(message, "type");
    if (type != kLobbyText && type != kLobbyAndTableText)
    {
        HOL_LOG_ERROR(s_log, "LobbyCustomText message of unsupported type received: " +
                                 CStringUtf8::fromInt32(type));
        hol::base::CSentryEvent report(hol::base::CSentryEvent::LevelError,
                                       "LobbyCustomText message of unsupported type received");
        report.addExtra("type", static_cast<int64_t>(type));
        return;
    }
    SServerText text;
    try
    {
        text = readServerText(type, field<CStringUtf8>(message, "message"));
    }
    catch (const EServerTextError& e)
    {
        HOL_LOG_ERROR(s_log, CStringUtf8("Error parsing XML of LobbyCustomText message: ") + e.what());
        hol::base::CSentryEvent report(hol::base::CSentryEvent::LevelError,
                                       "Error parsing XML of LobbyCustomText");
        report.addExtra("message", CStringUtf8(e.what()));
        return;
    }
    auto notification = makeNotification(ntLobbyCustomTextMessage, text.objectId);
    notification->setParamAsObjectId("tournamentId", text.tournamentId);
    notification->setIntParam(text.flags);
    notification->setTag(CStringUtf8(text.text.c_str()));
    m_notifications->push(std::move(notification));
}

void CClientDataModel::onCustomTextMessage(CServerCB&, CMessage& message)
{
    auto notification = makeNotification(ntCustomTextMessage, field<unsigned int>(message, "tableId"));
    notification->setIntParam(field<int>(message, "type"));
    notification->setTag(field<CStringUtf8>(message, "message"));
    m_notifications->push(std::move(notification));
}

void CClientDataModel::onPlayerEndTournamentNotification(CServerCB&, CMessage& message)
{
    const CTournamentInfoEx& tournament = recordField<CTournamentInfoEx>(message, "tournament");
    const CPlayerInTournamentInfo& player =
        recordField<CPlayerInTournamentInfo>(message, "playerInTournament");
    if (tournament.updateKind != CTournamentInfoEx::kUnchanged)
    {
        m_tournaments->storeTournamentInfo(tournament);
        m_notifications->pushNew(ntTournamentUpdated, tournament.id);
    }
    if (player.updateKind != CPlayerInTournamentInfo::kUnchanged)
    {
        m_tournaments->updateTournamentPlayer(player);
        m_notifications->pushNew(ntTournamentPlayersUpdated, tournament.id);
    }
    auto ended = makeNotification(ntPlayerEndTournament, field<unsigned int>(message, "tableId"));
    ended->setParamAsInt("withPrize", field<bool>(message, "withPrize") ? 1 : 0);
    ended->setParam("text", field<CStringUtf8>(message, "text"));
    m_notifications->push(std::move(ended));
}

void CClientDataModel::notifyAddressResolver(uint8_t flag, const CStringUtf8& text)
{
    if (m_miniConfig->getOptionUrl("AddressResolverURL", false).isEmpty())
        return;
    auto notification = std::make_unique<CNotification>(ntAddressResolverURL);
    notification->setIntParam(flag);
    notification->setTag(text);
    m_notifications->push(std::move(notification));
}

} // namespace Zavez::cdm
