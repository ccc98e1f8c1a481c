// One frame of the salon while a brush stroke runs, against the physics it rides on:
//   box2d_step   one raw Box2D step of a copy of the same chains (the baseline; same
//                bodies, masses, damping, hinges and limits, rebuilt from the registry)
//   frame        one whole frame of logic + physics + strand work, nothing drawn
//   strand_work  the strands' share of it: anchors onto the path, resampling, ribbon mesh
//   interleaved  the strand work over the raw step again, the two taken in turns in one loop
//                (a busy machine slows both alike there)
//   brush        the styling controller's and the picking's share (the brush acting)
// for Abby and for Gabriello (the fullest head of the roster) in the real "HairstylingScene",
// and for a stress head of 200 and 1000 strands
// under the same controller; plus heap allocations per frame after warm-up while
// brushing, cutting and texturing, a shampoo stroke with the foam pool at its cap, and the 200-strand strand work once more in a head built after the salon and
// the 1000-strand head were destroyed and the heap churned.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchSupport.h"
#include "content/Content.h"
#include "content/templates/HairTemplates.h"
#include "content/templates/StrandBuilder.h"
#include "engine/app/App.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "src/hair/ActionsController.h"
#include "src/hair/FoamPool.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairPointsPlacer.h"
#include "src/hair/HairStats.h"
#include "src/hair/Raycaster.h"
#include "src/salon/state/GameManager.h"

namespace {

using engine::Node;
using engine::Vec2;
using hairsalon::HairBehaviourController;

engine::App& TheApp() { return bench_support::HeadlessApp("salon_frame_bench", false); }

// The registry's chains rebuilt in a world of their own: every body with its type, pose,
// mass, inertia and damping, every hinge with its scaled anchors and limits (connected in
// the pose they hold now), stepped with the engine's iterations.
struct RawCopy {
    b2World world{b2Vec2(0, -9.81f)};
    RawCopy() {
        world.SetAllowSleeping(false);
        constexpr float kDeg = 3.14159265f / 180.0f;
        std::unordered_map<const engine::RigidBody2D*, b2Body*> copies;
        std::vector<engine::RigidBody2D*> bodies;
        for (const auto& ref : hairsalon::HairStats::pointsRb)
            if (auto* b = ref.get()) bodies.push_back(b);
        for (auto* b : bodies) {
            b2BodyDef d;
            d.type = b->bodyType() == engine::RigidBody2D::BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
            d.position.Set(b->position().x, b->position().y);
            d.angle = b->rotation() * kDeg;
            d.linearDamping = b->settings().linearDrag;
            d.angularDamping = b->settings().angularDrag;
            d.fixedRotation = b->freezeRotation();
            b2Body* c = world.CreateBody(&d);
            if (d.type == b2_dynamicBody) {
                b2MassData m{b->mass(), b2Vec2(0, 0), b->inertia()};
                c->SetMassData(&m);
            }
            copies[b] = c;
        }
        b2BodyDef groundDef;
        b2Body* ground = world.CreateBody(&groundDef);
        for (auto* b : bodies) {
            auto* j = b->GetComponent<engine::HingeJoint2D>();
            if (!j) continue;
            engine::RigidBody2D* other = j->connectedBody();
            b2RevoluteJointDef d;
            d.bodyA = copies[b];
            d.bodyB = other && copies.count(other) ? copies[other] : ground;
            const engine::Vec3 sa = b->transform().lossyScale();
            d.localAnchorA.Set(j->anchor().x * sa.x, j->anchor().y * sa.y);
            if (other) {
                const engine::Vec3 sb = other->transform().lossyScale();
                d.localAnchorB.Set(j->connectedAnchor().x * sb.x, j->connectedAnchor().y * sb.y);
            } else {
                d.localAnchorB.Set(j->connectedAnchor().x, j->connectedAnchor().y);
            }
            d.referenceAngle = d.bodyB->GetAngle() - d.bodyA->GetAngle();
            d.enableLimit = j->useLimits();
            d.lowerAngle = j->limits().lower * kDeg;
            d.upperAngle = j->limits().upper * kDeg;
            world.CreateJoint(&d);
        }
    }
};

// The styling controller and its picking over the registry's strands, brush selected.
HairBehaviourController* AddBrush(engine::Scene& scene) {
    Node* n = scene.CreateNode("HairBehaviourController");
    auto* c = n->AddComponent<HairBehaviourController>();
    c->hairDragWhenBrushing = 4;
    c->hairDragWhenLoose = 2;
    c->hairDragWhenStationary = 2.5f;
    c->globalForceMultiplyer = 0.8f;
    c->forceFadeMultiplier = 1;
    c->minForceDistance = 0.25f;
    c->maxForceDistance = 0.6f;
    c->pointDistanceForStraightening = 0.5f;
    c->rootDistanceForStraightening = 1;
    c->defaultScreenSize = 12;
    c->inertiaTime = 0.02f;
    c->actionIndex = 0;
    auto* r = n->AddComponent<hairsalon::Raycaster>();
    r->hbc = c;
    return c;
}

// `count` strands hanging from a wide head, registered as the loaded character's hair.
void BuildStressHead(int count) {
    engine::ResetRegistry::ResetAll();
    engine::Resources::Clear();
    content::RegisterHairTemplates();
    engine::SceneManager::Register("Stress", [count](engine::Scene& scene) {
        Node* cam = scene.CreateNode("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        Node* pool = scene.CreateNode("HairPool");
        for (int i = 0; i < count; ++i) {
            content::StrandSettings s;
            s.name = "Strand" + std::to_string(i);
            const float a = 3.14159f * (0.1f + 0.8f * static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1)));
            s.localPosition = {-2.4f * std::cos(a), 1.2f + 1.4f * std::sin(a), 0};
            s.rootColor = {150, 90, 60, 255};
            s.tipColor = {230, 180, 120, 255};
            content::BuildStrand(*pool, s);
        }
        AddBrush(scene);
    });
    engine::SceneManager::LoadSceneNow("Stress");
    Node* pool = engine::SceneManager::ActiveScene().Find("HairPool");
    using hairsalon::HairStats;
    HairStats::hairPool = pool;
    for (auto* hc : pool->GetComponentsInChildren<hairsalon::HairCreator>()) {
        HairStats::hairCreators.emplace_back(hc);
        for (Node* p = hc->node().GetChild(0); p; p = p->childCount() ? p->GetChild(0) : nullptr)
            if (auto* b = p->GetComponent<engine::RigidBody2D>()) HairStats::pointsRb.emplace_back(b);
    }
    HairStats::activePointsRb = HairStats::pointsRb;
}

