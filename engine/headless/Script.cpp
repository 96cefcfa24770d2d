/*
 * Plays text scripts against a headless game and reports the first line that fails. Parser splits
 * each line with Lex and turns it into a Command holding a closure: an expectation that yields a
 * Check, or an action that may yield a Stop. Only when the whole script and its includes have
 * parsed does Runner make a temporary data folder, start the host, load the scene and execute the
 * commands. Consecutive expectations form a group that looks at the same window of log lines,
 * addresses and sounds; the next action closes it. The result is a status that tells a pass, a
 * failed game state and bad input apart.
 */
#include "engine/headless/Script.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "engine/headless/ContentCheck.h"
#include "engine/headless/Headless.h"
#include "engine/headless/StateDump.h"
#include "host/Checks.h"
#include "host/Host.h"
#include "host/Registry.h"

namespace engine::sim {

namespace fs = std::filesystem;
using host::Json;

namespace {

// Numbers compare within this unless an expectation says `within` or `exactly`.
constexpr double kDefaultTolerance = 0.001;
// The longest wait or drag a script may ask for: an hour of game time.
constexpr float kLongestWait = 3600;
// Log lines shown with a failed log expectation, the most recent ones.
constexpr std::size_t kShownLines = 20;

// ---- lexing -------------------------------------------------------------------------------

struct ScriptError {
    // Carries no position: the parsing helpers throw it and Parser::Lines adds the script's name
    // and line number.
    std::string message;
};

// A token keeps both its text and its place in the line, because paths and JSON values that span
// several tokens are later cut from the line as it was written.
struct Tok {
    std::string text;  // quoted: unescaped contents
    bool quoted = false;
    std::size_t begin = 0, end = 0;  // in Line::code
};

// One script line after lexing. A blank line or a line with only a comment has no tokens.
struct Line {
    int number = 0;
    std::string code;  // the line without its comment and surrounding blanks
    std::vector<Tok> toks;
};

// The cast is needed because isspace is undefined for negative values, which bytes of non-ASCII
// text become where char is signed.
bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Works in two passes: the first finds where a comment starts, the second cuts the remaining text
// into tokens. Throws ScriptError for a bad escape or an unclosed string.
Line Lex(int number, const std::string& raw) {
    Line l;
    l.number = number;
    bool inString = false;
    std::size_t codeEnd = raw.size();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (inString) {
            // Skips the character after a backslash, so that \" does not end the string and a
            // later # is still taken as part of it.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '#') {
            // Outside quotes a # ends the code even in the middle of a word: "wait 1#x" is read as
            // "wait 1".
            codeEnd = i;
            break;
        }
    }
    std::size_t b = 0;
    while (b < codeEnd && IsBlank(raw[b])) ++b;
    while (codeEnd > b && IsBlank(raw[codeEnd - 1])) --codeEnd;
    // Token offsets count from this trimmed text, so a later substr must be taken from code and
    // not from the raw line.
    l.code = raw.substr(b, codeEnd - b);
    const std::string& s = l.code;
    std::size_t i = 0;
    while (i < s.size()) {
        if (IsBlank(s[i])) {
            ++i;
            continue;
        }
        // A token that starts with a quote is unescaped; any other keeps its characters as
        // written.
        Tok t;
        t.begin = i;
        if (s[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < s.size()) {
                char c = s[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    t.text += c;
                    continue;
                }
                // A backslash at the very end has nothing to escape; leaving the loop with closed
                // still false reports an unclosed string.
                if (i >= s.size()) break;
                char e = s[i++];
                if (e == 'n') {
                    t.text += '\n';
                } else if (e == '\\' || e == '"') {
                    t.text += e;
                } else if (e == 'x' && i + 2 <= s.size() && std::isxdigit(static_cast<unsigned char>(s[i])) &&
                           std::isxdigit(static_cast<unsigned char>(s[i + 1]))) {
                    // The byte may be any value, so a string can hold data that is not UTF-8
                    // although the script line itself must be.
                    t.text += static_cast<char>(std::stoi(s.substr(i, 2), nullptr, 16));
                    i += 2;
                } else {
                    throw ScriptError{std::string("unknown escape \\") + e +
                                      " in a string (use \\n, \\\\, \\\" or \\xHH)"};
                }
            }
            if (!closed) throw ScriptError{"a string is not closed"};
        } else {
            // While inside such a part, blanks do not end the word: {"a b":1} stays one token.
            // Quotes and backslashes are kept, since the JSON parser needs them later.
            bool inner = false;  // a quoted part inside a bare word, as in JSON
            while (i < s.size() && (inner || !IsBlank(s[i]))) {
                char c = s[i];
                // Copies the backslash and moves on to the character after it, so an escaped quote
                // is appended below without switching inner.
                if (inner && c == '\\' && i + 1 < s.size()) {
                    t.text += c;
                    c = s[++i];
                } else if (c == '"') {
                    inner = !inner;
                }
                t.text += c;
                ++i;
            }
        }
        // For a quoted token the range covers both quotes, though its text leaves them out.
        t.end = i;
        l.toks.push_back(std::move(t));
    }
    return l;
}

// ---- argument parsing ---------------------------------------------------------------------

// The index of the first byte of `s` that is not part of well-formed UTF-8, or npos.
std::size_t BadUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xC3 starts two bytes, 0xE2 three. A continuation byte,
        // or a byte from 0xF8 up, gives 0 and is reported.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the string is reported at its lead byte.
        if (n == 0 || i + n > s.size()) return i;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return i;
        // The second byte is enough to tell the forbidden ranges: 0xE0 0x80 would be an overlong
        // form, and 0xED 0xA0 begins a surrogate.
        const unsigned c1 = n > 1 ? static_cast<unsigned char>(s[i + 1]) : 0;
        // Overlong forms, UTF-16 surrogates and code points beyond U+10FFFF.
        if ((n == 2 && c < 0xC2) || (n == 3 && c == 0xE0 && c1 < 0xA0) ||
            (n == 3 && c == 0xED && c1 >= 0xA0) || (n == 4 && c == 0xF0 && c1 < 0x90) ||
            (n == 4 && (c > 0xF4 || (c == 0xF4 && c1 >= 0x90))))
            return i;
        i += n;
    }
    return std::string::npos;
}

// A string as the script would write it: JSON's quoting for text, \xHH for bytes that are not text.
std::string Quote(const std::string& s) {
    // The JSON writer throws on text that is not UTF-8, so only well-formed strings go to it.
    if (BadUtf8(s) == std::string::npos) return Json(s).dump();
    static const char* hex = "0123456789ABCDEF";
    std::string q = "\"";
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            q += '\\';
            q += ch;
        } else if (c == '\n') {
            q += "\\n";
        } else if (c < 0x20 || c >= 0x7F) {
            // Once a string has one bad byte, each byte from 0x7F up is written in hex, also those
            // of its well-formed characters; 0xFF appears as \xFF.
            q += "\\x";
            q += hex[c >> 4];
            q += hex[c & 0xF];
        } else {
            q += ch;
        }
    }
    return q + "\"";
}

// Takes a bare token only: a quoted "5" is a string and is refused.
float Number(const Tok& t) {
    if (!t.quoted && !t.text.empty()) {
        char* end = nullptr;
        float v = std::strtof(t.text.c_str(), &end);
        // The whole token must be consumed, so "1.5x" fails. The finite test also refuses inf, nan
        // and values too large for a float, such as 1e99.
        if (end && *end == '\0' && std::isfinite(v)) return v;
    }
    throw ScriptError{"expected a number, found " + (t.quoted ? Quote(t.text) : t.text)};
}

int Integer(const Tok& t) {
    if (!t.quoted && !t.text.empty()) {
        char* end = nullptr;
        long v = std::strtol(t.text.c_str(), &end, 10);
        // The bounds fit in an int, and they also catch overflow, because strtol then returns the
        // largest or smallest long, which lies outside them.
        if (end && *end == '\0' && v >= -1000000000L && v <= 1000000000L) return static_cast<int>(v);
    }
    throw ScriptError{"expected a whole number, found " + (t.quoted ? Quote(t.text) : t.text)};
}

// Only the exact words count; 1, True or a quoted "true" are refused.
bool Boolean(const Tok& t) {
    if (!t.quoted && t.text == "true") return true;
    if (!t.quoted && t.text == "false") return false;
    throw ScriptError{"expected true or false, found " + t.text};
}

std::string String(const Tok& t) {
    if (!t.quoted) throw ScriptError{"expected a string in double quotes, found " + t.text};
    return t.text;
}

// Tokens [a, b) as an object path: one quoted token, or the bare words as written (paths hold spaces).
std::string PathOf(const Line& l, std::size_t a, std::size_t b) {
    // Callers compute b by counting back from the end of the line, so an empty range means that
    // the words before the numbers or value are absent.
    if (b <= a) throw ScriptError{"an object path is missing"};
    if (b == a + 1 && l.toks[a].quoted) return l.toks[a].text;
    for (std::size_t i = a; i < b; ++i)
        if (l.toks[i].quoted) throw ScriptError{"a path is either one quoted string or bare words"};
    // Cuts from the written line instead of joining tokens, so two blanks inside an object's name
    // remain two.
    return l.code.substr(l.toks[a].begin, l.toks[b - 1].end - l.toks[a].begin);
}

