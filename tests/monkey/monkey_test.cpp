// The monkey: seeded random clicks, drags, hovers and keys on the shipped scene, each aimed at what
// a player could click at that moment (an active, enabled, uncovered collider in view, confirmed by
// the real hit test). After every event it checks that the inventory's records agree, that objects
// and Sequences stay bounded, and that the game never sits with nothing clickable and no fade.
//
// A run is fixed by its seed: the game's random numbers (World::Seed) and the monkey's choices both
// come from it. On failure the seed and the event index are printed; a failing seed goes into
// kFixtureSeeds, which always run. OSSIVANE_MONKEY_SEED and OSSIVANE_MONKEY_EVENTS run another seed
// or length by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "engine/headless/Headless.h"
#include "engine/headless/StateDump.h"
#include "inventory/Inventory.h"
#include "persistence/DataManager.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

// Seeds that once failed; each runs in every test run, at the full length.
const std::vector<std::uint32_t> kFixtureSeeds{};
constexpr std::uint32_t kSeeds[] = {1, 2};
constexpr int kEventsPerSeed = 20000;

constexpr float kDt = 1.0f / 60.0f;
// Nothing clickable and no fade for this long is a soft-lock; so is a fade cover that stays this long.
constexpr int kSoftLockFrames = 30 * 60;
constexpr int kStuckFadeFrames = 90 * 60;
// Beyond the count after the scene settles: sound objects, ripples and running fades come and go.
constexpr std::size_t kObjectSlack = 400;
constexpr std::size_t kSequenceLimit = 1000;

// What a crash report prints: the run and the event under way.
char g_where[256] = "monkey: not running";

void PrintWhere() {
    (void)!write(2, "\n", 1);
    (void)!write(2, g_where, std::strlen(g_where));
    (void)!write(2, "\n", 1);
}

void OnFatalSignal(int sig) {
    PrintWhere();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void InstallCrashReport() {
    static bool done = false;
    if (done) return;
    done = true;
    if (&__sanitizer_set_death_callback) __sanitizer_set_death_callback(PrintWhere);
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, OnFatalSignal);
}

std::optional<std::uint32_t> EnvNumber(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10));
}

// Where the inventory's records disagree (empty when they agree): item names, display names,
// images (shown, at their slot, in one slot only, none shown outside the slots) and the selection.
std::string InventoryDisagreement(const game::Inventory& inv, const std::vector<host::ObjectRef>& barImages) {
    auto show = [](const host::OptString& s) { return s ? "\"" + *s + "\"" : std::string("null"); };
    if (inv.haveItem.size() != 10 || inv.itemImages.size() != 10)
        return "inventory: " + std::to_string(inv.haveItem.size()) + " item names and " +
               std::to_string(inv.itemImages.size()) + " images, not 10 each";
    std::set<host::Object*> shown;
    for (int k = 0; k < 10; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const host::OptString& item = inv.haveItem[slot];
        host::Object* image = inv.itemImages[slot].get();
        const std::string at = "inventory slot " + std::to_string(k) + " (" + show(item) + "): ";
        if (item.has_value() != static_cast<bool>(inv.itemImages[slot]))
            return at + (item ? "no image" : "an image but no item");
        for (std::size_t l = 0; l < inv.haveItemNames.size(); ++l) {
            const auto& row = inv.haveItemNames[l];
            host::OptString name = slot < row.size() ? row[slot] : host::OptString{};
            if (!item && name) return at + "display name " + show(name) + " in language " + std::to_string(l);
            if (l == 0 && name != item) return at + "display name in language 0 is " + show(name);
        }
        if (!item) continue;
        if (!image) return at + "its image was destroyed";
        if (!image->ActiveSelf()) return at + "its image " + image->Path() + " is inactive";
        if (!shown.insert(image).second) return at + "its image " + image->Path() + " is in two slots";
        host::Vec2 want = game::Inventory::SlotPosition(k);
        host::Vec3 p = image->LocalPosition();
        if (p.x != want.x || p.y != want.y)
            return at + "its image " + image->Path() + " stands at " + std::to_string(p.x) + " " +
                   std::to_string(p.y);
    }
    if (inv.inventorySelectString) {
        const int s = inv.inventorySelectInt;
        if (s < 0 || s >= 10)
            return "inventory: " + show(inv.inventorySelectString) + " selected in slot " + std::to_string(s);
        if (inv.haveItem[static_cast<std::size_t>(s)] != inv.inventorySelectString)
            return "inventory: " + show(inv.inventorySelectString) + " selected, but slot " +
                   std::to_string(s) + " holds " + show(inv.haveItem[static_cast<std::size_t>(s)]);
    }
    for (const host::ObjectRef& ref : barImages) {
        host::Object* image = ref.get();
        if (image && image->ActiveSelf() && !shown.count(image))
            return "inventory: item image " + image->Path() + " is shown but in no slot";
    }
    return {};
}

