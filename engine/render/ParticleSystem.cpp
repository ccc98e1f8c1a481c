/*
 * Runs a particle emitter on a fixed pool whose live particles are packed into the first count_
 * slots. Each frame Update calls Simulate, which ages and moves the live particles, then emits new
 * ones from bursts and the steady rate; GetGeometry later turns the live ones into quads. Play and
 * Stop only switch emission and its clock, so particles already born go on moving after a plain
 * Stop. Spawning, removal and drawing all rely on the packing, so count_ must never exceed the
 * pool size.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mat4.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Seeds differ per emitter but not per run, so headless runs repeat exactly.
uint32_t NextSeed() {
    static uint32_t seed = 0x9E3779B9u;
    seed = seed * 1664525u + 1013904223u;
    // Forces the seed odd and therefore non-zero, which the xorshift generator below needs.
    return seed | 1u;
}
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

// What every particle born this frame shares: the emitter's pose.
struct SpawnFrame {
    Mat4 toWorld;
    bool world = false;
};

float ParticleSystem::Random01() {
    // xorshift32: the emitter's own stream, so particles never shift the game's random sequence.
    if (rng_ == 0) rng_ = NextSeed();
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Keeps the top 24 bits and divides by 2^24. A float holds 24 bits exactly, so the result is
    // in [0, 1) and never rounds up to 1.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

// Does nothing while the size matches. A changed maxParticles rebuilds the buffers and drops all
// live particles; a negative one counts as 0. Texture coordinates and indices are the same for
// every quad, so they are filled in only here.
void ParticleSystem::EnsurePool() {
    const size_t cap = static_cast<size_t>(std::max(main.maxParticles, 0));
    if (pool_.size() == cap) return;
    pool_.assign(cap, Particle{});
    count_ = 0;
    verts_.assign(cap * 4, Vec3{});
    uvs_.resize(cap * 4);
    colors_.assign(cap * 4, Color32{});
    tris_.resize(cap * 6);
    for (size_t i = 0; i < cap; ++i) {
        const int b = static_cast<int>(i * 4);
        uvs_[i * 4 + 0] = {0, 0};
        uvs_[i * 4 + 1] = {1, 0};
        uvs_[i * 4 + 2] = {1, 1};
        uvs_[i * 4 + 3] = {0, 1};
        // Two triangles sharing the diagonal from corner 0 to corner 2: quad 2 has b = 8 and gives
        // 8, 9, 10 and 8, 10, 11.
        const int t[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        std::copy(t, t + 6, tris_.begin() + static_cast<std::ptrdiff_t>(i * 6));
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    EnsurePool();
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    playing_ = false;
    emitting_ = false;
    count_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
    // Calling Play on an emitter that is still emitting leaves its cycle alone. One that has
    // finished emitting but still has live particles starts a new cycle and keeps them.
    if (!playing_ || !emitting_) {
        playing_ = true;
        emitting_ = true;
        cycleTime_ = 0;
        emitDebt_ = 0;
        nextBurst_ = 0;
    }
    if (!withChildren) return;
    // Passes false because this loop already visits the emitters below; passing true would walk
    // their subtrees again.
    for (auto* ps : node().GetComponentsInChildren<ParticleSystem>(true))
        if (ps != this) ps->Play(false);
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) count_ = 0;
    if (!withChildren) return;
    for (auto* ps : node().GetComponentsInChildren<ParticleSystem>(true))
        if (ps != this) ps->Stop(false, behavior);
}

void ParticleSystem::Clear() { count_ = 0; }

void ParticleSystem::Emit(int count) {
    EnsurePool();
    if (count <= 0 || pool_.empty()) return;
    SpawnFrame frame{transform().localToWorld(), main.simulationSpace == ParticleSimulationSpace::World};
    // Once the pool is full the rest of `count` is dropped, not queued for later.
    for (int i = 0; i < count && count_ < static_cast<int>(pool_.size()); ++i) SpawnOne(frame);
}

// Takes the next free slot without checking for room, so the caller must make sure count_ is below
// the pool size. Every field of the slot is overwritten, since it may hold a dead particle.
void ParticleSystem::SpawnOne(const SpawnFrame& frame) {
    auto pick = [this](ParticleRange r) { return r.min + (r.max - r.min) * Random01(); };
    Particle& p = pool_[static_cast<size_t>(count_++)];
    const Vec3 local{(Random01() - 0.5f) * shape.size.x, (Random01() - 0.5f) * shape.size.y, 0};
    // The spread is split evenly on both sides: 30 degrees gives a turn between -15 and +15.
    const float turn = (Random01() - 0.5f) * shape.spread * kDegToRad;
    const Vec2 d = shape.direction.Normalized();
    const Vec3 dir{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn), 0};
    const float speed = pick(main.startSpeed);
    if (frame.world) {
        p.position = frame.toWorld.MultiplyPoint(local);
        // Normalised after the transform so the node's scale turns the direction but does not
        // change the speed.
        const Vec3 w = frame.toWorld.MultiplyVector(dir).Normalized();
        p.velocity = Vec2{w.x, w.y} * speed;
    } else {
        p.position = local;
        p.velocity = Vec2{dir.x, dir.y} * speed;
    }
    p.color = Color::Lerp(main.startColor, main.startColor2, Random01());
    p.size = pick(main.startSize);
    p.rotation = pick(main.startRotation);
    p.age = 0;
    // The floor keeps the lifetime above zero, because GetGeometry divides the age by it.
    p.lifetime = std::max(pick(main.startLifetime), 1e-3f);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    EnsurePool();
    // Age and move; the dead are replaced by the last live one (order carries no meaning).
    const float fall = kGravity * main.gravityModifier * dt;
    // Raising to the power dt makes the loss independent of frame rate: with damping 0.5, two
    // steps of 0.5 s each keep about 0.707, together 0.5.
    const float keep = overLifetime.damping >= 1 ? 1.0f : std::pow(std::max(overLifetime.damping, 0.0f), dt);
    for (int i = 0; i < count_;) {
        Particle& p = pool_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // `i` is not advanced, because the particle moved into this slot has not been aged yet
            // this step.
            p = pool_[static_cast<size_t>(--count_)];
            continue;
        }
        p.velocity.y -= fall;
        p.velocity = p.velocity * keep;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
        ++i;
    }
    // Tested only after the ageing loop, so a stopped emitter's particles still live out their
    // time.
    if (!playing_) return;
    if (emitting_) {
        const float before = cycleTime_;
        cycleTime_ += dt;
        if (emission.enabled) {
            // The loop stops at the first burst not yet due, so bursts must be listed in ascending
            // time.
            for (; nextBurst_ < emission.bursts.size() && emission.bursts[nextBurst_].time <= cycleTime_; ++nextBurst_)
                if (emission.bursts[nextBurst_].time >= before || before == 0) Emit(emission.bursts[nextBurst_].count);
            // Carries fractions of a particle between frames: at rate 10 and dt 0.016 each frame
            // adds 0.16, the seventh reaches 1.12, emits one and keeps 0.12.
            emitDebt_ += std::max(emission.rateOverTime, 0.0f) * dt;
            const int n = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(n);
            Emit(n);
        }
        if (cycleTime_ >= main.duration) {
            if (main.loop) {
                // Keeps the overshoot so cycles do not drift: with duration 5, a time of 5.01
                // becomes 0.01. The floor avoids fmod by zero.
                cycleTime_ = std::fmod(cycleTime_, std::max(main.duration, 1e-3f));
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && count_ == 0) {
        playing_ = false;
        if (main.destroyWhenDone) Destroy(&node());
    }
}

bool ParticleSystem::GetGeometry(DrawGeometry& out) {
    if (count_ == 0) return false;
    // Quads stand upright in world space; the renderer maps node-local positions, so world
    // corners are taken back into the node's space (a zero scale folds them away, as it should).
    const bool world = main.simulationSpace == ParticleSimulationSpace::World;
    const Mat4& toLocal = transform().worldToLocal();
    const Mat4& toWorld = transform().localToWorld();
    const float z = transform().position().z;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[static_cast<size_t>(i)];
        const float life = p.age / p.lifetime;
        // Half the edge, scaled by age: size 0.2 with endSize 0 gives 0.1 at birth and 0.05
        // halfway through.
        const float half = 0.5f * p.size * (1.0f + (overLifetime.endSize - 1.0f) * life);
        const Color32 c = Mul(p.color, Color::Lerp({1, 1, 1, 1}, overLifetime.endColor, life)).To32();
        const Vec3 centre = world ? p.position : toWorld.MultiplyPoint(p.position);
        const float a = p.rotation * kDegToRad, ca = std::cos(a) * half, sa = std::sin(a) * half;
        // `ca` and `sa` already include the half edge. The corners run in the order of the texture
        // coordinates set in EnsurePool: unrotated, they go from bottom left to bottom right, top
        // right and top left.
        const Vec3 corners[4] = {{-ca + sa, -sa - ca, 0}, {ca + sa, sa - ca, 0}, {ca - sa, sa + ca, 0}, {-ca - sa, -sa + ca, 0}};
        for (int k = 0; k < 4; ++k) {
            const Vec3 w{centre.x + corners[k].x, centre.y + corners[k].y, z};
            verts_[static_cast<size_t>(i * 4 + k)] = toLocal.MultiplyPoint(w);
            colors_[static_cast<size_t>(i * 4 + k)] = c;
        }
    }
    // Only the front of each buffer is handed out; the prepared indices fit because live particles
    // are packed from slot 0.
    const size_t n = static_cast<size_t>(count_);
    out.texture = texture.get();
    out.positions3 = std::span<const Vec3>(verts_.data(), n * 4);
    out.uvs = std::span<const Vec2>(uvs_.data(), n * 4);
    out.colors = std::span<const Color32>(colors_.data(), n * 4);
    out.triangles = std::span<const int>(tris_.data(), n * 6);
    ApplyMaterialTint(out);
    return true;
}

}  // namespace engine
