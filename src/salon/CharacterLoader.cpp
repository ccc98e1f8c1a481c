/*
 * Places the selected character in the salon and moves her between there and the quest finish
 * screen. PlaceCharacter creates her and records her node, local position and scale;
 * ResetCharacter later relies on those to bring her back. Both moves go through PrepareCharacter,
 * which reparents her and switches her sorting and object layers, so a rule that holds for one
 * direction belongs there.
 */
#include "src/salon/CharacterLoader.h"

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingGroup.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairStats.h"
#include "src/presentation/DynamicAnimationsController.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/Seat.h"
#include "src/salon/ThemeController.h"
#include "src/salon/ThemeProperties.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/Character.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {
namespace {

// Every node of a subtree, inactive ones too.
template <class Fn>
void ForEachNode(engine::Node& node, const Fn& fn) {
    fn(node);
    for (int i = 0; i < node.childCount(); ++i) ForEachNode(*node.GetChild(i), fn);
}

}  // namespace

void CharacterLoader::Start() {
    // A reference set beforehand is kept; otherwise the active scene's roots are searched. This
    // comes before placing, because PlaceCharacter loads her hair through it.
    if (!hairStats) hairStats = engine::SceneManager::ActiveScene().GetComponentInRoots<HairStats>();
    if (GameManager::sceneIsHairstyling) PlaceCharacter(GameManager::selectedCharacterName);
}

engine::Node* CharacterLoader::PlaceCharacter(const std::string& name) {
    // When nothing is created, the function returns before touching `character` or the selected
    // name, so the former selection stands.
    engine::Node* who = engine::Resources::Instantiate("Characters/" + name, charactersParent.get());
    if (!who) return nullptr;
    who->name = name;
    character = who->GetComponent<Character>();
    if (HairStats* stats = hairStats.get()) stats->LoadSingleCharData(name);
    GameManager::selectedCharacterName = name;
    // Taken before anything moves her, since ResetCharacter puts her back at exactly these values.
    initialPosition = who->transform().localPosition();
    initialScale = who->transform().localScale();
    // The scene's sounds were gathered before she arrived: take her voice in too.
    if (auto* sounds = SoundsController::Instance()) sounds->Initialize();
    if (name == TALL_CHARACTER && GameManager::sceneIsHairstyling) LowerChairForTallCharacter();
    return who;
}

void CharacterLoader::LowerChairForTallCharacter() const {
    engine::Node* chair = engine::Node::Find("Chair");
    auto* placements = chair ? chair->GetComponent<ThemeProperties>() : nullptr;
    if (!placements) return;
    const ThemeController* themes = ThemeController::Instance();
    const PlayerController* pc = PlayerController::Instance();
    // Without a theme controller the player's stored theme number decides, and without a player
    // either, theme 0.
    const auto theme = themes ? themes->selectedTheme : ThemeController::ThemeFromInt(pc ? pc->player.selectedTheme : 0);
    // The lowered place stays in this theme's data for as long as the scene lives.
    ThemeData& place = placements->Field(theme);
    // `place` is a reference into the chair's theme data, so the drop is written there as well as
    // to the chair: a y of 1.0 becomes -2.8.
    place.position.y -= TALL_CHAIR_DROP;
    chair->transform().SetLocalPosition(place.position);
}

void CharacterLoader::PrepareCharacter(engine::Node& who, engine::Node& parent, engine::Vec3 position,
                                       engine::Vec3 scale, const std::string& sortingLayerName,
                                       const std::string& accessorySortingLayerName, int layerIndex) {
    (void)accessorySortingLayerName;  // no accessories are worn yet
    // Position and scale are both overwritten below as local values under the new parent.
    who.SetParent(&parent, false);
    who.transform().SetLocalPosition(position);
    HairStats::DisableAllHairCreators();
    who.transform().SetLocalScale(scale);
    // Her own drawing (skeleton slots, scalp): every drawable that no sorting group gathers; the
    // strands' sorting groups follow below.
    for (engine::Drawable* d : who.GetComponentsInChildren<engine::Drawable>(true))
        if (!d->node().GetComponentInParent<engine::SortingGroup>()) d->SetSortingLayerName(sortingLayerName);
    HairBehaviourController::foamCanFollow = false;
    // Covers `who` and all descendants, so hidden parts carry the right layer when they are shown
    // later.
    ForEachNode(who, [&](engine::Node& n) {
        n.layer = layerIndex;
        if (auto* group = n.GetComponent<engine::SortingGroup>()) group->SetSortingLayerName(sortingLayerName);
    });
}

void CharacterLoader::ResetCharacter() {
    engine::Node* who = character ? &character->node() : nullptr;
    engine::Node* parent = charactersParent.get();
    if (!who || !parent) return;
    PrepareCharacter(*who, *parent, initialPosition, initialScale, "Default", "Accessories", 0);
}

void CharacterLoader::PrepareCharacterForQuestScreen() { StartSequence(ShowOnQuestScreen()); }

// The references are read only after the wait, so a character or parent that is gone by then ends
// the sequence quietly. Her place and scale here come from her own data, not from this loader.
engine::Sequence CharacterLoader::ShowOnQuestScreen() {
    co_await engine::Seconds{0.5f};
    Character* who = character.get();
    engine::Node* parent = winCharacterParent.get();
    if (!who || !parent) co_return;
    if (auto* tweens = parent->GetComponent<TweenAnimator>()) tweens->PerformTween(1);
    PrepareCharacter(who->node(), *parent, who->winPosition, who->winScale, "QuestFinishScreen", "WinScreenAccessory",
                     QUEST_SCREEN_LAYER);
    if (auto* animations = who->GetComponent<DynamicAnimationsController>()) animations->Play("ThankYou", 1, 2, true);
}

void CharacterLoader::DisableTeleport(int index) {
    // An index outside the list is ignored, as are an empty seat and a seat without an effect.
    if (index < 0 || index >= static_cast<int>(seats.size())) return;
    if (Seat* seat = seats[static_cast<size_t>(index)].get())
        if (engine::Node* effect = seat->teleport.get()) effect->SetActive(false);
}

}  // namespace hairsalon