// The text may come from several tokens, as a value with blanks such as [1, 2] does. The parser's
// exception becomes a ScriptError so that it is reported with its line.
Json JsonOf(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error&) {
        throw ScriptError{"not valid JSON: " + text};
    }
}

// A value for an operation: a quoted string, or a bare JSON value (number, true, false, null, ...).
Json ArgumentOf(const Tok& t) {
    // Quoting decides the type: "5" is passed as a string, a bare 5 as a number.
    if (t.quoted) return Json(t.text);
    try {
        return Json::parse(t.text);
    } catch (const Json::parse_error&) {
        throw ScriptError{"argument " + t.text + " is not a number, true, false, null or a quoted string"};
    }
}

host::Key KeyOf(const Tok& t) {
    static const std::pair<const char*, host::Key> names[] = {
        {"Left", host::Key::Left}, {"Right", host::Key::Right},   {"Up", host::Key::Up},
        {"Down", host::Key::Down}, {"Escape", host::Key::Escape}, {"Tab", host::Key::Tab}};
    for (auto& [n, k] : names)
        if (!t.quoted && t.text == n) return k;
    throw ScriptError{"unknown key " + t.text + " (Left, Right, Up, Down, Escape, Tab)"};
}

// A name in the data folder: a plain file name, so nothing a script names leaves the folder.
std::string DataName(const Tok& t) {
    // Quoted and bare names are both accepted. A zero byte, which \x00 can produce, is refused
    // too, since system calls would take it as the end of the name.
    const std::string& n = t.text;
    bool ok = !n.empty() && n != "." && n != "..";
    for (char c : n)
        if (c == '/' || c == '\\' || c == '\0') ok = false;
    if (!ok)
        throw ScriptError{"a data file is named by a plain file name (no folders, not . or ..), not " +
                          Quote(n)};
    return n;
}

// Checks that exactly n tokens follow index from. That index must not lie beyond the token count,
// as the subtraction is unsigned; callers pass the place right after a word already read. For
// "wait 1 2" it computes 3 - 1 = 2 and refuses.
void Count(const Line& l, std::size_t from, std::size_t n, const char* what) {
    if (l.toks.size() - from != n)
        throw ScriptError{std::string(what) + " takes " + std::to_string(n) + " argument" +
                          (n == 1 ? "" : "s")};
}

// Keeps whether a tolerance was written apart from its value, so expectations that take none can
// refuse even one equal to the default.
struct Tolerance {
    enum class Kind { Default, Within, Exactly } kind = Kind::Default;
    double within = kDefaultTolerance;
    bool given() const { return kind != Kind::Default; }
};

// Strips a trailing `within T` or `exactly` from tokens [.., end); returns the new end.
std::size_t StripTolerance(const Line& l, std::size_t begin, std::size_t end, Tolerance& tol) {
    // Only a bare word counts, so a string "exactly" at the end of the line stays an argument.
    if (end > begin && !l.toks[end - 1].quoted && l.toks[end - 1].text == "exactly") {
        tol.kind = Tolerance::Kind::Exactly;
        return end - 1;
    }
    // Needs the word and its number. In "expect position A 1 2 3 within 0.5" there are 8 tokens,
    // and the returned end is 6, just past the last coordinate.
    if (end >= begin + 2 && !l.toks[end - 2].quoted && l.toks[end - 2].text == "within") {
        tol.kind = Tolerance::Kind::Within;
        float w = Number(l.toks[end - 1]);
        if (w < 0) throw ScriptError{"within takes a tolerance of 0 or more"};
        tol.within = w;
        return end - 2;
    }
    return end;
}

// Maps an angle into [0, 360), so that equal directions become equal numbers: -90 gives 270, 360
// gives 0.
double OnCircle(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0) r += 360.0;
    // A tiny negative angle plus 360 can round to 360 itself, which must count as 0.
    if (r >= 360.0 || r == 0) r = 0;
    return r;
}

// Compares two numbers under a tolerance, on a circle of 360 degrees when circle is set. A NaN
// read from the game matches nothing.
bool Near(float expected, float actual, const Tolerance& tol, bool circle) {
    if (tol.kind == Tolerance::Kind::Exactly) {
        // Even an exact comparison treats 0 and 360 as the same angle.
        if (circle) return OnCircle(expected) == OnCircle(actual);
        return expected == actual;
    }
    double d = std::fabs(double(expected) - double(actual));
    if (circle) {
        d = std::fmod(d, 360.0);
        // Takes the shorter way round: 350 and 10 differ by 340 one way and by 20 the other, so
        // the result is 20.
        d = std::min(d, 360.0 - d);
    }
    // A difference equal to the tolerance passes; the small addition leaves room for rounding in
    // the subtraction.
    return d <= tol.within + 1e-12;
}

// Prints the wanted and the actual values with the same formatting, so a failure message can be
// compared by eye.
std::string Numbers(const std::vector<float>& v) {
    std::string s;
    for (float f : v) s += (s.empty() ? "" : " ") + host::Num(f);
    return s;
}

// Replaces bytes that are not UTF-8 instead of throwing, so a failure message can still be written
// for such data.
std::string ShowJson(const Json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Compares two JSON values by structure, applying the tolerance to the numbers found at any depth.
bool JsonNear(const Json& expected, const Json& actual, const Tolerance& tol) {
    // Both become floats first, so an integer 1 matches 1.0.
    if (expected.is_number() && actual.is_number())
        return Near(expected.get<float>(), actual.get<float>(), tol, false);
    if (expected.is_object() && actual.is_object()) {
        // Equal sizes together with every expected key being present mean the key sets are the
        // same; the order of keys does not matter.
        if (expected.size() != actual.size()) return false;
        // contains must come first, because reading an absent key from a constant JSON object is
        // undefined.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            if (!actual.contains(it.key()) || !JsonNear(it.value(), actual[it.key()], tol)) return false;
        return true;
    }
    if (expected.is_array() && actual.is_array()) {
        // Arrays must agree in length and, unlike object keys, in order.
        if (expected.size() != actual.size()) return false;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (!JsonNear(expected[i], actual[i], tol)) return false;
        return true;
    }
    // Strings, booleans, null and values of different kinds get no tolerance: they are equal or
    // not.
    return expected == actual;
}

// ---- commands -----------------------------------------------------------------------------

class Runner;

using host::Check;

// A command that stopped the script: status 1 (the game's state is not what the script needs)
// or 2 (a bad argument found only when it ran).
struct Stop {
    // Most stops are about the state of the game, so that is the default; bad input sets its
    // status itself.
    int status = kFailed;
    std::string message;
};

using Expectation = std::function<Check(Runner&)>;
using Action = std::function<std::optional<Stop>(Runner&)>;

// One parsed line, or a repeat with its nested lines. Execute tells the kinds apart by looking for
// a body first, then for expect, and calls act otherwise, so exactly one of the three must be
// filled.
struct Command {
    std::string file;  // the script it was read from, as messages name it
    int line = 0;
    std::string text;
    Expectation expect;         // set for expect lines
    Action act;                 // set for other lines, except repeat
    int repeat = 0;             // repeat N: the body runs N times
    std::vector<Command> body;  // repeat only
};

// Owns the running game and its temporary data folder, and carries the state that lasts over a
// restart. As a ScenarioState it is also what the game's registered expectations are given to look
// at.
class Runner : public host::ScenarioState {
public:
    Runner(const Options& options, std::ostream& output, std::ostream& errors, std::string name)
        : opt(options), out(output), err(errors), name_(std::move(name)) {}
    // The host goes first, so that the game has ended before its folder is removed. The folder's
    // name is empty if it could not be made, and then nothing is deleted. The error code keeps
    // remove_all from throwing in a destructor.
    ~Runner() {
        host_.reset();
        std::error_code ec;
        if (!data_.empty()) fs::remove_all(data_, ec);
    }
    // A copy would remove the same folder a second time, and the hooks set on the host hold this
    // object's address.
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Makes the data folder, starts the game and runs the commands; returns the status for the
    // caller. The accessors below need the host that it starts.
    int Run(const std::vector<Command>& commands, const std::string& scenePath);
    // Ends the game and starts it again on the same data folder: a fresh host, scene and
    // singletons, as when a player quits and launches the game again.
    std::optional<Stop> Restart();
    // The screen's size in pixels (a `screen` line); kept by a restart.
    void Screen(int width, int height) {
        // Stored as well as applied, because StartHost gives each new host this size again.
        screen_ = std::make_pair(width, height);
        H().platform().SetResolution(width, height, false);
    }

    // Valid only once StartHost has made the host, which holds for every command, as they run
    // after it.
    HeadlessHost& H() { return *host_; }
    World& W() { return host_->world(); }
    const std::string& DataFolder() const { return data_; }

    // Windows of what happened since the previous group of expectations.
    std::vector<std::string> LogWindow() {
        // With 5 lines and the mark at 3, the window is the last two. The min turns a mark beyond
        // the end into an empty window instead of an invalid range.
        auto& lines = W().LogLines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(logMark_, lines.size())), lines.end()};
    }
    std::vector<std::string> UrlWindow() {
        auto& urls = H().platform().urls;
        return {urls.begin() + static_cast<std::ptrdiff_t>(std::min(urlMark_, urls.size())), urls.end()};
    }
    // The same kind of window over the sounds the runner has collected itself, offered to
    // registered expectations.
    std::vector<host::StartedSound> SoundsStarted() const override {
        return {sounds_.begin() + static_cast<std::ptrdiff_t>(std::min(soundMark_, sounds_.size())),
                sounds_.end()};
    }
    host::Component* FindComponent(std::string_view type, bool latest) const override {
        return FindComponentOfType(type, latest);
    }

    // Remembers every sound source seen playing (once per object and Play).
    void ScanSounds() {
        // Looks at each object's source as it is now, so it must run often; it is called after
        // each step, after each action and before a group of expectations.
        W().ForEachObject([&](Object& o) { SoundSeen(o); });
    }
    void SoundSeen(Object& o) {
        host::AudioSource* a = o.GetAudio();
        if (!a || !a->playing) return;
        // The insert succeeds only for a new combination of object and playId, so a source that
        // plays for ten frames is recorded at the first one. The clip's id is copied now, as the
        // object may be gone when the expectation runs.
        if (seenSounds_.insert({o.Ref().slot(), o.Ref().generation(), a->playId}).second)
            sounds_.push_back({o.Name(), a->clip.id});
    }

    // The component of this type on a live object: the most recently made one, or the first.
    Component* FindComponentOfType(std::string_view type, bool latest) const {
        Component* found = nullptr;
        std::uint64_t order = 0;
        host_->world().ForEachObject([&](Object& o) {
            // Objects marked as destroyed can still be visited, so they are left out here.
            if (o.Destroyed()) return;
            for (auto& c : o.Components()) {
                if (c->TypeName() != type) continue;
                // Until something is found, order has no meaning, hence the first test. With
                // matches at scene orders 3 and 7, latest picks 7 and otherwise 3 is picked; on a
                // tie the one visited first stays.
                if (!found || (latest ? o.SceneOrder() > order : o.SceneOrder() < order)) {
                    found = c.get();
                    order = o.SceneOrder();
                }
            }
        });
        return found;
    }

    // Data files whose next write is to fail. The fault command adds a name and the write hook
    // removes it, so one entry fails one write. It belongs to the runner, so a fault not yet used
    // outlasts a restart.
    std::set<std::string> faults;
    // Options and streams are references and must outlive the runner.
    const Options& opt;
    std::ostream& out;
    std::ostream& err;

