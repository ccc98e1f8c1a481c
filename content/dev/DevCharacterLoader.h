#pragma once
// DevCharacterLoader: a development stand-in for the salon's character loader.
// When the scene starts it places the character's template under its node, names
// it, has the scene's hair registry restore its hair and lets the finger pull the
// strands about.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace engine {
class Scene;
}

namespace hairsalon {
class HairStats;
}

namespace content {

class DevCharacterLoader : public engine::Component {
public:
    // Which character; the template is "Characters/<name>".
    std::string characterName = "Abby";
    // The scene's hair registry.
    engine::Ref<hairsalon::HairStats> hairStats;
    // Finger pull on the placed character's hair (see FingerPull); 0 leaves the hair to the tools.
    float pullStrength = 60.0f;
    float pullRadius = 1.2f;

    void Start() override;

    // The scene's "CharactersParent" node at `position`, with a loader of `characterName` on it.
    static DevCharacterLoader* CreateCharactersParent(engine::Scene& scene, engine::Vec3 position,
                                                      const std::string& characterName,
                                                      hairsalon::HairStats* stats);
};

}  // namespace content
