// The game's scenario expectations: the view, the inventory and the selection from the game
// manager, music and sound effects from the audio manager's clip tables.
#include <optional>
#include <string>
#include <vector>

#include "checks/Checks.h"
#include "host/Host.h"

namespace game {

namespace {

using host::Check;
using host::ExpectationArgs;
using host::Json;
using host::OptString;
using host::ScenarioState;

// Dumping as JSON adds the quotes and escapes inner ones. The replace handler matters because the
// default one throws on invalid UTF-8, which would turn a failure message into an exception.
std::string Quote(const std::string& s) {
    return Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
}
// The missing value is printed without quotes, so it can be told from a string that reads "null".
std::string Show(const OptString& s) {
    return s ? Quote(*s) : "null";
}
std::string ShowJson(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The field of the latest (or first) component of `type`, or why there is none.
std::optional<Json> FieldOf(const ScenarioState& state, const std::string& type, bool latest,
                            const char* field, std::string& why) {
    // `why` is written only on failure, so callers read it only after an empty result. A field
    // that exists but holds JSON null is still a result.
    host::Component* c = state.FindComponent(type, latest);
    if (!c) {
        why = "no " + type + " in the scene";
        return std::nullopt;
    }
    if (!host::FieldOf(*c, field)) {
        why = type + " has no field " + field;
        return std::nullopt;
    }
    return host::ReadField(*c, field);
}

// The numbers under which a clip id stands in a clip table, as "music 2" or "clip "id"".
std::string ClipName(const char* what, const std::string& id, const std::optional<Json>& table) {
    // One clip may stand in several entries, so all its numbers are joined: an id in entries 2 and
    // 5 gives "music 2 or music 5". Without a usable table, or with an id not in it, the quoted id
    // is shown.
    std::string names;
    if (table && table->is_array())
        for (std::size_t i = 0; i < table->size(); ++i)
            if ((*table)[i].is_string() && (*table)[i].get<std::string>() == id)
                names += (names.empty() ? "" : " or ") + std::string(what) + " " + std::to_string(i);
    return names.empty() ? "clip " + Quote(id) : names;
}

// The clip id of entry `number` of a clip table, or why there is none.
std::optional<std::string> ClipOf(const std::optional<Json>& table, int number, std::string& why) {
    if (!table || !table->is_array()) return std::nullopt;
    // A table of 4 entries accepts 0 to 3; both 4 and -1 end here with "the table has 4 entries".
    if (number < 0 || static_cast<std::size_t>(number) >= table->size()) {
        why = "the table has " + std::to_string(table->size()) + " entries";
        return std::nullopt;
    }
    const Json& e = (*table)[static_cast<std::size_t>(number)];
    if (!e.is_string()) {
        why = "entry " + std::to_string(number) + " has no clip";
        return std::nullopt;
    }
    return e.get<std::string>();
}

// Clip ids of the sound effects started since the previous group ("SFXSound" objects).
std::vector<std::string> SoundEffects(const ScenarioState& state) {
    // Repeats are kept, so an effect started twice is listed twice.
    std::vector<std::string> ids;
    for (auto& s : state.SoundsStarted())
        if (s.object == "SFXSound") ids.push_back(s.clip);
    return ids;
}

}  // namespace

void RegisterExpectations(host::CheckRegistry& checks, const CheckedTypes& types) {
    // The names are copied because `types` may be the temporary default argument, while the
    // lambdas below are stored and run later.
    const std::string gameManager = types.gameManager, audioManager = types.audioManager;

    // expect nowPosition "Sofa" | null; expect selected "Graphite" | null
    for (const char* what : {"nowPosition", "selected"}) {
        const bool now = std::string(what) == "nowPosition";
        checks.AddExpectation(what, [gameManager, now](const ExpectationArgs& args) -> host::Expectation {
            // Arguments are read when the expectation is built, so a malformed one is met before
            // any state is checked. The inner lambda then holds copies of the parsed values and
            // does not refer to `args`.
            args.Count(1);
            OptString want = args.StringOrNull(0);
            return [=](const ScenarioState& state) -> Check {
                std::string why;
                auto j = FieldOf(state, gameManager, true, now ? "nowPosition" : "inventory", why);
                if (!j) return {false, Show(want), why};
                // The selection sits inside the inventory object, not in a field of its own. If it
                // is missing, the substitute text is compared like any string, so expecting null
                // fails instead of passing by accident.
                Json v = now ? *j
                             : (j->is_object() && j->contains("inventorySelectString")
                                    ? (*j)["inventorySelectString"]
                                    : Json("no selection field"));
                OptString got = v.is_string() ? OptString(v.get<std::string>()) : std::nullopt;
                // A number or object is neither a name nor null; it is reported as it is, since
                // reading it as empty would satisfy an expected null.
                if (!v.is_string() && !v.is_null()) return {false, Show(want), ShowJson(v)};
                return {got == want, Show(want), Show(got)};
            };
        });
    }

    // expect inventory SLOT "Item" | null
    checks.AddExpectation("inventory", [gameManager](const ExpectationArgs& args) -> host::Expectation {
        args.Count(2);
        int slot = args.Integer(0);
        OptString want = args.StringOrNull(1);
        return [=](const ScenarioState& state) -> Check {
            std::string why;
            auto j = FieldOf(state, gameManager, true, "inventory", why);
            if (!j) return {false, Show(want), why};
            if (!j->is_object() || !j->contains("haveItem") || !(*j)["haveItem"].is_array())
                return {false, Show(want), "the inventory has no haveItem array"};
            const Json& items = (*j)["haveItem"];
            // Slots count from 0: with 6 slots, 5 is the last and 6 yields "no slot 6 (6 slots)".
            if (slot < 0 || static_cast<std::size_t>(slot) >= items.size())
                return {false, Show(want),
                        "no slot " + std::to_string(slot) + " (" + std::to_string(items.size()) + " slots)"};
            const Json& v = items[static_cast<std::size_t>(slot)];
            OptString got = v.is_string() ? OptString(v.get<std::string>()) : std::nullopt;
            // Two empty optionals compare equal, so a null slot meets an expected null.
            return {got == want, Show(want), Show(got)};
        };
    });

    // expect music N | none: what the "BGMSound" object plays
    checks.AddExpectation("music", [audioManager](const ExpectationArgs& args) -> host::Expectation {
        args.Count(1);
        std::optional<int> want;
        if (!args.Is(0, "none")) want = args.Integer(0);
        return [=](const ScenarioState& state) -> Check {
            std::string why;
            auto table = FieldOf(state, audioManager, false, "bgmClip", why);
            std::string expected = want ? "music " + std::to_string(*want) : "none";
            // Only a numbered expectation needs the table. For "none" a missing table is
            // tolerated, as it would serve only to name the clip that plays.
            std::optional<std::string> wantId;
            if (want) {
                if (!table) return {false, expected, why};
                wantId = ClipOf(table, *want, why);
                if (!wantId) return {false, expected, "no music " + std::to_string(*want) + ": " + why};
            }
            host::Object* bgm = host::Find("BGMSound");
            host::AudioSource* source = bgm ? bgm->GetAudio() : nullptr;
            // A missing object or source, a stopped source and one without a clip all count as
            // silence, which passes just when "none" was expected.
            if (!source || !source->playing || !source->clip) return {!want, expected, "none"};
            // Clip ids are compared, not numbers: if entries 1 and 3 hold the same clip, expecting
            // either passes while it plays. For "none", `wantId` is empty and the result is false.
            return {wantId && *wantId == source->clip.id, expected,
                    ClipName("music", source->clip.id, table)};
        };
    });

    // expect sfx N: sound effect N started since the previous group
    checks.AddExpectation("sfx", [audioManager](const ExpectationArgs& args) -> host::Expectation {
        args.Count(1);
        int want = args.Integer(0);
        return [=](const ScenarioState& state) -> Check {
            std::string why;
            std::string expected = "sound effect " + std::to_string(want);
            auto table = FieldOf(state, audioManager, false, "sfxClip", why);
            if (!table) return {false, expected, why};
            auto wantId = ClipOf(table, want, why);
            if (!wantId) return {false, expected, "no sound effect " + std::to_string(want) + ": " + why};
            std::string shown;
            bool found = false;
            // The loop goes on after a match so that the message lists all the effects started.
            for (auto& id : SoundEffects(state)) {
                found = found || id == *wantId;
                shown += (shown.empty() ? "" : ", ") + ClipName("sound effect", id, table);
            }
            return {found, expected, shown.empty() ? "no sound effect started" : shown};
        };
    });

    // expect no sfx [N]: no sound effect (N) started since the previous group
    checks.AddExpectation("no sfx", [audioManager](const ExpectationArgs& args) -> host::Expectation {
        if (args.Size() > 1) throw host::ScriptError("expect no sfx takes at most a number");
        std::optional<int> number;
        if (args.Size() == 1) number = args.Integer(0);
        return [=](const ScenarioState& state) -> Check {
            std::string why;
            auto table = FieldOf(state, audioManager, false, "sfxClip", why);
            std::optional<std::string> id;
            if (number) {
                if (!table) return {false, "no sound effect " + std::to_string(*number), why};
                id = ClipOf(table, *number, why);
                // An unknown number fails the check; otherwise a mistyped one would pass simply
                // because it never sounds.
                if (!id) return {false, "no sound effect " + std::to_string(*number), why};
            }
            std::string shown;
            bool clean = true;
            for (auto& s : SoundEffects(state)) {
                // Without a number, one started effect is enough to fail. With distinct clips 3
                // and 5 started, "no sfx 4" passes, while "no sfx 5" and a bare "no sfx" fail.
                if (!id || s == *id) clean = false;
                shown += (shown.empty() ? "" : ", ") + ClipName("sound effect", s, table);
            }
            return {clean, number ? "no sound effect " + std::to_string(*number) : "no sound effect",
                    shown.empty() ? "no sound effect started" : shown};
        };
    });
}

}  // namespace game
