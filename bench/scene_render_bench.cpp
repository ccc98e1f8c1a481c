// Software-rendered 1280x720 frames of the game's screens against the least a frame can
// cost: one full-screen blend of a texture already at output size (the baseline), in one run.
// Headless and window-without-GPU runs draw this way.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"

namespace {

// The position here is the benchmark argument: range 2 loads GalleryScene and is reported as
// BM_SceneFrame/2. DenseRange(0, 3) and the loop in main both count on four entries, so a new
// scene needs both bounds raised.
const char* const kScenes[] = {"MainMenuScene", "ProgressScene", "GalleryScene", "HairstylingScene"};

engine::App& TheApp() { return bench_support::HeadlessApp("scene_render_bench"); }

void BM_FullScreenBlend(benchmark::State& state) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    // Alpha 200 is neither clear nor opaque, so with SDL_BLENDMODE_BLEND the pixels need a real
    // mix of source and target.
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 150, 220, 200));
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    for (auto _ : state) SDL_BlitSurface(picture, nullptr, target, nullptr);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(target);
    state.SetLabel("baseline");
}

void BM_SceneFrame(benchmark::State& state) {
    const std::string name = kScenes[state.range(0)];
    // Loading and settling stay outside the timed loop, so only RenderFrame is measured, on a
    // scene that no longer ticks between frames.
    engine::SceneManager::LoadSceneNow(name);
    for (int i = 0; i < 90; ++i) TheApp().Tick();  // intros and tweens settle
    engine::Renderer* r = TheApp().renderer();
    for (auto _ : state) r->RenderFrame();
    state.SetLabel(name);
}

BENCHMARK(BM_FullScreenBlend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    const std::string folder = bench_support::UseTemporaryGameData();
    // An empty folder name ends the run before the app is created.
    if (folder.empty()) return 1;
    TheApp();
    benchmark::Initialize(&argc, argv);
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double base = reporter.times["BM_FullScreenBlend"];
    std::printf("\nscene              frame_us   x_baseline (one full-screen blend: %.0f us)\n", base);
    for (int i = 0; i < 4; ++i) {
        const double t = reporter.times["BM_SceneFrame/" + std::to_string(i)];
        // A benchmark filter can leave either one without a time; this test then drops the row and
        // keeps the division off zero. A frame of 3000 us over a base of 600 us prints 5.0.
        if (t > 0 && base > 0) std::printf("%-18s %9.0f   %9.1f\n", kScenes[i], t, t / base);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
