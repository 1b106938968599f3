#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>

namespace Zavez::cc
{

// The player's settings for one sound type, kept under
// "Sounds/Custom/<name>/volume|enabled|custom|path".
class CCustomSound
{
public:
    // Reads its settings at once.
    CCustomSound(int32_t soundType, const hol::base::CStringUtf8& customName);

    // The four keys with their defaults (100, true, false, empty); a record
    // that asks for its own file without naming one uses the skin's.
    void load();
    void save() const;

    int32_t soundType = 0;
    hol::base::CStringUtf8 customName;
    // Absolute path of the player's own file; empty when none.
    hol::base::CStringUtf8 customFilePath;
    int32_t volume = 100;
    bool enabled = true;
    // Play customFilePath instead of the skin's file.
    bool custom = false;
};

// The process-wide sound values (GUI thread only): the master volume in
// percent (100 at start) and the muted flag, which follows the negation of
// the player's "Sound" option.
int32_t getMasterVolume();
bool isSoundsMuted();
// In memory only.
void setMasterVolume(int32_t volume);
void setSoundsMuted(bool muted);

// Master volume from "Sounds/MasterVolume" (100 when absent), muted unless
// "Sound" is true.
void loadSoundSettings();
void saveMasterVolume();
// Volume 100, unmuted, and the whole "Sounds" group removed (the master
// volume and every custom sound); the "Sound" option stays.
void resetSoundSettings();

} // namespace Zavez::cc