private:
    // Replaces the host with a fresh one and loads the scene. On failure its message ends in a
    // line break.
    std::optional<Stop> StartHost();
    // Runs the commands in order; false at the first failure (status set, message written).
    bool Execute(const std::vector<Command>& commands, int& status);

    // Moves the marks to the present end, so the next group sees only what happens from here on.
    void EndGroup() {
        logMark_ = W().LogLines().size();
        urlMark_ = H().platform().urls.size();
        soundMark_ = sounds_.size();
    }

    std::string name_;
    // Stays empty until the folder exists, which the destructor relies on.
    std::string data_;
    std::string scenePath_;
    // Empty leaves the host's own size in place.
    std::optional<std::pair<int, int>> screen_;
    // True while the last command run was an expectation, which keeps a run of them on one window.
    bool inGroup_ = false;
    std::unique_ptr<HeadlessHost> host_;
    std::size_t logMark_ = 0, urlMark_ = 0, soundMark_ = 0;
    std::vector<host::StartedSound> sounds_;  // sound sources started, in order
    std::set<std::tuple<std::uint32_t, std::uint32_t, std::uint64_t>> seenSounds_;
};

// ---- expectations -------------------------------------------------------------------------

Check Missing(const std::string& expected, const std::string& path) {
    // An absent object is a failed check with an explanation, not an error that stops the script
    // as bad input.
    return {false, expected, "no object at path " + Quote(path)};
}

// A vector read from an object, or why it cannot be read.
struct Reading {
    // An empty missing means that values can be used; otherwise it holds the reason shown as the
    // actual result.
    std::vector<float> values;
    std::string missing;
};
using Reader = std::function<Reading(Object&)>;

Expectation VectorExpectation(const std::string& path, const std::vector<float>& want, Tolerance tol,
                              bool circle, const Reader& read) {
    // Captures by value, because the closure runs long after the parsed line is gone. The object
    // is looked up on each run, since a repeat or restart can put another one at the same path.
    return [=](Runner& r) -> Check {
        std::string expected = Numbers(want);
        Object* o = r.W().FindPath(path);
        if (!o) return Missing(expected, path);
        Reading got = read(*o);
        if (!got.missing.empty()) return {false, expected, got.missing};
        bool pass = got.values.size() == want.size();
        // The size test above guards the indexing, and pass ends the loop at the first component
        // that differs.
        for (std::size_t i = 0; pass && i < want.size(); ++i)
            pass = Near(want[i], got.values[i], tol, circle);
        return {pass, expected, Numbers(got.values)};
    };
}

std::vector<float> V3(host::Vec3 v) {
    return {v.x, v.y, v.z};
}
std::vector<float> V4(host::Color c) {
    return {c.r, c.g, c.b, c.a};
}

std::string ShowLines(const std::vector<std::string>& lines, const char* none) {
    if (lines.empty()) return none;
    std::string s;
    // With 25 lines, from becomes 5: the text starts with dots and shows the last 20, those
    // nearest to the failure.
    std::size_t from = lines.size() > kShownLines ? lines.size() - kShownLines : 0;
    if (from > 0) s = "... ";
    for (std::size_t i = from; i < lines.size(); ++i) s += (i > from ? " " : "") + Quote(lines[i]);
    return s;
}

Expectation ParseExpectation(const Line& l, std::size_t i, const host::CheckRegistry& checks);

// An expectation the game registered: `expect NAME ...` or `expect no NAME ...`.
std::optional<Expectation> Registered(const Line& l, std::size_t a, std::size_t end, const std::string& what,
                                      bool tolerance, const host::CheckRegistry& checks) {
    // Tries the game's own expectations. No result means that the name is built in or unknown, and
    // the caller goes on.
    std::string name = what;
    std::size_t from = a;
    // A registered name may be two words starting with "no"; then the second word belongs to the
    // name and the arguments begin one token later.
    if (what == "no" && a < end && !l.toks[a].quoted && checks.FindExpectation("no " + l.toks[a].text)) {
        name = "no " + l.toks[a].text;
        ++from;
    }
    // The runner's own expectations keep their names.
    static const std::set<std::string> own{
        "position",     "world",  "rotation",   "scale",    "tint",   "textcolor", "fontsize",
        "sorting",      "active", "exists",     "collider", "text",   "count",     "camera",
        "viewport",     "mixer",  "resolution", "quit",     "no log", "no url",    "log",
        "log-contains", "logs",   "url",        "files",    "file",   "not",       "no"};
    // Tested after the two words are joined, so neither "log" nor "no log" can be taken over by a
    // registration.
    if (own.count(name)) return std::nullopt;
    const host::ExpectationParser* parse = checks.FindExpectation(name);
    if (!parse) return std::nullopt;
    // Can be refused only now, when it is known that the name is a registered one; before this the
    // words might have belonged to a built-in expectation.
    if (tolerance) throw ScriptError{"expect " + name + " takes no within or exactly"};
    std::vector<host::ExpectationArgs::Word> words;
    // Quoting is passed along, so the registered parser can tell the string "5" from the number 5.
    for (std::size_t k = from; k < end; ++k) words.push_back({l.toks[k].text, l.toks[k].quoted});
    host::Expectation e = (*parse)(host::ExpectationArgs(name, std::move(words)));
    return [e](Runner& r) -> Check { return e(r); };
}

