/*
 * Builds the look as a list of skin names and hands it to the skeleton as a whole. The state is
 * the pair currentCostume and currentHoldable: ChangeClothes alters one of them, and FullDressUp
 * composes everything again from both, so the two kinds never have to know of each other. Start
 * must settle the costume number before it composes.
 */
#include "src/decor/DressUpLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "src/decor/Clothes.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {
namespace {

constexpr std::string_view kHandEmpty = "handEmpty";
constexpr const char* kHandFist = "handFist";

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void DressUpLoader::Start() {
    // With a quest set, the stored costume is not read and currentCostume keeps the value it
    // already has.
    if (GameManager::currentQuest.empty()) LoadClothes();
    FullDressUp();
}

engine::SkeletonAnimation* DressUpLoader::Skeleton() {
    if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
    return skeletonAnimation.get();
}

void DressUpLoader::LoadClothes() {
    const std::string key = CostumeKey(node().name);
    currentCostume = SavedData::HasKey(key) ? SavedData::GetInt(key, 0) : 0;
    if (currentCostume < 0) currentCostume = defaultCostume;
}

const Clothes* DressUpLoader::Entry(ClothesType type, int number) const {
    const auto& table = type == ClothesType::costume ? costumes : holdables;
    // Any number outside the table, -1 included, yields null, which callers treat as nothing worn.
    if (number < 0 || static_cast<size_t>(number) >= table.size()) return nullptr;
    return table[static_cast<size_t>(number)].get();
}

void DressUpLoader::FullDressUp() {
    engine::SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton || !skeleton->valid()) return;
    const std::string name = node().name;
    // The base skin uses the node's name in lower case, while the hand skins below append it
    // unchanged. A node "Hero" with clothesWitchMale and handWitch01 gets "hero",
    // "clothesWitchMale", "handFistHero" and "handWitch01".
    std::vector<std::string> skins = {Lower(name)};
    if (const Clothes* c = currentCostume != -1 ? Entry(ClothesType::costume, currentCostume) : nullptr)
        skins.emplace_back(Clothes::TypeName(c->type));
    if (const Clothes* h = currentHoldable != -1 ? Entry(ClothesType::holdable, currentHoldable) : nullptr) {
        const std::string item(Clothes::TypeName(h->type));
        // An empty hand is one skin per character, such as "handEmptyHero"; a real item needs the
        // character's fist as well as its own skin.
        if (item.starts_with(kHandEmpty)) {
            skins.push_back(item + name);
        } else {
            skins.push_back(kHandFist + name);
            skins.push_back(item);
        }
    }
    // A name the skeleton lacks adds nothing; the rest is still worn.
    skeleton->SetSkins(skins);
    skeleton->skeleton()->SetSlotsToSetupPose();
    skeleton->Tick(0);
}

const Clothes* DressUpLoader::GetCurrentClothes(ClothesType type) const {
    return Entry(type, type == ClothesType::costume ? currentCostume : currentHoldable);
}

void DressUpLoader::ChangeClothes(ClothesType type, int number) {
    int32_t& current = type == ClothesType::holdable ? currentHoldable : currentCostume;
    // Choosing the worn number again skips the whole recomposition. The new number is only kept in
    // memory here, not stored.
    if (number == current) return;
    current = number;
    FullDressUp();
}

void DressUpLoader::RemoveClothes(ClothesType type) {
    engine::SkeletonAnimation* skeleton = Skeleton();
    // The worn entry is read before its number becomes -1 below; afterwards its parts could no
    // longer be found.
    if (const Clothes* worn = GetCurrentClothes(type); worn && skeleton && skeleton->valid())
        Clothes::RemoveParts(*skeleton->skeleton(), worn->parts);
    (type == ClothesType::holdable ? currentHoldable : currentCostume) = -1;
    if (skeleton && skeleton->valid()) {
        skeleton->skeleton()->SetSlotsToSetupPose();
        skeleton->Tick(0);
    }
}

}  // namespace hairsalon
