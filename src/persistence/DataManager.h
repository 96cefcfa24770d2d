// DataManager: owns the game record and the option record, writes them to the data folder, reads
// them back and puts the saved state back into the scene.
//
// Files: "save1" is the game file, "save0" the option file ("save" + slot). Every write is atomic;
// before the game file is replaced, the previous good one is kept as "save1.bak". A file that
// cannot be used is moved aside (see SaveFiles.h) and play goes on with what the scene has.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Ref.h"
#include "persistence/SaveRecords.h"

namespace game {

class DataManager : public host::Component {
public:
    host::ObjectRef languageCheck;    // check mark over the current language in the options menu
    host::ObjectRef steamManager;     // edition marker: active in the desktop edition
    host::ObjectRef resolutionCheck;  // check mark over the current resolution
    host::ObjectRef materSlider;      // object with the master volume slider
    host::ObjectRef bgmSlider;        // object with the music volume slider
    host::ObjectRef sfxSlider;        // object with the sound-effect volume slider
    // The objects whose active flags are saved. Their order is the game file's layout.
    std::vector<host::ObjectRef> onOffObjects0;
    std::vector<host::ObjectRef> onOffObjects1;
    std::vector<host::ObjectRef> onOffObjects2;
    std::vector<host::ObjectRef> onOffObjects3;
    std::vector<host::ObjectRef> onOffObjects4;
    std::vector<host::ObjectRef> itemImage;  // every item image of the inventory bar
    host::ObjectRef inventoryArrow;          // the bar's arrow to slots 5 to 9
    host::ObjectRef mainHallShadow;          // travels with the camera through the main hall

    OptionData optionData;

    // The live data manager: the most recently created one.
    static DataManager* instance;

    OSSIVANE_FIELDS(DataManager, languageCheck, steamManager, resolutionCheck, materSlider, bgmSlider,
                    sfxSlider, onOffObjects0, onOffObjects1, onOffObjects2, onOffObjects3, onOffObjects4,
                    itemImage, inventoryArrow, mainHallShadow);
    OSSIVANE_OPERATIONS(SaveData, LoadData, SaveOptionData, LoadOptionData, OptionLoad);
    static void Describe(host::Schema<DataManager>& s);

    ~DataManager() override;
    void Created() override;
    host::Sequence FirstFrame() override;

    // Captures the live state and writes it to "save" + nowSlot (SaveGame without its answer).
    void SaveData(int nowSlot);
    // The same, true only when the file was written; a failure is logged as a problem.
    bool SaveGame(int nowSlot);
    // Reads "save" + nowSlot (the backup when that cannot be used) and restores the scene from it.
    // After PrepareGameFile, the record it found is used and nothing is read again.
    void LoadData(int nowSlot);
    void SaveOptionData();
    void LoadOptionData();
    // Loads the option file when it exists.
    void OptionLoad();

    // Whether the game file can be continued, and from what:
    // - "save1" holds a whole game (every field there and usable): it is continued;
    // - "save1" is missing, unreadable, or holds fields that fail their checks, and "save1.bak"
    //   holds a whole game (or, for an unreadable save1, any readable game): the backup's text is
    //   written as save1 (the bad file first kept aside as save1.bad, so that no moment lacks a
    //   save1) and continued;
    // - "save1" is readable but not whole and there is no whole backup: it is continued as far as
    //   it can be read;
    // - otherwise the bad files are moved aside and false is returned: play starts a new game.
    // When a bad file was moved aside, the player is told once, on screen, and where it went.
    bool PrepareGameFile();
    // Whether an option file exists that can be read (false also for one that is about to be moved
    // aside), so the title can tell a first run from later runs in any order of first frames. The
    // file is read once: what the data manager's own first frame found is answered again.
    static bool OptionFileUsable();

    const GameData& gameDataForTests() const { return gameData; }

    static std::string FileName(int slot) { return "save" + std::to_string(slot); }
    static std::string BackupName(int slot) { return FileName(slot) + ".bak"; }

    // Shows the pending message about a file moved aside, once.
    void TellPlayer();

    // Display texts of the messages about files (every language has them).
    static constexpr int kNotSavedText = 74;             // "Your progress could not be saved."
    static constexpr int kContinuedFromBackupText = 75;  // {file}: where the bad file went
    static constexpr int kNewGameText = 76;
    static constexpr int kOptionsResetText = 77;
    static constexpr float kNoticeSeconds = 8;

private:
    GameData gameData;
    std::string fileName = "save";
    std::optional<GameData> prepared_;  // what PrepareGameFile chose, for the LoadData after it
    int noticeText_ = 0;                // a message waiting for TellPlayer (0: none)
    std::string noticeFile_;            // where the bad file was moved

    void Save();  // the capture step of SaveData
    // The game record to continue for `slot` (see PrepareGameFile); empty when there is none.
    std::optional<GameData> ChooseGameFile(int slot);
    // Writes the backup's text as the game file; the bad file first kept aside. Returns where the
    // bad file went (empty when there was none or it could not be kept).
    std::string RestoreFromBackup(int slot, const std::string& backupText);
    void Notice(int textNumber, const std::string& movedTo);
    void RestoreGame();
    void RestoreOptions();
    bool optionsRead_ = false, optionsUsable_ = false;
    void MakeGameDataArrays();
    static int LanguageCount();
};

// The language check mark's local position for language n (the grid of the options menu).
host::Vec3 LanguageCheckPosition(int n);

// The inventory slot of an item image at local (x, y) of the bar: trunc((1260 - y) / 730), plus 5
// on the second page (x = 930). -1 when that is no slot 0 ... 9.
int ItemImageSlot(float x, float y);

}  // namespace game