// Parses one expectation from token i on, without a leading "not". Wrong arguments throw here,
// before the game starts; the returned closure does just the looking.
Expectation ParseExpectationBody(const Line& l, std::size_t i, const host::CheckRegistry& checks) {
    if (i >= l.toks.size()) throw ScriptError{"expect what?"};
    // A quoted word becomes an empty name, which matches no expectation and ends in the error at
    // the bottom.
    const std::string what = l.toks[i].quoted ? "" : l.toks[i].text;
    std::size_t a = i + 1;
    Tolerance tol;
    // Stripped before anything else, so the branches below can count their arguments back from end
    // whether or not a tolerance was written.
    std::size_t end = StripTolerance(l, a, l.toks.size(), tol);
    auto noTolerance = [&] {
        if (tol.given()) throw ScriptError{"expect " + what + " takes no within or exactly"};
    };
    // Comes before the built-in branches; the list in Registered keeps it from hiding one of them.
    if (auto e = Registered(l, a, end, what, tol.given(), checks)) return *e;

    if (what == "position" || what == "world" || what == "rotation" || what == "scale" || what == "tint" ||
        what == "textcolor") {
        std::size_t n = (what == "tint" || what == "textcolor") ? 4 : 3;
        // Asks for at least one token of path ahead of the numbers.
        if (end < a + n + 1)
            throw ScriptError{"expect " + what + " takes PATH and " + std::to_string(n) + " numbers"};
        std::vector<float> want;
        // The path may have several words, so the numbers are found from the end. For "expect
        // position Big Door 1 2 3", a is 2 and end is 7: tokens 4 to 6 are numbers, and 2 and 3
        // form the path.
        for (std::size_t k = end - n; k < end; ++k) want.push_back(Number(l.toks[k]));
        std::string path = PathOf(l, a, end - n);
        Reader read;
        // "position" and "scale" read the object's local values; "world" is the one that reads the
        // world position.
        if (what == "position") read = [](Object& o) { return Reading{V3(o.LocalPosition()), {}}; };
        if (what == "world") read = [](Object& o) { return Reading{V3(o.Position()), {}}; };
        if (what == "rotation") read = [](Object& o) { return Reading{V3(o.LocalEulerAngles()), {}}; };
        if (what == "scale") read = [](Object& o) { return Reading{V3(o.LocalScale()), {}}; };
        if (what == "tint")
            read = [](Object& o) {
                host::Sprite* s = o.GetSprite();
                return s ? Reading{V4(s->tint), {}} : Reading{{}, "no sprite on " + Quote(o.Path())};
            };
        if (what == "textcolor")
            read = [](Object& o) {
                host::TextLabel* t = o.GetText();
                return t ? Reading{V4(t->color), {}} : Reading{{}, "no text label on " + Quote(o.Path())};
            };
        // Only a rotation is compared on the circle, so an expected 0 accepts an actual 360.
        return VectorExpectation(path, want, tol, what == "rotation", read);
    }
    if (what == "fontsize") {
        if (end < a + 2) throw ScriptError{"expect fontsize takes PATH and a number"};
        // A single number goes through the vector comparison as a list of one.
        std::vector<float> want{Number(l.toks[end - 1])};
        return VectorExpectation(PathOf(l, a, end - 1), want, tol, false, [](Object& o) {
            host::TextLabel* t = o.GetText();
            return t ? Reading{{t->fontSize}, {}} : Reading{{}, "no text label on " + Quote(o.Path())};
        });
    }
    if (what == "sorting") {
        noTolerance();
        if (end < a + 2) throw ScriptError{"expect sorting takes PATH and a whole number"};
        int want = Integer(l.toks[end - 1]);
        std::string path = PathOf(l, a, end - 1);
        return [=](Runner& r) -> Check {
            Object* o = r.W().FindPath(path);
            if (!o) return Missing(std::to_string(want), path);
            // The sprite decides if there is one; a text label on the same object is looked at
            // only without it.
            if (host::Sprite* s = o->GetSprite())
                return {s->sortingOrder == want, std::to_string(want), std::to_string(s->sortingOrder)};
            if (host::TextLabel* t = o->GetText())
                return {t->sortingOrder == want, std::to_string(want), std::to_string(t->sortingOrder)};
            return {false, std::to_string(want), "no sprite or text label on " + Quote(path)};
        };
    }
    if (what == "active" || what == "exists" || what == "collider") {
        noTolerance();
        if (end < a + 2) throw ScriptError{"expect " + what + " takes PATH and true or false"};
        bool want = Boolean(l.toks[end - 1]);
        std::string path = PathOf(l, a, end - 1);
        std::string shown = want ? "true" : "false";
        // Handled on its own because an absent object is a valid answer here, while the two checks
        // below fail on it even when false is wanted.
        if (what == "exists")
            return [=](Runner& r) -> Check {
                bool is = r.W().FindPath(path) != nullptr;
                return {is == want, shown, is ? "true" : "false"};
            };
        bool collider = what == "collider";
        return [=](Runner& r) -> Check {
            Object* o = r.W().FindPath(path);
            if (!o) return Missing(shown, path);
            // Without this an object with no collider could satisfy "false", though nothing there
            // was switched off.
            if (collider && o->Colliders().empty()) return {false, shown, "no collider on " + Quote(path)};
            bool is = collider ? o->ColliderEnabled() : o->ActiveSelf();
            return {is == want, shown, is ? "true" : "false"};
        };
    }
    if (what == "text") {
        noTolerance();
        if (end < a + 2) throw ScriptError{"expect text takes PATH and a quoted string"};
        std::string want = String(l.toks[end - 1]);
        std::string path = PathOf(l, a, end - 1);
        // The comparison is exact, blanks and line breaks included; a label that is absent fails
        // even against an empty string.
        return [=](Runner& r) -> Check {
            Object* o = r.W().FindPath(path);
            if (!o) return Missing(Quote(want), path);
            host::TextLabel* t = o->GetText();
            if (!t) return {false, Quote(want), "no text label on " + Quote(path)};
            return {t->text == want, Quote(want), Quote(t->text)};
        };
    }
    if (what == "count") {
        noTolerance();
        if (end < a + 2) throw ScriptError{"expect count takes NAME and a whole number"};
        int want = Integer(l.toks[end - 1]);
        std::string name = PathOf(l, a, end - 1);
        return [=](Runner& r) -> Check {
            int n = 0;
            // Adds 1 for each object with that name that is not destroyed, wherever it stands in
            // the scene. The name is compared whole and may contain blanks.
            r.W().ForEachObject([&](Object& o) { n += !o.Destroyed() && o.Name() == name; });
            return {n == want, std::to_string(want), std::to_string(n)};
        };
    }
    if (what == "camera") {
        if (end != a + 2) throw ScriptError{"expect camera takes X Y"};
        std::vector<float> want{Number(l.toks[a]), Number(l.toks[a + 1])};
        return [=](Runner& r) -> Check {
            Object* cam = r.W().MainCamera();
            if (!cam) return {false, Numbers(want), "no main camera"};
            // Compares the camera's local x and y and leaves its depth out.
            host::Vec3 p = cam->LocalPosition();
            std::vector<float> got{p.x, p.y};
            return {Near(want[0], got[0], tol, false) && Near(want[1], got[1], tol, false), Numbers(want),
                    Numbers(got)};
        };
    }
    if (what == "viewport") {
        if (end != a + 4) throw ScriptError{"expect viewport takes X Y W H"};
        std::vector<float> want;
        for (std::size_t k = a; k < end; ++k) want.push_back(Number(l.toks[k]));
        return [=](Runner& r) -> Check {
            Object* cam = r.W().MainCamera();
            if (!cam) return {false, Numbers(want), "no main camera"};
            host::Rect v = cam->GetCamera()->viewport;
            std::vector<float> got{v.x, v.y, v.w, v.h};
            bool pass = true;
            // All four numbers must agree, each under the same tolerance.
            for (std::size_t k = 0; k < 4; ++k) pass = pass && Near(want[k], got[k], tol, false);
            return {pass, Numbers(want), Numbers(got)};
        };
    }
    if (what == "mixer") {
        if (end != a + 2) throw ScriptError{"expect mixer takes PARAMETER and decibels"};
        std::string param = l.toks[a].text;
        float want = Number(l.toks[a + 1]);
        return [=](Runner& r) -> Check {
            // An unknown parameter fails with its own message instead of counting as 0 decibels.
            auto v = r.W().Parameter(param);
            if (!v) return {false, host::Num(want), "no mixer parameter " + Quote(param)};
            return {Near(want, *v, tol, false), host::Num(want), host::Num(*v)};
        };
    }
    if (what == "resolution") {
        noTolerance();
        if (end != a + 2 && end != a + 3)
            throw ScriptError{"expect resolution takes W H and optionally full or window"};
        int w = Integer(l.toks[a]), h = Integer(l.toks[a + 1]);
        // Left empty when the line names no mode; then only the size is compared, though the
        // message still shows the actual mode.
        std::optional<bool> full;
        if (end == a + 3) {
            const std::string& m = l.toks[a + 2].text;
            if (m == "full")
                full = true;
            else if (m == "window")
                full = false;
            else
                throw ScriptError{"expect resolution: the mode is full or window, not " + m};
        }
        auto show = [](int ww, int hh, std::optional<bool> f) {
            return std::to_string(ww) + " " + std::to_string(hh) + (f ? (*f ? " full" : " window") : "");
        };
        return [=](Runner& r) -> Check {
            auto& p = r.H().platform();
            bool pass = p.ScreenWidth() == w && p.ScreenHeight() == h && (!full || *full == p.FullScreen());
            return {pass, show(w, h, full), show(p.ScreenWidth(), p.ScreenHeight(), p.FullScreen())};
        };
    }
    if (what == "quit") {
        noTolerance();
        Count(l, a, 0, "expect quit");
        // Passes from the moment the game has asked to quit; the request is not tied to the window
        // of the current group.
        return [](Runner& r) -> Check {
            bool q = r.H().platform().quitRequested;
            return {q, "quit", q ? "quit" : "no quit"};
        };
    }
    if (what == "no") {
        if (a >= end) throw ScriptError{"expect no takes sfx, log or url"};
        const std::string& sub = l.toks[a].text;
        if (sub == "log") {
            noTolerance();
            // Empty means that no line at all may have been logged, a stricter demand than a text
            // to look for.
            std::optional<std::string> text;
            if (end == a + 2)
                text = String(l.toks[a + 1]);
            else if (end != a + 1)
                throw ScriptError{"expect no log takes at most one quoted text"};
            return [=](Runner& r) -> Check {
                auto lines = r.LogWindow();
                bool clean = true;
                // With a text, each line must lack it. Without one, this result is replaced below
                // by whether the window is empty.
                for (auto& s : lines) clean = clean && text && s.find(*text) == std::string::npos;
                if (!text) clean = lines.empty();
                return {clean, text ? "no log line containing " + Quote(*text) : "no log line",
                        ShowLines(lines, "no log lines")};
            };
        }
        if (sub == "url") {
            noTolerance();
            Count(l, a, 1, "expect no url");
            return [](Runner& r) -> Check {
                // Looks only at addresses opened since the last group ended.
                auto urls = r.UrlWindow();
                return {urls.empty(), "no address opened", ShowLines(urls, "no address opened")};
            };
        }
        throw ScriptError{"expect no takes sfx, log or url, not " + sub};
    }
    if (what == "log" || what == "log-contains") {
        noTolerance();
        Count(l, a, 1, ("expect " + what).c_str());
        std::string text = String(l.toks[a]);
        bool whole = what == "log";
        return [=](Runner& r) -> Check {
            auto lines = r.LogWindow();
            bool found = false;
            // "log" wants a line equal to the text, "log-contains" a line with the text somewhere
            // in it. One match in the window is enough.
            for (auto& s : lines) found = found || (whole ? s == text : s.find(text) != std::string::npos);
            return {found, (whole ? "log line " : "log line containing ") + Quote(text),
                    ShowLines(lines, "no log lines")};
        };
    }
    if (what == "logs") {
        noTolerance();
        std::vector<std::string> want;
        // Reading up to the last token is right because a tolerance has just been refused. With no
        // strings the expectation is an empty window.
        for (std::size_t k = a; k < l.toks.size(); ++k) want.push_back(String(l.toks[k]));
        return [=](Runner& r) -> Check {
            auto lines = r.LogWindow();
            // The whole window must match, in order and number: an extra line fails it as a
            // missing one does.
            return {lines == want, ShowLines(want, "no log lines"), ShowLines(lines, "no log lines")};
        };
    }
    if (what == "url") {
        noTolerance();
        Count(l, a, 1, "expect url");
        std::string want = String(l.toks[a]);
        return [=](Runner& r) -> Check {
            auto urls = r.UrlWindow();
            bool found = std::find(urls.begin(), urls.end(), want) != urls.end();
            return {found, Quote(want), ShowLines(urls, "no address opened")};
        };
    }
    if (what == "files") {
        noTolerance();
        std::set<std::string> want;
        // A set, so neither the order nor a repeated name matters; an empty list expects an empty
        // folder.
        for (std::size_t k = a; k < l.toks.size(); ++k) want.insert(DataName(l.toks[k]));
        auto show = [](const std::set<std::string>& s) {
            std::string t;
            for (auto& n : s) t += (t.empty() ? "" : " ") + n;
            return t.empty() ? std::string("no files") : t;
        };
        return [=](Runner& r) -> Check {
            std::set<std::string> got;
            std::error_code ec;
            // Lists the top level only, and folders count by their name too. The error code makes
            // an unreadable folder look empty instead of throwing.
            for (auto& e : fs::directory_iterator(r.DataFolder(), ec))
                got.insert(e.path().filename().string());
            return {got == want, show(want), show(got)};
        };
    }
    if (what == "file") {
        if (l.toks.size() < a + 2)
            throw ScriptError{"expect file takes NAME and exists, missing, key, json or text"};
        std::string file = DataName(l.toks[a]);
        const std::string& mode = l.toks[a + 1].text;
        // Reads and parses the file when the check runs, since the game may write it in between.
        // Without a result, why holds the reason shown as the actual value.
        auto read = [file](Runner& r, std::string& why) -> std::optional<Json> {
            std::ifstream in(fs::path(r.DataFolder()) / file, std::ios::binary);
            if (!in) {
                why = "no file " + file;
                return std::nullopt;
            }
            std::stringstream ss;
            ss << in.rdbuf();
            try {
                return Json::parse(ss.str());
            } catch (const Json::parse_error&) {
                // Quotes at most 200 bytes, so a large file does not flood the message.
                why = file + " is not JSON: " + ss.str().substr(0, 200);
                return std::nullopt;
            }
        };
        if (mode == "exists" || mode == "missing") {
            noTolerance();
            Count(l, a, 2, "expect file NAME exists|missing");
            bool want = mode == "exists";
            return [=](Runner& r) -> Check {
                std::error_code ec;
                // Only a regular file exists in this sense: a folder of that name counts as
                // missing.
                bool is = fs::is_regular_file(fs::path(r.DataFolder()) / file, ec);
                return {is == want, file + (want ? " exists" : " missing"),
                        file + (is ? " exists" : " missing")};
            };
        }
        if (mode == "key") {
            if (end < a + 4) throw ScriptError{"expect file NAME key KEY VALUE"};
            std::string key = l.toks[a + 2].text;
            // The value runs from its first token to the end left by the tolerance, cut as
            // written, so [1, 2] works with its blank.
            std::string valueText =
                l.code.substr(l.toks[a + 3].begin, l.toks[end - 1].end - l.toks[a + 3].begin);
            // A single quoted token is taken as the string the script's escapes produce; anything
            // else is parsed as JSON, here and not at run time, so a bad value stops the script
            // early.
            Json want = l.toks[a + 3].quoted && end == a + 4 ? Json(l.toks[a + 3].text) : JsonOf(valueText);
            return [=](Runner& r) -> Check {
                std::string why;
                auto j = read(r, why);
                if (!j) return {false, ShowJson(want), why};
                // Must be known before the key is read below; a document that is an array or a
                // plain value fails in the same way as one without the key.
                if (!j->is_object() || !j->contains(key))
                    return {false, ShowJson(want), "no key " + Quote(key)};
                return {JsonNear(want, (*j)[key], tol), ShowJson(want), ShowJson((*j)[key])};
            };
        }
        if (mode == "json") {
            if (end < a + 3) throw ScriptError{"expect file NAME json VALUE"};
            // Wants the whole document, so a key in the file that the script does not name fails
            // the check.
            Json want = JsonOf(l.code.substr(l.toks[a + 2].begin, l.toks[end - 1].end - l.toks[a + 2].begin));
            return [=](Runner& r) -> Check {
                std::string why;
                auto j = read(r, why);
                if (!j) return {false, ShowJson(want), why};
                return {JsonNear(want, *j, tol), ShowJson(want), ShowJson(*j)};
            };
        }
        if (mode == "text") {
            noTolerance();
            Count(l, a, 3, "expect file NAME text");
            std::string want = String(l.toks[a + 2]);
            return [=](Runner& r) -> Check {
                std::error_code ec;
                const fs::path at = fs::path(r.DataFolder()) / file;
                // Asked before reading, so a missing file is reported as such and is not taken for
                // an empty one.
                if (!fs::is_regular_file(at, ec)) return {false, Quote(want), "no file " + file};
                std::ifstream in(at, std::ios::binary);
                std::stringstream ss;
                ss << in.rdbuf();
                return {ss.str() == want, Quote(want), Quote(ss.str())};
            };
        }
        throw ScriptError{"expect file NAME takes exists, missing, key, json or text, not " + mode};
    }
    // One "not" was already removed by ParseExpectation, so meeting it here means it was written
    // twice.
    if (what == "not") throw ScriptError{"expect not not is not allowed"};
    throw ScriptError{"unknown expectation " + (what.empty() ? Quote(l.toks[i].text) : what)};
}

