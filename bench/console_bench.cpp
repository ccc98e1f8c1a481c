// The developer console over a game that logs: drawn frames with the console shown on its
// logs page while the game logs one line and a thousand lines a frame, and the frame that
// takes a burst of 100 000 lines; side by side with the same frames without a console
// (baseline). Prints the heap allocations per frame of an idle shown console (target 0) and
// the rows and heap in use after each of several 100 000-line bursts (flat: bounded).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/BenchSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "src/publisher/console/Console.h"
#include "src/publisher/console/ContentText.h"
#include "src/publisher/console/DebugConsole.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBurst = 100000;

// The frame loop draws nothing of itself: Frame() draws when a benchmark wants it drawn.
engine::App& TheApp() { return bench_support::HeadlessApp("console_bench", false); }

hairsalon::DebugConsole* console = nullptr;

// Drawn unless a benchmark times the frame's logic alone.
bool draw = true;
void Frame() {
    engine::App::RunFrame(kFrame);
    if (draw) TheApp().renderer()->RenderFrame();
}

// The console shown on its logs page, or no console at all.
void UseConsole(bool on) {
    if (on && !console) {
        engine::Node* root = engine::Resources::Instantiate(hairsalon::DebugConsole::TEMPLATE);
        engine::SceneManager::DontDestroyOnLoad(root);
        Frame();
        console = hairsalon::DebugConsole::instance();
        console->Show();
        Frame();
        console->console->ShowLogsContent();
        for (int i = 0; i < 5; ++i) Frame();
    } else if (!on && console) {
        engine::DestroyImmediate(&console->node());
        console = nullptr;
        Frame();
    }
}

// Lines as a game writes them: numbered, so no two rows are the same.
std::string line;
void LogLines(int n) {
    static long long counter = 0;
    for (int i = 0; i < n; ++i) {
        line.assign("Frame step ");
        line.append(std::to_string(++counter));
        engine::Log::Info(line);
    }
}

uint64_t AllocationsSince(uint64_t start) { return bench_support::allocations.load() - start; }

void LoggingFrames(benchmark::State& state, bool withConsole) {
    UseConsole(withConsole);
    const int perFrame = static_cast<int>(state.range(0));
    draw = state.range(1) != 0;
    for (int i = 0; i < 120; ++i) {
        LogLines(perFrame);
        Frame();
    }
    for (auto _ : state) {
        LogLines(perFrame);
        Frame();
    }
    draw = true;
    state.SetLabel(withConsole ? "console on its logs page" : "baseline: no console");
}

void BM_LoggingFramesWithoutConsole(benchmark::State& state) { LoggingFrames(state, false); }
void BM_LoggingFramesWithConsole(benchmark::State& state) { LoggingFrames(state, true); }

// Nothing logged, nothing changes: the shown console allocates nothing.
void IdleFrames(benchmark::State& state, bool withConsole) {
    UseConsole(withConsole);
    for (int i = 0; i < 60; ++i) Frame();
    const uint64_t start = bench_support::allocations.load();
    for (auto _ : state) Frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationsSince(start)) / static_cast<double>(state.iterations());
    state.SetLabel(withConsole ? "console on its logs page" : "baseline: no console");
}
void BM_IdleFrameWithConsole(benchmark::State& state) { IdleFrames(state, true); }
void BM_IdleFrameWithoutConsole(benchmark::State& state) { IdleFrames(state, false); }

// The frame after 100 000 lines were logged at once (logging them is not timed).
void BurstFrame(benchmark::State& state, bool withConsole) {
    UseConsole(withConsole);
    for (auto _ : state) {
        state.PauseTiming();
        LogLines(kBurst);
        state.ResumeTiming();
        Frame();
    }
    state.SetLabel(withConsole ? "console on its logs page" : "baseline: no console");
}
void BM_FrameAfterBurstWithoutConsole(benchmark::State& state) { BurstFrame(state, false); }
void BM_FrameAfterBurstWithConsole(benchmark::State& state) { BurstFrame(state, true); }

BENCHMARK(BM_IdleFrameWithoutConsole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameWithConsole)->Unit(benchmark::kMicrosecond);
// Lines a frame, and whether the frame is drawn (0: its logic alone).
BENCHMARK(BM_LoggingFramesWithoutConsole)->ArgsProduct({{1, 1000}, {1, 0}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoggingFramesWithConsole)->ArgsProduct({{1, 1000}, {1, 0}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameAfterBurstWithoutConsole)->Iterations(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameAfterBurstWithConsole)->Iterations(5)->Unit(benchmark::kMicrosecond);

// Rows and heap in use after each burst: they stay where the first burst left them.
void PrintBoundedMemory() {
    UseConsole(true);
    hairsalon::ContentText& logs = *console->console->content_logs;
    std::printf("\nafter bursts of %d lines (console on its logs page, rows limit %d):\n", kBurst, logs.rows_limit);
    for (int burst = 1; burst <= 5; ++burst) {
        LogLines(kBurst);
        const auto t0 = std::chrono::steady_clock::now();
        Frame();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const struct mallinfo2 heap = mallinfo2();
        std::printf("  burst %d: %d rows, %d waiting, heap in use %.1f MiB, the next frame %.2f ms\n", burst,
                    logs.rowCount(), logs.pendingCount(), static_cast<double>(heap.uordblks) / (1024.0 * 1024.0), ms);
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    TheApp();
    const std::string folder = bench_support::UseTemporaryGameData();
    engine::SceneManager::LoadSceneNow("MainMenuScene");
    for (int i = 0; i < 10; ++i) Frame();
    benchmark::Initialize(&argc, argv);
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto t = [&](const std::string& n) { return reporter.Us(n); };
    std::printf("\nidle drawn frame: %.0f us with the console shown, %.0f us without\n", t("BM_IdleFrameWithConsole"),
                t("BM_IdleFrameWithoutConsole"));
    for (const char* n : {"1", "1000"})
        for (const char* drawn : {"1", "0"}) {
            const std::string args = std::string(n) + "/" + drawn;
            std::printf("%s lines a frame, %s: %.0f us with the console's logs page, %.0f us without\n", n,
                        *drawn == '1' ? "drawn" : "logic alone", t("BM_LoggingFramesWithConsole/" + args),
                        t("BM_LoggingFramesWithoutConsole/" + args));
        }
    std::printf("frame after %d lines: %.0f us with the console, %.0f us without\n", kBurst,
                t("BM_FrameAfterBurstWithConsole/iterations:5"), t("BM_FrameAfterBurstWithoutConsole/iterations:5"));
    PrintBoundedMemory();
    if (!folder.empty()) std::filesystem::remove_all(folder);
    return 0;
}
