/*
 * Moves the state of a game and the player's options between the scene and JSON text files. Saving
 * collects inventory, item images, object flags and the camera height into gameData, then writes
 * it after turning a whole older file into the backup. Loading goes the other way: ChooseGameFile
 * picks between file and backup, RestoreGame puts the result into the scene, and TellPlayer shows
 * a pending notice about a file that was moved. PrepareGameFile can do the picking early for slot
 * 1. The arrays in the file match the scene's lists by position, so the order of those lists is
 * part of the format.
 */
#include "persistence/DataManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "host/Host.h"
#include "persistence/CameraBands.h"
#include "persistence/Resolutions.h"
#include "persistence/SaveFiles.h"

namespace game {

DataManager* DataManager::instance = nullptr;

namespace {

constexpr int kSlots = Inventory::kSlots;
// Position written for a hidden image. ItemImageSlot would read (0, 1260) as slot 0, so
// RestoreGame has to skip hidden images before it asks for a slot.
constexpr float kInactiveImageX = 0;
constexpr float kInactiveImageY = 1260;
constexpr float kMainHallX = 5040;
// The file holds only the camera's height, so a load in a room puts the view on the last of its
// four walls, at x = 3 · 3840.
constexpr float kRoomCameraX = 11520;
constexpr float kCameraZ = -1000;

bool IsActive(const host::ObjectRef& ref) {
    host::Object* o = ref.get();
    return o && o->ActiveSelf();
}

// Entries pair up by position and the shorter list sets the end: with 8 flags for 10 objects, the
// last two keep the state they had. An empty reference is skipped but still uses up its flag, so
// the later ones stay in line.
void RestoreList(const std::vector<host::ObjectRef>& objects, const std::vector<bool>& flags) {
    std::size_t n = std::min(objects.size(), flags.size());
    for (std::size_t i = 0; i < n; ++i)
        if (host::Object* o = objects[i].get()) o->SetActive(flags[i]);
}

std::vector<bool> CaptureList(const std::vector<host::ObjectRef>& objects) {
    std::vector<bool> flags(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) flags[i] = IsActive(objects[i]);
    return flags;
}

void PlayMusic(int number) {
    if (AudioManager* audio = AudioManager::instance) audio->BGMPlay(number);
}

}  // namespace

// Places the check mark in rows of five, 192 units apart: 5 gives x = 960 - 606.6 = 353.4 on the
// first row, 6 gives 1152 - 960 - 606.6 = -414.6 on the second, and 11 the same x on the third. 0
// falls one column left of 1, at -606.6.
host::Vec3 LanguageCheckPosition(int n) {
    // The column is computed in whole numbers, then offset by -606.6 in single precision.
    long long column = 192LL * n;
    float y = -78.3f;
    if (n >= 11) {
        column -= 1920;
        y = -172.52f;
    } else if (n >= 6) {
        column -= 960;
        y = -125.5f;
    }
    return {static_cast<float>(column) - 606.6f, y, 0};
}

// Works out the slot from where an image lies: rows are 730 apart going down from y = 1260, and an
// x of exactly 930 adds five. So (930, 530) gives row 1 and slot 6, while any other x with that y
// gives slot 1. Returns -1 when the position fits no slot.
int ItemImageSlot(float x, float y) {
    float row = std::trunc((1260.0f - y) / 730.0f);
    // Has to come before the conversion to int, which is undefined for a NaN or a value too large.
    // A NaN would slip through the two comparisons.
    if (!std::isfinite(row) || row < 0 || row > 9) return -1;
    int slot = static_cast<int>(row) + (x == 930.0f ? 5 : 0);
    return slot < kSlots ? slot : -1;
}

void DataManager::Describe(host::Schema<DataManager>& s) {
    s.Refine(&DataManager::onOffObjects4).MinLength(1);
}

// Clears the pointer only if it still names this object; a newer manager may have taken it over in
// Created.
DataManager::~DataManager() {
    if (instance == this) instance = nullptr;
}

void DataManager::Created() {
    instance = this;
    GetObject().KeepAcrossReload();
}

host::Sequence DataManager::FirstFrame() {
    OptionLoad();
    MakeGameDataArrays();
    return {};
}

int DataManager::LanguageCount() {
    GameManager* gm = GameManager::instance;
    return gm ? static_cast<int>(gm->textArr.size()) : 0;
}

void DataManager::MakeGameDataArrays() {
    gameData.haveItem.assign(kSlots, "");
    gameData.itemImages.assign(itemImage.size(), false);
    gameData.itemImageX.assign(itemImage.size(), 0.0f);
    gameData.itemImageY.assign(itemImage.size(), 0.0f);
    gameData.haveItemNames.assign(
        static_cast<std::size_t>(kSlots) * static_cast<std::size_t>(LanguageCount()), "");
    gameData.objectActive0.assign(onOffObjects0.size(), false);
    gameData.objectActive1.assign(onOffObjects1.size(), false);
    gameData.objectActive2.assign(onOffObjects2.size(), false);
    gameData.objectActive3.assign(onOffObjects3.size(), false);
    gameData.objectActive4.assign(onOffObjects4.size(), false);
}

// ---- the game file ------------------------------------------------------------------------

void DataManager::Save() {
    // A game manager must exist here; SaveGame makes sure of that before it calls this.
    GameManager* gm = GameManager::instance;
    const Inventory& inv = gm->inventory;
    const int languages = LanguageCount();
    // The arrays are made at the scene's lengths every time, so a save after loading a file of
    // other lengths still writes the layout of this scene.
    gameData.haveItem.assign(kSlots, "");
    // The file has plain strings, so an empty slot is written as "" and RestoreGame turns "" back
    // into no item.
    for (std::size_t i = 0; i < kSlots && i < inv.haveItem.size(); ++i)
        gameData.haveItem[i] = inv.haveItem[i].value_or("");
    gameData.haveItemNames.assign(static_cast<std::size_t>(kSlots) * static_cast<std::size_t>(languages), "");
    for (int l = 0; l < languages && static_cast<std::size_t>(l) < inv.haveItemNames.size(); ++l) {
        const auto& row = inv.haveItemNames[static_cast<std::size_t>(l)];
        // The table is flattened one language after the other: with 10 slots, slot 3 of language 2
        // would be entry 2 · 10 + 3 = 23.
        for (int k = 0; k < kSlots && static_cast<std::size_t>(k) < row.size(); ++k)
            gameData.haveItemNames[static_cast<std::size_t>(l) * static_cast<std::size_t>(kSlots) +
                                   static_cast<std::size_t>(k)] =
                row[static_cast<std::size_t>(k)].value_or("");
    }
    const std::size_t images = itemImage.size();
    gameData.itemImages.assign(images, false);
    gameData.itemImageX.assign(images, kInactiveImageX);
    gameData.itemImageY.assign(images, kInactiveImageY);
    for (std::size_t j = 0; j < images; ++j) {
        host::Object* image = itemImage[j].get();
        if (!image || !image->ActiveSelf()) continue;
        gameData.itemImages[j] = true;
        gameData.itemImageX[j] = image->LocalPosition().x;
        gameData.itemImageY[j] = image->LocalPosition().y;
    }
    gameData.objectActive0 = CaptureList(onOffObjects0);
    gameData.objectActive1 = CaptureList(onOffObjects1);
    gameData.objectActive2 = CaptureList(onOffObjects2);
    gameData.objectActive3 = CaptureList(onOffObjects3);
    gameData.objectActive4 = CaptureList(onOffObjects4);
    host::Object* camera = host::MainCamera();
    // Without a camera the height is 0, which lies in the first band, so such a file loads into
    // the main hall.
    gameData.cameraPositionY = camera ? camera->LocalPosition().y : 0.0f;
}

void DataManager::SaveData(int nowSlot) {
    SaveGame(nowSlot);
}

// Returns true only once the new file is written. The backup is made before the file itself is
// replaced, so if the old file was whole, stopping in between leaves it in place.
bool DataManager::SaveGame(int nowSlot) {
    if (!GameManager::instance) {
        host::LogProblem("no game manager: the game is not saved");
        return false;
    }
    Save();
    const std::string text = host::ToJsonText(gameData);
    const std::string name = FileName(nowSlot);
    if (nowSlot != 0) {
        const savefile::FileRead previous = savefile::Read(name);
        bool whole = false;
        if (previous.readable()) savefile::ReadGameData(previous.json, {}, &whole);
        if (whole) {
            // The file about to be replaced becomes the backup; an unreadable backup is kept aside
            // rather than overwritten.
            const std::string backup = BackupName(nowSlot);
            if (savefile::Read(backup).state == savefile::FileRead::State::Unusable)
                savefile::MoveAside(backup);
            if (!host::WriteFileAtomic(backup, previous.text))
                host::LogProblem(backup + " could not be written; the older backup is kept");
        } else if (previous.readable()) {
            // A file that failed its checks never becomes the backup; what of it could be used is
            // in the state being saved.
            host::Log(name + " does not hold a whole game; it is not kept as the backup");
        } else if (previous.state != savefile::FileRead::State::Missing) {
            // An unreadable file is never overwritten.
            host::Log(name + " could not be read before saving");
            if (savefile::KeepAside(name).empty()) {
                host::LogProblem(name + " is not saved, so that the file there is not overwritten");
                return false;
            }
        }
    }
    if (!host::WriteFileAtomic(name, text)) {
        host::LogProblem(name + " could not be written; the previous file is kept");
        return false;
    }
    return true;
}

// Returns the name the old file was moved to, or an empty string if there was none or it could not
// be moved; Notice takes empty as nothing to tell. A failed write does not change the result, and
// the callers go on with the backup data they already hold in memory.
std::string DataManager::RestoreFromBackup(int slot, const std::string& backupText) {
    const std::string name = FileName(slot);
    std::string movedTo;
    if (host::FileExists(name)) {
        movedTo = savefile::KeepAside(name);
        if (movedTo.empty()) return {};  // the bad file stays, and is not overwritten
    }
    if (!host::WriteFileAtomic(name, backupText))
        host::LogProblem(name + " could not be written from its backup " + BackupName(slot));
    return movedTo;
}

// Tries a whole file first, then a whole backup. Failing both, a readable file wins over an
// incomplete backup; if the file cannot be read, even an incomplete backup is used; if the file is
// missing, only a whole backup counts. No result means that there is no game to continue. Besides
// choosing, this moves and rewrites files, so a call is more than a question.
std::optional<GameData> DataManager::ChooseGameFile(int slot) {
    using State = savefile::FileRead::State;
    const std::string name = FileName(slot);
    const std::string backup = BackupName(slot);
    const savefile::FileRead file = savefile::Read(name);
    bool fileWhole = false;
    GameData fileData;
    if (file.readable()) {
        fileData = savefile::ReadGameData(file.json, name, &fileWhole);
        if (fileWhole) return fileData;
    }
    const savefile::FileRead backupFile = savefile::Read(backup);
    bool backupWhole = false;
    GameData backupData;
    if (backupFile.readable()) backupData = savefile::ReadGameData(backupFile.json, backup, &backupWhole);

    if (file.state == State::Readable) {
        if (!backupWhole) {
            host::Log(name + " is continued as far as it can be read");
            return fileData;
        }
        host::LogProblem(name + " does not hold a whole game; it is continued from its backup " + backup);
        Notice(kContinuedFromBackupText, RestoreFromBackup(slot, backupFile.text));
        return backupData;
    }
    if (file.state == State::Missing) {
        if (!backupWhole) return std::nullopt;
        host::LogProblem(name + " is missing; it is restored from its backup " + backup);
        // No notice here: with the file missing nothing is moved, so there is no name to show.
        RestoreFromBackup(slot, backupFile.text);
        return backupData;
    }
    host::LogProblem(name + " could not be read; trying the backup " + backup);
    if (backupFile.readable()) {
        Notice(kContinuedFromBackupText, RestoreFromBackup(slot, backupFile.text));
        host::Log(name + " is continued from its backup " + backup);
        return backupData;
    }
    host::LogProblem(name + " and its backup " + backup + " could not be read; a new game starts");
    const std::string movedTo = savefile::MoveAside(name);
    if (backupFile.state != State::Missing) savefile::MoveAside(backup);
    Notice(kNewGameText, movedTo);
    return std::nullopt;
}

// Makes the choice for slot 1 ahead of LoadData. If a game was found, the notice waits until
// LoadData has restored it; if not, the player is told here.
bool DataManager::PrepareGameFile() {
    prepared_ = ChooseGameFile(1);
    if (!prepared_) TellPlayer();
    return prepared_.has_value();
}

void DataManager::LoadData(int nowSlot) {
    std::optional<GameData> data;
    // The swap empties prepared_, so the prepared game is used once and a later load reads the
    // files again.
    if (nowSlot == 1 && prepared_)
        data.swap(prepared_);
    else
        data = ChooseGameFile(nowSlot);
    if (!data) {
        host::Log(FileName(nowSlot) + ": nothing to load");
        TellPlayer();
        return;
    }
    gameData = std::move(*data);
    RestoreGame();
    TellPlayer();
}

// Holds one notice at a time, and a newer one replaces it. An empty name leaves an earlier notice
// pending.
void DataManager::Notice(int textNumber, const std::string& movedTo) {
    if (movedTo.empty()) return;
    noticeText_ = textNumber;
    std::string folder = host::DataFolderPath();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    noticeFile_ = folder + movedTo;
}

// Without a game manager the notice is kept for a later call; once printed it is cleared, so it
// appears one time.
void DataManager::TellPlayer() {
    GameManager* gm = GameManager::instance;
    if (noticeText_ == 0 || !gm) return;
    std::string text = gm->DisplayText(noticeText_);
    const std::string placeholder = "{file}";
    if (auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), noticeFile_);
    gm->TextPrint(text, kNoticeSeconds);
    noticeText_ = 0;
    noticeFile_.clear();
}

