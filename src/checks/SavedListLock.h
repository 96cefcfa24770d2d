// The saved-list lock: a committed record of every saved list's object paths in order
// ("saved_lists.lock.json" beside the scene). A game file stores one flag per entry by position,
// so an entry that moves or goes makes every save restore the wrong objects; entries appended at
// the end are new and harmless. The rule reports moved and gone entries; `--check --update-lock`
// records the lists as they are, when nothing has moved.
#pragma once

#include "host/Checks.h"

namespace game {

inline constexpr const char* kSavedListLockFile = "saved_lists.lock.json";

// The saved lists of the scene's data manager, by field name, as object paths.
host::Json SavedLists(const host::ContentScene& scene);

void CheckSavedListLock(host::ContentScene& scene);

}  // namespace game
