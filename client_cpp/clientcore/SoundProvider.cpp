#include "clientcore/SoundProvider.h"

#include "clientcore/SoundPlayer.h"

#include "gui/base/FilePaths.h"
#include "gui/base/ResLoader.h"
#include "gui/base/SkinsManager.h"
#include "hol/base/xml/XmlElem.h"

#include <algorithm>
#include <cstring>
#include <string>

using hol::base::CStringUtf8;

namespace Zavez::cc
{

namespace
{

// The text between the first "=" and the next "]" ("actions/sound[type=wait-bb]"
// gives "wait-bb"); false without an "=".
bool customNameOf(const CStringUtf8& elementPath, CStringUtf8& name)
{
    const std::string path = elementPath.c_str();
    const size_t equals = path.find('=');
    if (equals == std::string::npos)
        return false;
    const size_t close = path.find(']', equals + 1);
    const size_t end = close == std::string::npos ? path.size() : close;
    name = CStringUtf8(path.substr(equals + 1, end - equals - 1).c_str());
    return true;
}

// The Chinese-poker and open-face game types, which take their table skins
// from a registry of their own while that is switched on.
bool isChineseGameType(char gameType)
{
    return gameType != '\0' && std::strchr("FILMNU", gameType) != nullptr;
}

const gui::CResLoader* tableSoundsLoader(int32_t tableSkinKey, char gameType)
{
    gui::CClientTableSkinsManager& registry = gui::separateChineseTableSkins && isChineseGameType(gameType)
                                                  ? gui::CClientTableSkinsManager::ChineseInstance()
                                                  : gui::CClientTableSkinsManager::Instance();
    // Without any table skin manager the table has no skin of its own to
    // ask: the client skin's sounds serve, as for a table skin without any.
    const gui::CTableSkinsManager* manager = registry.GetSkinsManager(static_cast<uint32_t>(tableSkinKey));
    if (manager != nullptr && manager->resLoader().hasNode("/sounds"))
        return &manager->resLoader();
    return &gui::CClientSkinsManager::Instance().resLoader();
}

} // namespace

CSoundProviderBase::~CSoundProviderBase() = default;

void CSoundProviderBase::addSoundElement(const CStringUtf8& path, int32_t soundType)
{
    m_elements.emplace_back(path, soundType);
}

void CSoundProviderBase::loadSounds()
{
    if (m_loader == nullptr)
        return;
    for (const SoundElement& element : m_elements)
    {
        const CStringUtf8 path = CStringUtf8("/sounds/") + element.first;
        if (!m_loader->hasNode(path))
            continue;
        const hol::base::xml::CXmlElem node = m_loader->getNode(path);
        const CStringUtf8 file = node.attribute("sound").value();
        CStringUtf8 full = gui::joinPath(m_loader->getImageFullPath(node, true), file);
        if (!gui::cachedFileExists(full))
            full = gui::joinPath(m_loader->getImageFullPath(node, false), file);
        m_soundMap[element.second] = full;
    }
}

bool CSoundProviderBase::playSound(int32_t soundType)
{
    if (isSoundsMuted() || getMasterVolume() <= 0)
        return false;
    const auto found = m_soundMap.find(soundType);
    if (found == m_soundMap.end())
        return false;
    CStringUtf8 file = found->second;
    int32_t volume = 100;
    if (const CCustomSound* customSound = findCustomSound(soundType))
    {
        if (!customSound->enabled || customSound->volume <= 0)
            return false;
        volume = customSound->volume;
        // The player's own file or nothing: a lost custom file does not fall
        // back to the skin's.
        if (customSound->custom && !customSound->customFilePath.isEmpty())
            file = customSound->customFilePath;
    }
    if (file.isEmpty() || !gui::cachedFileExists(file))
        return false;

    ISoundPlayer* player = nullptr;
    for (const std::unique_ptr<ISoundPlayer>& candidate : m_players)
    {
        if (candidate->isFinished())
        {
            player = candidate.get();
            break;
        }
    }
    if (player == nullptr)
    {
        m_players.push_back(createSoundPlayer());
        player = m_players.back().get();
    }
    player->play(file, static_cast<int>(volume * (getMasterVolume() / 100.0)));
    const bool playing = player->isPlaying();
    // A player that failed at once goes here too.
    m_players.erase(std::remove_if(m_players.begin(), m_players.end(),
                                   [](const std::unique_ptr<ISoundPlayer>& each)
                                   { return each->isFinished(); }),
                    m_players.end());
    return playing;
}

void CSoundProviderBase::loadCustomSounds()
{
    m_customSounds.clear();
    for (const SoundElement& element : m_elements)
    {
        CStringUtf8 name;
        if (customNameOf(element.first, name))
            m_customSounds.emplace_back(element.second, name);
    }
}

CCustomSound* CSoundProviderBase::findCustomSound(int32_t soundType)
{
    for (CCustomSound& customSound : m_customSounds)
        if (customSound.soundType == soundType)
            return &customSound;
    return nullptr;
}

void CSoundProviderBase::resetToDefaults()
{
    resetSoundSettings();
    loadCustomSounds();
}

CSoundProvider::CSoundProvider()
{
    const gui::CResLoader& loader = gui::CClientSkinsManager::Instance().resLoader();
    setLoader(&loader);
    addSoundElement("sound[type=error]", stError);
    if (loader.hasNode("/sounds/sound[type=click]"))
        addSoundElement("sound[type=click]", stClick);
    loadCustomSounds();
}

CTableSoundProvider::CTableSoundProvider(int32_t tableSkinKey, char gameType)
{
    setLoader(tableSoundsLoader(tableSkinKey, gameType));
    static const std::pair<const char*, int32_t> kElements[] = {
        {"actions/sound[type=smallblind]", 19},
        {"actions/sound[type=bigblind]", 20},
        {"actions/sound[type=wait-bb]", 27},
        {"actions/sound[type=fold]", 14},
        {"actions/sound[type=check]", 15},
        {"actions/sound[type=call]", 16},
        {"actions/sound[type=bet]", 21},
        {"actions/sound[type=raise]", 22},
        {"actions/sound[type=show]", 23},
        {"actions/sound[type=muck]", 24},
        {"actions/sound[type=hide]", 29},
        {"actions/sound[type=ante]", 17},
        {"actions/sound[type=bringin]", 18},
        {"actions/sound[type=fold-show]", 30},
        {"actions/sound[type=pass]", 42},
        {"sound[type=yourturn]", stYourTurn},
        {"sound[type=movecard]", stMoveCard},
        {"sound[type=movemoney]", stMoveMoney},
        {"sound[type=away]", stAway},
        {"sound[type=error]", stError},
        {"sound[type=congratulation]", stCongratulation},
        {"sound[type=tablewarning1]", stTableWarning1},
        {"sound[type=tablewarning2]", stTableWarning2},
        {"sound[type=pot-to-player]", stPotToPlayer},
        {"sound[type=change-active]", stChangeActive},
        {"sound[type=gamechange]", stGameChange},
    };
    for (const auto& [path, type] : kElements)
        addSoundElement(path, type);
    loadCustomSounds();
}

CSoundProvider& getSoundProvider()
{
    static CSoundProvider s_provider;
    return s_provider;
}

} // namespace Zavez::cc
