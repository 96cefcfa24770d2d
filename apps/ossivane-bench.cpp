// Benchmarks of the engine's hot paths: frames, Sequences, the hit test and scene loading.
// Heap allocations are counted by replacing the global operator new in this binary only.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "engine/headless/Headless.h"
#include "host/Host.h"
#include "host/Registry.h"

namespace {
// Atomic because allocations may come from any thread. A benchmark reads it before and after its
// loop and reports the difference, so what its setup allocated is not counted.
std::atomic<std::size_t> g_allocations{0};
}

// The replaced operator new takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++g_allocations;
    // malloc(0) may return null, which would look like exhausted memory here, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may pick this sized form when it knows the object's size, so it has to release
// memory the same way as the plain one.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

struct BenchIdle : host::Component {
    float phase = 0;
    OSSIVANE_FIELDS(BenchIdle, phase);
    void EveryFrame() override { phase += 0; }
    host::Sequence Loop() {
        // Never finishes, so every Sequence started from it is still waiting for the next frame
        // however many frames a benchmark runs.
        for (;;) co_await host::NextFrame();
    }
    host::Sequence Once() { co_await host::NextFrame(); }
};

// 5,000 objects in 50 groups of 100, each with a collider; every fifth carries a component.
std::string BigScene() {
    nlohmann::json objs = nlohmann::json::array();
    objs.push_back({{"name", "Main Camera"}, {"position", {0, 0, -10}}, {"camera", {{"main", true}}}});
    int n = 0;
    for (int g = 0; g < 50; ++g) {
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < 99; ++i, ++n) {
            // The 99 items form a grid ten wide: i = 37 gives x = 7 * 300 - 1500 = 600 and y = 3 *
            // 200 - 1000 = -400. Groups differ by only 10 in x, so their grids nearly coincide.
            nlohmann::json o = {{"name", "Item" + std::to_string(i)},
                                {"position", {(i % 10) * 300 - 1500, (i / 10) * 200 - 1000, g}},
                                {"collider", {{"rect", {100, 100}}}},
                                {"sprite", {{"shape", "rect"}, {"size", {100, 100}}}}};
            // n runs on across the groups, so 990 of the 4,950 items get the component. Item0 of
            // Group0 has n = 0 and is one of them, which AnyIdle relies on.
            if (n % 5 == 0) o["components"] = {{{"type", "BenchIdle"}, {"phase", i}}};
            children.push_back(o);
        }
        objs.push_back(
            {{"name", "Group" + std::to_string(g)}, {"position", {g * 10, 0, 0}}, {"children", children}});
    }
    return nlohmann::json{{"format", 1}, {"objects", objs}}.dump();
}

struct Fixture {
    engine::HeadlessHost host;
    Fixture() {
        // The scene names this class, so it is registered before the scene is loaded.
        host::Components().Add<BenchIdle>();
        host.world().echoLog = false;
        static const std::string scene = BigScene();
        auto r = host.LoadJson(scene);
        if (!r.ok) std::abort();
        host.PointerTo({1234, 567});
        // Two frames run here so that the work of the first frames after loading stays out of the
        // measurements.
        host.Steps(2);
    }
    BenchIdle* AnyIdle() { return host.world().FindPath("Group0/Item0")->Get<BenchIdle>(); }
};

void BM_IdleFrame(benchmark::State& state) {
    Fixture f;
    engine::InputState in;
    in.pointer = f.host.world().WorldToScreen({1234, 567, 0});
    std::size_t before = g_allocations;
    for (auto _ : state) f.host.world().Step(1.0f / 60.0f, in);
    // kAvgIterations divides the total by the iteration count: 600 allocations over 300 frames
    // would show as 2.
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(f.host.world().ObjectCount());
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_BusyFrame1000Sequences(benchmark::State& state) {
    Fixture f;
    BenchIdle* c = f.AnyIdle();
    for (int i = 0; i < 1000; ++i) c->StartSequence(c->Loop());
    engine::InputState in;
    in.pointer = f.host.world().WorldToScreen({1234, 567, 0});
    for (auto _ : state) f.host.world().Step(1.0f / 60.0f, in);
    state.counters["sequences"] = static_cast<double>(f.host.world().SequenceCount());
}
BENCHMARK(BM_BusyFrame1000Sequences)->Unit(benchmark::kMicrosecond);

void BM_SequenceStart(benchmark::State& state) {
    Fixture f;
    BenchIdle* c = f.AnyIdle();
    engine::InputState in;
    int started = 0;
    for (auto _ : state) {
        c->StartSequence(c->Once());
        // Without these frames the waiting Sequences would pile up with the iteration count, and
        // later starts would be timed in a fuller world than earlier ones.
        if (++started == 1000) {  // let them end now and then, outside the timing
            state.PauseTiming();
            f.host.world().Step(1.0f / 60.0f, in);
            f.host.world().Step(1.0f / 60.0f, in);
            started = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SequenceStart)->Unit(benchmark::kNanosecond);

void BM_SequenceResume(benchmark::State& state) {
    // Scheduler cost per resumed Sequence, in a world holding only Sequences.
    engine::HeadlessHost host;
    host::Components().Add<BenchIdle>();
    host.world().echoLog = false;
    if (!host.LoadJson(R"({"objects": [{"name": "A", "components": [{"type": "BenchIdle"}]}]})").ok)
        std::abort();
    host.Steps(1);
    BenchIdle* c = host.world().FindPath("A")->Get<BenchIdle>();
    for (int i = 0; i < 1000; ++i) c->StartSequence(c->Loop());
    engine::InputState in;
    for (auto _ : state) host.world().Step(1.0f / 60.0f, in);
    state.SetItemsProcessed(state.iterations() * 1000);
    // The rate is resumes per second and kInvert turns it into seconds per resume: a million
    // resumes in 0.05 s is 2e7 per second, shown as 5e-8 s, or 50 ns. The 1000 must match the
    // number of Sequences started above.
    state.counters["ns/resume"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SequenceResume)->Unit(benchmark::kMicrosecond);

void BM_HitTest5000Colliders(benchmark::State& state) {
    Fixture f;
    float x = -1500;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.host.world().HitTest({x, 0}));
        // Sweeps x from -1500 to 1503 in steps of 7 and starts over, so the calls cover 430
        // different points rather than one.
        x = x > 1500 ? -1500 : x + 7;
    }
}
BENCHMARK(BM_HitTest5000Colliders)->Unit(benchmark::kMicrosecond);

void BM_LoadScene5000Objects(benchmark::State& state) {
    host::Components().Add<BenchIdle>();
    const std::string scene = BigScene();
    auto path = std::filesystem::temp_directory_path() / "ossivane-bench-scene.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // first Load.
    std::ofstream(path) << scene;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<engine::HeadlessHost>();
        host->world().echoLog = false;
        state.ResumeTiming();
        auto r = host->Load(path.string());
        if (!r.ok) std::abort();
        state.PauseTiming();
        // Left to the end of the loop body, the destructor would run after ResumeTiming and be
        // measured.
        host.reset();  // tear-down is not loading
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadScene5000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
