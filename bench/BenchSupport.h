#pragma once
// What the benchmark programs share: a headless app that draws every frame, and a
// reporter that keeps each benchmark's time so a program can print ratios at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/core/App.h"

namespace bench_support {

// `draw`: every frame is drawn; otherwise none is (frames of logic, physics and strands).
inline engine::App& HeadlessApp(const char* program, bool draw = true) {
    static engine::App* app = [program, draw] {
        engine::AppSettings s;
        s.headless = true;
        s.renderEveryFrame = draw;
        auto* a = new engine::App(s);
        std::string error;
        if (!a->Init(error)) {
            std::fprintf(stderr, "%s: %s\n", program, error.c_str());
            std::exit(1);
        }
        return a;
    }();
    return *app;
}

// Prints as usual and remembers each benchmark's adjusted real time per iteration.
class TimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

}  // namespace bench_support
