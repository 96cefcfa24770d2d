#include "Registration.h"
#include "persistence/DataManager.h"
#include "persistence/Options.h"
#include "persistence/SavePoints.h"

namespace game {

void RegisterPersistence(host::Registry& r) {
    r.Add<DataManager>("DataManager");
    r.Add<SaveData>("SaveData");
    r.Add<DoesSaveExist>("DoesSaveExist");
    r.Add<OptionIcon>("OptionIcon");
    r.Add<OptionExit>("OptionExit");
    r.Add<ChangeLanguage>("ChangeLanguage");
    r.Add<ChangeResolution>("ChangeResolution");
    r.Add<ChangeResolutionCover>("ChangeResolutionCover");
    r.Add<Option_GameExit_Reset_Button>("Option_GameExit_Reset_Button");
    r.Add<Option_GameExit_Reset_No_Button>("Option_GameExit_Reset_No_Button");
    r.Add<Option_GameExit_Reset_Yes_Button>("Option_GameExit_Reset_Yes_Button");
    r.Add<CameraResolution>("CameraResolution");
}

}  // namespace game
