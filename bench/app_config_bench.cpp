// Frame time while the configuration downloads from a server that answers one byte per
// second or never, against the same frames with the servers down (connections refused).
// Each iteration is one frame of the frame loop with the publisher services installed; only
// the frame is timed, and frames are paced a little apart so the slow server's bytes arrive
// during the run. The download must never hold a frame: the ratios printed at the end
// compare mean and worst frame with the down-server baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "src/publisher/PublisherServices.h"
#include "src/publisher/config/AppConfig.h"
#include "tools/publisher-server/PublisherServer.h"

using hairsalon::AppConfig;
using publisher_server::Mode;
using publisher_server::PublisherServer;

namespace {

constexpr int kFrames = 3600;  // one minute of frame time: past the 30 s timeout once
constexpr auto kPace = std::chrono::milliseconds(2);

void Frames(benchmark::State& state, std::optional<Mode> mode) {
    std::unique_ptr<PublisherServer> primary, secondary;
    std::vector<std::string> urls;
    if (mode) {
        const std::string document = engine::FileSystem::ReadText(HAIRSALON_SOURCE_DIR "/assets/app_config.android");
        primary = std::make_unique<PublisherServer>(document, *mode);
        secondary = std::make_unique<PublisherServer>(document, *mode);
        primary->Start();
        secondary->Start();
        urls = {primary->BaseUrl(), secondary->BaseUrl()};
    } else {
        urls = {PublisherServer::DownUrl(), PublisherServer::DownUrl()};
    }
    engine::ResetRegistry::ResetAll();
    engine::Device::SetConfigServerUrls(urls);
    hairsalon::InstallPublisherServices();
    AppConfig::Init();
    std::vector<double> frames;
    frames.reserve(kFrames);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine::App::RunFrame(1.0f / 60.0f);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
        std::this_thread::sleep_for(kPace);
    }
    auto worst = std::max_element(frames.begin(), frames.end());
    state.counters["worst_us"] = *worst * 1e6;
    state.counters["worst_frame"] = static_cast<double>(worst - frames.begin());
    std::sort(frames.begin(), frames.end());
    state.counters["p99_us"] = frames[frames.size() * 99 / 100] * 1e6;
    state.counters["loaded"] = AppConfig::state() == AppConfig::STATE_LOADED;
    engine::ResetRegistry::ResetAll();
}

void BM_FramesServersDown(benchmark::State& state) { Frames(state, std::nullopt); }
void BM_FramesServersOneBytePerSecond(benchmark::State& state) { Frames(state, Mode::Slow); }
void BM_FramesServersNeverAnswer(benchmark::State& state) { Frames(state, Mode::Silent); }

BENCHMARK(BM_FramesServersDown)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramesServersOneBytePerSecond)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramesServersNeverAnswer)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Keeps each run's 99th-percentile and worst frame beside its mean.
class WorstReporter : public bench_support::TimeReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        TimeReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (auto it = r.counters.find("worst_us"); it != r.counters.end()) worst[r.benchmark_name()] = it->second.value;
            if (auto it = r.counters.find("p99_us"); it != r.counters.end()) p99[r.benchmark_name()] = it->second.value;
        }
    }
    std::map<std::string, double> worst, p99;
};

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    std::string folder = (std::filesystem::temp_directory_path() / "hairsalon-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return 1;
    engine::FileSystem::SetDataPath(folder + "/data");
    engine::Prefs::SetPath(folder + "/prefs");  // never the user's preferences
    engine::FileSystem::SetAssetsPath(folder + "/assets");  // no packed copy: the servers stay in play
    benchmark::Initialize(&argc, argv);
    WorstReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string base = "BM_FramesServersDown/iterations:3600/manual_time";
    for (const char* name : {"BM_FramesServersOneBytePerSecond", "BM_FramesServersNeverAnswer"}) {
        const std::string key = std::string(name) + "/iterations:3600/manual_time";
        if (reporter.times[base] > 0 && reporter.worst[base] > 0)
            std::printf("%s / servers down: mean frame %.2f, 99th percentile %.2f, worst frame %.2f\n", name,
                        reporter.times[key] / reporter.times[base], reporter.p99[key] / reporter.p99[base],
                        reporter.worst[key] / reporter.worst[base]);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