class Monkey {
public:
    // Plays the shipped scene, or the scene given as JSON text.
    Monkey(std::uint32_t seed, const std::string& dataFolder, const std::string& sceneJson = {})
        : seed_(seed), rng_(seed), host_(dataFolder) {
        host_.world().echoLog = false;
        host_.world().Seed(seed);
        engine::LoadResult r =
            sceneJson.empty() ? host_.Load(engine::DefaultScenePath()) : host_.LoadJson(sceneJson);
        loaded_ = r.ok;
        // The host reloads the scene when the game asks (a reset); count those reloads.
        auto reload = host_.world().reloader;
        host_.world().reloader = [this, reload](engine::World& w) {
            ++reloads;
            Note("reload");
            CountKept(w);
            if (reload) reload(w);
        };
        if (!r.ok)
            for (auto& p : r.problems) failure_ += p + "\n";
    }

    // Plays `events` events; the first failure, or empty.
    std::size_t kept_ = 0;          // objects kept by the resets so far (managers of earlier scenes)
    std::size_t keptPerReset_ = 0;  // what the first reset kept

    std::string Run(int events) {
        if (!loaded_) return "the shipped scene does not load:\n" + failure_;
        host_.Steps(2);
        std::size_t baseObjects = host_.world().ObjectCount() - kept_;
        for (event_ = 0; event_ < events && failure_.empty(); ++event_) {
            std::snprintf(g_where, sizeof g_where,
                          "monkey: seed %u, event %d (replay: OSSIVANE_MONKEY_SEED=%u)", seed_, event_,
                          seed_);
            Act();
            Settle(static_cast<int>(Below(3)));
            if (event_ == 200) baseObjects = std::max(baseObjects, host_.world().ObjectCount() - kept_);
            CheckCounts(baseObjects, events);
            CheckInventory();
        }
        if (failure_.empty()) CheckGrowth();
        std::snprintf(g_where, sizeof g_where, "monkey: seed %u finished", seed_);
        if (failure_.empty()) return {};
        std::ostringstream m;
        m << "monkey seed " << seed_ << ", event " << (event_ - 1) << ": " << failure_ << "\nlast events:";
        for (auto& e : recent_) m << "\n  " << e;
        return m.str();
    }

    int clicks = 0, reloads = 0;
    std::uint64_t trace = 14695981039346656037ULL;  // of every event and the frame it began in

private:
    // ---- random choices ----
    std::uint32_t Below(std::uint32_t n) { return n == 0 ? 0 : static_cast<std::uint32_t>(rng_() % n); }
    float Unit() { return static_cast<float>(rng_() >> 8) / 16777216.0f; }
    float Between(float a, float b) { return a + (b - a) * Unit(); }

    void Note(std::string e) {
        for (char ch : e) trace = (trace ^ static_cast<unsigned char>(ch)) * 1099511628211ULL;
        trace = (trace ^ host_.world().Frame()) * 1099511628211ULL;
        recent_.push_back(std::to_string(event_) + " " + std::move(e));
        if (recent_.size() > 12) recent_.pop_front();
    }

    // ---- aiming ----
    struct View {
        float minX, minY, maxX, maxY;
    };
    View CameraView() {
        engine::World& w = host_.world();
        host::Object* cam = w.MainCamera();
        if (!cam) return {-1920, -1080, 1920, 1080};
        host::Vec3 p = cam->Position();
        float h = cam->GetCamera() ? cam->GetCamera()->viewHeight : 2160.0f;
        float wdt = h * 16.0f / 9.0f;
        return {p.x - wdt / 2, p.y - h / 2, p.x + wdt / 2, p.y + h / 2};
    }
    static bool Inside(const View& v, host::Vec2 p) {
        return p.x >= v.minX && p.x <= v.maxX && p.y >= v.minY && p.y <= v.maxY;
    }

