#include "config/MixedGamesConfig.h"
#include "config/SectionXml.h"

#include "hol/base/logging/Logger.h"
#include "hol/base/xml/XmlElem.h"
#include "hol/base/xml/XmlWriter.h"
#include "logic/GameParameters.h"
#include "valuetext/ValueTextConverters.h"

#include <cstring>

namespace Zavez
{

using hol::base::CStringUtf8;
using hol::base::xml::CXmlElem;
using hol::base::xml::CXmlWriter;

namespace
{

hol::base::logging::CLogger s_log("Zavez.Config.MixedGames");

bool oneOf(int32_t value, const char* letters)
{
    return value > 0 && value < 128 && std::strchr(letters, static_cast<char>(value)) != nullptr;
}

bool allinOrFoldSupported(int32_t gameType)
{
    return gameType == 'H' || gameType == 'O';
}

bool straddleSupported(int32_t gameType)
{
    return oneOf(gameType, "6BCDEGHJKOPQXYZ[]^");
}

bool runItTwiceSupported(int32_t gameType, int32_t potType)
{
    return oneOf(gameType, "6GHJOPXYZ[]") && (potType == 'P' || potType == 'U');
}

// The option is switched off whether or not the warning is written.
void refuse(const char* prefix, const CStringUtf8& typeText, const CStringUtf8& potText)
{
    HOL_LOG_WARN(s_log, CStringUtf8(prefix) + typeText + ", pot=" + potText);
}

CMixedGamesConfig::Game readGame(const CXmlElem& element)
{
    const CStringUtf8 typeText = element.attribute("type").value();
    const CStringUtf8 potText = element.attribute("pot-type").value();
    CMixedGamesConfig::Game game;
    game.gameType = gameTypeConverter.getItemByKey(typeText).value;
    game.potType = potTypeConverter.getItemByKey(potText).value;
    // Reports a game type the game logic cannot handle through its own error
    // path; the checks below use the letters as read.
    CGameParameters::makeDefault(game.gameType, game.potType);

    if (element.hasAttribute("allin-or-fold"))
    {
        game.allinOrFold = sectionxml::boolValue(element, "allin-or-fold");
        if (game.allinOrFold && !allinOrFoldSupported(game.gameType))
        {
            refuse("Allin or fold used for unsupported mixed game: type=", typeText, potText);
            game.allinOrFold = false;
        }
    }
    if (element.hasAttribute("straddle"))
    {
        game.straddle = sectionxml::boolValue(element, "straddle");
        if (game.straddle && !straddleSupported(game.gameType))
        {
            refuse("Straddle used for unsupported mixed game: type=", typeText, potText);
            game.straddle = false;
        }
    }
    if (element.hasAttribute("num-restraddle"))
    {
        game.numRestraddle = sectionxml::uint32Value(element, "num-restraddle");
        if (!game.straddle)
        {
            refuse("numRestraddle used without straddle: type=", typeText, potText);
            game.numRestraddle = 0;
        }
    }
    if (element.hasAttribute("run-it-twice"))
    {
        game.runItTwiceMode =
            static_cast<char>(sectionxml::enumValue(element, "run-it-twice", runItTwiceModeConverter));
        if (game.runItTwiceMode != '_' && !runItTwiceSupported(game.gameType, game.potType))
        {
            refuse("runItTwiceMode used for unsupported mixed game: type=", typeText, potText);
            game.runItTwiceMode = '_';
        }
    }
    return game;
}

} // namespace

void CMixedGamesConfig::configure(const CXmlElem element)
{
    m_mixedGames.clear();
    sectionxml::requireElement(element);
    sectionxml::forEachChild(element, "mixed-game",
                             [&](const CXmlElem& child)
                             {
                                 MixedGame mixedGame;
                                 mixedGame.name = child.attribute("name").value();
                                 sectionxml::forEachChild(child, "game",
                                                          [&](const CXmlElem& game)
                                                          { mixedGame.games.push_back(readGame(game)); });
                                 m_mixedGames.push_back(std::move(mixedGame));
                             });
}

void CMixedGamesConfig::setDefaults()
{
    m_mixedGames.clear();
}

void CMixedGamesConfig::save(CXmlWriter& writer)
{
    static_cast<const CMixedGamesConfig&>(*this).save(writer);
}

void CMixedGamesConfig::save(CXmlWriter& writer) const
{
    for (const MixedGame& mixedGame : m_mixedGames)
    {
        writer.writeStartElement("mixed-game");
        writer.writeAttribute("name", mixedGame.name);
        for (const Game& game : mixedGame.games)
        {
            writer.writeStartElement("game");
            writer.writeAttribute("type", sectionxml::enumKey(gameTypeConverter, game.gameType));
            writer.writeAttribute("pot-type", sectionxml::enumKey(potTypeConverter, game.potType));
            if (game.allinOrFold)
            {
                writer.writeAttribute("allin-or-fold", "true");
            }
            if (game.straddle)
            {
                writer.writeAttribute("straddle", "true");
            }
            if (game.numRestraddle != 0)
            {
                writer.writeAttribute("num-restraddle", CStringUtf8::fromUInt32(game.numRestraddle));
            }
            if (game.runItTwiceMode != '_')
            {
                writer.writeAttribute("run-it-twice",
                                      sectionxml::enumKey(runItTwiceModeConverter, game.runItTwiceMode));
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeComment("<mixed-game name=\"Example\">\n"
                        "      <game type=\"gt.holdem\" pot-type=\"pt.pot-limit\" allin-or-fold=\"false\" "
                        "straddle=\"true\" num-restraddle=\"1\" run-it-twice=\"rit.always-on\"/>\n"
                        "    </mixed-game>\n");
}

std::vector<CMixedGamesConfig::Game> CMixedGamesConfig::getGames(const CStringUtf8& name) const
{
    for (const MixedGame& mixedGame : m_mixedGames)
    {
        if (mixedGame.name == name)
        {
            return mixedGame.games;
        }
    }
    return {};
}

void CMixedGamesConfig::setMixedGames(const std::vector<MixedGame>& mixedGames)
{
    if (&mixedGames != &m_mixedGames)
    {
        m_mixedGames = mixedGames;
    }
}

CStringUtf8 CMixedGamesConfig::toXml() const
{
    return sectionxml::elementText("mixed-games", [&](CXmlWriter& writer) { save(writer); });
}

} // namespace Zavez
