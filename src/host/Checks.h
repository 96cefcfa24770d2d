// What the game adds to its tools: scenario expectations (`expect NAME ...` in a script) and
// content rules (findings of `ossivane-sim --check`), registered by name. The scenario runner and
// the content checker know none of the game's classes; a room adds its own probe or rule in its own
// folder and registers it with the game's checks.
#pragma once

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/Component.h"
#include "host/Fields.h"
#include "host/Object.h"
#include "host/Registry.h"

namespace host {

// A script line that cannot be read: the runner stops before running (exit 2, with the line).
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The outcome of an expectation: whether it held, and what was expected and found, as shown.
struct Check {
    bool pass = false;
    std::string expected, actual;
};

// The words of an expectation line after its name, and the runner's readings of them. A reading
// that does not fit throws ScriptError.
class ExpectationArgs {
public:
    struct Word {
        std::string text;  // a quoted word: its contents
        bool quoted = false;
    };
    ExpectationArgs(std::string name, std::vector<Word> words)
        : name_(std::move(name)), words_(std::move(words)) {}

    const std::string& Name() const { return name_; }
    std::size_t Size() const { return words_.size(); }
    const Word& At(std::size_t i) const {
        if (i >= words_.size()) throw ScriptError("expect " + name_ + " needs more arguments");
        return words_[i];
    }
    // Exactly n words.
    void Count(std::size_t n) const {
        if (words_.size() != n)
            throw ScriptError("expect " + name_ + " takes " + std::to_string(n) + " argument" +
                              (n == 1 ? "" : "s"));
    }
    float Number(std::size_t i) const {
        const Word& w = At(i);
        if (!w.quoted && !w.text.empty()) {
            char* end = nullptr;
            float v = std::strtof(w.text.c_str(), &end);
            if (end && *end == '\0' && std::isfinite(v)) return v;
        }
        throw ScriptError("expected a number, found " + Shown(w));
    }
    int Integer(std::size_t i) const {
        const Word& w = At(i);
        if (!w.quoted && !w.text.empty()) {
            char* end = nullptr;
            long v = std::strtol(w.text.c_str(), &end, 10);
            if (end && *end == '\0' && v >= -1000000000L && v <= 1000000000L) return static_cast<int>(v);
        }
        throw ScriptError("expected a whole number, found " + Shown(w));
    }
    std::string String(std::size_t i) const {
        const Word& w = At(i);
        if (!w.quoted) throw ScriptError("expected a string in double quotes, found " + w.text);
        return w.text;
    }
    // A quoted string, or null.
    OptString StringOrNull(std::size_t i) const {
        const Word& w = At(i);
        if (w.quoted) return w.text;
        if (w.text == "null") return std::nullopt;
        throw ScriptError("expected a string in double quotes or null, found " + w.text);
    }
    // The bare word `word` at i.
    bool Is(std::size_t i, std::string_view word) const {
        return i < words_.size() && !words_[i].quoted && words_[i].text == word;
    }

private:
    static std::string Shown(const Word& w) { return w.quoted ? Json(w.text).dump() : w.text; }
    std::string name_;
    std::vector<Word> words_;
};

// A sound source that started playing: its object's name and its clip's id.
struct StartedSound {
    std::string object, clip;
};

// What an expectation reads when it runs, besides the scene (which it reaches through the host
// services, as game code does).
class ScenarioState {
public:
    virtual ~ScenarioState() = default;
    // Every sound started since the previous group of expectations, in order, once per Play.
    virtual std::vector<StartedSound> SoundsStarted() const = 0;
    // The component of this class on a live object: the most recently made one, or the first.
    virtual Component* FindComponent(std::string_view type, bool latest) const = 0;
};

using Expectation = std::function<Check(const ScenarioState&)>;
// Reads the line's words (ScriptError when they do not fit) into an expectation to run later.
using ExpectationParser = std::function<Expectation(const ExpectationArgs&)>;

// A loaded scene as the content checker reads it: every component of every object, active or not.
class ContentScene {
public:
    struct Entry {
        Object* object = nullptr;
        Component* component = nullptr;
    };
    virtual ~ContentScene() = default;
    virtual const std::vector<Entry>& Components() const = 0;
    virtual Object* FindPath(std::string_view path) const = 0;
    // Records a rule compares with are JSON files beside the scene's manifest, by plain name.
    // Reading one gives nothing (and no problem) when there is none; a file that does not parse is
    // a problem.
    virtual std::optional<Json> ReadRecord(const std::string& name, std::string& problem) const = 0;
    virtual std::string RecordPath(const std::string& name) const = 0;  // as findings show it
    // The checker was asked to record what it compares with (`--check --update-lock`).
    virtual bool UpdateRecords() const = 0;
    // Writes a record (in the content layout); only while UpdateRecords().
    virtual void WriteRecord(const std::string& name, const Json& value) = 0;
    // One finding: "OBJECT PATH: Class.field: what is wrong".
    virtual void Add(std::string finding) = 0;
};

using ContentRule = std::function<void(ContentScene&)>;

// Component reading through field tables, for rules and expectations alike.
inline std::string TypeOf(const Component& c) {
    return c.Info() ? c.Info()->name : std::string(c.TypeName());
}
inline const FieldInfo* FieldOf(const Component& c, std::string_view field) {
    const ComponentInfo* info = c.Info();
    return info && info->record ? info->record->FindField(field) : nullptr;
}
// The field's value as JSON; null when the class has no such field.
inline Json ReadField(const Component& c, std::string_view field) {
    const FieldInfo* f = FieldOf(c, field);
    return f ? f->dump(&c) : Json();
}
// "OBJECT PATH: Class.field: ", the start of a finding.
inline std::string Where(const Object& o, const Component& c, std::string_view field = {}) {
    std::string s = o.Path() + ": " + TypeOf(c);
    if (!field.empty()) s += "." + std::string(field);
    return s + ": ";
}

// Expectations and content rules by name. A name is taken once: a second registration under it
// stops the program at start-up, naming it.
class CheckRegistry {
public:
    // `name` is the expectation's first word, or its first two ("no sfx").
    void AddExpectation(const std::string& name, ExpectationParser parse) {
        if (FindExpectation(name)) Taken("expectation", name);
        expectations_.emplace_back(name, std::move(parse));
    }
    void AddContentRule(const std::string& name, ContentRule rule) {
        for (auto& r : rules_)
            if (r.first == name) Taken("content rule", name);
        rules_.emplace_back(name, std::move(rule));
    }
    const ExpectationParser* FindExpectation(std::string_view name) const {
        for (auto& e : expectations_)
            if (e.first == name) return &e.second;
        return nullptr;
    }
    const std::vector<std::pair<std::string, ContentRule>>& ContentRules() const { return rules_; }

private:
    [[noreturn]] static void Taken(const char* what, const std::string& name) {
        throw std::logic_error(std::string("a second ") + what + " is registered as \"" + name + "\"");
    }
    std::vector<std::pair<std::string, ExpectationParser>> expectations_;
    std::vector<std::pair<std::string, ContentRule>> rules_;
};

// The process's checks, filled with the game's by RegisterGame.
inline CheckRegistry& Checks() {
    static CheckRegistry registry;
    return registry;
}

// What a game gives the headless host (the tests, the scenario runner, the content checker and the
// benchmarks): its component classes into Components() and its checks into Checks(). Defined once
// by the game; the host calls it before its first load; a second call does nothing.
void RegisterGame();

}  // namespace host