// Takes off a leading "not" and turns the inner result round. Any failure of the inner check
// satisfies it, so "expect not text A ..." also passes when no object is at A.
Expectation ParseExpectation(const Line& l, std::size_t i, const host::CheckRegistry& checks) {
    if (i < l.toks.size() && !l.toks[i].quoted && l.toks[i].text == "not") {
        Expectation inner = ParseExpectationBody(l, i + 1, checks);
        return [inner](Runner& r) -> Check {
            Check c = inner(r);
            return {!c.pass, "not " + c.expected, c.actual};
        };
    }
    return ParseExpectationBody(l, i, checks);
}

// ---- player input and set-up --------------------------------------------------------------

// The point a player aims at on an object: the centre of its collider.
std::optional<Stop> WithTarget(Runner& r, const std::string& path,
                               const std::function<void(host::Vec2)>& fn) {
    // The lookup happens when the command runs, and fn is called only if the object is there;
    // otherwise the script stops as failed.
    Object* o = r.W().FindPath(path);
    if (!o) return Stop{kFailed, "no object at path " + Quote(path)};
    fn(r.W().ColliderCentre(*o));
    return std::nullopt;
}

// Lets an operation's arguments name objects and sounds: while converting them, the operation asks
// this context, which looks in the running world.
class CallContext : public host::LoadContext {
public:
    explicit CallContext(World& w) : w_(w) {}
    void Reference(host::ObjectRef& target, const std::string& path) override {
        Object* o = w_.FindPath(path);
        // Caught by the action made in ParseCall, which stops the script as bad input.
        if (!o) throw host::FieldError("no object at path \"" + path + "\"");
        target = o->Ref();
    }
    host::AudioClip Clip(const std::string& id) override {
        // Without a clip loader the clip carries just its id, so a call can still name a sound.
        return w_.clipLoader ? w_.clipLoader(id) : host::AudioClip{id, 0};
    }

private:
    World& w_;
};