void DataManager::RestoreGame() {
    GameManager* gm = GameManager::instance;
    if (!gm) {
        host::Log("no game manager: the game file is not restored");
        return;
    }
    Inventory& inv = gm->inventory;
    if (inv.haveItem.size() < kSlots) inv.haveItem.resize(kSlots);
    if (inv.itemImages.size() < kSlots) inv.itemImages.resize(kSlots);

    // Inventory names; an item on the second page shows the arrow to it.
    for (std::size_t i = 0; i < kSlots && i < gameData.haveItem.size(); ++i) {
        const std::string& item = gameData.haveItem[i];
        if (item.empty()) {
            inv.haveItem[i].reset();
            continue;
        }
        inv.haveItem[i] = item;
        if (i >= 5 && inventoryArrow) gm->ActiveOn(inventoryArrow);
    }

    // Display names per language, flattened row by row.
    const std::size_t languages = static_cast<std::size_t>(LanguageCount());
    if (inv.haveItemNames.size() < languages) inv.haveItemNames.resize(languages);
    for (std::size_t l = 0; l < languages; ++l) {
        auto& row = inv.haveItemNames[l];
        if (row.size() < kSlots) row.resize(kSlots);
        for (std::size_t k = 0; k < kSlots; ++k) {
            std::size_t entry = l * kSlots + k;
            // A file saved with fewer languages ends early: with two in the file and three in the
            // scene, the third row keeps the names it had.
            if (entry >= gameData.haveItemNames.size()) break;
            const std::string& shown = gameData.haveItemNames[entry];
            if (shown.empty())
                row[k].reset();
            else
                row[k] = shown;
        }
    }

    // Item images: shown or hidden, put back where they were, and entered in the slot that their
    // position names. A missing coordinate keeps the image's current one.
    const std::size_t images = std::min(gameData.itemImages.size(), itemImage.size());
    for (std::size_t j = 0; j < images; ++j) {
        host::Object* image = itemImage[j].get();
        if (!image) continue;
        image->SetActive(gameData.itemImages[j]);
        if (!image->ActiveSelf()) continue;
        host::Vec3 p = image->LocalPosition();
        if (j < gameData.itemImageX.size()) p.x = gameData.itemImageX[j];
        if (j < gameData.itemImageY.size()) p.y = gameData.itemImageY[j];
        image->SetLocalPosition(p);
        int slot = ItemImageSlot(p.x, p.y);
        if (slot < 0) {
            host::Log("item image " + image->Name() + " at (" + host::Num(p.x) + ", " + host::Num(p.y) +
                      ") is in no inventory slot");
            continue;
        }
        inv.itemImages[static_cast<std::size_t>(slot)] = image;
    }

    RestoreList(onOffObjects0, gameData.objectActive0);
    RestoreList(onOffObjects1, gameData.objectActive1);
    RestoreList(onOffObjects2, gameData.objectActive2);
    RestoreList(onOffObjects3, gameData.objectActive3);
    // Must come before the music is chosen below, which asks whether the first of these objects is
    // active.
    RestoreList(onOffObjects4, gameData.objectActive4);

    // The camera height picks the place, its music and its arrows.
    const float y = gameData.cameraPositionY;
    host::Object* camera = host::MainCamera();
    // Picks at most one band. A height of 2100 lies between 1660 and 2660, so the camera goes to
    // (11520, 2100, -1000) with music 1; the height is used as saved, not rounded to 2160. A
    // height between bands, such as 1000, changes neither camera, music nor arrows.
    for (std::size_t band = 0; band < kCameraBands.size(); ++band) {
        const CameraBand& b = kCameraBands[band];
        if (!(b.low < y && y < b.high)) continue;
        if (band == 0) {
            if (camera) camera->SetLocalPosition({kMainHallX, y, kCameraZ});
            if (host::Object* shadow = mainHallShadow.get()) shadow->SetLocalPosition({kMainHallX, 0, 0});
            gm->ScreenArrowScroll();
            if (gm->screenArrow.size() > 4 && gm->screenArrow[4]) gm->ActiveOff(gm->screenArrow[4]);
        } else {
            if (camera) camera->SetLocalPosition({kRoomCameraX, y, kCameraZ});
            int music = b.music;
            if (band == 4 && !onOffObjects4.empty() && IsActive(onOffObjects4[0])) music = 5;
            PlayMusic(music);
            gm->ScreenArrowMiddle();
        }
        break;
    }
}

