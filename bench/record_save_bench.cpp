// Saving a game record, as the frame sees it: a hair record the size of a character's (about
// 160 KB of text, saved every ten seconds of styling and at every scene switch) and the player
// record. The frame's part of a save (SaveData: the bytes made, the write queued) against the
// same save waited for until it is on disk, and against a plain crash-safe write of the same
// bytes on the frame (what a save cost the frame before saves went to the writer), one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FileWriter.h"
#include "src/salon/player/Player.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/StringEnvelope.h"

using hairsalon::DataManager;

namespace {

std::string folder;

// Shaped like a character's saved hair: rotations and lengths of every point.
struct HairLike {
    static constexpr const char* kTypeName = "HairLike";
    std::vector<float> rotations, scales;
    static constexpr auto Fields() {
        return std::tuple{hairsalon::Field{"rotations", &HairLike::rotations}, hairsalon::Field{"scales", &HairLike::scales}};
    }
};

HairLike Hair() {
    HairLike h;
    for (int i = 0; i < 8000; ++i) {
        h.rotations.push_back(static_cast<float>(i) * 0.0137f - 40.0f);
        h.scales.push_back(1.0f - static_cast<float>(i % 97) * 0.00731f);
    }
    return h;
}

const HairLike kHair = Hair();
const hairsalon::Player kPlayer = hairsalon::Player::NewPlayer();

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

template <class T>
const T& Record();
template <>
const HairLike& Record<HairLike>() { return kHair; }
template <>
const hairsalon::Player& Record<hairsalon::Player>() { return kPlayer; }

// The frame's part: SaveData returns; the writer finishes before the next save, as it does in
// the ten seconds between periodic saves.
template <class T>
void BM_SaveOnTheFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        DataManager::SaveData("bench", Record<T>());
        state.SetIterationTime(Seconds(start));
        DataManager::Flush();
    }
}

// The same save, waited for until it is on disk.
template <class T>
void BM_SaveWaitedFor(benchmark::State& state) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        DataManager::SaveData("bench", Record<T>());
        DataManager::Flush();
        state.SetIterationTime(Seconds(start));
    }
}

// What the frame paid before: the text made and written crash-safely on the calling thread.
template <class T>
void BM_WriteOnTheFrameBefore(benchmark::State& state) {
    const std::string path = folder + "/before.data";
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine::FileSystem::WriteAtomic(path, hairsalon::StringEnvelope::Encode(hairsalon::ToJsonText(Record<T>())));
        state.SetIterationTime(Seconds(start));
    }
}

BENCHMARK_TEMPLATE(BM_SaveOnTheFrame, HairLike)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_TEMPLATE(BM_SaveWaitedFor, HairLike)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_TEMPLATE(BM_WriteOnTheFrameBefore, HairLike)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_TEMPLATE(BM_SaveOnTheFrame, hairsalon::Player)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_TEMPLATE(BM_SaveWaitedFor, hairsalon::Player)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_TEMPLATE(BM_WriteOnTheFrameBefore, hairsalon::Player)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    folder = bench_support::UseTemporaryGameData();
    if (folder.empty()) return 1;
    std::printf("hair-like record: %zu bytes of text\n", hairsalon::ToJsonText(kHair).size());
    benchmark::Initialize(&argc, argv);
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* kind : {"HairLike", "hairsalon::Player"}) {
        const std::string k = kind;
        // In milliseconds, the benchmarks' unit.
        const double frame = reporter.Us("BM_SaveOnTheFrame<" + k + ">/manual_time");
        const double before = reporter.Us("BM_WriteOnTheFrameBefore<" + k + ">/manual_time");
        const double waited = reporter.Us("BM_SaveWaitedFor<" + k + ">/manual_time");
        if (frame > 0 && before > 0)
            std::printf("%s: frame's part of a save %.3f ms, before %.3f ms (%.1fx less); on disk after %.3f ms\n",
                        kind, frame, before, before / frame, waited);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