Action ParseCall(const Line& l, const host::Registry& registry) {
    // call PATH Component Operation ARGS: the component is the first word after the path that
    // names a registered class whose table has the next word as an operation.
    const auto& t = l.toks;
    // Starts at 2 to leave one word for the path. For "call Big Door ActionProbe Say ...", with no
    // component called Door, k stops at 3 and the path is tokens 1 and 2.
    for (std::size_t k = 2; k + 1 < t.size(); ++k) {
        if (t[k].quoted) continue;
        const host::ComponentInfo* info = registry.Find(t[k].text);
        // Both words must fit, so a path containing a component's name is not cut there unless one
        // of that component's operations follows.
        if (!info || !info->record || !info->record->FindOperation(t[k + 1].text)) continue;
        std::string path = PathOf(l, 1, k);
        std::string type = t[k].text, opName = t[k + 1].text;
        std::vector<Json> args;
        for (std::size_t m = k + 2; m < t.size(); ++m) args.push_back(ArgumentOf(t[m]));
        const host::OperationInfo* op = nullptr;
        // Name and number of arguments together select the entry. The pointer leads into the
        // registry's table, so the registry has to outlive the action.
        for (auto& o : info->record->operations)
            if (o.name == opName && o.arity == args.size()) op = &o;
        std::string qualified = type;  // "Component.Operation"
        qualified += "." + opName;
        if (!op)
            throw ScriptError{qualified + " takes " +
                              std::to_string(info->record->FindOperation(opName)->arity) +
                              " arguments, not " + std::to_string(args.size())};
        return [=](Runner& r) -> std::optional<Stop> {
            Object* o = r.W().FindPath(path);
            if (!o) return Stop{kFailed, "no object at path " + Quote(path)};
            // The class is known to have the operation, but whether this object carries the
            // component can be seen only now.
            Component* c = o->FindComponent(type);
            if (!c) return Stop{kFailed, Quote(path) + " has no component " + type};
            CallContext ctx(r.W());
            try {
                host::Sequence s = op->call(c, args, ctx);
                // An operation that takes several frames returns a sequence; it is handed to the
                // world to go on during later steps, so the script needs a wait to see its end.
                if (!s.Empty()) r.W().Start(*c, std::move(s), opName);
            } catch (const host::FieldError& e) {
                // The words parsed, but an argument did not fit the operation's type or named no
                // object; this counts as bad input, not as a failed state.
                return Stop{kBadInput, qualified + ": " + e.what()};
            }
            return std::nullopt;
        };
    }
    throw ScriptError{
        "call takes PATH Component Operation ARGS, with a registered component and one of its operations"};
}

// Turns a line into a closure that performs it. The first token exists and is a bare word, which
// Parser::Lines has made sure of. Arguments and limits are checked now; what depends on the game
// is checked when the closure runs.
Action ParseAction(const Line& l, const host::Registry& registry) {
    const auto& t = l.toks;
    const std::string& verb = t[0].text;
    if (verb == "click" || verb == "press" || verb == "hover") {
        std::string path = PathOf(l, 1, t.size());
        // The path is copied into the closure, while the inner function may hold references
        // because WithTarget calls it before returning.
        if (verb == "click")
            return [path](Runner& r) { return WithTarget(r, path, [&](host::Vec2 p) { r.H().ClickAt(p); }); };
        if (verb == "press")
            return [path](Runner& r) { return WithTarget(r, path, [&](host::Vec2 p) { r.H().PressAt(p); }); };
        return [path](Runner& r) {
            return WithTarget(r, path, [&](host::Vec2 p) {
                r.H().PointerTo(p);
                // Moving the pointer alone runs no frame, so one step follows to let the game
                // notice it.
                r.H().Steps(1);
            });
        };
    }
    if (verb == "click_at") {
        Count(l, 1, 2, "click_at");
        host::Vec2 p{Number(t[1]), Number(t[2])};
        return [p](Runner& r) -> std::optional<Stop> {
            r.H().ClickAt(p);
            return std::nullopt;
        };
    }
    if (verb == "release") {
        Count(l, 1, 0, "release");
        return [](Runner& r) -> std::optional<Stop> {
            r.H().Release();
            return std::nullopt;
        };
    }
    if (verb == "drag") {
        // Five tokens are the verb, one word of path and three numbers; a longer path moves the
        // numbers back, which is why they are counted from the end.
        if (t.size() < 5) throw ScriptError{"drag takes PATH DX DY SECONDS"};
        std::size_t n = t.size();
        host::Vec2 d{Number(t[n - 3]), Number(t[n - 2])};
        float seconds = Number(t[n - 1]);
        if (seconds < 0) throw ScriptError{"drag takes a time of 0 seconds or more"};
        if (seconds > kLongestWait)
            throw ScriptError{"drag takes at most " + host::Num(kLongestWait) + " seconds"};
        std::string path = PathOf(l, 1, n - 3);
        return [=](Runner& r) {
            return WithTarget(r, path, [&](host::Vec2 p) { r.H().DragFrom(p, d, seconds); });
        };
    }
    if (verb == "key" || verb == "hold" || verb == "unhold") {
        Count(l, 1, 1, verb.c_str());
        host::Key k = KeyOf(t[1]);
        // Reduced to a number because verb refers to the parsed line, which is gone when the
        // closure runs: 0 is a single key press, 1 holds, 2 lets go.
        int mode = verb == "key" ? 0 : verb == "hold" ? 1 : 2;
        return [k, mode](Runner& r) -> std::optional<Stop> {
            if (mode == 0)
                r.H().Key(k);
            else
                r.H().HoldKey(k, mode == 1);
            return std::nullopt;
        };
    }
    if (verb == "wait") {
        Count(l, 1, 1, "wait");
        float s = Number(t[1]);
        // Zero is allowed; the upper limit stops a mistyped number from keeping a run busy for
        // very long.
        if (s < 0) throw ScriptError{"wait takes 0 seconds or more"};
        if (s > kLongestWait) throw ScriptError{"wait takes at most " + host::Num(kLongestWait) + " seconds"};
        return [s](Runner& r) -> std::optional<Stop> {
            r.H().Wait(s);
            return std::nullopt;
        };
    }
    if (verb == "frames") {
        Count(l, 1, 1, "frames");
        int n = Integer(t[1]);
        if (n < 0) throw ScriptError{"frames takes 0 or more"};
        return [n](Runner& r) -> std::optional<Stop> {
            r.H().Steps(n);
            return std::nullopt;
        };
    }
    if (verb == "write") {
        Count(l, 1, 2, "write");
        std::string name = DataName(t[1]);
        std::string contents = String(t[2]);
        return [=](Runner& r) -> std::optional<Stop> {
            // Written straight into the folder, not through the game's own write function, so a
            // pending fault is neither used up nor applied. An existing file is replaced.
            std::ofstream f(fs::path(r.DataFolder()) / name, std::ios::binary | std::ios::trunc);
            f << contents;
            if (!f) return Stop{kBadInput, "cannot write " + name + " into the data folder"};
            return std::nullopt;
        };
    }
    if (verb == "fault") {
        if (t.size() != 3 || t[1].text != "write") throw ScriptError{"fault takes write NAME"};
        std::string name = DataName(t[2]);
        return [name](Runner& r) -> std::optional<Stop> {
            // Takes effect at the game's next write of that name; asking twice before it still
            // fails one write.
            r.faults.insert(name);
            return std::nullopt;
        };
    }
    if (verb == "call") return ParseCall(l, registry);
    if (verb == "dump") {
        std::optional<std::string> path;
        if (t.size() > 1) path = PathOf(l, 1, t.size());
        return [path](Runner& r) -> std::optional<Stop> {
            Object* o = nullptr;
            // Without a path o stays null, which is passed on as the request for the whole state;
            // a path that leads nowhere stops the script.
            if (path && !(o = r.W().FindPath(*path)))
                return Stop{kFailed, "no object at path " + Quote(*path)};
            r.out << DumpState(r.W(), o).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << "\n";
            return std::nullopt;
        };
    }
    if (verb == "restart") {
        Count(l, 1, 0, "restart");
        // The data folder is kept, so the script can check that saved progress is read again.
        return [](Runner& r) { return r.Restart(); };
    }
    if (verb == "screen") {
        Count(l, 1, 2, "screen");
        int w = Integer(t[1]), h = Integer(t[2]);
        if (w < 1 || h < 1 || w > 100000 || h > 100000)
            throw ScriptError{"screen takes a width and a height in pixels, 1 to 100000"};
        return [w, h](Runner& r) -> std::optional<Stop> {
            r.Screen(w, h);
            return std::nullopt;
        };
    }
    // Parser::Lines takes a scene line that comes before the file's first command or include, so
    // one that reaches this point came too late.
    if (verb == "scene") throw ScriptError{"scene PATH may only be the first line"};
    throw ScriptError{"unknown command " + Quote(verb)};
}