// ---- the option file ----------------------------------------------------------------------

void DataManager::SaveOptionData() {
    if (GameManager* gm = GameManager::instance) optionData.languageNumber = gm->languageNumber;
    if (host::Object* check = resolutionCheck.get()) optionData.resolutionPosX = check->LocalPosition().x;
    auto sliderValue = [](const host::ObjectRef& ref, float& target) {
        host::Object* o = ref.get();
        if (o && o->GetSlider()) target = o->GetSlider()->value;
    };
    sliderValue(materSlider, optionData.masterVolume);
    sliderValue(bgmSlider, optionData.bgmVolume);
    sliderValue(sfxSlider, optionData.effectVolume);
    const std::string name = FileName(0);
    if (!host::WriteFileAtomic(name, host::ToJsonText(optionData)))
        host::Log(name + " could not be written; the previous file is kept");
}

// Once the options have been read, the remembered answer is used: reading moves a damaged file
// aside, so a later look at the disk could give a different answer.
bool DataManager::OptionFileUsable() {
    if (instance && instance->optionsRead_) return instance->optionsUsable_;
    return savefile::ReadObject(FileName(0)).has_value();
}

void DataManager::OptionLoad() {
    if (!host::FileExists(FileName(0))) {
        optionsRead_ = true;
        optionsUsable_ = false;
        return;
    }
    host::Log("save0파일 존재");
    LoadOptionData();
}

