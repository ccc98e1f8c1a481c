// The worst frame while the ad mediation takes a configuration into use, for a document of
// 30 000 ads (about 900 KB, a few thousand distinct units on the networks with adapters)
// against the packed configuration (43 KB, 130 ads) on the same paths:
// - downloaded from a local stand-in server (the frame that receives the document parses it
//   and hands the kept copy to the file writer; a following frame builds adapters, locations
//   and units);
// - an offline start from the kept copy (the driver's start reads it inside a frame).
// Each iteration is one whole start; its time is its worst frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "bench/BenchSupport.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Prefs.h"
#include "src/publisher/PublisherServices.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "tools/publisher-server/PublisherServer.h"

using hairsalon::AdServices;
using hairsalon::AppConfig;
using publisher_server::Mode;
using publisher_server::PublisherServer;

namespace {

constexpr int kAds = 30000;
constexpr int kAdsOnNetworks = 6000;  // the rest name no network: read, then dropped unbound

std::string Packed() { return engine::FileSystem::ReadText(HAIRSALON_SOURCE_DIR "/assets/app_config.android"); }

std::string Base36(int n) {
    std::string s;
    do {
        s.insert(s.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[n % 36]);
        n /= 36;
    } while (n > 0);
    return s;
}

// The packed configuration with its ads replaced by kAds short entries over its locations.
std::string Large() {
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(Packed());
    const int networks[] = {17, 7, 1, 3, 4};
    auto& locations = doc["ads"];
    for (auto& location : locations) location["ad"] = nlohmann::ordered_json::array();
    for (int i = 0; i < kAds; ++i) {
        nlohmann::ordered_json ad;
        ad["enabled"] = true;
        if (i < kAdsOnNetworks) ad["ad_network_id"] = networks[i % 5];
        ad["key"] = Base36(i);
        locations[i % locations.size()]["ad"].push_back(std::move(ad));
    }
    return doc.dump();
}

const std::string& Document(int which) {
    static const std::string packed = Packed(), large = Large();
    return which == 0 ? packed : large;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// An adapter whose network fills every request at once.
class InstantAdapter : public hairsalon::AdService {
public:
    explicit InstantAdapter(int id) { service_id = id; }
    void Init() override { state = STATE_ENABLED; }
    bool LoadAd(hairsalon::AdData& ad, const hairsalon::AdPreferences*) override {
        if (ad.state == hairsalon::AdData::STATE_EMPTY) ad.SetLoaded();
        return true;
    }
};

// A fresh process's services with adapters that load every unit at once.
void FreshServices(std::vector<std::string> servers) {
    engine::FileWriter::Wait();
    engine::ResetRegistry::ResetAll();
    engine::Device::SetConfigServerUrls(std::move(servers));
    hairsalon::InstallPublisherServices();
    AdServices::SetAdapterFactory([](int id) { return std::make_shared<InstantAdapter>(id); });
}

bool Settled() { return AdServices::state() == AdServices::STATE_ENABLED || AdServices::state() == AdServices::STATE_DISABLED; }

// Frames until the mediation has settled and its first loads ran; the worst of them.
double WorstFrameUntilSettled(double first_frame_extra) {
    double worst = first_frame_extra;
    for (int i = 0; i < 4000; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine::App::RunFrame(1.0f / 60.0f);
        const double frame = Seconds(start) + (i == 0 ? first_frame_extra : 0);
        worst = std::max(worst, frame);
        if (Settled() && i > 2) break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));  // the network's time
    }
    return worst;
}

void BM_Download(benchmark::State& state) {
    PublisherServer server(Document(static_cast<int>(state.range(0))), Mode::Ok);
    server.Start();
    for (auto _ : state) {
        FreshServices({server.BaseUrl()});
        engine::FileSystem::Delete(engine::FileSystem::Combine(engine::FileSystem::DataPath(), AppConfig::CONFIG_FILE_NAME_JSON));
        AppConfig::Init();
        AdServices::Init();
        state.SetIterationTime(WorstFrameUntilSettled(0));
    }
    state.counters["units"] = static_cast<double>(AdServices::unique_ads().size());
    state.counters["enabled"] = AdServices::state() == AdServices::STATE_ENABLED;
    engine::FileWriter::Wait();
}

void BM_OfflineStart(benchmark::State& state) {
    const std::string& document = Document(static_cast<int>(state.range(0)));
    engine::FileSystem::CreateDirectory(engine::FileSystem::DataPath());
    engine::FileSystem::WriteText(engine::FileSystem::Combine(engine::FileSystem::DataPath(), AppConfig::CONFIG_FILE_NAME_JSON),
                                  document);
    double parse = 0, mediation = 0;
    for (auto _ : state) {
        FreshServices({});
        // The driver starts the services inside the intro's first frame.
        const auto start = std::chrono::steady_clock::now();
        AppConfig::Init();
        AdServices::Init();
        const double init = Seconds(start);
        const double worst = WorstFrameUntilSettled(init);
        parse = std::max(parse, init);
        mediation = std::max(mediation, worst - init);
        state.SetIterationTime(worst);
    }
    // The worst start's reading of the kept copy, and the worst frame's rest (the mediation
    // reading the configuration, bounded below by the plain frame).
    state.counters["parse_ms"] = parse * 1e3;
    state.counters["rest_ms"] = mediation * 1e3;
    state.counters["units"] = static_cast<double>(AdServices::unique_ads().size());
    state.counters["enabled"] = AdServices::state() == AdServices::STATE_ENABLED;
}

// Argument 0: the packed configuration; 1: 30 000 ads.
BENCHMARK(BM_Download)->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OfflineStart)->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    std::string folder = (std::filesystem::temp_directory_path() / "hairsalon-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return 1;
    engine::FileSystem::SetDataPath(folder + "/data");
    engine::Prefs::SetPath(folder + "/prefs");
    engine::FileSystem::SetAssetsPath(folder + "/assets");  // no packed copy: only the document under test
    std::printf("large document: %zu bytes, %d ads\n", Document(1).size(), kAds);
    benchmark::Initialize(&argc, argv);
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"BM_Download", "BM_OfflineStart"}) {
        const double packed = reporter.Us(std::string(name) + "/0/iterations:5/manual_time");
        const double large = reporter.Us(std::string(name) + "/1/iterations:5/manual_time");
        if (packed > 0 && large > 0)
            std::printf("%s worst frame: 30 000 ads / packed configuration %.1f\n", name, large / packed);
    }
    engine::FileWriter::Wait();
    std::filesystem::remove_all(folder);
    return 0;
}
