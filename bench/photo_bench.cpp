// A photo of the salon at 1920 x 1080, in the real "HairstylingScene" with the photo shoot
// open, against one ordinary salon frame drawn at the same size (the baseline):
//   salon_frame      one whole frame of the salon, drawn to the 1920 x 1080 output
//   capture          the photo camera drawing into its target and the copy into a picture
//   encode_start     what the main thread spends starting the background PNG encoding
//   encode_on_thread the encoding itself (on the PNG thread; never on a frame)
//   encode_inline    the same encoding on the calling thread (what it would cost a frame)
//   record_save      writing the PNG as the album's data record (at a scene change)
//   record_read      the main thread's share of a slot's start: reading the record back
//   record_decode    decoding it and shrinking it for the slot (on the PNG thread)
// The last lines print each against the frame and a 60 Hz frame's 16.7 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/PngJob.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "src/decor/ActionsHandler.h"
#include "src/decor/PhotoData.h"
#include "src/decor/StoredPhoto.h"
#include "src/salon/state/DataManager.h"

namespace {

engine::App& TheApp() { return bench_support::HeadlessApp("photo_bench"); }

engine::Camera* PhotoCamera() {
    static engine::Camera* camera = [] {
        TheApp().renderer()->Resize(1920, 1080);
        engine::SceneManager::LoadSceneNow("HairstylingScene");
        for (int i = 0; i < 60; ++i) TheApp().Tick();
        hairsalon::ActionsHandler* modes = hairsalon::ActionsHandler::Instance();
        modes->OpenPhotoshoot();
        for (int i = 0; i < 90; ++i) TheApp().Tick();
        return modes->photoCamera->GetComponent<engine::Camera>();
    }();
    return camera;
}

std::shared_ptr<engine::Texture> Capture() {
    engine::Camera* cam = PhotoCamera();
    engine::RenderTexture& target = *cam->targetTexture;
    cam->Render();
    auto picture = std::make_shared<engine::Texture>(target.width(), target.height());
    picture->ReadPixels(target, {0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())}, 0, 0);
    picture->Apply();
    return picture;
}

std::shared_ptr<engine::Texture>& Photo() {
    static std::shared_ptr<engine::Texture> photo = Capture();
    return photo;
}

void BM_SalonFrame(benchmark::State& state) {
    PhotoCamera();
    for (auto _ : state) TheApp().Tick();
}
BENCHMARK(BM_SalonFrame)->Unit(benchmark::kMillisecond);

void BM_Capture(benchmark::State& state) {
    PhotoCamera();
    for (auto _ : state) benchmark::DoNotOptimize(Capture());
}
BENCHMARK(BM_Capture)->Unit(benchmark::kMillisecond);

// The main thread's share: copying the pixels for the job and queueing it.
void BM_EncodeStart(benchmark::State& state) {
    const auto photo = Photo();
    for (auto _ : state) {
        auto job = engine::PngJob::Encode(*photo);
        state.PauseTiming();
        job->Wait();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EncodeStart)->Unit(benchmark::kMillisecond);

void BM_EncodeOnThread(benchmark::State& state) {
    const auto photo = Photo();
    for (auto _ : state) {
        auto job = engine::PngJob::Encode(*photo);
        job->Wait();
        state.SetIterationTime(static_cast<double>(job->workMicroseconds()) * 1e-6);
    }
}
BENCHMARK(BM_EncodeOnThread)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EncodeInline(benchmark::State& state) {
    const auto photo = Photo();
    for (auto _ : state) benchmark::DoNotOptimize(photo->EncodePNG());
}
BENCHMARK(BM_EncodeInline)->Unit(benchmark::kMillisecond);

void BM_RecordSave(benchmark::State& state) {
    const std::vector<uint8_t> png = Photo()->EncodePNG();
    state.counters["png_kb"] = static_cast<double>(png.size()) / 1024.0;
    for (auto _ : state) hairsalon::StoredPhoto::Save<hairsalon::PhotoData>("PhotoData0", png);
}
BENCHMARK(BM_RecordSave)->Unit(benchmark::kMillisecond);

// The main thread's share of a slot's start: reading the record; its decoding waits aside.
void BM_RecordRead(benchmark::State& state) {
    hairsalon::StoredPhoto::Save<hairsalon::PhotoData>("PhotoData0", Photo()->EncodePNG());
    for (auto _ : state) {
        hairsalon::StoredPhoto slot;
        slot.Load<hairsalon::PhotoData>("PhotoData0", 1024);
        state.PauseTiming();
        slot.Wait();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordRead)->Unit(benchmark::kMillisecond);

// The decoding and shrinking of a slot's photo, on the PNG thread.
void BM_RecordDecode(benchmark::State& state) {
    const std::vector<uint8_t> png = Photo()->EncodePNG();
    for (auto _ : state) {
        auto job = engine::PngJob::Decode(png, static_cast<int>(state.range(0)));
        job->Wait();
        state.SetIterationTime(static_cast<double>(job->workMicroseconds()) * 1e-6);
    }
}
// 0: decoding alone; 1024: decoding and shrinking to the slot's 1024 pixels.
BENCHMARK(BM_RecordDecode)->Arg(0)->Arg(1024)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    const std::string folder = bench_support::UseTemporaryGameData();
    if (folder.empty()) return 1;
    TheApp();
    benchmark::Initialize(&argc, argv);
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double frame = reporter.Us("BM_SalonFrame");
    std::printf("\n1920x1080 photo                   ms   x_salon_frame   x_16.7ms_frame\n");
    for (const char* name : {"BM_SalonFrame", "BM_Capture", "BM_EncodeStart", "BM_EncodeOnThread/manual_time",
                             "BM_EncodeInline", "BM_RecordSave", "BM_RecordRead", "BM_RecordDecode/0/manual_time", "BM_RecordDecode/1024/manual_time"}) {
        const double t = reporter.Us(name);
        if (t < 0) continue;
        std::printf("%-30s %8.2f   %13.2f   %14.2f\n", name + 3, t, frame > 0 ? t / frame : 0.0, t / 16.667);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
