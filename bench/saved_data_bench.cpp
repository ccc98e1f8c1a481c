// A full saved-data store (100 000 characters): what the frame that autosaves costs against a
// frame that does not, and what an explicit, durable SavedData::Save costs against writing and
// flushing the same bytes once, all in one run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FileWriter.h"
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

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The store's part of a frame with nothing to save.
void BM_FrameWithoutSave(benchmark::State& state) {
    for (auto _ : state) {
        engine::Time::BeginFrame(1.0f / 60.0f);
        auto start = std::chrono::steady_clock::now();
        SavedData::Update();
        state.SetIterationTime(Seconds(start));
    }
}

// The frame whose tick reaches the autosave of a change; the writer is left to finish
// between frames, as it would be in the second before the next autosave.
void BM_FrameThatAutosaves(benchmark::State& state) {
    for (auto _ : state) {
        SavedData::SetInt("progress_key_0", static_cast<int>(state.iterations()));
        engine::Time::BeginFrame(static_cast<float>(SavedData::AUTOSAVE_TIMEOUT));
        auto start = std::chrono::steady_clock::now();
        SavedData::Update();
        state.SetIterationTime(Seconds(start));
        engine::FileWriter::Wait();
    }
}

// The disk part of an autosave, on the file writer's thread: temporary file written and
// flushed, checked, renamed over the main file keeping the backup, folder flushed. Arg 1 also
// changes a value, so the preference mirror is written after it.
void BM_DurablePartOfAutosave(benchmark::State& state) {
    for (auto _ : state) {
        if (state.range(0)) SavedData::SetInt("progress_key_0", static_cast<int>(state.iterations()));
        SavedData::SaveInBackground();
        auto start = std::chrono::steady_clock::now();
        engine::FileWriter::Wait();
        state.SetIterationTime(Seconds(start));
    }
}

// An explicit Save of an unchanged store: returns once the file is durable on disk.
void BM_SavedDataSave(benchmark::State& state) {
    for (auto _ : state) SavedData::Save();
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

// The floor of any crash-safe replace on this disk: the same bytes to a new file, flushed,
// linked as the backup, renamed over the main file, folder flushed; nothing checked.
void BM_BareReplaceWithBackup(benchmark::State& state) {
    const std::string bytes = SavedData::AddPadding(SavedData::BuildText(SavedData::Snapshot()));
    const std::string temp = folder + "/bare.tmp", main = folder + "/bare", backup = folder + "/bare.bak";
    {
        int fd = ::open(main.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::close(fd);
    }
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
        ::fsync(fd);
        ::close(fd);
        ::unlink((backup + ".tmp").c_str());
        ::link(main.c_str(), (backup + ".tmp").c_str());
        ::rename((backup + ".tmp").c_str(), backup.c_str());
        ::rename(temp.c_str(), main.c_str());
        int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(dir);
        ::close(dir);
    }
}

BENCHMARK(BM_FrameWithoutSave)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FrameThatAutosaves)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_DurablePartOfAutosave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_SavedDataSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawWriteAndFlush)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareReplaceWithBackup)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    const double plain = reporter.times["BM_FrameWithoutSave/manual_time"];
    const double autosave = reporter.times["BM_FrameThatAutosaves/manual_time"];
    const double save = reporter.times["BM_SavedDataSave/real_time"];
    const double durable = reporter.times["BM_DurablePartOfAutosave/0/manual_time"];
    const double durableWithMirror = reporter.times["BM_DurablePartOfAutosave/1/manual_time"];
    const double raw = reporter.times["BM_RawWriteAndFlush/real_time"];
    const double bare = reporter.times["BM_BareReplaceWithBackup/real_time"];
    const size_t bytes = SavedData::AddPadding(SavedData::BuildText(SavedData::Snapshot())).size();
    if (autosave > 0) std::printf("frame that autosaves - frame that does not: %.3f ms\n", autosave - plain);
    if (raw > 0) {
        std::printf("explicit SavedData.Save / raw write+flush of the same %zu bytes: %.2f\n", bytes, save / raw);
        std::printf("durable part of the autosave / raw write+flush: %.2f (with the preference mirror: %.2f)\n",
                    durable / raw, durableWithMirror / raw);
        std::printf("bare replace with backup / raw write+flush: %.2f\n", bare / raw);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
