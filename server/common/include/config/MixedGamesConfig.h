#pragma once

#include "hol/base/StringUtf8.h"
#include "hol/base/config/Configurable.h"

#include <cstdint>
#include <vector>

namespace Zavez
{

// The mixed games the server defines: named lists of games played in turn at
// one table, each with its pot type and table options.
class CMixedGamesConfig : public hol::base::config::IConfigurable
{
public:
    struct Game
    {
        int32_t gameType = 0;
        int32_t potType = 0;
        bool allinOrFold = false;
        bool straddle = false;
        uint32_t numRestraddle = 0;
        char runItTwiceMode = '_';
    };

    struct MixedGame
    {
        hol::base::CStringUtf8 name;
        std::vector<Game> games;
    };

    CMixedGamesConfig() = default;

    // Empties the list first, then appends each mixed game as it is read: an
    // error keeps the mixed games read before it. Options a game type does
    // not support are switched off with a warning.
    void configure(const hol::base::xml::CXmlElem element) override;
    void setDefaults() override;
    // The mixed games, then a comment with a sample section.
    void save(hol::base::xml::CXmlWriter& writer) override;
    void save(hol::base::xml::CXmlWriter& writer) const;

    // The games of the first mixed game of that name; empty when none.
    std::vector<Game> getGames(const hol::base::CStringUtf8& name) const;
    void setMixedGames(const std::vector<MixedGame>& mixedGames);

    hol::base::CStringUtf8 toXml() const;

    const std::vector<MixedGame>& mixedGames() const { return m_mixedGames; }

private:
    std::vector<MixedGame> m_mixedGames;
};

} // namespace Zavez
