#include "Registration.h"
#include "flow/Chapter.h"
#include "flow/Title.h"

namespace game {

void RegisterFlow(host::Registry& r) {
    r.Add<GamePlay>("GamePlay");
    r.Add<DoubleClickToSelectInitialLanguage>("DoubleClickToSelectInitialLanguage");
    r.Add<StartLanguageExit>("StartLanguageExit");
    r.Add<StartScript>("StartScript");
    r.Add<StartMenuFadeOut>("StartMenuFadeOut");
    r.Add<GameQuit>("GameQuit");
    r.Add<MoreGames>("MoreGames");
    r.Add<OpenURL>("OpenURL");
    r.Add<PatternMotion>("PatternMotion");
    r.Add<ChapterClear>("ChapterClear");
    r.Add<ChapterClearContinueButton>("ChapterClearContinueButton");
    r.Add<Ending>("Ending");
}

}  // namespace game