// The real salon with a character of the roster, the brush picked.
void BuildSalon(const std::string& character) {
    engine::ResetRegistry::ResetAll();
    engine::Resources::Clear();
    content::RegisterContent();
    hairsalon::GameManager::selectedCharacterName = character;
    engine::SceneManager::LoadSceneNow("HairstylingScene");
    for (int i = 0; i < 90; ++i) TheApp().Tick();  // loaded, seated, settled
    if (auto* c = HairBehaviourController::Instance()) c->actionIndex = 0;
}

// A brush stroke that never ends: the finger sweeps back and forth across the hair.
struct Stroke {
    int frame = 0;
    void Begin() {
        engine::Input::QueuePointerDown(At(0));
        TheApp().Tick();
    }
    void Next() { engine::Input::QueuePointerMove(At(++frame)); }
    static Vec2 At(int f) {
        const Vec2 screen = engine::Input::screenSize();
        const float t = static_cast<float>(f) / 60.0f;
        return {screen.x * (0.5f + 0.15f * std::sin(t * 2.6f)), screen.y * (0.55f + 0.12f * std::sin(t * 1.7f))};
    }
};

struct Setup {
    std::string name;
    std::unique_ptr<RawCopy> raw;
    std::vector<hairsalon::HairPointsPlacer*> placers;
    Stroke stroke;
};

std::map<int, double> gAllocs;
std::map<int, size_t> gPoints, gBodies, gStrands;

// Below 100: a character in the salon (0 Abby, 1 Gabriello); otherwise a stress head of that many strands.
const char* const kCharacters[] = {"Abby", "Gabriello"};
std::string HeadName(int strands) { return strands < 100 ? kCharacters[strands] : std::to_string(strands); }

