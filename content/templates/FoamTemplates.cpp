/*
 * Registers six templates, one for each row of a look table, and builds a node from a row when its
 * template runs. The row number also picks the picture, so it ties table and art together. Foam
 * and sparkle rows share one build path and part ways only in particle motion, sizes and tilt,
 * with the numbers coming from the tuning header.
 */
#include "content/templates/FoamTemplates.h"

#include <string>

#include "content/art/FoamArt.h"
#include "content/art/ToolArt.h"
#include "content/templates/FoamTuning.h"
#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "src/hair/FoamScaler.h"

namespace content {
namespace {
namespace t = foam_tuning;

struct Look {
    const char* type;
    bool sparkle;
    // The emitter's colours: tiny bubbles for foam, twinkles for sparkles.
    engine::Color particle, particle2;
};

// Row order matters: the index is the `kind` handed to FoamSprite. A row left out would be
// zero-filled and register a null name.
constexpr Look kLooks[kFoamKinds] = {
    {"Foam1", false, {0.85f, 0.93f, 1.0f, 0.9f}, {1, 1, 1, 0.9f}},
    {"Foam2", false, {1.0f, 0.75f, 0.88f, 0.9f}, {1, 0.92f, 0.96f, 0.9f}},
    {"Foam3", false, {0.7f, 1.0f, 0.85f, 0.85f}, {0.85f, 0.75f, 1.0f, 0.85f}},
    {"Particles1", true, {1.0f, 0.9f, 0.4f, 1}, {1, 1, 0.85f, 1}},
    {"Particles2", true, {1.0f, 0.5f, 0.85f, 1}, {0.8f, 0.6f, 1.0f, 1}},
    {"Particles3", true, {0.55f, 0.88f, 1.0f, 1}, {0.9f, 0.98f, 1, 1}},
};

void Build(engine::Node& root, int kind) {
    const Look& look = kLooks[kind];
    // Grows from nothing when it pops up.
    root.transform().SetLocalScale({0, 0, 0});
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->sprite = FoamSprite(kind);
    sprite->SetSortingLayerName("Default");
    sprite->sortingOrder = t::kScalpFoamOrder;

    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->SetSortingLayerName("Default");
    ps->sortingOrder = t::kScalpFoamOrder;
    ps->texture = SoftDotTexture();
    ps->main.playOnAwake = true;
    ps->main.simulationSpace = engine::ParticleSimulationSpace::World;
    ps->main.maxParticles = t::kEmitterMaxParticles;
    ps->main.startColor = look.particle;
    ps->main.startColor2 = look.particle2;
    // At 2.5 particles a second living at most 1 second, about three are alive at once, under the
    // cap of 6.
    ps->emission.rateOverTime = t::kEmitterRate;
    ps->shape.size = {0.5f, 0.4f};
    // Alpha ends at 0, so a particle fades out instead of vanishing at full strength.
    ps->overLifetime.endColor = {1, 1, 1, 0};
    if (look.sparkle) {
        ps->main.startLifetime = {0.3f, 0.6f};
        ps->main.startSpeed = {0.0f, 0.1f};
        ps->main.startSize = {0.05f, 0.1f};
        ps->overLifetime.endSize = 0;
    } else {
        // Tiny bubbles drifting up off the foam.
        ps->main.startLifetime = {0.6f, 1.0f};
        ps->main.startSpeed = {0.25f, 0.45f};
        ps->main.startSize = {0.04f, 0.08f};
        ps->shape.direction = {0, 1};
        ps->shape.spread = 50;
        ps->overLifetime.endSize = 1.3f;
    }

    auto* f = root.AddComponent<hairsalon::FoamScaler>();
    f->type = look.type;
    f->scaleInDuration = t::kScaleInDuration;
    f->scaleOutDuration = t::kScaleOutDuration;
    f->minScale = look.sparkle ? t::kSparkleMinScale : t::kFoamMinScale;
    f->maxScale = look.sparkle ? t::kSparkleMaxScale : t::kFoamMaxScale;
    // Even the smallest pop size exceeds the largest grown size (1.25 over 1.05 for foam, 1.1 over
    // 0.95 for sparkles), so each object swells as it goes.
    f->minExplodeScale = look.sparkle ? t::kSparkleMinExplode : t::kFoamMinExplode;
    f->maxExplodeScale = look.sparkle ? t::kSparkleMaxExplode : t::kFoamMaxExplode;
    const float tilt = look.sparkle ? t::kSparkleTilt : t::kFoamTilt;
    // One tilt gives both ends: 35 for foam means -35 to 35 degrees.
    f->minRotation = -tilt;
    f->maxRotation = tilt;
    f->minDelay = t::kMinDelay;
    f->maxDelay = t::kMaxDelay;
}

}  // namespace

void RegisterFoamTemplates() {
    // `kind` is captured by value, so each template keeps its own row after the loop has ended.
    for (int kind = 0; kind < kFoamKinds; ++kind)
        engine::Resources::RegisterTemplate(kLooks[kind].type, [kind](engine::Node& root) { Build(root, kind); });
}

}  // namespace content
