// Saving a game record, as the frame sees it: the fullest head's hair record (Gabriello's
// packaged hair, saved every ten seconds of styling and at every scene switch) and the player
// record. The frame's part of a save (SaveData: the record copied, the write queued) against,
// in the same run: the text made on the frame and only the write queued (what saves did until
// their text moved to the writer), the same save waited for until it is on disk, and a plain
// crash-safe write of the same bytes on the frame (what a save cost the frame before saves
// went to the writer). Each is timed save by save; the summary gives median and worst, in
// wall time and in the calling thread's own CPU time (on a busy machine the worst wall times
// are mostly waits for a core, whole scheduler ticks long).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "src/hair/HairData.h"
#include "src/salon/player/Player.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/StringEnvelope.h"

using hairsalon::DataManager;

namespace {

constexpr int kSaves = 150;  // per variant, the same for all so their worst cases compare

std::string folder;

hairsalon::HairData FullestHair() {
    return hairsalon::FromJsonText<hairsalon::HairData>(
        engine::FileSystem::ReadText(HAIRSALON_SOURCE_DIR "/assets/HairData/Gabriello_Hair.json"));
}

template <class T>
const T& Record();
template <>
const hairsalon::HairData& Record<hairsalon::HairData>() {
    static const hairsalon::HairData hair = FullestHair();
    return hair;
}
template <>
const hairsalon::Player& Record<hairsalon::Player>() {
    static const hairsalon::Player player = hairsalon::Player::NewPlayer();
    return player;
}

// Seconds of every timed save, wall and the thread's CPU, by record type and variant.
struct Samples {
    std::vector<double> wall, cpu;
};
std::map<std::string, Samples> samples;

double ThreadCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class T>
void Time(benchmark::State& state, const char* variant, auto&& timed, auto&& after) {
    Samples& kept = samples[std::string(T::kTypeName) + " " + variant];
    for (auto _ : state) {
        const double cpuStart = ThreadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        timed();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        kept.cpu.push_back(ThreadCpuSeconds() - cpuStart);
        state.SetIterationTime(seconds);
        kept.wall.push_back(seconds);
        after();
    }
}

// The frame's part: SaveData returns; the writer finishes before the next save, as it does in
// the ten seconds between periodic saves.
template <class T>
void BM_SaveOnTheFrame(benchmark::State& state) {
    Time<T>(state, "now", [] { DataManager::SaveData("bench", Record<T>()); }, [] { DataManager::Flush(); });
}

// The text made on the frame, its write queued.
template <class T>
void BM_TextOnTheFrame(benchmark::State& state) {
    Time<T>(state, "text on the frame", [] { DataManager::SaveText(T::kTypeName, "bench", hairsalon::ToJsonText(Record<T>())); },
            [] { DataManager::Flush(); });
}

// The same save, waited for until it is on disk.
template <class T>
void BM_SaveWaitedFor(benchmark::State& state) {
    Time<T>(state, "waited for", [] {
        DataManager::SaveData("bench", Record<T>());
        DataManager::Flush();
    }, [] {});
}

// What the frame paid before: the text made and written crash-safely on the calling thread.
template <class T>
void BM_WriteOnTheFrameBefore(benchmark::State& state) {
    const std::string path = folder + "/before.data";
    Time<T>(state, "before", [&path] {
        engine::FileSystem::WriteAtomic(path, hairsalon::StringEnvelope::Encode(hairsalon::ToJsonText(Record<T>())));
    }, [] {});
}

#define RECORD_SAVE_BENCH(variant, T) \
    BENCHMARK_TEMPLATE(variant, T)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kSaves)
RECORD_SAVE_BENCH(BM_SaveOnTheFrame, hairsalon::HairData);
RECORD_SAVE_BENCH(BM_TextOnTheFrame, hairsalon::HairData);
RECORD_SAVE_BENCH(BM_SaveWaitedFor, hairsalon::HairData);
RECORD_SAVE_BENCH(BM_WriteOnTheFrameBefore, hairsalon::HairData);
RECORD_SAVE_BENCH(BM_SaveOnTheFrame, hairsalon::Player);
RECORD_SAVE_BENCH(BM_TextOnTheFrame, hairsalon::Player);
RECORD_SAVE_BENCH(BM_SaveWaitedFor, hairsalon::Player);
RECORD_SAVE_BENCH(BM_WriteOnTheFrameBefore, hairsalon::Player);

// Median and worst of some saves, in milliseconds.
std::pair<double, double> MedianAndWorst(std::vector<double> s) {
    std::sort(s.begin(), s.end());
    return {s[s.size() / 2] * 1e3, s.back() * 1e3};
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    folder = bench_support::UseTemporaryGameData();
    if (folder.empty()) return 1;
    std::printf("hair record: %zu bytes of text; player record: %zu\n",
                hairsalon::ToJsonText(Record<hairsalon::HairData>()).size(),
                hairsalon::ToJsonText(Record<hairsalon::Player>()).size());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("%d saves each, in ms: median / worst wall time, median / worst CPU time of the saving thread\n", kSaves);
    for (const char* kind : {hairsalon::HairData::kTypeName, hairsalon::Player::kTypeName}) {
        for (const char* variant : {"now", "text on the frame", "before", "waited for"}) {
            auto it = samples.find(std::string(kind) + " " + variant);
            if (it == samples.end() || it->second.wall.empty()) continue;
            const auto [wallMedian, wallWorst] = MedianAndWorst(it->second.wall);
            const auto [cpuMedian, cpuWorst] = MedianAndWorst(it->second.cpu);
            std::printf("  %-10s %-18s %8.3f / %8.3f   %8.3f / %8.3f%s\n", kind, variant, wallMedian, wallWorst,
                        cpuMedian, cpuWorst,
                        std::string(variant) == "waited for" ? "  (until on disk, not the frame's part)" : "");
        }
    }
    std::filesystem::remove_all(folder);
    return 0;
}