    std::vector<host::Object*> Candidates() {
        std::vector<host::Object*> out;
        host_.world().ForEachObject([&](host::Object& o) {
            if (!o.ActiveInHierarchy()) return;
            const host::Object& co = o;
            for (const host::Collider& c : co.Colliders())
                if (c.enabled) {
                    out.push_back(&o);
                    return;
                }
        });
        return out;
    }

    // A random world point inside one of the object's enabled colliders.
    host::Vec2 PointIn(host::Object& o) {
        const host::Object& co = o;
        std::vector<const host::Collider*> enabled;
        for (const host::Collider& c : co.Colliders())
            if (c.enabled) enabled.push_back(&c);
        const host::Collider& c = *enabled[Below(static_cast<std::uint32_t>(enabled.size()))];
        host::Vec3 local;
        if (c.kind == host::Collider::Kind::Circle || c.points.empty()) {
            float a = Between(0, 6.2831853f), r = c.radius * std::sqrt(Unit());
            local = {c.offset.x + r * std::cos(a), c.offset.y + r * std::sin(a), 0};
        } else {
            float x0 = c.points[0].x, x1 = x0, y0 = c.points[0].y, y1 = y0;
            for (auto& p : c.points)
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
                y1 = std::max(y1, p.y);
            local = {Between(x0, x1), Between(y0, y1), 0};
        }
        host::Vec3 w = o.TransformPoint(local);
        return {w.x, w.y};
    }

    // A point a player could click now: the hit test gives back the object aimed at.
    std::optional<std::pair<host::Vec2, host::Object*>> Aim() {
        std::vector<host::Object*> all = Candidates();
        View view = CameraView();
        for (int attempt = 0; attempt < 12 && !all.empty(); ++attempt) {
            host::Object* o = all[Below(static_cast<std::uint32_t>(all.size()))];
            for (int t = 0; t < 3; ++t) {
                host::Vec2 p = PointIn(*o);
                if (Inside(view, p) && host_.world().HitTest(p) == o) return std::make_pair(p, o);
            }
        }
        // Exhaustively, before calling it nothing.
        std::vector<std::pair<host::Vec2, host::Object*>> hits;
        for (host::Object* o : all) {
            host::Vec2 centre = host_.world().ColliderCentre(*o);
            if (Inside(view, centre) && host_.world().HitTest(centre) == o) hits.emplace_back(centre, o);
        }
        if (hits.empty()) return std::nullopt;
        return hits[Below(static_cast<std::uint32_t>(hits.size()))];
    }

