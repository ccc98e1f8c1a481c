#pragma once
// DressUpLoader: on each character (the node's name is the character's). It composes
// the character's look from skins of its skeleton: its own base skin, one costume
// and one hand-held item, and restores the stored costume when the character starts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class SkeletonAnimation;
}  // namespace engine

namespace hairsalon {

class Clothes;

class DressUpLoader : public engine::Component {
public:
    enum class ClothesType : int32_t { costume = 0, holdable = 1 };
    // Witch to unicorn are one above the same salon themes; quests pass these values.
    enum class ClothesTheme : int32_t { standard = 0, yellow = 1, witch = 2, royal = 3, pirate = 4, mermaid = 5, alien = 6, unicorn = 7 };

    // The tables the dress-up items' numbers point into.
    std::vector<std::shared_ptr<Clothes>> costumes;
    std::vector<std::shared_ptr<Clothes>> holdables;
    // Used when parts are remapped (this renderer draws sprites as they are).
    std::shared_ptr<engine::Material> sourceMaterial;
    // The costume for a stored negative number.
    int32_t defaultCostume = 0;
    // Not read.
    int32_t defaultHoldable = 0;
    // The worn entries; -1 for none.
    int32_t currentCostume = -1;
    int32_t currentHoldable = -1;

    // The skeleton dressed; found on the same node when not set.
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    // The key-value store's key of a character's costume number.
    static std::string CostumeKey(const std::string& characterName) { return characterName + "_costume"; }

    // currentCostume := the stored number (0 when there is none; a negative one gives defaultCostume).
    void LoadClothes();
    // Composes the look from currentCostume and currentHoldable and shows it this frame.
    void FullDressUp();
    // The worn costume or holdable; null for nothing worn.
    const Clothes* GetCurrentClothes(ClothesType type) const;
    // Wears `number` when it differs from what is worn.
    void ChangeClothes(ClothesType type, int number);
    // Takes the worn entry's parts off the present skin and wears nothing of that type.
    void RemoveClothes(ClothesType type);

    void Start() override;

private:
    engine::SkeletonAnimation* Skeleton();
    const Clothes* Entry(ClothesType type, int number) const;
};

}  // namespace hairsalon
