// Strand cost against the physics it rides on, for 40, 200 and 1000 strands:
//   box2d_step     one raw Box2D step of the same chains (the baseline)
//   engine_step    one fixed step through the engine's physics layer
//   strand_work    one frame of strand work: anchors onto the path, resampling, ribbon mesh
//                  (also for 200 strands built after bigger scenes were destroyed)
//   render         one software-rendered 1280x720 frame of the strands
// and heap allocations per frame after warm-up, counted over whole frames (also with the
// pointer resting on a UI button).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchSupport.h"
#include "content/templates/HairTemplates.h"
#include "content/templates/HairTuning.h"
#include "content/templates/StrandBuilder.h"
#include "engine/app/App.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/hair/HairPointsPlacer.h"

namespace {
constexpr float kScale = 0.62f;
constexpr int kAnchors = 13;

// Roots of the strands, spread along a line so the chains do not meet.
engine::Vec3 RootOf(int i, int count) {
    float x = -8.0f + 16.0f * (count > 1 ? static_cast<float>(i) / (count - 1) : 0.5f);
    return {x, 4.0f, 0};
}

// The same chains in plain Box2D: a kinematic root and 13 fixtureless links, awake.
struct RawChains {
    b2World world{b2Vec2(0, -9.81f)};
    explicit RawChains(int count) {
        // Swinging hair: bodies never sleep, so every step does the full work.
        world.SetAllowSleeping(false);
        const float step = 0.35f * kScale;
        for (int s = 0; s < count; ++s) {
            engine::Vec3 r = RootOf(s, count);
            b2BodyDef rootDef;
            rootDef.type = b2_kinematicBody;
            rootDef.position.Set(r.x, r.y);
            b2Body* prev = world.CreateBody(&rootDef);
            for (int i = 0; i < kAnchors; ++i) {
                b2BodyDef d;
                d.type = b2_dynamicBody;
                d.position.Set(r.x, r.y - step * static_cast<float>(i));
                d.angle = -b2_pi / 2;
                d.linearDamping = content::hair_tuning::kPointLinearDrag;
                d.angularDamping = content::hair_tuning::kPointAngularDrag;
                b2Body* b = world.CreateBody(&d);
                b2MassData m{1.0f, b2Vec2(0, 0), 0.5f * 1.0f * 0.01f};
                b->SetMassData(&m);
                b2RevoluteJointDef j;
                j.bodyA = prev;
                j.bodyB = b;
                j.localAnchorA = i == 0 ? b2Vec2(0, 0) : b2Vec2(step, 0);
                j.localAnchorB.Set(0, 0);
                j.referenceAngle = i == 0 ? -b2_pi / 2 : 0;
                if (i > 0) {
                    j.enableLimit = true;
                    j.lowerAngle = -content::hair_tuning::kBendLimit * b2_pi / 180;
                    j.upperAngle = content::hair_tuning::kBendLimit * b2_pi / 180;
                }
                world.CreateJoint(&j);
                prev = b;
            }
        }
        for (int i = 0; i < 100; ++i) world.Step(0.02f, 8, 3);  // settle, as the engine scene does
    }
};

// The engine scene: a camera and `count` strands built as content builds them.
struct StrandScene {
    std::vector<hairsalon::HairPointsPlacer*> placers;
    explicit StrandScene(int count) {
        engine::SceneManager::Reset();
        engine::Physics2D::Reset();
        engine::Resources::Clear();
        content::RegisterHairTemplates();
        engine::SceneManager::Register("Bench", [count](engine::Scene& scene) {
            engine::Node* cam = scene.CreateNode("Main Camera");
            cam->tag = "MainCamera";
            cam->transform().SetLocalPosition({0, 0, -10});
            cam->AddComponent<engine::Camera>();
            engine::Node* pool = scene.CreateNode("HairPool");
            for (int i = 0; i < count; ++i) {
                content::StrandSettings s;
                s.name = "Strand" + std::to_string(i);
                s.localPosition = RootOf(i, count);
                s.scale = kScale;
                s.anchors = kAnchors;
                s.rootColor = {150, 90, 60, 255};
                s.tipColor = {230, 180, 120, 255};
                content::BuildStrand(*pool, s);
            }
        });
        engine::SceneManager::LoadSceneNow("Bench");
        placers = engine::SceneManager::ActiveScene().Find("HairPool")->GetComponentsInChildren<hairsalon::HairPointsPlacer>();
    }
};

engine::App& TheApp() { return bench_support::HeadlessApp("strand_bench"); }

std::unique_ptr<StrandScene> gScene;
int gSceneCount = -1;
StrandScene& SceneOf(int count) {
    if (gSceneCount != count) {
        gScene.reset();
        gScene = std::make_unique<StrandScene>(count);
        gSceneCount = count;
        for (int i = 0; i < 120; ++i) TheApp().Tick();  // settle and warm every buffer
    }
    return *gScene;
}

std::map<int, double> gAllocsPerFrame;


void BM_Box2DStep(benchmark::State& state) {
    RawChains chains(static_cast<int>(state.range(0)));
    for (auto _ : state) chains.world.Step(0.02f, 8, 3);
    state.SetLabel("baseline");
}

void BM_EngineStep(benchmark::State& state) {
    SceneOf(static_cast<int>(state.range(0)));
    for (auto _ : state) engine::Physics2D::Simulate(0.02f);
}

void BM_StrandWork(benchmark::State& state) {
    StrandScene& scene = SceneOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (auto* p : scene.placers) p->MovePoints();
}

// The same strands built after bigger scenes came and went and the heap was churned:
// the layout a player's salon gets after the map and the menus.
void BM_StrandWorkAfterOtherScenes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    gScene.reset();
    gSceneCount = -1;
    {
        StrandScene other(1000);
        for (int i = 0; i < 10; ++i) TheApp().Tick();
    }
    std::vector<std::unique_ptr<char[]>> churn;
    for (size_t i = 0; i < 20000; ++i) churn.emplace_back(new char[16 + (i * 37) % 600]);
    for (size_t i = 0; i < churn.size(); i += 2) churn[i].reset();
    StrandScene& scene = SceneOf(count);
    for (auto _ : state)
        for (auto* p : scene.placers) p->MovePoints();
}

