// AudioManager: plays sound effects and music on throw-away scene objects ("SFXSound",
// "BGMSound") and sets the three volumes of the mixer.
#pragma once

#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Object.h"

namespace game {

class AudioManager : public host::Component {
public:
    // The mixer is the host's (groups "SFX" and "BGM"; parameters "MasterVolume", "BGMVolume",
    // "SFXVolume"), so it is not a field here.
    std::vector<host::AudioClip> sfxClip;  // index = sound effect number
    std::vector<host::AudioClip> bgmClip;  // index = music number

    // The live audio manager: the first one created. A later one destroys its own object.
    static AudioManager* instance;

    OSSIVANE_FIELDS(AudioManager, sfxClip, bgmClip);
    OSSIVANE_OPERATIONS(SFXPlay, BGMPlay, StopSFX, StopBGM, MasterSoundVolume, BGMSoundVolume,
                        SFXSoundVolume);

    ~AudioManager() override;
    void Created() override;

    void SFXPlay(int SFXNumber);
    void BGMPlay(int BGMNumber);  // always restarts, also for the number playing
    void StopSFX();
    void StopBGM();
    // The volume scale: -20 silent ... 0 full.
    void MasterSoundVolume(float val);
    void BGMSoundVolume(float val);
    void SFXSoundVolume(float val);

    // The scale-to-decibel mapping: f(-20) = -80, f(v) = 2v below 0, f(v) = v from 0.
    static float VolumeToDecibels(float val);
};

}  // namespace game
