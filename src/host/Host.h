// Host services reachable from game code: time, scene lookups, object creation, input, camera
// conversions, 2D ray casts, audio mixer, data folder, application services, random numbers, log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/Component.h"
#include "host/Math.h"
#include "host/Object.h"

namespace host {

// ---- time -----------------------------------------------------------------------------------
float DeltaTime();           // seconds of the current frame
double Time();               // seconds since the host started
std::uint64_t FrameCount();  // frames stepped so far

// ---- scene ----------------------------------------------------------------------------------
// First object in scene order with this name that is active in hierarchy; null if none.
Object* Find(std::string_view name);
// The object at a '/'-joined path of names from a root, active or not.
Object* FindPath(std::string_view path);
Object* CreateObject(std::string name, Object* parent = nullptr);
// A deep copy (components with their field values, parts, children) at a world position and
// rotation; references inside the copied tree are re-pointed into the copy.
Object* Copy(Object& original, Vec3 worldPosition, Quat worldRotation, Object* parent = nullptr);
// Destroys the object and its subtree at the end of the frame's step, or after `delay` seconds.
void Destroy(Object* object, float delay = 0);

// ---- input ----------------------------------------------------------------------------------
enum class Key { Left, Right, Up, Down, Escape, Tab };
bool KeyPressed(Key key);  // went down this frame
bool KeyHeld(Key key);
bool KeyReleased(Key key);  // went up this frame
Vec2 PointerScreen();       // pixels, origin at the bottom left of the screen
bool PointerPressed();      // primary button went down this frame
bool PointerHeld();
bool PointerReleased();

// ---- camera and rays ------------------------------------------------------------------------
Object* MainCamera();
Vec3 ScreenToWorld(Vec2 screen, float depth);  // depth: distance in front of the main camera
Vec2 WorldToScreen(Vec3 world);
struct Ray {
    Vec3 origin, direction;
};
Ray ScreenPointToRay(Vec2 screen);
// The nearest (smallest world z) enabled collider of an active object that the 2D ray meets
// within maxDistance; a zero direction tests the origin point alone.
Object* Raycast2D(Vec2 origin, Vec2 direction, float maxDistance);
void DebugRay(Vec3 origin, Vec3 direction, Color color, float seconds);

// ---- audio ----------------------------------------------------------------------------------
// Group index by path ("SFX", "BGM", "Master/SFX"), -1 if none.
int FindMixerGroup(std::string_view path);
bool SetMixerFloat(std::string_view parameter, float decibels);
std::optional<float> GetMixerFloat(std::string_view parameter);
AudioClip LoadClip(std::string_view id);

// ---- per-user data folder -------------------------------------------------------------------
// Whether anything stands at NAME: a file, but also a folder, a pipe or a link, which reading
// refuses, so that the game treats them as files it cannot use.
bool FileExists(std::string_view name);
// The whole of the regular file NAME. Empty (and a problem logged) when NAME is not a regular file
// (a folder, a pipe, a device: nothing that could block or never end is read), cannot be read, or
// is longer than maxBytes; empty without a word when nothing is there.
std::optional<std::string> ReadFile(std::string_view name, std::size_t maxBytes = SIZE_MAX);
// Writes NAME.tmp, flushes it, renames it over NAME. False (and the old file intact) on failure.
bool WriteFileAtomic(std::string_view name, std::string_view contents);
bool DeleteFile(std::string_view name);
bool RenameFile(std::string_view from, std::string_view to);
// Gives the regular file FROM the second name TO, which must be free; FROM stays where it is.
bool LinkFile(std::string_view from, std::string_view to);
// Where the data folder is, for telling the player (never needed to reach a file).
std::string DataFolderPath();

// ---- application ----------------------------------------------------------------------------
void SetResolution(int width, int height, bool fullScreen);
int ScreenWidth();
int ScreenHeight();
bool FullScreen();
// Whether the pointer changes its look over what would take a click now (a host's choice of
// pointer; a host without one ignores it). On unless switched off.
void SetHoverPointer(bool on);
bool HoverPointer();
// Opens http and https addresses (either case) in the system browser; others are refused and logged.
void OpenURL(std::string_view url);
void Quit();
void ReloadScene();  // reloads the scene "Game" at the end of the frame

// ---- random numbers (one seedable generator, drawn in call order) ---------------------------
float RandomValue();  // uniform in [0, 1]
int RandomRange(int min, int maxExclusive);
float RandomRange(float min, float max);

// ---- log ------------------------------------------------------------------------------------
void Log(std::string_view line);
// A line of the same log about a problem the player may have to act on (a file of the data folder
// that cannot be read or written); hosts also show it where the player looks (a terminal).
void LogProblem(std::string_view line);
// The one number format of log lines: shortest text that reads back to the same float,
// no exponent for ordinary sizes, no trailing zeros, -0 as "0".
std::string Num(float value);

}  // namespace host