// What the parser hands to RunScript. Included scripts add to the same commands and share the
// decision about the scene.
struct Script {
    std::string scene;        // from a first line `scene PATH`; empty: the shipped game
    bool sceneFixed = false;  // a command or a scene line has decided it
    std::vector<Command> commands;
};

// Includes nest no deeper than this.
constexpr int kMaxIncludeDepth = 16;

// The text of a script file; a folder, a device or a file that cannot be read is not a script.
std::optional<std::string> ReadScript(const fs::path& path, std::string& why) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        // Tells a path that exists but is a folder or device from one that is not there.
        why = fs::exists(path, ec) ? "is not a script file" : "cannot read the script";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // An empty file marks a failure on ss and not on in, so it is returned as empty text; the
    // caller then decides what a script without commands means.
    if (!in) {
        why = "cannot read the script";
        return std::nullopt;
    }
    return ss.str();
}

// Reads scripts into commands before anything runs, so a bad line stops the run at once.
class Parser {
public:
    Parser(std::ostream& err, const host::Registry& registry, const host::CheckRegistry& checks)
        : err_(err), registry_(registry), checks_(checks) {}

    // Parses `text` (named `name`) and every script it includes into `s`; false once a bad line
    // has been reported.
    bool Parse(const std::string& text, const std::string& name, Script& s) {
        return Lines(text, name, s, s.commands, 0);
    }

private:
    // Returns false so that a caller can report and give up in one statement.
    bool Fail(const std::string& name, int line, const std::string& message) {
        err_ << name << ":" << line << ": " << message << "\n";
        return false;
    }

    // Parses one file line by line into out, stopping at its first bad line. Include calls it
    // again for nested files, with depth one higher.
    bool Lines(const std::string& text, const std::string& name, Script& s, std::vector<Command>& out,
               int depth) {
        std::vector<Command> open;  // repeat blocks not yet ended, innermost last
        // Looks at open on each call, as repeat and end change where the next command belongs. The
        // reference it returns holds only until open changes.
        auto target = [&]() -> std::vector<Command>& { return open.empty() ? out : open.back().body; };
        bool any = false;  // this file has had a command
        std::istringstream in(text);
        std::string raw;
        int number = 0;
        while (std::getline(in, raw)) {
            ++number;
            try {
                // Checked before lexing, so that code further on can put script text into JSON
                // messages. The column counts bytes, not characters.
                std::size_t bad = BadUtf8(raw);
                if (bad != std::string::npos) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(raw[bad]));
                    throw ScriptError{std::string("the line is not UTF-8 text (byte ") + hex + " at column " +
                                      std::to_string(bad + 1) + "; write bytes in strings as \\xHH)"};
                }
                Line l = Lex(number, raw);
                if (l.toks.empty()) continue;
                if (l.toks[0].quoted) throw ScriptError{"a line starts with a command, not a string"};
                const std::string& verb = l.toks[0].text;
                // Only allowed while the file has had no command, since the scene is loaded before
                // the first one runs.
                if (verb == "scene" && !any && open.empty()) {
                    SceneLine(PathOf(l, 1, l.toks.size()), depth, s);
                    continue;
                }
                // Set ahead of the include branch, so a scene line after an include is refused as
                // well.
                any = true;
                Command c;
                c.file = name;
                c.line = number;
                c.text = l.code;
                if (verb == "include") {
                    // The included commands go to the innermost open repeat, if any, and so are
                    // repeated with it. False means that the error has already been written.
                    if (!Include(PathOf(l, 1, l.toks.size()), name, number, s, target(), depth)) return false;
                    continue;
                }
                // Placed after the include branch on purpose: includes ahead of the first command
                // may still choose the scene, and any real command settles it.
                s.sceneFixed = true;
                if (verb == "repeat") {
                    Count(l, 1, 1, "repeat");
                    c.repeat = Integer(l.toks[1]);
                    if (c.repeat < 1 || c.repeat > 100000)
                        throw ScriptError{"repeat takes a count from 1 to 100000"};
                    // From now on target leads to this block's body, until its end line.
                    open.push_back(std::move(c));
                    continue;
                }
                if (verb == "end") {
                    Count(l, 1, 0, "end");
                    if (open.empty()) throw ScriptError{"end without a repeat"};
                    // The block is taken off the stack before it is stored, so that target then
                    // means the enclosing block or the file's own list.
                    Command block = std::move(open.back());
                    open.pop_back();
                    // Execute recognises a repeat by its body being filled; an empty one would be
                    // taken for an action and call a function that is not set.
                    if (block.body.empty())
                        throw ScriptError{"the repeat of line " + std::to_string(block.line) +
                                          " holds no command"};
                    target().push_back(std::move(block));
                    continue;
                }
                if (verb == "expect")
                    c.expect = ParseExpectation(l, 1, checks_);
                else
                    c.act = ParseAction(l, registry_);
                target().push_back(std::move(c));
            } catch (const ScriptError& e) {
                // Errors thrown here and those of the game's registered parsers are different
                // types, and both get the script's name and line.
                return Fail(name, number, e.message);
            } catch (const host::ScriptError& e) {
                return Fail(name, number, e.what());
            }
        }
        // Each file must close its own blocks, as the stack belongs to this call; the innermost
        // open one is named.
        if (!open.empty()) return Fail(name, open.back().line, "repeat without an end");
        return true;
    }

    // A script's first line `scene PATH`. An included script may name the scene only while the
    // including one has not decided it, or name the same one.
    void SceneLine(const std::string& path, int depth, Script& s) {
        // The script being run may always set its scene. An included one may do so only if nothing
        // has fixed it, and from then on it binds the others.
        if (depth == 0 || !s.sceneFixed) {
            s.scene = path;
            s.sceneFixed = true;
            return;
        }
        // Normalised paths are compared, so "a/./b" and "a/b" agree. The scene is empty when the
        // including script began its commands without naming one.
        if (fs::path(path).lexically_normal() != fs::path(s.scene).lexically_normal())
            throw ScriptError{"this script plays the scene " + path + ", but the script including it plays " +
                              (s.scene.empty() ? std::string("the shipped game") : s.scene)};
    }

    bool Include(const std::string& file, const std::string& name, int number, Script& s,
                 std::vector<Command>& out, int depth) {
        // A relative path counts from the folder of the including script, not from the working
        // directory: from "tests/a/x", "../y" is shown as "tests/y".
        fs::path path = fs::path(file).is_absolute() ? fs::path(file) : fs::path(name).parent_path() / file;
        const std::string shown = path.lexically_normal().string();
        if (depth + 1 > kMaxIncludeDepth)
            throw ScriptError{"includes nest deeper than " + std::to_string(kMaxIncludeDepth)};
        std::error_code ec;
        // Resolves links and different spellings, so that one file has one key and a circle of
        // includes is recognised. If that fails, the normalised path has to do.
        fs::path key = fs::weakly_canonical(path, ec);
        if (ec) key = path.lexically_normal();
        // The list holds just the includes being read at this moment, so a script may be included
        // twice in a row but not from within itself. The top script is not on it, and including
        // that one is noticed a level further down.
        for (auto& k : including_)
            if (k == key) throw ScriptError{"include " + shown + " includes itself"};
        std::string why;
        auto text = ReadScript(path, why);
        if (!text) throw ScriptError{"include " + shown + ": " + why};
        // Kept on the list exactly while the file is being parsed.
        including_.push_back(key);
        bool ok = Lines(*text, shown, s, out, depth + 1);
        including_.pop_back();
        // Each level adds its line on the way out, so the message leads from the bad line back to
        // the script that was started.
        if (!ok) err_ << "  (included from " << name << ":" << number << ")\n";
        return ok;
    }

    std::ostream& err_;
    const host::Registry& registry_;
    const host::CheckRegistry& checks_;
    std::vector<fs::path> including_;
};

