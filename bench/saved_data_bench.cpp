// SavedData::Save of a full store against writing and flushing the same bytes once, in one run.
// Save also validates the written copy, keeps a backup and flushes the preference mirror; the
// ratio printed at the end is what that safety costs.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "src/publisher/storage/SavedData.h"

using hairsalon::SavedData;

namespace {

std::string folder;

// Fills the store until its text is just under the padded length.
void FillStore() {
    SavedData::Init();
    for (int i = 0; SavedData::BuildText(SavedData::Snapshot()).size() < SavedData::PADDED_LENGTH - 200; ++i) {
        SavedData::SetString("progress_key_" + std::to_string(i), "value_" + std::to_string(i * 7919) + "_abcdefghij");
    }
    SavedData::Save();
}

void BM_SavedDataSave(benchmark::State& state) {
    for (auto _ : state) {
        SavedData::SetInt("progress_key_0", static_cast<int>(state.iterations()));
        SavedData::Save();
    }
}

void BM_RawWriteAndFlush(benchmark::State& state) {
    const std::string bytes = SavedData::AddPadding(SavedData::BuildText(SavedData::Snapshot()));
    const std::string path = folder + "/raw.json";
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
        ::fsync(fd);
        ::close(fd);
    }
}

BENCHMARK(BM_SavedDataSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawWriteAndFlush)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    std::string pattern = (std::filesystem::temp_directory_path() / "hairsalon-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    folder = pattern;
    engine::FileSystem::SetDataPath(folder);
    engine::Prefs::SetPath(folder + "/prefs");
    FillStore();
    benchmark::Initialize(&argc, argv);
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double save = reporter.times["BM_SavedDataSave/real_time"];
    const double raw = reporter.times["BM_RawWriteAndFlush/real_time"];
    if (save > 0 && raw > 0) {
        std::printf("SavedData.Save / raw write+flush of the same %zu bytes: %.2f\n",
                    SavedData::AddPadding(SavedData::BuildText(SavedData::Snapshot())).size(), save / raw);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