std::unique_ptr<Setup> gSetup;
int gCurrent = -1;
Setup& SetupOf(int strands) {
    if (gCurrent == strands) return *gSetup;
    gSetup.reset();
    if (strands < 100)
        BuildSalon(kCharacters[strands]);
    else
        BuildStressHead(strands);
    gSetup = std::make_unique<Setup>();
    gSetup->name = HeadName(strands);
    for (const auto& ref : hairsalon::HairStats::hairCreators)
        if (auto* hc = ref.get())
            if (auto* p = hc->GetComponent<hairsalon::HairPointsPlacer>()) gSetup->placers.push_back(p);
    for (int i = 0; i < 60; ++i) TheApp().Tick();
    gSetup->raw = std::make_unique<RawCopy>();
    for (int i = 0; i < 50; ++i) gSetup->raw->world.Step(0.02f, 8, 3);
    gSetup->stroke.Begin();
    for (int i = 0; i < 120; ++i) {  // a warm stroke: the pick has spread, every buffer has grown
        gSetup->stroke.Next();
        TheApp().Tick();
    }
    gCurrent = strands;
    gBodies[strands] = hairsalon::HairStats::activePointsRb.size();
    gStrands[strands] = gSetup->placers.size();
    return *gSetup;
}


void BM_Box2DStep(benchmark::State& state) {
    Setup& s = SetupOf(static_cast<int>(state.range(0)));
    for (auto _ : state) s.raw->world.Step(0.02f, 8, 3);
    state.SetLabel("baseline");
}

void BM_Frame(benchmark::State& state) {
    Setup& s = SetupOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.stroke.Next();
        TheApp().Tick();
    }
}

void BM_StrandWork(benchmark::State& state) {
    Setup& s = SetupOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (auto* p : s.placers) p->MovePoints();
}

// The strand work and the raw step taken turn about in one loop, so a busy machine slows both
// alike: the share of the strand work against the step, from the sums of both.
std::map<int, double> gInterleavedShare;
void BM_StrandShare(benchmark::State& state) {
    Setup& s = SetupOf(static_cast<int>(state.range(0)));
    using Clock = std::chrono::steady_clock;
    Clock::duration step{}, work{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        s.raw->world.Step(0.02f, 8, 3);
        const auto t1 = Clock::now();
        for (auto* p : s.placers) p->MovePoints();
        const auto t2 = Clock::now();
        step += t1 - t0;
        work += t2 - t1;
    }
    gInterleavedShare[static_cast<int>(state.range(0))] =
        step.count() > 0 ? static_cast<double>(work.count()) / static_cast<double>(step.count()) : 0;
    state.counters["work_per_step"] = gInterleavedShare[static_cast<int>(state.range(0))];
}

void BM_Brush(benchmark::State& state) {
    SetupOf(static_cast<int>(state.range(0)));
    HairBehaviourController* c = HairBehaviourController::Instance();
    auto* r = c ? c->GetComponent<hairsalon::Raycaster>() : nullptr;
    if (!c || !r) {
        state.SkipWithError("no styling controller");
        return;
    }
    for (auto _ : state) {
        c->Update();
        r->Update();
    }
}

void BM_Allocations(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Setup& s = SetupOf(n);
    uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        s.stroke.Next();
        const uint64_t before = bench_support::allocations.load();
        TheApp().Tick();
        allocs += bench_support::allocations.load() - before;
        ++frames;
    }
    gAllocs[n] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    gPoints[n] = hairsalon::Raycaster::closestPoints.size();
    state.counters["allocs_per_frame"] = gAllocs[n];
}

// 200 strands again, in a head built after the salon and the 1000-strand head were
// destroyed and the heap was churned, so its nodes land wherever the allocator puts them.
void BM_StrandWorkAfterOtherScenes(benchmark::State& state) {
    SetupOf(0);
    SetupOf(1000);
    std::vector<std::unique_ptr<char[]>> churn;
    for (size_t i = 0; i < 20000; ++i) churn.emplace_back(new char[16 + (i * 37) % 600]);
    for (size_t i = 0; i < churn.size(); i += 2) churn[i].reset();
    gCurrent = -1;
    Setup& s = SetupOf(200);
    for (auto _ : state)
        for (auto* p : s.placers) p->MovePoints();
    gCurrent = -1;  // later benchmarks build their own
}

