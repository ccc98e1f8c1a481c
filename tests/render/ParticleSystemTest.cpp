// Particle emitters and the trail: emission by rate and bursts inside a fixed
// pool, stop behaviours, simulation spaces, and what reaches the screen.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "render/RenderFixture.h"

namespace render_test {
namespace {

class ParticleSystemTest : public RenderFixture {
protected:
    // An emitter that does nothing by itself: no rate, no speed, and a life of 10 seconds that
    // outlasts these runs. A test switches on just what it examines.
    ParticleSystem* Emitter(Vec3 at = {0, 0, 0}) {
        Node* n = Node::Create("Emitter");
        n->transform().SetPosition(at);
        auto* ps = n->AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = 0;
        ps->main.startSpeed = {0, 0};
        ps->main.startLifetime = {10, 10};
        return ps;
    }
};

TEST_F(ParticleSystemTest, RateAndBurstsFillAFixedPoolAndNoMore) {
    ParticleSystem* ps = Emitter();
    ps->main.maxParticles = 40;
    ps->emission.rateOverTime = 30;
    ps->emission.bursts = {{0.5f, 5}};
    ps->Play();
    for (int i = 0; i < 60; ++i) ps->Simulate(1.0f / 60);  // one second: 30 by rate, 5 by the burst
    EXPECT_NEAR(ps->particleCount(), 35, 1);
    // Two more seconds at 30 a second would pass 40 by far, and no particle has died yet, so the
    // count stands at the pool's size. Emit() must respect the same limit.
    for (int i = 0; i < 120; ++i) ps->Simulate(1.0f / 60);
    EXPECT_EQ(ps->particleCount(), 40);  // the pool's size caps it
    ps->Emit(100);
    EXPECT_EQ(ps->particleCount(), 40);
}

TEST_F(ParticleSystemTest, StopKeepsOrClearsTheLiveParticlesAndANonLoopingEmitterEnds) {
    ParticleSystem* ps = Emitter();
    ps->main.startLifetime = {0.5f, 0.5f};
    ps->emission.rateOverTime = 60;
    ps->Play();
    // A third of a second, shorter than the half-second life, so there are live particles left
    // when emission stops.
    for (int i = 0; i < 20; ++i) ps->Simulate(1.0f / 60);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    const int live = ps->particleCount();
    EXPECT_GT(live, 0);
    ps->Simulate(1.0f / 60);
    EXPECT_LE(ps->particleCount(), live);  // nothing new, the old ones age out
    // With the step above this makes 41 steps, about 0.68 seconds, longer than the youngest
    // particle can live.
    for (int i = 0; i < 40; ++i) ps->Simulate(1.0f / 60);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    for (int i = 0; i < 10; ++i) ps->Simulate(1.0f / 60);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->main.loop = false;
    // 0.2 seconds of emission plus 0.5 seconds of life is over within the one second simulated, so
    // the emitter must have ended on its own.
    ps->main.duration = 0.2f;
    ps->Play();
    for (int i = 0; i < 60; ++i) ps->Simulate(1.0f / 60);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindLocalOnesMoveWithTheEmitter) {
    for (auto space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
        ParticleSystem* ps = Emitter({-2, 0, 0});
        ps->main.simulationSpace = space;
        ps->main.startSize = {1, 1};
        // The particle is born at x = -2 and the emitter moves afterwards. In world space it stays
        // at -2; in local space it is carried along to 2.
        ps->Emit(1);
        ps->transform().SetPosition({2, 0, 0});
        Render();
        const bool world = space == ParticleSimulationSpace::World;
        // Black means nothing was drawn, so the left point must be black for local space, and the
        // right point for world space.
        EXPECT_EQ(At({-2, 0, 0}) == Color32(0, 0, 0, 255), !world);
        EXPECT_EQ(At({2, 0, 0}) == Color32(0, 0, 0, 255), world);
        // An emitter left over from the first pass could paint the points probed in the second, so
        // it is destroyed and a frame stepped before the next one is made.
        Destroy(&ps->node());
        testing_support::StepFrame();
    }
}

TEST_F(ParticleSystemTest, GravitySpeedAndColourReachTheScreen) {
    ParticleSystem* ps = Emitter({0, 2, 0});
    ps->main.startSize = {0.6f, 0.6f};
    // Both ends of the colour range are the same, which leaves no random mix to allow for.
    ps->main.startColor = ps->main.startColor2 = {1, 0, 0, 1};
    ps->main.gravityModifier = 1;
    ps->Emit(1);
    for (int i = 0; i < 30; ++i) ps->Simulate(1.0f / 60);  // half a second: about 1.2 units down
    Render();
    // The fall is 0.5 * 9.81 * 0.25, about 1.23, which puts the centre near y = 0.77. At size 0.6
    // the particle covers the probe at 0.8 and has left its start at 2.
    EXPECT_TRUE(Near(At({0, 0.8f, 0}), {255, 0, 0}));
    EXPECT_TRUE(Near(At({0, 2, 0}), {0, 0, 0}));
}

TEST_F(ParticleSystemTest, SortsLikeAnyDrawable) {
    Quad("Behind", {0, 0, 0}, 2, {0, 0, 255, 255})->GetComponent<MeshRenderer>()->sortingOrder = 1;
    ParticleSystem* ps = Emitter();
    ps->main.startSize = {1, 1};
    ps->main.startColor = ps->main.startColor2 = {0, 1, 0, 1};
    ps->Emit(1);
    // The same live particle is drawn above the quad's order 1 and then below it; changing the
    // order needs no new emission.
    ps->sortingOrder = 2;
    Render();
    EXPECT_TRUE(Near(At({0, 0, 0}), {0, 255, 0}));
    ps->sortingOrder = 0;
    Render();
    EXPECT_TRUE(Near(At({0, 0, 0}), {0, 0, 255}));
}

TEST_F(ParticleSystemTest, TrailFollowsItsNodeFadesAndForgetsWhenHidden) {
    Node* n = Node::Create("Trail");
    auto* trail = n->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = trail->endWidth = 0.6f;
    trail->startColor = trail->endColor = {1, 1, 1, 1};
    // Eleven positions from x = -3 to 3, one per frame. The probe at x = -1 falls between two of
    // them, at -1.2 and -0.6, so it tests the joined strip and not a single point.
    for (int i = 0; i <= 10; ++i) {
        n->transform().SetPosition({-3.0f + 0.6f * static_cast<float>(i), 0, 0});
        testing_support::StepFrame();
    }
    Render();
    EXPECT_TRUE(Near(At({-1, 0, 0}), {255, 255, 255}));  // drawn along the way it came
    // The trail reaches 0.3 units to either side, so one unit above must be empty.
    EXPECT_TRUE(Near(At({-1, 1, 0}), {0, 0, 0}));
    testing_support::StepFrames(40);  // older than `time`
    // Fewer than two points cannot form a strip.
    EXPECT_LT(trail->positionCount(), 2);
    // Moved while disabled, the trail must start empty, or it would draw a streak from the old
    // place to the new one.
    trail->SetEnabled(false);
    n->transform().SetPosition({3, 0, 0});
    trail->SetEnabled(true);
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace render_test
