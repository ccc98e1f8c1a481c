/*
 * Places one character in the scene at start and connects her to the hair, sound and game state.
 * CreateCharactersParent builds the node and fills in the loader's fields, which Start reads once;
 * changing them afterwards has no effect on the placed character.
 */
#include "content/dev/DevCharacterLoader.h"

#include "content/dev/FingerPull.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "src/hair/HairStats.h"
#include "src/presentation/SoundsController.h"
#include "src/salon/state/GameManager.h"

namespace content {

void DevCharacterLoader::Start() {
    engine::Node* character = engine::Resources::Instantiate("Characters/" + characterName, &node());
    // Without a template nothing else happens: hair data, sounds and the selected name stay as
    // they were.
    if (!character) return;
    character->name = characterName;
    // The hair is restored after the template is in the scene and has its plain name, the same
    // name the data is loaded by.
    if (hairsalon::HairStats* stats = hairStats.get()) stats->LoadSingleCharData(characterName);
    // The scene's sounds were collected before she arrived: take in her voices too.
    if (auto* sounds = hairsalon::SoundsController::Instance()) sounds->Initialize();
    hairsalon::GameManager::selectedCharacterName = characterName;
    // Zero or less adds no FingerPull at all, rather than one with no force.
    if (pullStrength <= 0) return;
    auto* pull = character->AddComponent<FingerPull>();
    pull->strength = pullStrength;
    pull->radius = pullRadius;
}

DevCharacterLoader* DevCharacterLoader::CreateCharactersParent(engine::Scene& scene, engine::Vec3 position,
                                                               const std::string& characterName,
                                                               hairsalon::HairStats* stats) {
    engine::Node* parent = scene.CreateNode("CharactersParent");
    parent->transform().SetLocalPosition(position);
    auto* loader = parent->AddComponent<DevCharacterLoader>();
    loader->characterName = characterName;
    loader->hairStats = stats;
    return loader;
}

}  // namespace content
