// One frame of "HairstylingScene" as the game runs it, without drawing: logic, physics and
// strand work, every stage of the frame but the render. For each pointer case:
//   frame_us           the frame
//   updated/frame      Update and LateUpdate calls the frame makes (components in the per-frame lists)
//   components         every live component (what a walk over all of them would visit)
//   allocs/frame       heap allocations per frame after warm-up (mean), and how many frames
//                      allocated at all (the hair's periodic save runs every 10 s without a finger)
// Cases: no pointer; the pointer resting on a tool button (the UI); a brush stroke across
// the hair (the brush picked from the tool bar, then a held drag back and forth).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/BenchSupport.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiLocate.h"
#include "src/publisher/PublisherServices.h"

namespace {

enum Case { kIdle, kPointerOnUi, kBrushStroke };
const char* const kCaseNames[] = {"no pointer", "pointer on UI", "brush stroke"};

engine::App& TheApp() { return bench_support::HeadlessApp("salon_scene_bench", false); }

void Tick(int frames) {
    for (int i = 0; i < frames; ++i) TheApp().Tick();
}

// A UI element's centre in input pixels (y up).
engine::Vec2 UiPoint(const std::string& name) {
    auto p = engine::UiLocate(name);
    return p ? engine::Vec2{p->x, engine::Input::screenSize().y - p->y} : engine::Vec2{};
}

// The head's centre on screen (input pixels, y up).
engine::Vec2 HeadPoint() {
    engine::Node* head = engine::Node::Find("Head");
    engine::Camera* cam = engine::Camera::main();
    if (!head || !cam) return engine::Input::screenSize() * 0.5f;
    const engine::Vec3 s = cam->WorldToScreenPoint(head->transform().position());
    return {s.x, s.y};
}

void LoadSalon() {
    engine::SceneManager::LoadSceneNow("HairstylingScene");
    Tick(240);  // hair loaded and settled, intros done
}

struct Figures {
    double updated = 0, components = 0, allocs = 0;
    uint64_t frames = 0, allocatingFrames = 0;
};
std::map<int, Figures> gFigures;

void BM_SalonFrame(benchmark::State& state) {
    const auto which = static_cast<Case>(state.range(0));
    LoadSalon();
    const engine::Vec2 head = HeadPoint();
    if (which == kPointerOnUi) {
        engine::Input::QueuePointerMove(UiPoint("Brush"));
        Tick(30);
    } else if (which == kBrushStroke) {
        const engine::Vec2 brush = UiPoint("Brush");
        engine::Input::QueuePointerDown(brush);
        Tick(1);
        engine::Input::QueuePointerUp(brush);
        Tick(10);
        engine::Input::QueuePointerDown(head);
        Tick(1);
    }
    uint64_t allocs = 0, frames = 0, allocatingFrames = 0;
    for (auto _ : state) {
        if (which == kBrushStroke) {
            // Back and forth across the hair, 240 px either side, about once a second.
            const float x = 240.0f * std::sin(static_cast<float>(frames) * 0.1f);
            engine::Input::QueuePointerMove({head.x + x, head.y - 40.0f});
        }
        const uint64_t before = bench_support::allocations.load();
        TheApp().Tick();
        const uint64_t made = bench_support::allocations.load() - before;
        allocs += made;
        allocatingFrames += made ? 1 : 0;
        ++frames;
    }
    if (which == kBrushStroke) {
        engine::Input::QueuePointerUp(head);
        Tick(1);
    }
    Figures& f = gFigures[which];
    // Stable from frame to frame: read once, outside the timed frames.
    f.updated = static_cast<double>(engine::World::updatingCount() + engine::World::lateUpdatingCount());
    f.components = static_cast<double>(engine::World::componentCount());
    f.allocs = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    f.frames = frames;
    f.allocatingFrames = allocatingFrames;
    state.counters["updated_per_frame"] = f.updated;
    state.counters["allocs_per_frame"] = f.allocs;
    state.SetLabel(kCaseNames[which]);
}

BENCHMARK(BM_SalonFrame)->DenseRange(0, 2)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    const std::string folder = bench_support::UseTemporaryGameData();
    if (folder.empty()) return 1;
    hairsalon::InstallPublisherServices();
    TheApp();
    benchmark::Initialize(&argc, argv);
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\ncase             frame_us  updated/frame  components  allocs/frame  allocating_frames\n");
    for (int i = 0; i < 3; ++i) {
        const double t = reporter.times["BM_SalonFrame/" + std::to_string(i) + "/iterations:600"];
        const Figures& f = gFigures[i];
        if (t > 0)
            std::printf("%-15s %9.0f  %13.0f  %10.0f  %12.2f  %8llu of %llu\n", kCaseNames[i], t, f.updated, f.components,
                        f.allocs, static_cast<unsigned long long>(f.allocatingFrames),
                        static_cast<unsigned long long>(f.frames));
    }
    std::filesystem::remove_all(folder);
    return 0;
}
