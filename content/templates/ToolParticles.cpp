/*
 * Sets up one-shot emitters: two templates of hair clippings registered by name, and a sparkle
 * emitter added to a node that already exists. Both clipping templates call Burst for the shared
 * set-up and then set their own look on the emitter it returns. The clippings play at birth and
 * remove themselves, while the sparkles wait on their node until they are played.
 */
#include "content/templates/ToolParticles.h"

#include "content/art/ToolArt.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"

namespace content {
namespace {

// One burst at birth, then the node goes once its last particle has fallen.
engine::ParticleSystem* Burst(engine::Node& root, int count) {
    root.tag = "Clippings";
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->SetSortingLayerName("Default");
    ps->main.loop = false;
    ps->main.duration = 0.1f;
    ps->main.playOnAwake = true;
    ps->main.destroyWhenDone = true;
    // In world space, snippets already in the air keep their own path even if the node moves.
    ps->main.simulationSpace = engine::ParticleSimulationSpace::World;
    ps->main.maxParticles = count;
    // With no steady rate, the burst at time 0 is the sole source, so a cap of `count` is just
    // enough: Burst(root, 14) allows 14 and emits 14.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, count}};
    ps->shape.direction = {0, 1};
    ps->shape.spread = 140;
    return ps;
}

}  // namespace

engine::ParticleSystem* AddStrandSparkles(engine::Node& point) {
    auto* ps = point.AddComponent<engine::ParticleSystem>();
    ps->SetSortingLayerName("Default");
    ps->sortingOrder = 50;  // inside the strand's sorting group, over its ribbon
    ps->texture = SoftDotTexture();
    ps->main.loop = false;
    ps->main.duration = 0.4f;
    ps->main.playOnAwake = false;
    ps->main.simulationSpace = engine::ParticleSimulationSpace::World;
    // One burst is 5, so a replay while those five still live has room for three more.
    ps->main.maxParticles = 8;
    ps->main.startLifetime = {0.35f, 0.6f};
    ps->main.startSpeed = {0.2f, 0.6f};
    ps->main.startSize = {0.06f, 0.14f};
    ps->main.startColor = {1, 1, 1, 1};
    ps->main.startColor2 = {1, 0.93f, 0.6f, 1};
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 5}};
    ps->shape.spread = 360;
    ps->shape.size = {0.2f, 0.2f};
    ps->overLifetime.endColor = {1, 1, 1, 0};
    ps->overLifetime.endSize = 0.3f;
    return ps;
}

void RegisterToolParticles() {
    // Snippets of hair: short streaks that tumble and fall.
    engine::Resources::RegisterTemplate("CuttingParticles1", [](engine::Node& root) {
        engine::ParticleSystem* ps = Burst(root, 14);
        ps->texture = StreakTexture();
        ps->main.startLifetime = {0.7f, 1.1f};
        ps->main.startSpeed = {1.5f, 3.5f};
        ps->main.startSize = {0.18f, 0.3f};
        ps->main.startRotation = {0, 360};
        ps->main.gravityModifier = 0.45f;
        // Alpha runs down to 0 over each snippet's life, so it fades out instead of vanishing at
        // once.
        ps->overLifetime.endColor = {1, 1, 1, 0};
        ps->overLifetime.damping = 0.6f;
    });
    // Fine hair dust around the cut.
    engine::Resources::RegisterTemplate("CuttingParticles2", [](engine::Node& root) {
        engine::ParticleSystem* ps = Burst(root, 20);
        ps->texture = SoftDotTexture();
        ps->main.startLifetime = {0.4f, 0.7f};
        ps->main.startSpeed = {0.6f, 1.6f};
        ps->main.startSize = {0.06f, 0.12f};
        ps->main.gravityModifier = 0.15f;
        ps->overLifetime.endColor = {1, 1, 1, 0};
        ps->overLifetime.endSize = 0.4f;
    });
}

}  // namespace content
