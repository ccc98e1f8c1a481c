#pragma once
// Physics2D: the one 2D physics world (Box2D), stepped at a fixed rate by the
// frame loop, plus physics layers, the layer collision matrix and point queries.
//
// Contents: stepping · world settings · layers · queries · internal hooks.
//
// World units are metres, y up; angles at this boundary are degrees.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class HingeJoint2D;
class RigidBody2D;

class Physics2D {
public:
    // Number of physics layers (same as node layers).
    static constexpr int kLayerCount = 32;
    // A layer mask with every layer set.
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Layer index of "Hair" in a fresh world.
    static constexpr int kHairLayer = 8;
    // Most fixed steps taken in one frame; the rest of a long frame is dropped.
    static constexpr int kMaxStepsPerFrame = 5;

    // --- stepping ---
    // Adds a frame's time (seconds) to the accumulator and takes as many fixed
    // steps of Time::fixedDeltaTime() as it holds, at most kMaxStepsPerFrame.
    // Returns the number of steps taken.
    static int Simulate(float frameDeltaTime);
    // Fixed steps taken since the last Reset.
    static int64_t stepCount();
    // Drops the world, every body, joint and fixture, and restores default
    // settings and layers (tests). Components stay but hold no Box2D objects.
    static void Reset();

    // --- world settings ---
    // Gravity in metres per second squared, world frame. Default (0, -9.81).
    static void SetGravity(Vec2 gravity);
    static Vec2 gravity();

    // --- layers ---
    // Names a layer (0..31); an empty name clears it.
    static void SetLayerName(int layer, std::string name);
    // The layer's name, or "" when unnamed or out of range.
    static const std::string& LayerToName(int layer);
    // Index of the first layer with that name, or -1.
    static int NameToLayer(std::string_view name);
    // A mask with the named layers set; unknown names are skipped with a warning.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Whether colliders on layers a and b stop touching (symmetric).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    // --- queries (world points in metres; triggers are included) ---
    // Colliders whose shape contains `point`, written into `results`; returns how
    // many were written (never more than results.size()). Only colliders whose
    // node layer is in `layerMask` count.
    static int OverlapPointNonAlloc(Vec2 point, std::span<Collider2D*> results, uint32_t layerMask = kAllLayers);
    // Colliders overlapping the circle at `center` with `radius` (metres).
    static int OverlapCircleNonAlloc(Vec2 center, float radius, std::span<Collider2D*> results,
                                     uint32_t layerMask = kAllLayers);
    // The first collider containing `point`, or null.
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);

private:
    friend class RigidBody2D;
    friend class HingeJoint2D;
    friend class Collider2D;
    friend struct Physics2DState;

    // The Box2D world, created on first use.
    static b2World& world();
    // A static body at the origin for joints connected to the world.
    static b2Body* groundBody();
    static bool hasWorld();

    static void RegisterBody(RigidBody2D* body);
    static void UnregisterBody(RigidBody2D* body);
    static void RegisterJoint(HingeJoint2D* joint);
    static void UnregisterJoint(HingeJoint2D* joint);
    static void RegisterCollider(Collider2D* collider);
    static void UnregisterCollider(Collider2D* collider);
    // Re-evaluates which body each live collider under `root` belongs to.
    static void ReattachCollidersUnder(const RigidBody2D& root);
    // Body nodes must be written back parents first; re-sort before the next write-back.
    static void MarkBodyOrderDirty();

    static void Step();
    static void SortBodies();
    class Listener;
    static void OnJointGoodbye(HingeJoint2D& joint);
    static void OnFixtureGoodbye(Collider2D& collider);
};

}  // namespace engine
