// Frame cost of the analytics and the remote log when their endpoints are dead (connections
// refused) or hang (accepted, never answered), against the same tour with every report
// switched off (no address to send to). One iteration is one frame of a tour of the game's
// scenes without drawing: the scenes follow one another every four seconds (a page view
// each), a rewarded ad loads, shows and finishes every ten seconds (tracker events and
// impression analytics), a remote-log error goes out every five seconds, and the frame-rate
// tracker reports after the first minute. Only the frame is timed. The tour must cost under
// 50 us a frame more than with the services off, and no frame may wait on the network.
#include <benchmark/benchmark.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "src/publisher/PublisherServices.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/analytics/ReportRequests.h"
#include "src/publisher/analytics/ScribbetWrapper.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/config/Pellimo.h"
#include "tests/support/TrackingAdService.h"
#include "tools/publisher-server/PublisherServer.h"

using publisher_server::PublisherServer;

namespace {

constexpr int kFrames = 3600;  // a minute of frame time
constexpr const char* kScenes[] = {"Pellimo_Intro", "LoaderScene", "MainMenuScene", "HairstylingScene",
                                   "ProgressScene"};
std::string folder;

// The packed configuration with its reports sent to `endpoint` (none when empty).
std::string Document(const std::string& endpoint) {
    nlohmann::json doc = nlohmann::json::parse(
        engine::FileSystem::ReadText(HAIRSALON_SOURCE_DIR "/assets/" + std::string(hairsalon::AppConfig::CONFIG_FILE_NAME_ANDROID)));
    nlohmann::json& s = doc["settings"];
    s["ad_tracker_enabled"] = !endpoint.empty();
    s["ad_tracker_link"] = endpoint.empty() ? "" : endpoint + "tracker";
    s["scribbet_enabled"] = !endpoint.empty();
    s["scribbet_url"] = endpoint.empty() ? "" : endpoint + "log";
    s["scribbet_max_events"] = 1000;
    return doc.dump();
}

void Tour(benchmark::State& state, const std::string& endpoint) {
    engine::ResetRegistry::ResetAll();
    std::filesystem::remove_all(folder + "/data");
    engine::FileSystem::SetDataPath(folder + "/data");
    std::filesystem::create_directories(folder + "/assets");
    engine::FileSystem::SetAssetsPath(folder + "/assets");
    engine::FileSystem::WriteText(folder + "/assets/" + hairsalon::AppConfig::CONFIG_FILE_NAME_ANDROID, Document(endpoint));
    engine::Device::SetAnalyticsCollectionUrl(endpoint.empty() ? "" : endpoint + "collect");
    for (const char* scene : kScenes) engine::SceneManager::Register(scene, [](engine::Scene&) {});
    hairsalon::AdServices::SetAdapterFactory([](int id) -> std::shared_ptr<hairsalon::AdService> {
        return id == hairsalon::AdService::SERVICE_PELLIMO ? std::make_shared<testing_support::TrackingAdService>()
                                                          : nullptr;
    });
    hairsalon::InstallPublisherServices();
    hairsalon::Pellimo::Create();
    engine::SceneManager::LoadSceneNow(kScenes[0]);
    std::vector<double> frames;
    frames.reserve(kFrames);
    int frame = 0;
    for (auto _ : state) {
        if (frame % 240 == 239) engine::SceneManager::LoadScene(kScenes[(frame / 240 + 1) % std::size(kScenes)]);
        if (frame % 600 == 120) hairsalon::AdServices::ShowAd(hairsalon::AdLocation::KEYWORD_REWARD_COINS, nullptr);
        if (frame % 300 == 150) hairsalon::ScribbetWrapper::LogError("ads", "ads_pellimo", "ads_failed_load", "no fill");
        ++frame;
        auto start = std::chrono::steady_clock::now();
        engine::App::RunFrame(1.0f / 60.0f);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    state.counters["sent"] = hairsalon::ReportRequests::sent();
    state.counters["failed"] = hairsalon::ReportRequests::failed();
    state.counters["dropped"] = hairsalon::ReportRequests::dropped();
    const auto worst = std::max_element(frames.begin(), frames.end());
    state.counters["worst_frame"] = static_cast<double>(worst - frames.begin());
    std::sort(frames.begin(), frames.end());
    state.counters["second_worst_us"] = frames[frames.size() - 2] * 1e6;
    state.counters["over_1ms"] = static_cast<double>(std::count_if(frames.begin(), frames.end(), [](double f) { return f > 1e-3; }));
    state.counters["p99_us"] = frames[frames.size() * 99 / 100] * 1e6;
    state.counters["worst_us"] = frames.back() * 1e6;
    engine::ResetRegistry::ResetAll();
}

void BM_TourServicesOff(benchmark::State& state) { Tour(state, ""); }
void BM_TourDeadEndpoint(benchmark::State& state) { Tour(state, PublisherServer::DownUrl()); }
// A port that takes connections (the kernel completes them) and never reads a request.
void BM_TourHangingEndpoint(benchmark::State& state) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 512) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        state.SkipWithError("cannot open a hanging port");
        return;
    }
    Tour(state, "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    ::close(fd);
}

BENCHMARK(BM_TourServicesOff)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_TourDeadEndpoint)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_TourHangingEndpoint)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    folder = (std::filesystem::temp_directory_path() / "hairsalon-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return 1;
    engine::Prefs::SetPath(folder + "/prefs");  // never the user's preferences
    benchmark::Initialize(&argc, argv);
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto mean = [&](const char* name) { return reporter.Us(std::string(name) + "/iterations:3600/repeats:3/manual_time_mean"); };
    const double off = mean("BM_TourServicesOff");
    for (const char* name : {"BM_TourDeadEndpoint", "BM_TourHangingEndpoint"})
        if (off > 0 && mean(name) > 0)
            std::printf("%s: %+.2f us a frame against the services off (%.2f against %.2f)\n", name, mean(name) - off,
                        mean(name), off);
    std::filesystem::remove_all(folder);
    return 0;
}
