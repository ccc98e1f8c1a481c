// The twelve characters' skeletons (17 bones, 23 slots each) each playing a different
// animation, per frame: posing alone, posing plus each slot's geometry, and whole
// software-drawn frames; side by side with baselines in the same run (the set-up pose only;
// the same parts as static sprites). Prints the pose time per skeleton and the heap allocations per
// frame after warm-up (target 0).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchSupport.h"
#include "content/art/SceneArt.h"
#include "content/characters/CharacterLooks.h"
#include "content/characters/CharacterSkeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonSlotRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawGeometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Sizes the animation table and the loops, and bounds the index into CharacterLooks(), which
// therefore must hold at least this many looks.
constexpr int kSkeletons = 12;
constexpr float kFrame = 1.0f / 60.0f;
const char* const kAnimations[kSkeletons] = {"Idle_01",     "Idle_05",   "Brush_01",  "Brush_02",
                                             "HairGrow_02", "Scissors_01", "Colors_03", "Styling_02",
                                             "HairDryer_01", "Pose_03",   "ThankYou_01", "ThankYou_02"};

engine::App& TheApp() { return bench_support::HeadlessApp("skeleton_bench"); }

// These lists are filled by BuildScene and BuildStatics and read by the benchmarks. They hold
// plain pointers into the loaded scene, so they are good only while that scene stays loaded.
std::vector<engine::SkeletonAnimation*> skeletons;
std::vector<engine::SkeletonSlotRenderer*> slots;
std::vector<engine::Node*> statics;

void BuildScene(engine::Scene& scene) {
    content::AddMainCamera(scene, {240, 240, 255, 255}, 8.0f);
    skeletons.clear();
    slots.clear();
    statics.clear();
    for (int i = 0; i < kSkeletons; ++i) {
        engine::Node* n = scene.CreateNode("Skeleton" + std::to_string(i));
        // Two rows of six, 4 units apart: i = 7 gives column 1 of the lower row, at x = -11 + 4 =
        // -7 and y = -4.
        n->transform().SetLocalPosition({-11.0f + 4.0f * static_cast<float>(i % 6), i < 6 ? 3.0f : -4.0f, 0});
        n->transform().SetLocalScale({0.8f, 0.8f, 1});
        const content::CharacterLook& look = content::CharacterLooks()[static_cast<size_t>(i)];
        auto* a = n->AddComponent<engine::SkeletonAnimation>(engine::SkeletonAnimation::Settings{
            .skeletonData = content::SkeletonName(look), .skins = {content::BaseSkin(look), "clothesDefault"}});
        a->Initialize();
        a->SetAnimationName(kAnimations[i]);
        // Half of them blink on a second track over the first.
        if (i % 2) a->state()->SetAnimation(1, "Idle_08", true);
        skeletons.push_back(a);
        n->GetComponentsInChildren<engine::SkeletonSlotRenderer>(slots, true);
    }
}

// The same parts as plain sprites in the set-up pose, hidden until the baseline draws them.
void BuildStatics(engine::Scene& scene) {
    // Must run after BuildScene, because each part's place and sprite are read from the skeleton
    // with the same index.
    for (int i = 0; i < kSkeletons; ++i) {
        engine::Node* n = scene.CreateNode("Static" + std::to_string(i));
        n->transform().SetLocalPosition({-11.0f + 4.0f * static_cast<float>(i % 6), i < 6 ? 3.0f : -4.0f, 0});
        n->transform().SetLocalScale({0.8f, 0.8f, 1});
        const engine::Skeleton& sk = *skeletons[static_cast<size_t>(i)]->skeleton();
        for (size_t s = 0; s < sk.slots().size(); ++s) {
            const engine::RegionAttachment* att = sk.SlotAttachment(static_cast<int>(s));
            // A slot with nothing attached gets no sprite.
            if (!att) continue;
            engine::Node* part = engine::Node::Create("Part", n);
            const auto& w = sk.worlds()[static_cast<size_t>(sk.data().slots[s].bone)];
            // The parent node has the same position and scale as the skeleton's node, so the part
            // takes coordinates in skeleton space: a bone at x = 1 with an offset of 0.5 puts it
            // at 1.5.
            part->transform().SetLocalPosition({w.x + att->offset.x, w.y + att->offset.y, 0});
            auto* r = part->AddComponent<engine::SpriteRenderer>();
            r->sprite = att->sprite;
            r->sortingOrder = sk.data().slots[s].order;
        }
        n->SetActive(false);
        statics.push_back(n);
    }
}

// Switches the two groups in opposite directions, so a drawn frame does not mix them.
void ShowSkeletons(bool on) {
    for (auto* a : skeletons) a->node().SetActive(on);
    for (auto* n : statics) n->SetActive(!on);
}

