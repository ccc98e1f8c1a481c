// Judging one finished hairstyle in the real "HairstylingScene", for Abby and for Gabriello
// (the fullest head of the roster), against its parts and a baseline in the same run:
//   frame     one salon frame of logic, physics and strands, nothing drawn (the baseline:
//             judging runs once, at the finish button, in the place of such a frame's work)
//   load      reading the example record (from the packaged default, as a wish does)
//   gather    measuring the hair: points, textures, lengths and hue of every colour
//   judge     HairstyleStatsInspector::GetStats + CompareTextures: load, gather, compare
// The example is the character's own hair captured just before, so every point is compared.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FileSystem.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairStats.h"
#include "src/records/Record.h"
#include "src/salon/HairstyleStats.h"
#include "src/salon/HairstyleStatsGatherer.h"
#include "src/salon/HairstyleStatsInspector.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/GameManager.h"

namespace {

using hairsalon::DataManager;
using hairsalon::HairstyleStats;

engine::App& TheApp() { return bench_support::HeadlessApp("judging_bench", false); }

const char* const kCharacters[] = {"Abby", "Gabriello"};
constexpr const char* kExample = "BenchHairstyleData1";
std::map<int, size_t> gPoints, gColors;
std::string gAssets;

// The salon with the character seated and settled, and her present hair as the example.
hairsalon::HairstyleStatsInspector& Seat(int character) {
    static int seated = -1;
    static hairsalon::HairstyleStatsInspector* inspector = nullptr;
    if (seated == character && inspector) return *inspector;
    engine::ResetRegistry::ResetAll();
    engine::Resources::Clear();
    content::RegisterContent();
    engine::FileSystem::SetAssetsPath(gAssets);
    hairsalon::GameManager::selectedCharacterName = kCharacters[character];
    engine::SceneManager::LoadSceneNow("HairstylingScene");
    for (int i = 0; i < 90; ++i) TheApp().Tick();
    engine::Node* salon = engine::SceneManager::ActiveScene().FindRoot("Salon");
    inspector = salon->GetComponent<hairsalon::HairstyleStatsInspector>();
    HairstyleStats stats;
    inspector->gatherer->CollectAllHairstyleStats(stats, 0, 1, 0, 1);
    engine::FileSystem::CreateDirectory(gAssets + "/" + HairstyleStats::kTypeName);
    engine::FileSystem::WriteText(DataManager::DefaultPath(HairstyleStats::kTypeName, kExample),
                                  hairsalon::ToJsonText(stats));
    gPoints[character] = stats.pointsPositions.size();
    size_t colors = hairsalon::HairBehaviourController::scalpColors.size();
    for (auto& hc : hairsalon::HairStats::hairCreators)
        if (hc && !hairsalon::HairstyleStatsGatherer::IsBackHair(*hc)) colors += hc->colors.size();
    gColors[character] = colors;
    seated = character;
    return *inspector;
}

void BM_Frame(benchmark::State& state) {
    Seat(static_cast<int>(state.range(0)));
    for (auto _ : state) TheApp().Tick();
}

void BM_Load(benchmark::State& state) {
    Seat(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::LoadData<HairstyleStats>(kExample));
}

void BM_Gather(benchmark::State& state) {
    auto& inspector = Seat(static_cast<int>(state.range(0)));
    HairstyleStats stats;
    for (auto _ : state) {
        inspector.gatherer->CollectAllHairstyleStats(stats, 30, 60, 200, 250);
        benchmark::DoNotOptimize(stats.correctColorPercentage);
    }
}

void BM_Judge(benchmark::State& state) {
    auto& inspector = Seat(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const int stars = inspector.GetStats(kExample, 30, 60, 200, 250) + inspector.CompareTextures(inspector.currentHairstyleStats);
        benchmark::DoNotOptimize(stars);
    }
}

BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Gather)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Judge)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TheApp();
    const std::string folder = bench_support::UseTemporaryGameData();
    gAssets = folder + "/assets";
    engine::FileSystem::SetAssetsPath(gAssets);
    // The judging's own log lines would swamp the table.
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\ncharacter   points  colours  frame_us  load_us  gather_us  judge_us  judge/frame\n");
    for (int n : {0, 1}) {
        const std::string arg = "/" + std::to_string(n);
        const double frame = reporter.Us("BM_Frame" + arg), judge = reporter.Us("BM_Judge" + arg);
        std::printf("%-10s  %6zu  %7zu  %8.1f  %7.1f  %9.1f  %8.1f  %11.2f\n", kCharacters[n], gPoints[n], gColors[n], frame,
                    reporter.Us("BM_Load" + arg), reporter.Us("BM_Gather" + arg), judge, frame > 0 ? judge / frame : 0.0);
    }
    benchmark::Shutdown();
    return 0;
}
