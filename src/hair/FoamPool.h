#pragma once
// FoamPool: the foam and sparkle objects of the styling scene, kept for re-use. A
// popped object is parked (switched off where it is) instead of destroyed, and the
// next spawn of its type takes it back, so a child rubbing shampoo for a minute makes
// nothing new once the pool has warmed up. At most `maxAlive` objects are out at a
// time (popping ones included), and no more than that many exist at all: a spawn of
// another type past it replaces a parked object.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace engine {
class Node;
struct Template;
}  // namespace engine

namespace hairsalon {

class FoamScaler;

class FoamPool : public engine::Component {
public:
    // Chosen by playing: lathering the whole hair of the fullest head keeps about 50 out
    // (popping ones included), so only endless rubbing on top of that meets the cap.
    static constexpr int kDefaultMaxAlive = 64;
    int maxAlive = kDefaultMaxAlive;

    // An object of the template (type = its name) at the world position, without rotation,
    // under `parent`, popping up: a parked one of that type or a new one; null at the cap.
    FoamScaler* Take(const engine::Template& t, engine::Vec3 worldPosition, engine::Node* parent);
    // Called by a popped object: switched off until taken again.
    void Park(FoamScaler& foam);
    // Objects out of the pool now (alive: growing, resting or popping).
    int alive() const;
    // Every object made so far that still exists, parked or not.
    int made() const;
    // Every object made (null once destroyed), parked ones included.
    const std::vector<engine::Ref<FoamScaler>>& objects() const { return all_; }

    void Awake() override;

private:
    FoamScaler* Reuse(std::string_view type);
    void DropOneParked();
    void Prune();

    std::vector<engine::Ref<FoamScaler>> all_;
};

}  // namespace hairsalon
