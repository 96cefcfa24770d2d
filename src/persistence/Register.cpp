/*
 * Adds the data manager, the save components and the options menu's components to the registry it
 * is given, each type once; the types come from the persistence headers included here.
 */
#include "Registration.h"
#include "persistence/DataManager.h"
#include "persistence/Options.h"
#include "persistence/SavePoints.h"

namespace game {

void RegisterPersistence(host::Registry& r) {
    r.Add<DataManager>();
    r.Add<SaveData>();
    r.Add<DoesSaveExist>();
    r.Add<OptionIcon>();
    r.Add<OptionExit>();
    r.Add<ChangeLanguage>();
    r.Add<ChangeResolution>();
    r.Add<ChangeResolutionCover>();
    r.Add<Option_GameExit_Reset_Button>();
    r.Add<Option_GameExit_Reset_No_Button>();
    r.Add<Option_GameExit_Reset_Yes_Button>();
    r.Add<CameraResolution>();
    r.Add<HoverPointerOption>();
}

}  // namespace game
