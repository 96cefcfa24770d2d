// A small game scene for the save, option and title tests: the managers, a camera with the fade
// and the six arrows, an inventory bar with item images, the options menu, the title (language
// screen at x 0, title menu at x 3840), a main hall and the objects of the five saved lists.
//
// Music N is recognised by the clip id of bgmClip[N] (kMusicIds); sound effects 11 and 42 by theirs.
#pragma once

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/headless/Headless.h"
#include "host/Host.h"
#include "support/SceneBuilder.h"

namespace testscene {

using Json = nlohmann::ordered_json;

// Builds a whole scene as JSON for a headless game host and offers the helpers that the tests use
// to look at the result. SceneJson makes the child objects first, collecting their paths in the
// same loops, and then hands those paths to the components of the root objects, so each reference
// depends on the name and parent chosen here. A test loads the dumped JSON into a host whose data
// folder is a TempFolder, runs a step, and then asks At, HasLog or MusicPlaying what the game did.
inline constexpr int kLanguages = 12;
inline constexpr int kItemImages = 6;
// The position in this list is the music number: SceneJson fills bgmClip in this order and
// MusicPlaying returns the index of the first id that matches. The ids must stay different from
// one another, or the later of two equal ones could never be reported.
inline constexpr std::array<const char*, 6> kMusicIds{"bgm0", "bgm1", "door", "sfx0", "sfx1", "sfx11"};

struct SceneSetup {
    bool desktop = true;    // the edition marker's active flag
    bool fastPlay = false;  // GamePlay's `fast`
    float doubleClickTime = 0.5f;
    // The Play button names Saved/L0_1 in its onObjects, and that object exists only with a length
    // of 2 or more.
    int listLength = 3;  // objects in each of the five saved lists
};

using support::Button;
using support::Obj;
using support::Rect;

// Objects refer to each other by path, root name first, such as Main Camera/InventoryBar/Item0.
// Renaming or moving an object therefore means changing every path that leads through it. Children
// are copied into their parent when it is built, so a child array must be complete by then.
inline Json SceneJson(const SceneSetup& setup = {}) {
    Json texts = Json::array();
    for (int l = 0; l < kLanguages; ++l) {
        Json t = Json::array();
        // Every string names its own language and index, so a test that reads "L0 text 3" knows
        // which entry was shown. Indexes stop at 79.
        for (int n = 0; n < 80; ++n) t.push_back("L" + std::to_string(l) + " text " + std::to_string(n));
        texts.push_back({{"text", t}});
    }
    Json clearTexts = Json::array();
    // The doubled backslash puts a backslash and the letter n into the text, two characters and
    // not a line break.
    for (int l = 0; l < kLanguages; ++l)
        clearTexts.push_back("The end " + std::to_string(l) + "\\nThank you");

    Json sfx = Json::array();
    // All 50 effects share one id except 11 and 42, so only those two can be told apart by clip.
    // Effect 42 has the same id as music 2, which is why MusicPlaying looks at the music object
    // alone.
    for (int n = 0; n < 50; ++n) sfx.push_back("sfx0");
    sfx[11] = "sfx11";
    sfx[42] = "door";
    Json bgm = Json::array();
    for (const char* id : kMusicIds) bgm.push_back(id);

    Json arrows = Json::array(), arrowRefs = Json::array();
    for (int i = 0; i < 6; ++i) {
        std::string name = "Arrow" + std::to_string(i);
        // The arrows stand 500 apart, from x -1500 for arrow 0 to x 1000 for arrow 5. They start
        // with alpha 0 and the collider off, so an arrow that is later visible or clickable was
        // switched on by the game.
        arrows.push_back(
            Obj(name, {{"position", {-1500 + 500 * i, -900, 500}},
                       {"sprite", {{"shape", "rect"}, {"size", {100, 100}}, {"tint", {1, 1, 1, 0}}}},
                       {"collider", {{"rect", {100, 100}}, {"enabled", false}}}}));
        arrowRefs.push_back("Main Camera/" + name);
    }
    Json cameraChildren = arrows;
    // Its local z of 100 is nearer the camera than the arrows at 500 and the inventory bar at 600,
    // and its collider is as large as its sprite.
    cameraChildren.push_back(Obj("Fade", {{"active", false},
                                          {"position", {0, 0, 100}},
                                          {"sprite", {{"shape", "rect"}, {"size", {3840, 2160}}}},
                                          {"collider", Rect(3840, 2160)}}));
    // The labels start empty, so whatever a test reads from them was written by the game.
    for (const char* label : {"Text", "ItemText", "MiddleText", "EndText"})
        cameraChildren.push_back(Obj(label, {{"text", {{"text", ""}}}}));

    Json images = Json::array(), imageRefs = Json::array();
    for (int j = 0; j < kItemImages; ++j) {
        std::string name = "Item" + std::to_string(j);
        // The images wait above the picture: centred at y 1260 and 300 high, their lower edge is
        // at 1110, while the fade reaches only to 1080.
        images.push_back(Obj(name, {{"active", false},
                                    {"position", {0, 1260, -5}},
                                    {"sprite", {{"shape", "rect"}, {"size", {300, 300}}}}}));
        imageRefs.push_back("Main Camera/InventoryBar/" + name);
    }
    // The two bar arrows are children of the bar like the items but are left out of imageRefs,
    // which must hold item images only, with image j at index j.
    images.push_back(Obj("ArrowNext", {{"active", false}}));
    images.push_back(Obj("ArrowBack", {{"active", false}}));
    cameraChildren.push_back(Obj("InventoryBar", {{"position", {17, 0, 600}}, {"children", images}}));

    Json saved = Json::array();
    std::array<Json, 5> lists;
    for (int n = 0; n < 5; ++n) {
        lists[static_cast<std::size_t>(n)] = Json::array();
        for (int i = 0; i < setup.listLength; ++i) {
            std::string name = "L" + std::to_string(n) + "_" + std::to_string(i);
            // Even numbers start active and odd ones inactive, so a list of two or more holds both
            // states and a load that sets all objects alike shows up.
            saved.push_back(Obj(name, {{"active", i % 2 == 0}}));
            lists[static_cast<std::size_t>(n)].push_back("Saved/" + name);
        }
    }

    Json languageButtons = Json::array(), languageRefs = Json::array(), initialButtons = Json::array();
    for (int n = 0; n < kLanguages; ++n) {
        // The buttons form rows of six, five and one, in columns 192 apart. Button 5 ends the
        // first row at x 353.4; button 6 gives 1152 - 960 - 606.6 = -414.6, so the second row
        // starts one column in, and button 11 lands at the same x in the third row.
        float x = n <= 5    ? 192.0f * static_cast<float>(n) - 606.6f
                  : n <= 10 ? 192.0f * static_cast<float>(n) - 960 - 606.6f
                            : 192.0f * static_cast<float>(n) - 1920 - 606.6f;
        float y = n <= 5 ? -78.3f : n <= 10 ? -125.5f : -172.52f;
        std::string name = "Lang" + std::to_string(n);
        languageButtons.push_back(Obj(name, {{"position", {x, y, 0}},
                                             {"collider", Rect(150, 40)},
                                             {"components", Json::array({{{"type", "ChangeLanguage"},
                                                                          {"check", "Options/LanguageCheck"},
                                                                          {"languageNumber", n}}})}}));
        languageRefs.push_back("Options/" + name);
        // The first-run screen: one button per language, each carrying both behaviours.
        initialButtons.push_back(Button(
            "First" + std::to_string(n), -1500 + 250.0f * static_cast<float>(n), 300,
            Json::array(
                {{{"type", "ChangeLanguage"}, {"check", "Title/LanguageScreen/Mark"}, {"languageNumber", n}},
                 {{"type", "DoubleClickToSelectInitialLanguage"},
                  {"optionCheck", "Options/LanguageCheck"},
                  {"optionLanguages", Json()},
                  {"menuFade", "Title/Menu/MenuFade"},
                  {"doubleClickTime", setup.doubleClickTime}}})));
    }
    // The list of option buttons is complete only after the loop, so the empty optionLanguages is
    // filled in here. Index 1 is the double-click behaviour; changing the order of the two
    // components above would put the list on the wrong one.
    for (auto& b : initialButtons) b["components"][1]["optionLanguages"] = languageRefs;
    // The mark starts on the button of language 0, at the same x and y.
    languageButtons.push_back(Obj("LanguageCheck", {{"position", {-606.6f, -78.3f, 0}}}));
    languageButtons.push_back(Obj("ResolutionCheck", {{"position", {-450.5f, 0, 0}}}));
    const float resX[4] = {-450.5f, -153.5f, 76.5f, 306.5f};
    // The first two entries have the same size and differ only in fullScreen, which is true for
    // entry 0 alone.
    const int resW[4] = {1920, 1920, 1600, 1280}, resH[4] = {1080, 1080, 900, 720};
    for (int i = 0; i < 4; ++i)
        languageButtons.push_back(
            Obj("Res" + std::to_string(i), {{"position", {resX[i], 0, 0}},
                                            {"collider", Rect(150, 40)},
                                            {"components", Json::array({{{"type", "ChangeResolution"},
                                                                         {"steamManager", "Edition"},
                                                                         {"check", "Options/ResolutionCheck"},
                                                                         {"resolutionX", resW[i]},
                                                                         {"resolutionY", resH[i]},
                                                                         {"fullScreen", i == 0}}})}}));
    const char* sliderOps[3] = {"MasterSoundVolume", "BGMSoundVolume", "SFXSoundVolume"};
    const char* sliderNames[3] = {"MasterSlider", "BgmSlider", "SfxSlider"};
    // All three sliders call the same AudioManager component and differ only in the operation, so
    // names and operations must stay in the same order. They start at 0, the top of their range.
    for (int i = 0; i < 3; ++i)
        languageButtons.push_back(Obj(sliderNames[i], {{"slider",
                                                        {{"value", 0},
                                                         {"min", -20},
                                                         {"max", 0},
                                                         {"target", "AudioManager"},
                                                         {"component", "AudioManager"},
                                                         {"operation", sliderOps[i]}}}}));

    Json roots = Json::array();
    // This one active flag stands for the edition everywhere: the resolution buttons, GameManager,
    // DataManager and FirstRun all point to this object.
    roots.push_back(Obj("Edition", {{"active", setup.desktop}}));
    roots.push_back(
        Obj("AudioManager",
            {{"components", Json::array({{{"type", "AudioManager"}, {"sfxClip", sfx}, {"bgmClip", bgm}}})}}));
    roots.push_back(
        Obj("GameManager",
            {{"components",
              Json::array({{{"type", "GameManager"},
                            {"inventoryMove", "Main Camera/InventoryBar"},
                            {"inventoryArrows",
                             {"Main Camera/InventoryBar/ArrowNext", "Main Camera/InventoryBar/ArrowBack"}},
                            {"text", "Main Camera/Text"},
                            {"itemText", "Main Camera/ItemText"},
                            {"middleText", "Main Camera/MiddleText"},
                            {"endText", "Main Camera/EndText"},
                            {"textArr", texts},
                            {"clearTexts", clearTexts},
                            {"screenArrow", arrowRefs},
                            {"backGround_LastRoom",
                             {"Backgrounds/LR0", "Backgrounds/LR1", "Backgrounds/LR2", "Backgrounds/LR3"}},
                            {"fade", "Main Camera/Fade"},
                            {"steamManager", "Edition"}}})}}));
    roots.push_back(Obj(
        "DataManager", {{"components", Json::array({{{"type", "DataManager"},
                                                     {"languageCheck", "Options/LanguageCheck"},
                                                     {"steamManager", "Edition"},
                                                     {"resolutionCheck", "Options/ResolutionCheck"},
                                                     {"materSlider", "Options/MasterSlider"},
                                                     {"bgmSlider", "Options/BgmSlider"},
                                                     {"sfxSlider", "Options/SfxSlider"},
                                                     {"onOffObjects0", lists[0]},
                                                     {"onOffObjects1", lists[1]},
                                                     {"onOffObjects2", lists[2]},
                                                     {"onOffObjects3", lists[3]},
                                                     {"onOffObjects4", lists[4]},
                                                     {"itemImage", imageRefs},
                                                     {"inventoryArrow", "Main Camera/InventoryBar/ArrowNext"},
                                                     {"mainHallShadow", "MainHallShadow"}}})}}));
    roots.push_back(
        Obj("Main Camera",
            {{"position", {0, 0, -1000}}, {"camera", {{"main", true}}}, {"children", cameraChildren}}));
    roots.push_back(Obj("MainHallShadow"));
    roots.push_back(
        Obj("Backgrounds", {{"children", Json::array({Obj("LR0"), Obj("LR1"), Obj("LR2"), Obj("LR3")})}}));
    roots.push_back(Obj("Saved", {{"children", saved}}));
    roots.push_back(Obj("Options", {{"active", true}, {"children", languageButtons}}));

    Json title = Json::array();
    Json screen = initialButtons;
    // The mark of the first-run screen is separate from Options/LanguageCheck, which the double
    // click and Confirm are given as optionCheck.
    screen.push_back(Obj("Mark"));
    screen.push_back(Button("Confirm", 0, -600,
                            Json::array({{{"type", "StartLanguageExit"},
                                          {"optionCheck", "Options/LanguageCheck"},
                                          {"optionLanguages", languageRefs},
                                          {"menuFade", "Title/Menu/MenuFade"}}})));
    title.push_back(Obj("LanguageScreen", {{"children", screen}}));
    Json menu = Json::array();
    menu.push_back(Obj("MenuFade", {{"active", false}}));
    menu.push_back(Obj("FirstRun", {{"components", Json::array({{{"type", "DoesSaveExist"},
                                                                 {"menuFade", "Title/Menu/MenuFade"},
                                                                 {"steamManager", "Edition"}}})}}));
    menu.push_back(Button("Play", 0, 0,
                          Json::array({{{"type", "GamePlay"},
                                        {"fast", setup.fastPlay},
                                        {"onObjects", {"Hall/OnAtPlay", "Saved/L0_1"}},
                                        {"offObjects", {"Hall/OffAtPlay"}},
                                        {"shadow", "MainHallShadow"},
                                        {"newGameProductionClickPrevention", "ClickCover"}}})));
    // Child positions are relative, so Play at 0, 0 is at x 3840 in the world.
    title.push_back(Obj("Menu", {{"position", {3840, 0, 0}}, {"children", menu}}));
    roots.push_back(Obj("Title", {{"children", title}}));
    roots.push_back(Obj("ClickCover", {{"active", false}}));
    // One child starts inactive and the other active, the opposite of what Play's two lists ask
    // for, so each change can be seen.
    roots.push_back(
        Obj("Hall", {{"position", {5040, 0, 0}},
                     {"children", Json::array({Obj("OnAtPlay", {{"active", false}}), Obj("OffAtPlay")})}}));
    return Json{{"objects", roots}};
}

// A fresh data folder under the temp directory, removed at the end of the test.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        // The process id keeps test programs running side by side apart, and the counter separates
        // several folders within one program.
        path_ = (std::filesystem::temp_directory_path() /
                 ("ossivane-persist-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                    .string();
        // A process id can come round again, so a folder left by an earlier run is emptied first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // The files go with this object, so anything needed later has to be read out before, as
    // RealSave does.
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // This follows links: a link whose target is missing counts as absent although its name is
    // taken.
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
    // Returns the bytes unchanged; a missing file gives an empty string, the same as an empty
    // file.
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Replaces the old content. The stream is a temporary, so the file is closed and complete when
    // the call returns.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
    }

private:
    std::string path_;
};

// The music now playing, by number; -1 for none.
inline int MusicPlaying(engine::HeadlessHost& host) {
    host::Object* bgm = nullptr;
    // Inactive and destroyed objects are skipped, so music that has been switched off does not
    // count as playing.
    host.world().ForEachObject([&](host::Object& o) {
        if (o.Name() == "BGMSound" && o.ActiveSelf() && !o.Destroyed()) bgm = &o;
    });
    if (!bgm || !bgm->GetAudio()) return -1;
    for (std::size_t n = 0; n < kMusicIds.size(); ++n)
        if (bgm->GetAudio()->clip.id == kMusicIds[n]) return static_cast<int>(n);
    // A clip whose id is not in kMusicIds also ends here.
    return -1;
}

// The whole line must be equal; HasLogContaining accepts a part of it.
inline bool HasLog(engine::HeadlessHost& host, const std::string& line) {
    for (const auto& l : host.world().LogLines())
        if (l == line) return true;
    return false;
}

inline bool HasLogContaining(engine::HeadlessHost& host, const std::string& part) {
    for (const auto& l : host.world().LogLines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// The tests use the result without checking it, so the path must name an object of the scene.
inline host::Object* At(engine::HeadlessHost& host, const std::string& path) {
    return host.world().FindPath(path);
}

}  // namespace testscene
