/*
 * Enters the component classes of the title area and the chapter endings in the registry passed by
 * the caller, with one Add call per class.
 */
#include "Registration.h"
#include "flow/Chapter.h"
#include "flow/Title.h"

namespace game {

void RegisterFlow(host::Registry& r) {
    r.Add<GamePlay>();
    r.Add<DoubleClickToSelectInitialLanguage>();
    r.Add<StartLanguageExit>();
    r.Add<StartScript>();
    r.Add<StartMenuFadeOut>();
    r.Add<GameQuit>();
    r.Add<MoreGames>();
    r.Add<OpenURL>();
    r.Add<PatternMotion>();
    r.Add<ChapterClear>();
    r.Add<ChapterClearContinueButton>();
    r.Add<Ending>();
}

}  // namespace game
