#pragma once

#include "hol/base/StringUtf8.h"

#include <functional>
#include <memory>

namespace Zavez::cc
{

// One player of short sound files. The providers keep a few and reuse those
// that finished; the real one plays through Qt Multimedia, tests use their
// own.
class ISoundPlayer
{
public:
    virtual ~ISoundPlayer() = default;

    // Plays the local file at the volume (0 to 100) from its start.
    virtual void play(const hol::base::CStringUtf8& path, int volume) = 0;
    virtual bool isStopped() const = 0;
    virtual bool isPlaying() const = 0;
    // Stopped after reaching the end of its media or failing to load it:
    // free to take again, or to drop.
    virtual bool isFinished() const = 0;
    virtual void stop() = 0;
};

using SoundPlayerFactory = std::function<std::unique_ptr<ISoundPlayer>()>;

// A new player from the process-wide factory (Qt Multimedia unless a test
// set its own). GUI thread only.
std::unique_ptr<ISoundPlayer> createSoundPlayer();
// An empty factory restores the Qt Multimedia player.
void setSoundPlayerFactory(SoundPlayerFactory factory);

} // namespace Zavez::cc
