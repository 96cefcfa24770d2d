/*
 * Turns save files into game and option records and gets unusable files out of the way. Read sorts
 * a file into missing, unusable or readable, with ParseObject checking size, nesting and shape.
 * The JSON then goes to ReadGameData or ReadOptionData, which judge each field on its own: a bad
 * one is logged and keeps its default while the others are still taken. MoveAside and KeepAside
 * both pick a free name first, so a file kept earlier is not overwritten.
 */
#include "persistence/SaveFiles.h"

#include <cfloat>
#include <cmath>

#include "host/BoundedJson.h"
#include "host/Host.h"
#include "persistence/CameraBands.h"
#include "persistence/Resolutions.h"

namespace game::savefile {

namespace {

// A JSON number that a float can hold; empty for anything else (also for huge or non-finite values,
// whose conversion to float would be undefined).
std::optional<float> AsFloat(const host::Json& j) {
    if (!j.is_number()) return std::nullopt;
    double d = j.get<double>();
    // 1e39 is a finite double but lies above FLT_MAX (about 3.4e38), so it is refused here; 0.1
    // passes and only loses precision.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) return std::nullopt;
    return static_cast<float>(d);
}

// Lenient field readers: `what` is set to a description of the problem when the field is unusable.
template <class T, class Convert>
std::optional<std::vector<T>> AsArray(const host::Json& j, Convert convert, std::string& what) {
    if (!j.is_array()) {
        what = "is not an array";
        return std::nullopt;
    }
    std::vector<T> out;
    out.reserve(j.size());
    // One bad entry rejects the whole array, because entries are matched by position and skipping
    // one would shift the rest. With AsBool, [true, 1, false] fails with "entry 1 has the wrong
    // type".
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::optional<T> v = convert(j[i]);
        if (!v) {
            what = "entry " + std::to_string(i) + " has the wrong type";
            return std::nullopt;
        }
        out.push_back(*v);
    }
    return out;
}

std::optional<std::string> AsString(const host::Json& j) {
    if (!j.is_string()) return std::nullopt;
    return j.get<std::string>();
}

// No conversion from other types: 0, 1 and "true" are all refused.
std::optional<bool> AsBool(const host::Json& j) {
    if (!j.is_boolean()) return std::nullopt;
    return j.get<bool>();
}

std::string Show(const host::Json& j) {
    return host::ShowValue(j);
}

// An empty file name: the record is only being checked, and nothing is logged.
void LogBadField(std::string_view file, std::string_view key, std::string_view what) {
    if (file.empty()) return;
    host::Log(std::string(file) + ": " + std::string(key) + " " + std::string(what) + "; it is not used");
}

// The target is assigned only after the whole array has converted, so on failure it keeps its old
// content. `whole` is only ever cleared here, which lets a row of calls share one flag. An empty
// array is usable and leaves the flag alone.
template <class T, class Convert>
void ReadArray(const host::Json& file, const char* key, std::vector<T>& target, Convert convert,
               std::string_view name, bool& whole) {
    auto it = file.find(key);
    if (it == file.end()) {
        LogBadField(name, key, "is missing");
        whole = false;
        return;
    }
    std::string what;
    if (auto v = AsArray<T>(*it, convert, what)) {
        target = std::move(*v);
    } else {
        LogBadField(name, key, what);
        whole = false;
    }
}

// Both bounds are exclusive: a y exactly on a band's edge is not in that band.
bool InSomeBand(float y) {
    for (const CameraBand& b : kCameraBands)
        if (b.low < y && y < b.high) return true;
    return false;
}

}  // namespace

// The size is checked before any parsing, and a text of exactly kMaxFileBytes still passes. Valid
// JSON that is no object, such as [1] or 3, is refused because the readers look fields up by key.
std::optional<host::Json> ParseObject(std::string_view text) {
    if (text.size() > kMaxFileBytes) return std::nullopt;
    std::optional<host::Json> j = host::ParseBounded(text, kMaxNesting);
    if (!j || !j->is_object()) return std::nullopt;
    return j;
}

FileRead Read(std::string_view name) {
    FileRead r;
    if (!host::FileExists(name)) return r;
    // Set before reading, so the early returns below report a file that exists but cannot be used;
    // the return above leaves the default state for a missing one.
    r.state = FileRead::State::Unusable;
    std::optional<std::string> text = host::ReadFile(name, kMaxFileBytes);
    if (!text) return r;
    std::optional<host::Json> j = ParseObject(*text);
    if (!j) {
        host::Log(std::string(name) + " is not a JSON object the game can read");
        return r;
    }
    r.state = FileRead::State::Readable;
    // The raw text is kept beside the parsed value, so a caller can copy the file without writing
    // the JSON out anew.
    r.text = std::move(*text);
    r.json = std::move(*j);
    return r;
}

// Missing and unusable files both come back empty; a caller that must tell them apart checks for
// the file first, as HoverPointerOption::Created does.
std::optional<host::Json> ReadObject(std::string_view name) {
    FileRead r = Read(name);
    if (!r.readable()) return std::nullopt;
    return std::move(r.json);
}

