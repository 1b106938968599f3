#pragma once

#include "clientcore/SoundSettings.h"

#include "hol/base/StringUtf8.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Zavez::gui
{
class CResLoader;
}

namespace Zavez::cc
{

class ISoundPlayer;

// Sound types: one per event. The action sounds are the player action + 13;
// types without a skin element play nothing.
enum SoundType : int32_t
{
    stError = 1,
    stMoveCard = 2,
    stMoveMoney = 3,
    stAway = 4,
    stCongratulation = 5,
    stTableWarning1 = 6,
    stTableWarning2 = 7,
    stYourTurn = 8,
    stPotToPlayer = 9,
    stChangeActive = 10,
    stGameChange = 11,
    stClick = 12,
    stActionBase = 13,
};

// Resolves the sound files of a skin's "/sounds" element and plays them
// with the master volume and the player's custom sounds. GUI thread only.
class CSoundProviderBase
{
public:
    // Element path (below "/sounds/") and its sound type.
    using SoundElement = std::pair<hol::base::CStringUtf8, int32_t>;

    CSoundProviderBase() = default;
    // Stops the players that still play; they go through the event loop.
    virtual ~CSoundProviderBase();
    CSoundProviderBase(const CSoundProviderBase&) = delete;
    CSoundProviderBase& operator=(const CSoundProviderBase&) = delete;

    // Resolves every listed element into the sound map (the override folder
    // first, the plain one when the file is not there). A type whose element
    // the skin lacks keeps its earlier file. An element without a "sound"
    // attribute throws EAttributeNotFound after the earlier ones resolved.
    void loadSounds();
    // False when nothing started playing: muted, master volume 0, an unknown
    // type, a custom sound switched off or at volume 0, a missing file.
    bool playSound(int32_t soundType);
    // One custom sound per listed element, read from the settings.
    void loadCustomSounds();
    // The first custom sound of the type, or null.
    CCustomSound* findCustomSound(int32_t soundType);
    void resetToDefaults();

    const std::vector<SoundElement>& soundElements() const { return m_elements; }
    const std::map<int32_t, hol::base::CStringUtf8>& soundMap() const { return m_soundMap; }
    // The sound options page edits these in place.
    std::vector<CCustomSound>& customSounds() { return m_customSounds; }
    const std::vector<std::unique_ptr<ISoundPlayer>>& players() const { return m_players; }
    const gui::CResLoader* loader() const { return m_loader; }

protected:
    void addSoundElement(const hol::base::CStringUtf8& path, int32_t soundType);
    void setLoader(const gui::CResLoader* loader) { m_loader = loader; }

private:
    std::vector<SoundElement> m_elements;
    const gui::CResLoader* m_loader = nullptr;
    std::map<int32_t, hol::base::CStringUtf8> m_soundMap;
    std::vector<CCustomSound> m_customSounds;
    std::vector<std::unique_ptr<ISoundPlayer>> m_players;
};

// The lobby's provider, over the client skin: the error sound, and the click
// when the client skin had one when the provider was made.
class CSoundProvider : public CSoundProviderBase
{
public:
    CSoundProvider();
    bool playSound(int32_t soundType) { return CSoundProviderBase::playSound(soundType); }
};

// A table's provider, over the sounds of the table skin registered under
// the key (the client skin's when the table skin has none).
class CTableSoundProvider : public CSoundProviderBase
{
public:
    CTableSoundProvider(int32_t tableSkinKey, char gameType);
    bool playSound(int32_t soundType) { return CSoundProviderBase::playSound(soundType); }
    bool playActionSound(int32_t playerAction) { return playSound(playerAction + stActionBase); }
};

// The process-wide lobby provider, made on first use.
CSoundProvider& getSoundProvider();

} // namespace Zavez::cc