// Abby in the salon with another tool in the finger: the scissors (action 4) sweeping back
// and forth over hair they already cut, or a texture tool (action 9) fading and bouncing the
// strands under it again and again. Frame time and heap allocations per frame after warm-up
// (frames that cut a point for the first time are left out of the count).
std::map<int, double> gToolAllocs;
std::map<int, uint64_t> gToolCuts;
void BM_ToolStroke(benchmark::State& state) {
    const int action = static_cast<int>(state.range(0));
    Setup& s = SetupOf(0);
    HairBehaviourController* c = HairBehaviourController::Instance();
    auto* actions = c ? c->GetComponent<hairsalon::ActionsController>() : nullptr;
    if (!actions) {
        state.SkipWithError("no tool selection");
        return;
    }
    engine::Input::QueuePointerUp(Stroke::At(s.stroke.frame));
    TheApp().Tick();
    if (action < 6)
        actions->SetStandardAction(action);
    else
        actions->SetTextureAction(action);
    s.stroke.Begin();
    for (int i = 0; i < 900; ++i) {  // cut what the stroke reaches; every strand textured and faded once
        s.stroke.Next();
        TheApp().Tick();
    }
    // A frame that cuts a point the stroke had not reached yet makes its two clipping emitters;
    // those frames are counted apart.
    uint64_t allocs = 0, frames = 0, cutFrames = 0;
    for (auto _ : state) {
        s.stroke.Next();
        state.PauseTiming();
        const size_t clippings = engine::Node::FindAllWithTag("Clippings").size();
        state.ResumeTiming();
        const uint64_t before = bench_support::allocations.load();
        TheApp().Tick();
        const uint64_t made = bench_support::allocations.load() - before;
        state.PauseTiming();
        if (engine::Node::FindAllWithTag("Clippings").size() > clippings) {
            ++cutFrames;
        } else {
            allocs += made;
            ++frames;
        }
        state.ResumeTiming();
    }
    gToolAllocs[action] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    gToolCuts[action] = cutFrames;
    state.counters["allocs_per_frame"] = gToolAllocs[action];
    gCurrent = -1;  // the hair is cut and textured: later benchmarks build their own
}

// Abby and Gabriello with the first shampoo rubbed on and on over the hair: every frame pops the bubbles under
// the finger and spawns new ones on the points it passes, with the pool held at its cap (the cap
// is lowered to what the stroke keeps alive when that is fewer). Frame time, heap allocations per
// frame after warm-up and objects alive. The supply is not used up, so the stroke never stops.
std::map<int, double> gShampooAllocs;
std::map<int, int> gShampooAlive, gShampooCap, gShampooMinAlive, gShampooMost;
void BM_ShampooStroke(benchmark::State& state) {
    const int head = static_cast<int>(state.range(0));
    Setup& s = SetupOf(head);
    HairBehaviourController* c = HairBehaviourController::Instance();
    auto* actions = c ? c->GetComponent<hairsalon::ActionsController>() : nullptr;
    hairsalon::FoamPool* pool = c ? c->foamPool.get() : nullptr;
    if (!actions || !pool) {
        state.SkipWithError("no shampoo");
        return;
    }
    engine::Input::QueuePointerUp(Stroke::At(s.stroke.frame));
    TheApp().Tick();
    c->shampooConsumingSpeed = 0;
    actions->SetShampooAction(static_cast<int>(hairsalon::ActionsController::Action::shampoo1));
    s.stroke.Begin();
    int most = 0;
    for (int i = 0; i < 1200; ++i) {  // the whole sweep lathered, the pool grown
        s.stroke.Next();
        TheApp().Tick();
        most = std::max(most, pool->alive());
    }
    gShampooMost[head] = most;
    if (most < pool->maxAlive) pool->maxAlive = most;
    for (int i = 0; i < 600; ++i) {  // and kept at the cap
        s.stroke.Next();
        TheApp().Tick();
    }
    uint64_t allocs = 0, frames = 0;
    int fewest = pool->maxAlive;
    for (auto _ : state) {
        s.stroke.Next();
        const uint64_t before = bench_support::allocations.load();
        TheApp().Tick();
        allocs += bench_support::allocations.load() - before;
        ++frames;
        state.PauseTiming();
        fewest = std::min(fewest, pool->alive());
        state.ResumeTiming();
    }
    gShampooAllocs[head] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    gShampooAlive[head] = pool->alive();
    gShampooMinAlive[head] = fewest;
    gShampooCap[head] = pool->maxAlive;
    state.counters["allocs_per_frame"] = gShampooAllocs[head];
    state.counters["alive"] = gShampooAlive[head];
    gCurrent = -1;  // foam on the hair: later benchmarks build their own
}

