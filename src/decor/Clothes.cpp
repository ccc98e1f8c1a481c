/*
 * Turns clothes types into skin names and swaps or removes single attachments in a skeleton's
 * composed skin. AddToSkin and RemoveParts both find their target through LastNamed, using the
 * part's own name as the key. A null part, or one whose name has no match, is passed over and the
 * others are still handled.
 */
#include "src/decor/Clothes.h"

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/render/Sprite.h"

namespace hairsalon {
namespace {

// The order must follow the numbers of Type, since TypeName indexes with them: handEmpty is 13 and
// so stands fourteenth.
constexpr std::string_view kNames[Clothes::TYPE_COUNT] = {
    "clothesDefault", "clothesYellowMale", "clothesYellowFemale", "clothesWitchMale", "clothesWitchFemale",
    "clothesRoyalMale", "clothesRoyalFemale", "clothesPirateFemale", "clothesPirateMale", "clothesMermaidFemale",
    "clothesAlien", "clothesUnicornMale", "clothesUnicornFemale", "handEmpty", "handYellow01", "handWitch01",
    "handWitch02", "handRoyal01", "handPirate01", "handPirate02", "handMermaid01", "handAlien01", "handUnicorn01"};

// The composed skin's last attachment of that name, or {-1, -1}.
engine::Skeleton::SkinAttachment LastNamed(const engine::Skeleton& skeleton, std::string_view name) {
    engine::Skeleton::SkinAttachment found{-1, -1};
    const int id = skeleton.data().FindAttachmentName(name);
    if (id < 0) return found;
    for (const auto& a : skeleton.SkinAttachments())
        if (a.name == id) found = a;
    return found;
}

}  // namespace

std::string_view Clothes::TypeName(Type type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < TYPE_COUNT ? kNames[i] : std::string_view{};
}

void Clothes::AddToSkin(engine::Skeleton& skeleton, const std::shared_ptr<engine::Material>&, std::string_view path) const {
    std::vector<std::string> names = skeleton.skins();
    names.emplace_back(path);
    // The new skin has to be in the composition before the loop, because LastNamed searches only
    // what is composed.
    skeleton.SetSkins(names);
    for (const auto& part : parts) {
        if (!part) continue;
        const auto a = LastNamed(skeleton, part->name);
        if (a.slot >= 0) skeleton.ReplaceSkinAttachment(a.slot, a.name, part);
    }
}

void Clothes::RemoveParts(engine::Skeleton& skeleton, const std::vector<std::shared_ptr<engine::Sprite>>& parts) {
    for (const auto& part : parts) {
        if (!part) continue;
        const auto a = LastNamed(skeleton, part->name);
        if (a.slot >= 0) skeleton.RemoveSkinAttachment(a.slot, a.name);
    }
}

}  // namespace hairsalon
