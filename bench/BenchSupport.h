#pragma once
// What the benchmark programs share: a headless app that draws every frame, a reporter
// that keeps each benchmark's time so a program can print ratios at the end, and the
// game's data in a temporary folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/app/App.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "src/publisher/storage/SavedData.h"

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
    // -1 for a benchmark that did not run (filtered out).
    double Us(const std::string& name) const {
        auto it = times.find(name);
        return it == times.end() ? -1.0 : it->second;
    }
    std::map<std::string, double> times;
};

// The game's saved data and preferences in a fresh temporary folder (never the user's),
// then the game's content registered. The folder, or "" when it cannot be made.
inline std::string UseTemporaryGameData() {
    std::string folder = (std::filesystem::temp_directory_path() / "hairsalon-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return {};
    engine::FileSystem::SetDataPath(folder);
    engine::Prefs::SetPath(folder + "/prefs");
    hairsalon::SavedData::Init();
    content::RegisterContent();
    return folder;
}

}  // namespace bench_support
