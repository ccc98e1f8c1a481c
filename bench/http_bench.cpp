// The worst Http::Update of a frame loop while a local server sends large answers: five
// fire-and-forget reports whose answers never end, a 6 MB answer read to its end, and a 12 MB
// one (over the 8 MB cap). Between frames the loop sleeps, as the rest of a frame would take
// time, so the server fills the socket buffers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "bench/BenchSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "tests/publisher/LocalServer.h"

using engine::Http;

namespace {

struct BodyServer : testing_support::LocalServer {
    BodyServer() : big(12 * 1024 * 1024, 'b'), allowed(6 * 1024 * 1024, 'a') {
        server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                static const std::string block(16384, 'e');
                return sink.write(block.data(), block.size());
            });
        });
        server.Get("/small", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        server.Get("/big", [this](const httplib::Request&, httplib::Response& res) { res.set_content(big, "text/plain"); });
        server.Get("/allowed",
                   [this](const httplib::Request&, httplib::Response& res) { res.set_content(allowed, "text/plain"); });
        Start();
    }
    std::string big, allowed;
};

BodyServer* server = nullptr;

// One iteration is one frame's Update; the counter keeps the worst.
void Frames(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        auto start = std::chrono::steady_clock::now();
        Http::Update();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
    Http::Shutdown();
}

void BM_UpdateWithFiveEndlessReports(benchmark::State& state) {
    for (int i = 0; i < 5; ++i) Http::Send(server->Url("/endless"), engine::HttpOptions{10000, 5000});
    Frames(state);
}

void BM_UpdateReadingAnAnswer(benchmark::State& state) {
    auto r = Http::Get(server->Url(state.range(0) ? "/big" : "/allowed"));
    Frames(state);
    state.counters["bytes_read"] = static_cast<double>(r->text().size());
}

BENCHMARK(BM_UpdateWithFiveEndlessReports)->Iterations(200)->Unit(benchmark::kMillisecond)->UseManualTime();
// Arg 0: a 6 MB answer, under the cap; arg 1: a 12 MB one, over it.
BENCHMARK(BM_UpdateReadingAnAnswer)->Arg(0)->Arg(1)->Iterations(400)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    BodyServer local;
    server = &local;
    // Warm-up: the first transfer of a process also loads and sets up libcurl.
    auto warm = Http::Get(local.Url("/small"));
    while (!warm->isDone()) Http::Update();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
