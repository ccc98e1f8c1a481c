#pragma once
// HairParticlesController: saves the foam and sparkles on the current character and
// puts them back when the salon opens again. One per scene (a second one removes
// itself). The objects are placed under `hairFollower`, the node above the head, so
// they travel with the character; the styling controller moves each onto its point.
//
// Saved as a FoamContainer under "<character>_Foams" (Foam: point or scalp vertex and
// type). A record that names a point, vertex or type this character does not have is
// skipped with a warning; an unreadable record leaves her without foam.
#include <map>
#include <string>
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

class HairParticlesController : public engine::Component {
public:
    static HairParticlesController* Instance() { return instance_.get(); }
    static constexpr std::string_view kKeySuffix = "_Foams";
    // Draw orders of an object on a back strand and on a front strand (front strands go up to 99).
    static constexpr int kBackHairOrder = 49, kFrontHairOrder = 100;

    // Type -> template, for the six kinds ("Foam1" ... "Foam3", "Particles1" ... "Particles3").
    std::map<std::string, const engine::Template*, std::less<>> foamScalers;
    const engine::Template* foam1 = nullptr;
    const engine::Template* foam2 = nullptr;
    const engine::Template* foam3 = nullptr;
    engine::Ref<engine::Node> hairFollower;
    std::vector<engine::Vec3> scalpVertices;

    // Recreates the saved set of the character the registry has loaded.
    void LoadParticles();
    // One object of `type` at the position on point `index` of HairStats::pointsRb, or on
    // scalp vertex `index`; null when the type is unknown or the pool is full.
    FoamScaler* InstantiateParticles(int index, engine::Vec3 position, std::string_view type, bool onScalp);
    // Every live (not popping) object becomes a Foam, saved under the selected character.
    // False (logged) when it cannot be saved.
    bool SaveParticles();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool started_ = false;
    static inline engine::Ref<HairParticlesController> instance_;
};

}  // namespace hairsalon