namespace {

// The first free name NAME.bad, NAME.bad.1, ...; empty when every one up to .9999 is taken.
std::string FreeBadName(std::string_view name) {
    std::string base = std::string(name) + kBadSuffix;
    std::string target = base;
    // `n` is the suffix to try next, so when it reaches 10000 the taken `target` is the one ending
    // in .9999.
    for (int n = 1; host::FileExists(target); ++n) {
        if (n > 9999) {
            host::LogProblem(std::string(name) + " could not be moved aside: every name up to " + target +
                             " is taken");
            return {};
        }
        target = base + "." + std::to_string(n);
    }
    return target;
}

}  // namespace

// Returns the new name, or an empty string on failure, in which case the file has not been
// renamed.
std::string MoveAside(std::string_view name) {
    std::string target = FreeBadName(name);
    if (target.empty()) return {};
    if (!host::RenameFile(name, target)) {
        host::LogProblem(std::string(name) + " could not be moved aside to " + target);
        return {};
    }
    host::LogProblem(std::string(name) + " was moved aside to " + target);
    return target;
}

std::string KeepAside(std::string_view name) {
    std::string target = FreeBadName(name);
    if (target.empty()) return {};
    // Linking adds the second name while the file also stays under its own. When that fails the
    // file is moved instead, and its old name is then vacant until something is written there.
    if (!host::LinkFile(name, target)) return MoveAside(name);
    host::LogProblem(std::string(name) + " was kept aside as " + target);
    return target;
}

// `whole` may be null. It reports that every field was present and passed its own check; array
// lengths play no part in it.
GameData ReadGameData(const host::Json& file, std::string_view name, bool* whole) {
    GameData d;
    bool all = true;
    ReadArray(file, "haveItem", d.haveItem, AsString, name, all);
    ReadArray(file, "haveItemNames", d.haveItemNames, AsString, name, all);
    ReadArray(file, "itemImages", d.itemImages, AsBool, name, all);
    ReadArray(file, "itemImageX", d.itemImageX, AsFloat, name, all);
    ReadArray(file, "itemImageY", d.itemImageY, AsFloat, name, all);
    ReadArray(file, "objectActive0", d.objectActive0, AsBool, name, all);
    ReadArray(file, "objectActive1", d.objectActive1, AsBool, name, all);
    ReadArray(file, "objectActive2", d.objectActive2, AsBool, name, all);
    ReadArray(file, "objectActive3", d.objectActive3, AsBool, name, all);
    ReadArray(file, "objectActive4", d.objectActive4, AsBool, name, all);
    // The order matters: the band test needs a `y` that has already converted, and only a value
    // passing all three tests replaces the default.
    auto it = file.find("cameraPositionY");
    if (it == file.end()) {
        LogBadField(name, "cameraPositionY", "is missing");
        all = false;
    } else if (std::optional<float> y = AsFloat(*it); !y) {
        LogBadField(name, "cameraPositionY", "is not a number");
        all = false;
    } else if (!InSomeBand(*y)) {
        LogBadField(name, "cameraPositionY", "is in no room (" + host::Num(*y) + ")");
        all = false;
    } else {
        d.cameraPositionY = *y;
    }
    if (whole) *whole = all;
    return d;
}

// Only the resolution is set here, to the x that stands for 1920x1080 full screen; the other
// fields keep OptionData's own initial values.
OptionData DefaultOptionData() {
    OptionData o;
    o.resolutionPosX = kDefaultResolutionCheckX;
    return o;
}

OptionData ReadOptionData(const host::Json& file, int languageCount, std::string_view name) {
    OptionData o = DefaultOptionData();
    // The returned pointer refers into `file` and is null for a missing key, which is logged here
    // so that callers can simply skip the field.
    auto field = [&](const char* key) -> const host::Json* {
        auto it = file.find(key);
        if (it == file.end()) {
            LogBadField(name, key, "is missing");
            return nullptr;
        }
        return &*it;
    };
    // With three languages, 0, 1 and 2 are accepted, while -1, 3 and 2.0 leave the default in
    // place.
    if (const host::Json* j = field("languageNumber")) {
        // Compared as a whole number before any narrowing, so a huge value cannot wrap into range.
        if (j->is_number_integer() && j->get<long long>() >= 0 && j->get<long long>() < languageCount)
            o.languageNumber = j->get<int>();
        else
            LogBadField(name, "languageNumber", "is not a language number (" + Show(*j) + ")");
    }
    if (const host::Json* j = field("resolutionPosX")) {
        // Any number is kept: one that names no resolution moves the check mark there on restore
        // and changes nothing else.
        if (std::optional<float> x = AsFloat(*j))
            o.resolutionPosX = *x;
        else
            LogBadField(name, "resolutionPosX", "is not a number (" + Show(*j) + ")");
    }
    // Both ends of the range are allowed. A value outside it is not clamped: 5 leaves the default
    // volume, not 0.
    auto volume = [&](const char* key, float& target) {
        const host::Json* j = field(key);
        if (!j) return;
        std::optional<float> v = AsFloat(*j);
        if (v && *v >= -20.0f && *v <= 0.0f)
            target = *v;
        else
            LogBadField(name, key, "is not a volume in -20 ... 0 (" + Show(*j) + ")");
    };
    volume("masterVolume", o.masterVolume);
    volume("bgmVolume", o.bgmVolume);
    volume("effectVolume", o.effectVolume);
    return o;
}

}  // namespace game::savefile