void BM_Render(benchmark::State& state) {
    SceneOf(static_cast<int>(state.range(0)));
    engine::Renderer* r = TheApp().renderer();
    for (auto _ : state) r->RenderFrame();
}

void BM_AllocationsPerFrame(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    SceneOf(count);
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        uint64_t before = bench_support::allocations.load();
        TheApp().Tick();
        allocs += bench_support::allocations.load() - before;
        ++frames;
    }
    double perFrame = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["allocs_per_frame"] = perFrame;
    gAllocsPerFrame[count] = perFrame;
}

// The same with the pointer resting on a button in front of the strands: hit testing and
// hover run every frame and must not allocate either.
std::map<int, double> gAllocsOverUi;
void BM_AllocationsPerFrameOverUi(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    SceneOf(count);
    engine::Node* canvas = engine::Node::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Node* button = engine::Node::Create("Button", canvas);
    button->AddComponent<engine::RectTransform>()->sizeDelta = {300, 300};
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    engine::Input::QueuePointerMove(engine::Input::screenSize() * 0.5f);
    for (int i = 0; i < 10; ++i) TheApp().Tick();
    uint64_t allocs = 0, frames = 0;
    const bool over = engine::EventSystem::IsPointerOverGameObject();
    for (auto _ : state) {
        uint64_t before = bench_support::allocations.load();
        TheApp().Tick();
        allocs += bench_support::allocations.load() - before;
        ++frames;
    }
    engine::DestroyImmediate(canvas);
    double perFrame = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["allocs_per_frame"] = perFrame;
    gAllocsOverUi[count] = over ? perFrame : -1;  // -1: the pointer missed the button
}

BENCHMARK(BM_Box2DStep)->Arg(40)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineStep)->Arg(40)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrandWork)->Arg(40)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrandWorkAfterOtherScenes)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Render)->Arg(40)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllocationsPerFrame)->Arg(40)->Arg(200)->Arg(1000)->Iterations(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllocationsPerFrameOverUi)->Arg(200)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TheApp();
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto us = [&reporter](const std::string& name) { return reporter.Us(name); };
    std::printf("\nstrands  box2d_step_us  engine_step_us  strand_work_us  work/box2d  render_1280x720_us  allocs/frame\n");
    for (int n : {40, 200, 1000}) {
        std::string arg = "/" + std::to_string(n);
        double raw = us("BM_Box2DStep" + arg), eng = us("BM_EngineStep" + arg), work = us("BM_StrandWork" + arg);
        double render = us("BM_Render" + arg);
        double allocs = gAllocsPerFrame.count(n) ? gAllocsPerFrame[n] : -1;
        std::printf("%7d  %13.1f  %14.1f  %14.1f  %10.2f  %18.1f  %12.2f\n", n, raw, eng, work,
                    raw > 0 ? work / raw : 0.0, render, allocs);
    }
    if (gAllocsOverUi.count(200)) std::printf("    200  allocs/frame with the pointer on a button: %.2f\n", gAllocsOverUi[200]);
    const double raw200 = us("BM_Box2DStep/200"), rebuilt = us("BM_StrandWorkAfterOtherScenes/200");
    if (raw200 > 0 && rebuilt > 0)
        std::printf("    200  (built after other scenes)  strand_work_us %.1f  work/box2d %.2f\n", rebuilt,
                    rebuilt / raw200);
    benchmark::Shutdown();
    return 0;
}
