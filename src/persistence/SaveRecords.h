// The two records of the data folder: the game file "save1" (GameData) and the option file
// "save0" (OptionData). Their field tables give the files' keys in order; the keys and their order
// are the game's file format, so nothing may be added to them.
#pragma once

#include <string>
#include <vector>

#include "host/Fields.h"

namespace game {

// The game file. Slot k of the inventory is haveItem[k] ("" when empty); the display names are
// flattened row by row: entry l * 10 + k is slot k in language l. Entry j of the item image and
// object list arrays belongs to entry j of the data manager's authored list of the same name.
struct GameData {
    std::vector<std::string> haveItem;
    std::vector<std::string> haveItemNames;
    std::vector<bool> itemImages;
    std::vector<float> itemImageX;  // 0 for an inactive image
    std::vector<float> itemImageY;  // 1260 for an inactive image
    std::vector<bool> objectActive0;
    std::vector<bool> objectActive1;
    std::vector<bool> objectActive2;
    std::vector<bool> objectActive3;
    std::vector<bool> objectActive4;
    float cameraPositionY = 0;  // the main camera's local y

    OSSIVANE_FIELDS(GameData, haveItem, haveItemNames, itemImages, itemImageX, itemImageY, objectActive0,
                    objectActive1, objectActive2, objectActive3, objectActive4, cameraPositionY);
};

// The option file. resolutionPosX is the local x of the resolution check mark, which encodes the
// chosen resolution; the volumes are slider values on the scale -20 (silent) ... 0 (full).
struct OptionData {
    int languageNumber = 0;
    float resolutionPosX = 0;
    float masterVolume = 0;
    float bgmVolume = 0;
    float effectVolume = 0;

    OSSIVANE_FIELDS(OptionData, languageNumber, resolutionPosX, masterVolume, bgmVolume, effectVolume);
};

}  // namespace game
