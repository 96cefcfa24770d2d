/*
 * Backs the arrow and camera code with helpers that tolerate incomplete scenes: object lookup by
 * index, the shown and fade tests that gate input, an alpha setter, and sound calls that do
 * nothing without an audio manager.
 */
#include "navigation/NavigationSupport.h"

#include <set>
#include <string>
#include <utility>

#include "core/AudioManager.h"

namespace game::nav {

host::Object* Element(const std::vector<host::ObjectRef>& array, std::size_t index,
                      std::string_view arrayName) {
    if (index < array.size()) return array[index].get();
    // Kept for the whole run and shared by every caller, so the key needs the array name as well
    // as the index.
    static std::set<std::pair<std::string, std::size_t>> reported;
    if (reported.emplace(std::string(arrayName), index).second)
        host::Log(std::string(arrayName) + " has no element " + std::to_string(index));
    return nullptr;
}

bool IsShown(host::Object& object) {
    const host::Sprite* sprite = object.GetSprite();
    return sprite != nullptr && sprite->tint.a == 1.0f;
}

bool FadeRunning(const GameManager& gameManager) {
    const host::Object* cover = gameManager.fade.get();
    return cover != nullptr && cover->ActiveSelf();
}

void SetAlpha(host::Object& object, float alpha) {
    host::Color c = object.Tint();
    c.a = alpha;
    object.SetTint(c);
}

void PlaySoundEffect(int number) {
    if (AudioManager::instance) AudioManager::instance->SFXPlay(number);
}

void PlayMusic(int number) {
    if (AudioManager::instance) AudioManager::instance->BGMPlay(number);
}

}  // namespace game::nav