    // ---- events ----
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) Step(1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            host_.Steps(1);
            Watch();
        }
    }

    void Act() {
        auto target = Aim();
        clickable_ = target.has_value();
        const std::uint32_t roll = Below(100);
        if (target && roll < 50) {
            Note("click " + target->second->Path());
            ++clicks;
            ++clicked_[target->second->Path()];
            host_.ClickAt(target->first);
            Watch(2);
        } else if (target && roll < 60) {
            host::Vec2 d{Between(-900, 900), Between(-600, 600)};
            float seconds = Between(0.05f, 0.6f);
            Note("drag " + target->second->Path() + " by " + std::to_string(d.x) + " " + std::to_string(d.y));
            host_.DragFrom(target->first, d, seconds);
            Watch(static_cast<int>(std::ceil(seconds / kDt)) + 2);
        } else if (target && roll < 70) {
            Note("hover " + target->second->Path());
            host_.PointerTo(target->first);
            Step(1);
        } else if (roll < 84) {
            static constexpr host::Key kKeys[] = {host::Key::Left, host::Key::Right, host::Key::Up,
                                                  host::Key::Down, host::Key::Escape};
            host::Key k = kKeys[Below(5)];
            Note("key " + std::to_string(static_cast<int>(k)));
            host_.Key(k);
            Watch(2);
        } else if (roll < 88) {
            static constexpr host::Key kKeys[] = {host::Key::Left, host::Key::Right};
            host::Key k = kKeys[Below(2)];
            int frames = 1 + static_cast<int>(Below(40));
            Note("hold " + std::to_string(static_cast<int>(k)) + " for " + std::to_string(frames));
            host_.HoldKey(k, true);
            Watch(1);
            Step(frames);
            host_.HoldKey(k, false);
            Watch(1);
        } else if (roll < 92) {
            View v = CameraView();
            host::Vec2 p{Between(v.minX, v.maxX), Between(v.minY, v.maxY)};
            Note("click at " + std::to_string(p.x) + " " + std::to_string(p.y));
            host_.ClickAt(p);
            Watch(2);
        } else {
            int frames = 10 + static_cast<int>(Below(110));
            Note("wait " + std::to_string(frames));
            Step(frames);
        }
    }

    // Frame bookkeeping for `frames` frames just stepped by the host itself.
    void Watch(int frames = 1) {
        for (int i = 0; i < frames; ++i) WatchFrame();
    }
    void WatchFrame() {
        ++frame_;
        bool fade = false;
        if (game::GameManager* gm = game::GameManager::instance)
            if (host::Object* f = gm->fade.get()) fade = f->ActiveInHierarchy();
        fadeFrames_ = fade ? fadeFrames_ + 1 : 0;
        lockFrames_ = (fade || clickable_) ? 0 : lockFrames_ + 1;
        if (failure_.empty() && fadeFrames_ > kStuckFadeFrames)
            failure_ = "soft-lock: the fade cover has stayed for " + std::to_string(fadeFrames_ / 60) + " s";
        if (failure_.empty() && lockFrames_ > kSoftLockFrames)
            failure_ =
                "soft-lock: nothing clickable and no fade for " + std::to_string(lockFrames_ / 60) + " s";
        if (!failure_.empty() && failure_.rfind("soft-lock", 0) == 0 && !sequencesShown_) {
            sequencesShown_ = true;
            failure_ += "\nrunning Sequences:\n" + engine::DescribeSequences(host_.world());
        }
    }

    // ---- checks ----
    // A reset reloads the scene but keeps the objects marked to survive it: the game manager's and
    // the data manager's, whose later instances never destroy an earlier one. Each reset thus keeps
    // one more set of them; they are counted here (the objects still there when the scene is about
    // to load again), so that only other growth counts as a leak. A reset that keeps more than one
    // more set than the reset before it is a leak of its own.
    void CountKept(engine::World& w) {
        const std::size_t survivors = w.ObjectCount();
        if (keptPerReset_ == 0) keptPerReset_ = survivors;
        if (survivors > kept_ + keptPerReset_)
            Fail("a reset kept " + std::to_string(survivors - kept_) + " objects, not the managers' " +
                 std::to_string(keptPerReset_));
        kept_ = survivors;
    }

    void CheckCounts(std::size_t baseObjects, int events) {
        engine::World& w = host_.world();
        std::size_t objects = w.ObjectCount() - kept_, sequences = w.SequenceCount();
        if (event_ > 200 && objects > baseObjects + kObjectSlack)
            Fail("objects grew to " + std::to_string(objects) + " from " + std::to_string(baseObjects));
        if (sequences > kSequenceLimit) Fail("running Sequences grew to " + std::to_string(sequences));
        // Quarter maxima, for the trend at the end.
        const int quarter = std::max(1, events / 4);
        const std::size_t q = static_cast<std::size_t>(std::min(3, event_ / quarter));
        maxObjects_[q] = std::max(maxObjects_[q], objects);
        maxSequences_[q] = std::max(maxSequences_[q], sequences);
    }

    void CheckGrowth() {
        // The last quarter may not reach beyond the second one by more than a burst of sounds.
        if (maxObjects_[3] > maxObjects_[1] + 60)
            Fail("objects keep growing: most " + std::to_string(maxObjects_[1]) + " in the second quarter, " +
                 std::to_string(maxObjects_[3]) + " in the last");
        if (maxSequences_[3] > maxSequences_[1] + 60)
            Fail("Sequences keep growing: most " + std::to_string(maxSequences_[1]) +
                 " in the second quarter, " + std::to_string(maxSequences_[3]) + " in the last");
    }

    void CheckInventory() {
        game::GameManager* gm = game::GameManager::instance;
        if (!gm || !failure_.empty()) return;
        game::DataManager* dm = game::DataManager::instance;
        Fail(InventoryDisagreement(gm->inventory, dm ? dm->itemImage : std::vector<host::ObjectRef>{}));
    }

    void Fail(const std::string& what) {
        if (failure_.empty() && !what.empty()) failure_ = what;
    }

    std::uint32_t seed_;
    std::mt19937 rng_;
    engine::HeadlessHost host_;
    bool loaded_ = false;
    int event_ = 0;
    std::uint64_t frame_ = 0;
    bool clickable_ = true;
    int fadeFrames_ = 0, lockFrames_ = 0;
    std::size_t maxObjects_[4] = {}, maxSequences_[4] = {};
    std::deque<std::string> recent_;