int Runner::Run(const std::vector<Command>& commands, const std::string& scenePath) {
    // A fresh data folder, or a copy of the one given, so a fixture folder is never changed.
    std::string tmpl = (fs::temp_directory_path() / "ossivane-sim-XXXXXX").string();
    // mkdtemp writes the folder's real name over the six X's, so it needs a string that it may
    // change.
    if (!mkdtemp(tmpl.data())) {
        err << name_ << ": cannot make a temporary data folder\n";
        return kBadInput;
    }
    // Set only after the folder exists, so the destructor has nothing to remove when making it
    // failed; from here on, each early return leaves the cleaning up to it.
    data_ = tmpl;
    if (!opt.dataDir.empty()) {
        std::error_code ec;
        // Asked separately to give a clearer message than the copy would.
        if (!fs::is_directory(opt.dataDir, ec)) {
            err << name_ << ": data folder " << opt.dataDir << " does not exist\n";
            return kBadInput;
        }
        fs::copy(opt.dataDir, data_, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (ec) {
            err << name_ << ": cannot copy data folder " << opt.dataDir << ": " << ec.message() << "\n";
            return kBadInput;
        }
    }
    scenePath_ = scenePath;
    // Must come before StartHost, which applies it; a later screen line replaces it.
    screen_ = opt.screen;
    if (auto stop = StartHost()) {
        // No line break is added, because the message already ends with one.
        err << name_ << ": " << stop->message;
        return stop->status;
    }
    int status = kPassed;
    // The returned flag is not needed here: status keeps its passing value unless a command sets
    // another.
    Execute(commands, status);
    // Done after a failure too, so the state that failed can be looked at.
    if (opt.dump)
        out << DumpState(W()).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return status;
}

std::optional<Stop> Runner::StartHost() {
    // Assigning the new host without this would construct it while the old one was still alive.
    host_.reset();  // the game that ran before ends first, as a process would
    // The new world starts with its own log and address list, so old marks would hide its first
    // entries.
    logMark_ = urlMark_ = soundMark_ = 0;
    sounds_.clear();
    seenSounds_.clear();
    host_ = std::make_unique<HeadlessHost>(data_, opt.registry);
    World& w = W();
    w.echoLog = opt.echoLog;
    host_->dt = opt.dt;
    // The seed, the screen size and the hooks below are all set before Load, so whatever happens
    // while the scene loads already goes by them.
    if (opt.seed) w.Seed(*opt.seed);
    if (screen_) host_->platform().SetResolution(screen_->first, screen_->second, false);
    // erase returns how many names it removed, so the first write of a named file is told to fail
    // and the next one is not.
    w.writeFault = [this](const std::string& file) { return faults.erase(file) > 0; };
    // The hooks hold this runner's address; that works because the runner owns the host and
    // destroys it first.
    host_->afterStep = [this] { ScanSounds(); };
    // Also told at the moment a source starts, so a clip too short to outlive its frame is seen.
    W().soundStarted = [this](Object& o) { SoundSeen(o); };
    LoadResult loaded = host_->Load(scenePath_);
    if (!loaded.ok) {
        std::string m = "the scene " + scenePath_ + " does not load:\n";
        // One indented line for each problem, each ending in a line break, which Restart takes off
        // again for its caller.
        for (auto& p : loaded.problems) m += "  " + p + "\n";
        return Stop{kBadInput, m};
    }
    // Records sources that are already playing when loading is done, before any step has run.
    ScanSounds();
    return std::nullopt;
}

std::optional<Stop> Runner::Restart() {
    if (auto stop = StartHost()) {
        // The message is never empty, as it starts with fixed words, so there is a character to
        // remove.
        stop->message.pop_back();  // the caller adds the line break
        return stop;
    }
    return std::nullopt;
}

// Calls itself for the body of a repeat, so nested repeats multiply: 3 around 4 runs the inner
// commands 12 times. The first failure ends all levels.
bool Runner::Execute(const std::vector<Command>& commands, int& status) {
    for (const Command& c : commands) {
        if (!c.body.empty()) {
            for (int k = 0; k < c.repeat; ++k)
                if (!Execute(c.body, status)) return false;
            continue;
        }
        std::string where = c.file + ":" + std::to_string(c.line) + ": " + c.text;
        if (c.expect) {
            // Needed only at the start of a group, since expectations do not advance the game
            // between them.
            if (!inGroup_) ScanSounds();
            inGroup_ = true;
            Check k = c.expect(*this);
            if (!k.pass) {
                err << where << "\n  expected: " << k.expected << "\n  actual:   " << k.actual << "\n";
                status = kFailed;
                return false;
            }
            continue;
        }
        // Closed before the action runs, so that what the action logs falls into the next window.
        // After a click, two expectations both see its lines; a following wait starts afresh.
        if (inGroup_) EndGroup();
        inGroup_ = false;
        if (auto stop = c.act(*this)) {
            err << where << "\n  " << stop->message << "\n";
            status = stop->status;
            return false;
        }
        // Finds sources that the action started without running a step afterwards.
        ScanSounds();
    }
    return true;
}

std::string ResolveScene(const Options& o, const std::string& fromScript) {
    // A scene from the options wins over the script's own, and the shipped game is used when
    // neither names one.
    if (!o.scene.empty()) return o.scene;
    if (fromScript.empty()) return DefaultScenePath();
    fs::path p(fromScript);
    if (p.is_absolute()) return p.string();
    // A relative scene counts from the repository root, not from the script's folder: root "r" and
    // "tests/a" give "r/tests/a". Without a given root, the folder above the content folder is
    // used.
    fs::path root = o.repoRoot.empty() ? fs::path(ContentDir()).parent_path() : fs::path(o.repoRoot);
    return (root / p).string();
}

}  // namespace

int RunScript(const std::string& script, const std::string& scriptName, const Options& options,
              std::ostream& out, std::ostream& err) {
    // Must happen before parsing, which already looks these names up. A caller that passes its own
    // registry is not given the game's classes.
    if (!options.registry)
        host::RegisterGame();  // `call` lines name registered classes, `expect` lines checks
    const host::Registry& registry = options.registry ? *options.registry : host::Components();
    Script s;
    // The parser has written its message by the time it returns false, so only the status is left
    // to pass on.
    if (!Parser(err, registry, options.checks ? *options.checks : host::Checks())
             .Parse(script, scriptName, s))
        return kBadInput;
    // Otherwise a script emptied by mistake would count as passed.
    if (s.commands.empty()) {
        err << scriptName << ":1: the script has no command, so it tests nothing\n";
        return kBadInput;
    }
    // A local object, so the host and the data folder are gone when this function returns,
    // whatever the status.
    Runner runner(options, out, err, scriptName);
    return runner.Run(s.commands, ResolveScene(options, s.scene));
}

int RunScriptFile(const std::string& path, const Options& options, std::ostream& out, std::ostream& err) {
    std::string why;
    auto text = ReadScript(path, why);
    if (!text) {
        err << path << ": " << why << "\n";
        return kBadInput;
    }
    // The path is passed as the script's name, which makes relative includes count from the
    // script's folder.
    return RunScript(*text, path, options, out, err);
}

// Loads a scene without running a script and then checks its content. Load problems and content
// findings go to err, and either a failed load or a single finding gives kBadInput.
int CheckScene(const std::string& path, std::ostream& out, std::ostream& err, const host::Registry* registry,
               bool updateRecords) {
    HeadlessHost host(std::string(), registry);
    host.world().echoLog = false;
    LoadResult r = host.Load(path);
    // Written even if the load succeeded, so problems that did not prevent it are still shown.
    for (auto& p : r.problems) err << p << "\n";
    if (!r.ok) {
        err << path << ": " << r.problems.size() << " problem" << (r.problems.size() == 1 ? "" : "s") << "\n";
        return kBadInput;
    }
    ContentCheckOptions check;
    check.scenePath = path;
    check.updateRecords = updateRecords;
    std::vector<std::string> written;
    // CheckContent fills this list through the pointer, so it has to live until the call returns;
    // its entries are then reported as recorded.
    check.written = &written;
    std::vector<std::string> findings = CheckContent(host.world(), check);
    for (auto& w : written) out << w << ": recorded\n";
    for (auto& f : findings) err << path << ": " << f << "\n";
    if (!findings.empty()) {
        err << path << ": " << findings.size() << " problem" << (findings.size() == 1 ? "" : "s") << "\n";
        return kBadInput;
    }
    out << path << ": no problems\n";
    return kPassed;
}

}  // namespace engine::sim
