#pragma once
// ParticleSystem: an emitter of small camera-facing quads (water drops, wind,
// clippings, sparkles). Particles live in one fixed pool of `main.maxParticles`
// per emitter, made when the emitter is enabled: emitting, ageing and drawing
// never touch the heap, and a particle is never a node. It sorts like every
// other drawable (sorting layer, order in layer, z of its node).
//
// Sections: settings (main, emission, shape, over-lifetime) - playing - drawing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/Drawable.h"

namespace engine {

class Texture;

// Where particles live once emitted: with the emitter's node (Local) or left
// behind where they were born (World).
enum class ParticleSimulationSpace { Local, World };

// Stop(): keep the live particles to the end of their lives, or clear them at once.
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A value picked uniformly in [min, max] for every new particle.
struct ParticleRange {
    float min = 1, max = 1;
};

class ParticleSystem : public Drawable {
public:
    struct MainModule {
        // Seconds of one emission cycle; bursts are timed within it.
        float duration = 5;
        // Cycles repeat; otherwise emission stops after `duration`.
        bool loop = true;
        bool playOnAwake = false;
        // Seconds a particle lives.
        ParticleRange startLifetime{1, 1};
        // World units per second along the emission direction.
        ParticleRange startSpeed{1, 1};
        // Edge of the quad, world units.
        ParticleRange startSize{0.1f, 0.1f};
        // Degrees about the view axis.
        ParticleRange startRotation{0, 0};
        // Each particle's colour is a random mix of the two (equal: one colour).
        Color startColor{1, 1, 1, 1};
        Color startColor2{1, 1, 1, 1};
        // Multiplies the downward 9.81 world units per second squared.
        float gravityModifier = 0;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        // Size of the pool; the emitter never holds more. Read when it is enabled.
        int maxParticles = 100;
        // A non-looping emitter destroys its node once it has finished and its last particle died.
        bool destroyWhenDone = false;
    };
    struct Burst {
        // Seconds into the cycle.
        float time = 0;
        int count = 10;
    };
    struct EmissionModule {
        bool enabled = true;
        // Particles per second of frame time.
        float rateOverTime = 10;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        // Emission direction in the node's space (rotated with it), before the spread.
        Vec2 direction{0, 1};
        // Full cone angle in degrees around the direction.
        float spread = 0;
        // Particles start anywhere in a box of this size around the node (its local x and y axes).
        Vec2 size{0, 0};
    };
    struct OverLifetime {
        // Colour multiplier at the end of a particle's life (linear from white).
        Color endColor{1, 1, 1, 1};
        // Size multiplier at the end of a particle's life (linear from 1).
        float endSize = 1;
        // Speed kept per second (1 = none lost), against air.
        float damping = 1;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    OverLifetime overLifetime;
    // Drawn on every quad (uv 0..1); null draws plain squares in the particles' colours.
    std::shared_ptr<Texture> texture;

    // --- playing ---
    // Starts (or keeps) emitting from the start of a cycle; `withChildren` also plays emitters below.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Emits `count` particles now, playing or not (as far as the pool allows).
    void Emit(int count);
    // Removes every live particle.
    void Clear();
    // Between Play and Stop (a non-looping emitter also stops once its cycle and particles are done).
    bool isPlaying() const { return playing_; }
    // Playing and within its emission time.
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return count_; }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }
    // Advances emission and every particle by `dt` seconds (Update does it with the frame time).
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool GetGeometry(DrawGeometry& out) override;

private:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        Color color;
        float size = 0;
        float rotation = 0;
        float age = 0;
        float lifetime = 1;
    };
    void EnsurePool();
    void SpawnOne(const struct SpawnFrame& frame);
    float Random01();

    std::vector<Particle> pool_;
    int count_ = 0;
    // Quad geometry of the live particles, sized to the pool once.
    std::vector<Vec3> verts_;
    std::vector<Vec2> uvs_;
    std::vector<Color32> colors_;
    std::vector<int> tris_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    size_t nextBurst_ = 0;
    uint32_t rng_ = 0;
};

}  // namespace engine