void DataManager::LoadOptionData() {
    const std::string name = FileName(0);
    savefile::FileRead file = savefile::Read(name);
    optionsRead_ = true;
    optionsUsable_ = file.readable();
    if (file.readable()) {
        optionData = savefile::ReadOptionData(file.json, LanguageCount(), name);
    } else {
        if (file.state != savefile::FileRead::State::Missing) {
            host::LogProblem(name + " could not be read; the options start from their defaults");
            Notice(kOptionsResetText, savefile::MoveAside(name));
        }
        optionData = savefile::DefaultOptionData();
    }
    // Sets the game manager's language number before TellPlayer asks it for the notice text.
    RestoreOptions();
    TellPlayer();
}

void DataManager::RestoreOptions() {
    const int n = optionData.languageNumber;
    if (GameManager* gm = GameManager::instance) gm->languageNumber = n;
    if (host::Object* check = languageCheck.get()) check->SetLocalPosition(LanguageCheckPosition(n));
    // The saved x of the check mark is the key to the resolution. An x that matches no entry still
    // moves the mark but leaves the screen as it is; while steamManager is inactive, neither
    // happens.
    if (IsActive(steamManager)) {
        const float x = optionData.resolutionPosX;
        if (host::Object* check = resolutionCheck.get()) check->SetLocalPosition({x, 0, 0});
        if (std::optional<ResolutionEntry> r = FindResolution(x)) {
            host::SetResolution(r->width, r->height, r->fullScreen);
            host::Log(r->logLine);
        }
    }
    if (host::Object* o = materSlider.get()) o->SetSliderValue(optionData.masterVolume);
    if (host::Object* o = bgmSlider.get()) o->SetSliderValue(optionData.bgmVolume);
    if (host::Object* o = sfxSlider.get()) o->SetSliderValue(optionData.effectVolume);
}

}  // namespace game