// Runs 240 ticks of 1/60 s, four seconds of animation, so that first-use allocations fall before
// the counting starts.
void Warm() {
    for (int i = 0; i < 240; ++i)
        for (auto* a : skeletons) a->Tick(kFrame);
}

uint64_t AllocationsSince(uint64_t start) { return bench_support::allocations.load() - start; }

void BM_SetupPoseOnly(benchmark::State& state) {
    for (auto _ : state)
        for (auto* a : skeletons) {
            // Local values go back to set-up first, since the world transforms are worked out from
            // them.
            a->skeleton()->SetToSetupPose();
            a->skeleton()->UpdateWorldTransform();
        }
    state.SetLabel("baseline");
}

void BM_Pose(benchmark::State& state) {
    Warm();
    // Read after Warm, so its allocations are left out of the count.
    const uint64_t start = bench_support::allocations.load();
    for (auto _ : state)
        for (auto* a : skeletons) a->Tick(kFrame);
    // Averaged over the iterations: 5 allocations in 1000 frames show as 0.005, so even a rare one
    // keeps the counter above 0.
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationsSince(start)) / static_cast<double>(state.iterations());
}

void BM_PoseAndGeometry(benchmark::State& state) {
    Warm();
    engine::DrawGeometry g;
    const uint64_t start = bench_support::allocations.load();
    for (auto _ : state) {
        // All skeletons are posed before any slot is asked for geometry, so the geometry belongs
        // to this frame's pose.
        for (auto* a : skeletons) a->Tick(kFrame);
        for (auto* s : slots) {
            // Reset for each slot so that nothing from the previous one carries over.
            g = {};
            benchmark::DoNotOptimize(s->GetGeometry(g));
        }
    }
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationsSince(start)) / static_cast<double>(state.iterations());
}

void BM_StaticSpritesFrame(benchmark::State& state) {
    ShowSkeletons(false);
    engine::Renderer* r = TheApp().renderer();
    for (auto _ : state) r->RenderFrame();
    // Puts the skeletons back for BM_SkeletonsFrame, which is registered next and does not switch
    // them on itself.
    ShowSkeletons(true);
    state.SetLabel("baseline");
}

void BM_SkeletonsFrame(benchmark::State& state) {
    Warm();
    engine::Renderer* r = TheApp().renderer();
    // Ten uncounted frames keep the renderer's own first-use allocations out of the result.
    for (int i = 0; i < 10; ++i) r->RenderFrame();
    const uint64_t start = bench_support::allocations.load();
    for (auto _ : state) {
        // Posing is part of the timed frame here, while the static baseline only draws, so the
        // ratio printed in main covers both costs.
        for (auto* a : skeletons) a->Tick(kFrame);
        r->RenderFrame();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationsSince(start)) / static_cast<double>(state.iterations());
}

// These run in the order registered, and main looks their times up by these exact function names.
BENCHMARK(BM_SetupPoseOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pose)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoseAndGeometry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StaticSpritesFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkeletonsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    // Registered before the scene loads, because BuildScene asks for the skeletons by name.
    for (const content::CharacterLook& look : content::CharacterLooks()) content::RegisterCharacterSkeleton(look);
    TheApp();
    engine::SceneManager::Register("SkeletonBench", [](engine::Scene& scene) {
        BuildScene(scene);
        BuildStatics(scene);
    });
    engine::SceneManager::LoadSceneNow("SkeletonBench");
    for (int i = 0; i < 5; ++i) TheApp().Tick();
    benchmark::Initialize(&argc, argv);
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto t = [&](const char* n) { return reporter.times[n]; };
    std::printf("\n%d skeletons, %zu slot drawables\n", kSkeletons, slots.size());
    // One iteration poses all twelve, so 120 us becomes 10 us per skeleton; the ratio uses the
    // undivided times because the twelve cancels out.
    std::printf("pose per skeleton:               %8.2f us (set-up pose only: %.2f us, x%.1f)\n",
                t("BM_Pose") / kSkeletons, t("BM_SetupPoseOnly") / kSkeletons, t("BM_Pose") / t("BM_SetupPoseOnly"));
    std::printf("pose + slot geometry per skeleton: %6.2f us\n", t("BM_PoseAndGeometry") / kSkeletons);
    std::printf("drawn frame of 12 skeletons:     %8.0f us (the same parts as static sprites: %.0f us, x%.2f)\n",
                t("BM_SkeletonsFrame"), t("BM_StaticSpritesFrame"), t("BM_SkeletonsFrame") / t("BM_StaticSpritesFrame"));
    return 0;
}