BENCHMARK(BM_Box2DStep)->Arg(0)->Arg(1)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrandWork)->Arg(0)->Arg(1)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrandShare)->Arg(0)->Arg(1)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Brush)->Arg(0)->Arg(1)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Allocations)->Arg(0)->Arg(1)->Arg(200)->Arg(1000)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrandWorkAfterOtherScenes)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToolStroke)->Arg(4)->Arg(9)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShampooStroke)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TheApp();
    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto us = [&reporter](const std::string& name) { return reporter.Us(name); };
    std::printf("\nhead       strands  bodies  box2d_step_us  frame_us  strand_work_us  work/box2d  interleaved  brush_us  picked  allocs/frame\n");
    for (int n : {0, 1, 200, 1000}) {
        const std::string arg = "/" + std::to_string(n);
        const double raw = us("BM_Box2DStep" + arg), frame = us("BM_Frame" + arg), work = us("BM_StrandWork" + arg);
        std::printf("%-9s  %7zu  %6zu  %13.1f  %8.1f  %14.1f  %10.2f  %11.2f  %8.1f  %6zu  %12.2f\n", HeadName(n).c_str(),
                    gStrands.count(n) ? gStrands[n] : 0, gBodies.count(n) ? gBodies[n] : 0, raw, frame, work, raw > 0 ? work / raw : 0.0,
                    gInterleavedShare.count(n) ? gInterleavedShare[n] : 0.0, us("BM_Brush" + arg),
                    gPoints.count(n) ? gPoints[n] : 0, gAllocs.count(n) ? gAllocs[n] : -1.0);
    }
    const double raw200 = us("BM_Box2DStep/200"), rebuilt = us("BM_StrandWorkAfterOtherScenes/200");
    if (raw200 > 0 && rebuilt > 0)
        std::printf("200 (built after other scenes)  strand_work_us %.1f  work/box2d %.2f\n", rebuilt, rebuilt / raw200);
    for (int action : {4, 9})
        std::printf("Abby, %-8s stroke  frame_us %8.1f  allocs/frame %6.2f  (frames with a new cut, apart: %llu of 240)\n",
                    action == 4 ? "scissors" : "texture", us("BM_ToolStroke/" + std::to_string(action) + "/iterations:240"),
                    gToolAllocs.count(action) ? gToolAllocs[action] : -1.0,
                    static_cast<unsigned long long>(gToolCuts.count(action) ? gToolCuts[action] : 0));
    for (int head : {0, 1}) {
        const std::string arg = "/" + std::to_string(head);
        const double brush = us("BM_Frame" + arg), shampoo = us("BM_ShampooStroke" + arg + "/iterations:600");
        std::printf("%-9s shampoo stroke  frame_us %8.1f  allocs/frame %6.2f  alive %d (fewest %d; most over the "
                    "warm-up %d, cap %d)  shampoo/brush frame %.2f (brush frame_us %.1f)\n",
                    HeadName(head).c_str(), shampoo, gShampooAllocs.count(head) ? gShampooAllocs[head] : -1.0,
                    gShampooAlive[head], gShampooMinAlive[head], gShampooMost[head], gShampooCap[head],
                    brush > 0 ? shampoo / brush : 0.0, brush);
    }
    benchmark::Shutdown();
    return 0;
}
