/*
 * Compares the saved lists of the scene's data manager with the lock record and reports each
 * locked entry that no longer stands at its index. SavedLists gathers the current lists from the
 * component's field table, and CheckSavedListLock reads the record and walks it against them. The
 * record is written only when updates are requested, and then only if it is absent or differs with
 * nothing moved.
 */
#include "checks/SavedListLock.h"

#include <string>
#include <string_view>

namespace game {

namespace {
constexpr std::string_view kDataManager = "DataManager";
constexpr std::string_view kSavedListPrefix = "onOffObjects";
constexpr int kLockFormat = 1;
}  // namespace

host::Json SavedLists(const host::ContentScene& scene) {
    host::Json lists = host::Json::object();
    for (const auto& e : scene.Components()) {
        if (host::TypeOf(*e.component) != kDataManager) continue;
        const host::ComponentInfo* info = e.component->Info();
        // A first data manager without field information ends the search with no lists; later ones
        // are not tried.
        if (!info || !info->record) break;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "onOffObjects2" passes, "myonOffObjects" does not.
        for (const host::FieldInfo& field : info->record->fields)
            if (field.name.rfind(kSavedListPrefix, 0) == 0) lists[field.name] = field.dump(e.component);
        break;  // the first data manager is the one that saves
    }
    return lists;
}

void CheckSavedListLock(host::ContentScene& scene) {
    const host::Json lists = SavedLists(scene);
    if (lists.empty()) return;
    std::string problem;
    std::optional<host::Json> lock = scene.ReadRecord(kSavedListLockFile, problem);
    const std::string shown = scene.RecordPath(kSavedListLockFile);
    if (!lock) {
        // A problem means the lock could not be used, so it is reported and left as it is, even
        // when updating.
        if (!problem.empty()) {
            scene.Add(shown + ": " + problem);
            return;
        }
        // No lock yet: nothing to compare with; the update writes the first one.
        if (scene.UpdateRecords())
            scene.WriteRecord(kSavedListLockFile, {{"format", kLockFormat}, {"lists", lists}});
        return;
    }
    if (!lock->is_object() || !(*lock)["lists"].is_object()) {
        scene.Add(shown + ": the lock is {\"format\": 1, \"lists\": {LIST: [PATH, ...]}}");
        return;
    }
    // Set by every mismatch below. The loops carry on, so one run reports them all, and the flag
    // then holds back the write.
    bool moved = false;
    const host::Json& locked = (*lock)["lists"];
    for (auto it = locked.begin(); it != locked.end(); ++it) {
        const std::string list = std::string(kDataManager) + "." + it.key();
        if (!it.value().is_array()) {
            scene.Add(shown + ": " + it.key() + " is not a list of paths");
            moved = true;
            continue;
        }
        // This test must precede the lookup below: lists is const, so indexing cannot add a
        // missing key.
        if (!lists.contains(it.key())) {
            std::string message = list;
            message += ": the saved list is gone, but ";
            message += shown;
            message += " holds it; every save stores it";
            scene.Add(message);
            moved = true;
            continue;
        }
        const host::Json& now = lists[it.key()];
        // Only locked indexes are visited. With [A, B, C] locked, [A, C] reports entry 1 as
        // changed and entry 2 as gone, while [A, B, C, D] reports nothing.
        for (std::size_t i = 0; i < it.value().size(); ++i) {
            const host::Json& was = it.value()[i];
            const std::string entry = list + "[" + std::to_string(i) + "]";
            if (i >= now.size()) {
                std::string message = entry;
                message += ": ";
                message += was.dump();
                message += " is gone; saves restore entry ";
                message += std::to_string(i);
                message += " by its place (";
                message += shown;
                message += "), so entries may only be appended";
                scene.Add(message);
                moved = true;
            } else if (now[i] != was) {
                std::string message = entry;
                message += ": ";
                message += now[i].dump();
                message += " stands where ";
                message += shown;
                message += " has ";
                message += was.dump();
                message += "; saves restore entry ";
                message += std::to_string(i);
                message += " by its place, so entries may only be appended";
                scene.Add(message);
                moved = true;
            }
        }
    }
    // Appended entries and new lists are recorded only on request, and never over a move.
    if (scene.UpdateRecords() && !moved && lists != locked)
        scene.WriteRecord(kSavedListLockFile, {{"format", kLockFormat}, {"lists", lists}});
}

}  // namespace game