public:
    std::map<std::string, int> clicked_;  // aimed clicks by object path

private:
    std::string failure_;
    bool sequencesShown_ = false;
};

std::string FreshDataFolder(std::uint32_t seed) {
    auto dir = std::filesystem::temp_directory_path() /
               ("ossivane-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// The data folder as the first run leaves it once the intro has saved: Korean chosen, the main hall
// at stop A with nothing done. Runs from here spend their events on chapter 0's puzzles.
void WriteMainHallStart(const std::string& folder) {
    std::ifstream in(std::string(OSSIVANE_TEST_DIR) + "/monkey/main_hall_start.json");
    std::stringstream game;
    game << in.rdbuf();
    ASSERT_FALSE(game.str().empty());
    std::ofstream(folder + "/save1") << game.str();
    std::ofstream(folder + "/save0")
        << R"({"languageNumber":1,"resolutionPosX":-450.5,"masterVolume":0.0,"bgmVolume":0.0,"effectVolume":0.0})";
}

void RunSeed(std::uint32_t seed, int events, bool fromMainHall = false) {
    InstallCrashReport();
    const std::string folder = FreshDataFolder(seed);
    if (fromMainHall) WriteMainHallStart(folder);
    std::string failure;
    int clicks = 0, reloads = 0;
    {
        Monkey monkey(seed, folder);
        failure = monkey.Run(events);
        clicks = monkey.clicks;
        reloads = monkey.reloads;
        if (std::getenv("OSSIVANE_MONKEY_VERBOSE"))
            for (auto& [path, n] : monkey.clicked_) std::printf("%6d %s\n", n, path.c_str());
    }
    std::filesystem::remove_all(folder);
    EXPECT_EQ(failure, "") << "replay: OSSIVANE_MONKEY_SEED=" << seed << " OSSIVANE_MONKEY_EVENTS=" << events;
    // A monkey that never reaches anything tests nothing.
    EXPECT_GT(clicks, events / 4) << "seed " << seed << ": too few aimed clicks";
    std::printf("monkey seed %u: %d events, %d aimed clicks, %d reloads\n", seed, events, clicks, reloads);
}

class MonkeySeeds : public testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeySeeds, PlaysWithoutCrashInconsistencyLeakOrSoftLock) {
    RunSeed(GetParam(), static_cast<int>(EnvNumber("OSSIVANE_MONKEY_EVENTS").value_or(kEventsPerSeed)));
}

std::vector<std::uint32_t> AllSeeds() {
    std::vector<std::uint32_t> seeds(std::begin(kSeeds), std::end(kSeeds));
    for (std::uint32_t s : kFixtureSeeds) seeds.push_back(s);
    if (auto s = EnvNumber("OSSIVANE_MONKEY_SEED")) seeds = {*s};
    return seeds;
}

INSTANTIATE_TEST_SUITE_P(Seeded, MonkeySeeds, testing::ValuesIn(AllSeeds()));

class MainHallSeeds : public testing::TestWithParam<std::uint32_t> {};

TEST_P(MainHallSeeds, PlaysChapterZeroFromItsFirstSave) {
    RunSeed(GetParam(), static_cast<int>(EnvNumber("OSSIVANE_MONKEY_EVENTS").value_or(kEventsPerSeed)), true);
}

INSTANTIATE_TEST_SUITE_P(Seeded, MainHallSeeds, testing::Values(21u, 22u));

TEST(Monkey, ReportsASceneWithNothingToClickAsASoftLock) {
    const std::string folder = FreshDataFolder(0);
    std::string failure = Monkey(7, folder, R"({"objects": [{"name": "Wall"}]})").Run(2000);
    std::filesystem::remove_all(folder);
    EXPECT_NE(failure.find("soft-lock: nothing clickable and no fade for 30 s\nrunning Sequences:\n  none\n"),
              std::string::npos)
        << failure;
    EXPECT_NE(failure.find("monkey seed 7, event "), std::string::npos) << failure;
}

TEST(Monkey, ReplaysASeedExactly) {
    std::uint64_t traces[2] = {};
    std::string failures[2];
    for (int run = 0; run < 2; ++run) {
        const std::string folder = FreshDataFolder(1000 + static_cast<std::uint32_t>(run));
        Monkey monkey(3, folder);
        failures[run] = monkey.Run(1500);
        traces[run] = monkey.trace;
        std::filesystem::remove_all(folder);
    }
    EXPECT_EQ(failures[0], failures[1]);
    EXPECT_EQ(traces[0], traces[1]);
}

// The inventory checks on the shipped scene's bar: a consistent inventory of two items, then one
// disagreement per case.
struct InventorySlip {
    const char* name;
    std::function<void(game::Inventory&, const std::vector<host::ObjectRef>&)> slip;
    const char* disagreement;  // a part of the message; empty: none
};

void PrintTo(const InventorySlip& c, std::ostream* os) {
    *os << c.name;
}

class InventoryChecks : public testing::TestWithParam<InventorySlip> {};

TEST_P(InventoryChecks, FindTheDisagreement) {
    engine::HeadlessHost host;
    host.world().echoLog = false;
    ASSERT_TRUE(host.Load(engine::DefaultScenePath()).ok);
    host.Steps(2);
    ASSERT_NE(game::GameManager::instance, nullptr);
    ASSERT_NE(game::DataManager::instance, nullptr);
    const std::vector<host::ObjectRef> images = game::DataManager::instance->itemImage;
    ASSERT_GE(images.size(), 3u);
    game::Inventory& inv = game::GameManager::instance->inventory;
    inv.Put(0, {"Screwdriver", "드라이버"}, images[0]);
    inv.Put(1, {"Trowel", "모종삽"}, images[1]);
    inv.inventorySelectInt = 1;
    inv.inventorySelectString = "Trowel";
    ASSERT_EQ(InventoryDisagreement(inv, images), "");
    GetParam().slip(inv, images);
    std::string found = InventoryDisagreement(inv, images);
    if (std::string(GetParam().disagreement).empty())
        EXPECT_EQ(found, "");
    else
        EXPECT_NE(found.find(GetParam().disagreement), std::string::npos) << found;
}

INSTANTIATE_TEST_SUITE_P(
    Table, InventoryChecks,
    testing::Values(
        InventorySlip{"MovedItemAgrees",
                      [](game::Inventory& inv, auto&) { inv.MoveItem(1, 4), inv.inventorySelectInt = 4; },
                      ""},
        InventorySlip{"NameWithoutImage", [](game::Inventory& inv, auto&) { inv.haveItem[2] = "Key"; },
                      "inventory slot 2 (\"Key\"): no image"},
        InventorySlip{"ImageWithoutName", [](game::Inventory& inv, auto&) { inv.haveItem[1].reset(); },
                      "inventory slot 1 (null): an image but no item"},
        InventorySlip{"DisplayNameOfAnEmptySlot",
                      [](game::Inventory& inv, auto&) { inv.SetDisplayName(1, 5, std::string("열쇠")); },
                      "inventory slot 5 (null): display name \"열쇠\" in language 1"},
        InventorySlip{"DisplayNameNotTheItemName",
                      [](game::Inventory& inv, auto&) { inv.SetDisplayName(0, 0, std::string("Spoon")); },
                      "display name in language 0 is \"Spoon\""},
        InventorySlip{"ImageInTwoSlots",
                      [](game::Inventory& inv, auto& images) {
                          inv.haveItem[2] = "Screwdriver";
                          inv.SetDisplayName(0, 2, std::string("Screwdriver"));
                          inv.itemImages[2] = images[0];
                      },
                      "is in two slots"},
        InventorySlip{"ImageInactive",
                      [](game::Inventory& inv, auto&) { inv.itemImages[0].get()->SetActive(false); },
                      "is inactive"},
        InventorySlip{"ImageOffItsSlot",
                      [](game::Inventory& inv, auto&) { game::Inventory::PlaceAtSlot(inv.itemImages[0], 3); },
                      "inventory slot 0 (\"Screwdriver\"): its image"},
        InventorySlip{"SelectionNotInItsSlot",
                      [](game::Inventory& inv, auto&) { inv.inventorySelectInt = 0; },
                      "\"Trowel\" selected, but slot 0 holds \"Screwdriver\""},
        InventorySlip{"SelectionOfNoSlot", [](game::Inventory& inv, auto&) { inv.inventorySelectInt = 10; },
                      "\"Trowel\" selected in slot 10"},
        InventorySlip{"ShownImageInNoSlot",
                      [](game::Inventory&, auto& images) { images[2].get()->SetActive(true); },
                      "is shown but in no slot"}),
    [](const testing::TestParamInfo<InventorySlip>& param) { return std::string(param.param.name); });

}  // namespace
