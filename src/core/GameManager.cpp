// GameManager: lifecycle, object switches, text outputs, screen fades, music fades, thought
// bubbles and the solved flashes. The timed transforms are in TimedTransforms.cpp, the view
// operations in src/navigation/GameManagerViews.cpp, the inventory bar operations in
// src/inventory/GameManagerInventory.cpp.
#include "core/GameManager.h"

#include <utility>
#include <vector>

#include "core/AudioManager.h"
#include "host/Host.h"

namespace game {

GameManager* GameManager::instance = nullptr;

namespace {

// Backslash followed by "n" becomes a line break (TextPrint, MiddleTextPrint, the ending text).
std::string LineBreaks(std::string s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

void PlaySFX(int number) {
    if (AudioManager::instance)
        AudioManager::instance->SFXPlay(number);
    else
        host::Log("no audio manager for sound effect " + std::to_string(number));
}

// Sets the music volume on the game's volume scale, through the audio manager, as every music fade does.
void SetBGMVolume(float val) {
    if (AudioManager::instance)
        AudioManager::instance->BGMSoundVolume(val);
    else
        host::SetMixerFloat("BGMVolume", AudioManager::VolumeToDecibels(val));
}

// The mixer's "BGMVolume" taken back to the volume scale: halved when negative.
float ReadBGMVolume() {
    float v = host::GetMixerFloat("BGMVolume").value_or(0.0f);
    if (v < 0) v /= 2;
    return v;
}

void SetAlpha(host::Object& o, float alpha) {
    host::Color c = o.Tint();
    c.a = alpha;
    o.SetTint(c);
}

}  // namespace

void GameManager::Describe(host::Schema<GameManager>& s) {
    using G = GameManager;
    using host::ObjectRef;
    s.Refine(&G::inventorys).MinLength(10);
    s.Refine(&G::inventorys_choise).MinLength(10);
    s.Refine(&G::inventoryArrows).MinLength(2);
    s.Refine(&G::screenArrow).MinLength(6);
    s.SameLength(&G::inventorys, &G::inventorys_choise);

    // Overloads share a name; the shorter form comes first.
    using Move4 = host::Sequence (G::*)(ObjectRef, float, float, float);
    using Move5 = host::Sequence (G::*)(ObjectRef, float, float, float, bool);
    using Rot5 = host::Sequence (G::*)(ObjectRef, float, float, float, float);
    using Rot6 = host::Sequence (G::*)(ObjectRef, float, float, float, float, bool);
    using Fade2 = host::Sequence (G::*)(ObjectRef, float);
    using Fade3 = host::Sequence (G::*)(ObjectRef, float, bool);
    using Alpa3 = host::Sequence (G::*)(ObjectRef, float, float);
    using Alpa4 = host::Sequence (G::*)(ObjectRef, float, float, bool);
    s.Op("Move", static_cast<Move4>(&G::Move));
    s.Op("Move", static_cast<Move5>(&G::Move));
    s.Op("Move_SmoothStep", static_cast<Move4>(&G::Move_SmoothStep));
    s.Op("Move_SmoothStep", static_cast<Move5>(&G::Move_SmoothStep));
    s.Op("Move_SpeedUp", static_cast<Move4>(&G::Move_SpeedUp));
    s.Op("Move_SpeedUp", static_cast<Move5>(&G::Move_SpeedUp));
    s.Op("Rotate", static_cast<Rot5>(&G::Rotate));
    s.Op("Rotate", static_cast<Rot6>(&G::Rotate));
    s.Op("Rotate_SmoothStep", static_cast<Rot5>(&G::Rotate_SmoothStep));
    s.Op("Rotate_SmoothStep", static_cast<Rot6>(&G::Rotate_SmoothStep));
    s.Op("ScaleChange", static_cast<Move4>(&G::ScaleChange));
    s.Op("ScaleChange", static_cast<Move5>(&G::ScaleChange));
    s.Op("ScaleChange_SmoothStep", static_cast<Move4>(&G::ScaleChange_SmoothStep));
    s.Op("ScaleChange_SmoothStep", static_cast<Move5>(&G::ScaleChange_SmoothStep));
    s.Op("ObjectFadeIn", static_cast<Fade2>(&G::ObjectFadeIn));
    s.Op("ObjectFadeIn", static_cast<Fade3>(&G::ObjectFadeIn));
    s.Op("ObjectFadeOut", static_cast<Fade2>(&G::ObjectFadeOut));
    s.Op("ObjectFadeOut", static_cast<Fade3>(&G::ObjectFadeOut));
    s.Op("ObjectFadeIn_ControlAlpa", static_cast<Alpa3>(&G::ObjectFadeIn_ControlAlpa));
    s.Op("ObjectFadeIn_ControlAlpa", static_cast<Alpa4>(&G::ObjectFadeIn_ControlAlpa));
    s.Op("ObjectFadeOut_SmoothStep", static_cast<Fade2>(&G::ObjectFadeOut_SmoothStep));
    s.Op("ObjectFadeOut_SmoothStep", static_cast<Fade3>(&G::ObjectFadeOut_SmoothStep));
    s.Op("CameraMove", static_cast<void (G::*)(float, float)>(&G::CameraMove));
    s.Op("CameraMove", static_cast<void (G::*)(float, float, float)>(&G::CameraMove));
}

GameManager::~GameManager() {
    if (instance == this) instance = nullptr;
}

// ---- lifecycle ---------------------------------------------------------------------------

void GameManager::Created() {
    instance = this;  // the most recently created one; it never destroys another
    GetObject().KeepAcrossReload();
}

host::Sequence GameManager::FirstFrame() {
    // 1. The empty inventory record: 10 empty slots, nothing selected .
    inventory = Inventory();
    // 2. Its per-language name grid: (number of languages) x 10 empty entries.
    inventory.haveItemNames.assign(textArr.size(), std::vector<host::OptString>(Inventory::kSlots));
    // 3. A room overview.
    nowPosition.reset();
    // 4. The microscope lattice: microscopeParticle = a new MicroscopeParticle made from
    //    `particles`. The record belongs to the microscope puzzle, which adds this step; until then
    //    the field stays empty.
    return {};
}

void GameManager::EveryFrame() {
    // The page hint of the inventory bar: a pick-up into slot 5 or above. InventoryMove
    // sets inventoryMoveInt to 0 in its first step, so it starts once per qualifying pick-up.
    if (inventoryMoveInt > 4) StartSequence(InventoryMove());
}

std::string GameManager::DisplayText(int number) const {
    if (languageNumber < 0 || static_cast<std::size_t>(languageNumber) >= textArr.size()) {
        host::Log("no language " + std::to_string(languageNumber) + " in textArr");
        return {};
    }
    const auto& list = textArr[static_cast<std::size_t>(languageNumber)].text;
    if (number < 0 || static_cast<std::size_t>(number) >= list.size()) {
        host::Log("no display text " + std::to_string(number));
        return {};
    }
    return list[static_cast<std::size_t>(number)];
}

// ---- object switches ---------------------------------------------------------------------

void GameManager::ActiveOn(host::ObjectRef onObject) {
    if (auto* o = onObject.get()) o->SetActive(true);
}

void GameManager::ActiveOff(host::ObjectRef offObject) {
    if (auto* o = offObject.get()) o->SetActive(false);
}

void GameManager::ColliderOn(host::ObjectRef onObject) {
    if (auto* o = onObject.get()) o->SetColliderEnabled(true);
}

void GameManager::ColliderOff(host::ObjectRef offObject) {
    if (auto* o = offObject.get()) o->SetColliderEnabled(false);
}

void GameManager::TransparencyOn(host::ObjectRef onObject, bool colliderOn) {
    if (colliderOn) ColliderOn(onObject);
    if (auto* o = onObject.get()) o->SetTint({1, 1, 1, 1});
}

void GameManager::TransparencyOff(host::ObjectRef offObject, bool colliderOff) {
    if (colliderOff) ColliderOff(offObject);
    if (auto* o = offObject.get()) o->SetTint({1, 1, 1, 0});
}

// ---- text outputs ------------------------------------------------------------------------

void GameManager::TextPrint(std::string text1, float time) {
    CancelInvoke("TextDel");
    if (auto* o = text.get()) o->SetText(LineBreaks(std::move(text1)));
    Invoke("TextDel", time);
}

void GameManager::ItemTextPrint(host::OptString text1) {
    if (auto* o = itemText.get()) o->SetText(text1 ? std::move(*text1) : std::string());
}

void GameManager::TextDel() {
    if (auto* o = text.get()) o->SetText({});
}

host::Sequence GameManager::MiddleTextPrint(std::string text1, float fadeInTime, float waitTime,
                                            float fadeOutTime) {
    host::ObjectRef label = middleText;
    if (auto* o = label.get()) o->SetText(LineBreaks(std::move(text1)));
    StartSequence(TextFadeIn(label, fadeInTime));
    co_await host::Seconds(fadeInTime + waitTime);
    StartSequence(TextFadeOut(label, fadeOutTime));
}

// ---- whole-screen fades ------------------------------------------------------------------

host::Sequence GameManager::FadeIn(float time) {
    host::Object& o = co_await host::Bind(fade);
    o.SetTint({1, 1, 1, 0});
    o.SetActive(true);
    o.SetColliderEnabled(true);
    co_await host::Tween(time, [&o, time](float elapsed) { SetAlpha(o, elapsed / time); });
}

host::Sequence GameManager::FadeOut(float time) {
    host::Object& o = co_await host::Bind(fade);
    o.SetTint({1, 1, 1, 1});
    o.SetColliderEnabled(true);
    Invoke("FadeOutActiveOffFade", time);
    co_await host::Tween(time, [&o, time](float elapsed) { SetAlpha(o, 1 - elapsed / time); });
}

void GameManager::FadeOutActiveOffFade() {
    if (auto* o = fade.get()) o->SetActive(false);
}

// ---- music fades -------------------------------------------------------------------------

namespace {
// The music volume from `from` to `to` decibels over `time`, at least one step; the step that
// reaches `time` writes `to` exactly.
host::Sequence BGMRamp(float from, float to, float time) {
    return host::Tween(time,
                       [from, to, time](float elapsed) {
                           const float p = elapsed / time;
                           SetBGMVolume(p >= 1 ? to : from + (to - from) * host::Clamp01(p));
                       },
                       {.atLeastOnce = true});
}
}  // namespace

host::Sequence GameManager::BGMFadeInOut(float time, float waitTime, float restorationTime) {
    const float v = ReadBGMVolume();
    co_await BGMRamp(v, -20, time);
    co_await host::Seconds(waitTime);
    co_await BGMRamp(-20, v, restorationTime);
}

host::Sequence GameManager::BGMFadeOut(float time, float restorationTime) {
    const float v = ReadBGMVolume();
    co_await BGMRamp(v, -20, time);
    co_await host::Seconds(restorationTime);
    SetBGMVolume(v);
}

host::Sequence GameManager::BGMFadeIn(float time) {
    co_await BGMRamp(-20, ReadBGMVolume(), time);
}

// ---- thought bubbles ---------------------------------------------------------------------

// A new bubble stops the running bubble (its Sequence and its four object fades), not every
// Sequence of the game manager, so flashes, captions, camera steps and bar slides that run on the
// game manager are left to finish.
void GameManager::StopRunningBubble() {
    bubbleSequence_.Stop();
    for (auto& h : bubbleFades_) h.Stop();
    bubbleSequence_ = {};
    bubbleFades_.clear();
}

void GameManager::ThoughtSpeechBubble(host::ObjectRef speechBubble, host::ObjectRef image) {
    StopRunningBubble();
    bubbleSequence_ = StartSequence(ThoughtSpeechBubbleC(speechBubble, image));
}

void GameManager::SelfThoughtSpeechBubble(host::ObjectRef image) {
    StopRunningBubble();
    for (auto& picture : selfBubbleImages)
        if (auto* o = picture.get()) o->SetActive(false);
    bubbleSequence_ = StartSequence(ThoughtSpeechBubbleC(selfBubble, image));
}

host::Sequence GameManager::ThoughtSpeechBubbleC(host::ObjectRef speechBubble, host::ObjectRef image) {
    std::erase_if(bubbleFades_, [](host::SequenceHandle h) { return !h.IsRunning(); });
    for (host::ObjectRef r : {speechBubble, image})
        if (auto* o = r.get()) o->SetActive(true);
    for (host::ObjectRef r : {speechBubble, image})
        if (auto* o = r.get()) o->SetTint({1, 1, 1, 0});
    bubbleFades_.push_back(StartSequence(ObjectFadeIn(speechBubble, 1)));
    bubbleFades_.push_back(StartSequence(ObjectFadeIn(image, 1)));
    co_await host::Seconds(2);
    bubbleFades_.push_back(StartSequence(ObjectFadeOut(speechBubble, 1)));
    bubbleFades_.push_back(StartSequence(ObjectFadeOut(image, 1)));
    co_await host::Seconds(1);
    for (host::ObjectRef r : {speechBubble, image})
        if (auto* o = r.get()) o->SetActive(false);
}

// ---- solved flashes ----------------------------------------------------------------------

void GameManager::ClearEffect() {
    StartSequence(ClearEffectC());
}

void GameManager::ClearEffectDark() {
    StartSequence(ClearEffectDarkC());
}

host::Sequence GameManager::ClearEffectC() {
    PlaySFX(29);
    host::Object& o = co_await host::Bind(gameClearFade);
    o.SetActive(true);
    o.SetTint({1, 1, 1, 1});
    co_await host::Seconds(0.3f);
    const float duration = 1.7f;
    co_await host::Tween(duration, [&o, duration](float elapsed) {
        const float f = elapsed / duration;
        SetAlpha(o, 1 - f * f * f);
    });
    o.SetActive(false);
}

host::Sequence GameManager::ClearEffectDarkC() {
    PlaySFX(30);
    host::Object& o = co_await host::Bind(gameClearFade_Dark);
    o.SetActive(true);
    o.SetTint({0, 0, 0, 0});
    co_await host::Tween(1, [&o](float elapsed) { o.SetTint({0, 0, 0, 0.25f * elapsed}); });  // rise
    co_await host::NextFrame();
    co_await host::Tween(1, [&o](float elapsed) { o.SetTint({0, 0, 0, 0.25f - 0.25f * elapsed}); });  // fall
    o.SetActive(false);
}

}  // namespace game
