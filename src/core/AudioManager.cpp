// AudioManager: sound effects, music and the three volumes.
#include "core/AudioManager.h"

#include <string>

#include "host/Host.h"

namespace game {

AudioManager* AudioManager::instance = nullptr;

namespace {

// Silences and removes a playback object at once: it is deactivated (so a search by name no
// longer finds it) and destroyed at the end of the frame's step.
void Remove(host::Object& o) {
    if (host::AudioSource* a = o.GetAudio()) a->Stop();
    o.SetActive(false);
    host::Destroy(&o);
}

}  // namespace

AudioManager::~AudioManager() {
    if (instance == this) instance = nullptr;
}

void AudioManager::Created() {
    if (instance && instance != this) {
        // A later duplicate (for example after a scene reload) removes itself.
        host::Destroy(&GetObject());
        return;
    }
    instance = this;
    GetObject().KeepAcrossReload();
}

void AudioManager::SFXPlay(int SFXNumber) {
    if (SFXNumber < 0 || static_cast<std::size_t>(SFXNumber) >= sfxClip.size()) {
        host::Log("no sound effect " + std::to_string(SFXNumber));
        return;
    }
    const host::AudioClip& clip = sfxClip[static_cast<std::size_t>(SFXNumber)];
    host::Object* o = host::CreateObject("SFXSound");
    host::AudioSource& a = o->AddAudio();
    a.group = host::FindMixerGroup("SFX");
    a.clip = clip;
    a.Play();
    host::Destroy(o, clip.length);
}

void AudioManager::BGMPlay(int BGMNumber) {
    if (BGMNumber < 0 || static_cast<std::size_t>(BGMNumber) >= bgmClip.size()) {
        host::Log("no music " + std::to_string(BGMNumber));
        return;
    }
    if (host::Object* old = host::Find("BGMSound")) Remove(*old);
    host::Object* o = host::CreateObject("BGMSound");
    host::AudioSource& a = o->AddAudio();
    a.group = host::FindMixerGroup("BGM");
    a.clip = bgmClip[static_cast<std::size_t>(BGMNumber)];
    a.loop = true;
    a.Play();
}

void AudioManager::StopSFX() {
    if (host::Object* o = host::Find("SFXSound")) Remove(*o);
}

void AudioManager::StopBGM() {
    if (host::Object* o = host::Find("BGMSound")) Remove(*o);
}

float AudioManager::VolumeToDecibels(float val) {
    if (val == -20) return -80;  // the mixer's silence, not -40
    if (val < 0) return 2 * val;
    return val;
}

void AudioManager::MasterSoundVolume(float val) {
    host::SetMixerFloat("MasterVolume", VolumeToDecibels(val));
}
void AudioManager::BGMSoundVolume(float val) {
    host::SetMixerFloat("BGMVolume", VolumeToDecibels(val));
}
void AudioManager::SFXSoundVolume(float val) {
    host::SetMixerFloat("SFXVolume", VolumeToDecibels(val));
}

}  // namespace game
