#include "clientcore/SoundSettings.h"

#include "clientcore/Settings.h"

using hol::base::CStringUtf8;

namespace Zavez::cc
{

namespace
{

const char* const kSoundsGroup = "Sounds";
const char* const kMasterVolumeKey = "Sounds/MasterVolume";
const char* const kSoundOptionKey = "Sound";

int32_t s_masterVolume = 100;
bool s_muted = false;

CStringUtf8 customKey(const CStringUtf8& name, const char* suffix)
{
    return CStringUtf8("Sounds/Custom/") + name + suffix;
}

} // namespace

CCustomSound::CCustomSound(int32_t soundType_, const CStringUtf8& customName_)
    : soundType(soundType_), customName(customName_)
{
    load();
}

void CCustomSound::load()
{
    CSettings settings;
    volume = settings.getInt(customKey(customName, "/volume"), 100);
    enabled = settings.getBool(customKey(customName, "/enabled"), true);
    custom = settings.getBool(customKey(customName, "/custom"), false);
    customFilePath = settings.getString(customKey(customName, "/path"));
    if (custom && customFilePath.isEmpty())
        custom = false;
}

void CCustomSound::save() const
{
    CSettings settings;
    settings.setInt(customKey(customName, "/volume"), volume);
    settings.setBool(customKey(customName, "/enabled"), enabled);
    settings.setBool(customKey(customName, "/custom"), custom);
    settings.setString(customKey(customName, "/path"), customFilePath);
}

int32_t getMasterVolume()
{
    return s_masterVolume;
}

bool isSoundsMuted()
{
    return s_muted;
}

void setMasterVolume(int32_t volume)
{
    s_masterVolume = volume;
}

void setSoundsMuted(bool muted)
{
    s_muted = muted;
}

void loadSoundSettings()
{
    CSettings settings;
    s_masterVolume = settings.getInt(kMasterVolumeKey, 100);
    s_muted = !settings.getBool(kSoundOptionKey, false);
}

void saveMasterVolume()
{
    CSettings().setInt(kMasterVolumeKey, s_masterVolume);
}

void resetSoundSettings()
{
    s_masterVolume = 100;
    s_muted = false;
    CSettings().remove(kSoundsGroup);
}

} // namespace Zavez::cc
