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

    static void Describe(host::Schema<GameData>& s) {
        s.Field("haveItem", &GameData::haveItem);
        s.Field("haveItemNames", &GameData::haveItemNames);
        s.Field("itemImages", &GameData::itemImages);
        s.Field("itemImageX", &GameData::itemImageX);
        s.Field("itemImageY", &GameData::itemImageY);
        s.Field("objectActive0", &GameData::objectActive0);
        s.Field("objectActive1", &GameData::objectActive1);
        s.Field("objectActive2", &GameData::objectActive2);
        s.Field("objectActive3", &GameData::objectActive3);
        s.Field("objectActive4", &GameData::objectActive4);
        s.Field("cameraPositionY", &GameData::cameraPositionY);
    }
};

// The option file. resolutionPosX is the local x of the resolution check mark, which encodes the
// chosen resolution; the volumes are slider values on the scale -20 (silent) ... 0 (full).
struct OptionData {
    int languageNumber = 0;
    float resolutionPosX = 0;
    float masterVolume = 0;
    float bgmVolume = 0;
    float effectVolume = 0;

    static void Describe(host::Schema<OptionData>& s) {
        s.Field("languageNumber", &OptionData::languageNumber);
        s.Field("resolutionPosX", &OptionData::resolutionPosX);
        s.Field("masterVolume", &OptionData::masterVolume);
        s.Field("bgmVolume", &OptionData::bgmVolume);
        s.Field("effectVolume", &OptionData::effectVolume);
    }
};

}  // namespace game
