/*
 * Builds the lab in two stages, first the salon with the character and then the buttons over it. A
 * press on a costume, holdable or theme button computes a wrapped index from what is shown now,
 * applies it through that controller's singleton and saves it. The character is looked up by her
 * node name whenever she is needed, and changing her loads the whole scene again.
 */
#include "content/scenes/DressUpLab.h"

#include <string>

#include "content/art/SalonChair.h"
#include "content/art/SceneArt.h"
#include "content/dev/DevCharacterLoader.h"
#include "content/scenes/CharacterPicker.h"
#include "content/scenes/DressUpLabTuning.h"
#include "content/scenes/HairstylingSceneTuning.h"
#include "content/scenes/SalonThemes.h"
#include "content/sounds/SoundLayout.h"
#include "content/ui/UiKit.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/decor/DressUpController.h"
#include "src/decor/DressUpLoader.h"
#include "src/hair/HairStats.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/ThemeController.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/GameManager.h"

namespace content {
namespace {
namespace t = dressuplab_tuning;
using engine::Color32;
using engine::Node;
using hairsalon::SavedData;

// Gives null until the selected character has been placed in the scene, which is why the callers
// check it each time instead of keeping the pointer.
hairsalon::DressUpLoader* Loader() {
    Node* abby = Node::Find(hairsalon::GameManager::selectedCharacterName);
    return abby ? abby->GetComponent<hairsalon::DressUpLoader>() : nullptr;
}

// Keeps an index in 0 to count - 1 in both directions: with 7 entries, -1 becomes 6 and 7 becomes
// 0. An empty list gives 0 and avoids a division by zero.
int Wrap(int value, size_t count) {
    const int n = static_cast<int>(count);
    return n ? ((value % n) + n) % n : 0;
}

// Puts the saved hand-held item back once Abby has been placed.
class RestoreHoldable : public engine::Component {
public:
    // She may appear some frames after the scene is built, so this asks every frame until her
    // loader is found and then applies the saved item once. With nothing saved, item 0 is used.
    void Update() override {
        if (done_ || !Loader()) return;
        done_ = true;
        if (auto* c = hairsalon::DressUpController::Instance()) c->ChangeHoldable(SavedData::GetInt(t::kHoldableKey, 0));
    }

private:
    bool done_ = false;
};

// The costume is saved under a key made from her node's name, so each character keeps her own.
void StepCostume(int step) {
    hairsalon::DressUpLoader* loader = Loader();
    auto* c = hairsalon::DressUpController::Instance();
    if (!loader || !c) return;
    const int next = Wrap(loader->currentCostume + step, loader->costumes.size());
    c->ChangeCostume(next);
    SavedData::SetInt(hairsalon::DressUpLoader::CostumeKey(loader->node().name), next);
    SavedData::Save();
}

// Unlike the costume, the item is saved under one key for the lab, so it carries over when the
// character changes.
void StepHoldable(int step) {
    hairsalon::DressUpLoader* loader = Loader();
    auto* c = hairsalon::DressUpController::Instance();
    if (!loader || !c) return;
    const int next = Wrap(loader->currentHoldable + step, loader->holdables.size());
    c->ChangeHoldable(next);
    SavedData::SetInt(t::kHoldableKey, next);
    SavedData::Save();
}

// The player controller is needed only for saving; without it the theme still changes but is not
// kept.
void StepTheme(int step) {
    auto* themes = hairsalon::ThemeController::Instance();
    auto* pc = hairsalon::PlayerController::Instance();
    if (!themes) return;
    const int next = Wrap(static_cast<int>(themes->selectedTheme) + step, hairsalon::ThemeController::THEME_COUNT);
    themes->ChangeTheme(next);
    if (pc) {
        pc->player.selectedTheme = next;
        pc->SavePlayerData();
    }
}

void BuildWorld(engine::Scene& scene) {
    AddGameSingletons(scene);
    AddSceneSounds(scene, SoundLayout::Salon("Hairstyling"));
    AddMainCamera(scene, {40, 40, 60, 255});
    BuildSalonDecor(scene);
    Node* chair = scene.CreateNode("Chair");
    // The chair's origin goes 1.5 units below hers, at y = -0.7 - 1.5 = -2.2.
    chair->transform().SetLocalPosition({t::kCharacterPosition.x, t::kCharacterPosition.y - 1.5f, 0});
    AddSprite(*chair, SalonChairTexture(salon_tuning::kChair), "Background", 1);
    // The stats come first because the character loader is given them when it is created.
    auto* stats = scene.CreateNode("Salon")->AddComponent<hairsalon::HairStats>();
    auto* loader = DevCharacterLoader::CreateCharactersParent(
        scene, t::kCharacterPosition, hairsalon::GameManager::selectedCharacterName, stats);
    loader->pullStrength = 0;
    Node* dressUp = scene.CreateNode("DressUpController");
    dressUp->AddComponent<hairsalon::DressUpController>();
    dressUp->AddComponent<RestoreHoldable>();
}

void BuildButtons(engine::Scene& scene) {
    Node* canvas = UiCanvas(scene, "DressUpLabCanvas", 0);
    struct Row {
        const char* name;
        Color32 color;
        void (*step)(int);
    };
    const Row rows[] = {{"Costume", {255, 170, 200, 255}, StepCostume},
                        {"Holdable", {150, 220, 190, 255}, StepHoldable},
                        {"Theme", {150, 200, 255, 255}, StepTheme}};
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        // Rows go down from the top right corner: the third one is at -120 - 2 * 170 = -460.
        const float y = t::kFirstButton.y - i * t::kButtonGap;
        // The function pointer is copied so that the button handlers do not refer to the local
        // table, which is gone when this function returns.
        auto step = r.step;
        UiButton(canvas, std::string("Previous") + r.name, {1, 1}, {t::kFirstButton.x, y}, t::kButtonSize, r.color,
                 Icon::Back, [step] { step(-1); });
        UiButton(canvas, std::string("Next") + r.name, {1, 1}, {t::kFirstButton.x + t::kButtonGap, y}, t::kButtonSize,
                 r.color, Icon::Play, [step] { step(1); });
        UiLabel(canvas, std::string(r.name) + "Label", r.name, {1, 1},
                {t::kFirstButton.x + t::kButtonGap * 0.5f, y - t::kButtonSize * 0.5f - 22}, {320, 40}, t::kLabelSize,
                {70, 60, 90, 255});
    }
    // The scene name passed here must match the registered one, since the picker loads it again by
    // that name.
    BuildCharacterPicker(canvas, "DressUpLab",
                         {.previous = t::kPreviousCharacter, .next = t::kNextCharacter, .name = t::kCharacterName});
}

}  // namespace

void RegisterDressUpLab() { engine::SceneManager::RegisterStaged("DressUpLab", {BuildWorld, BuildButtons}); }

}  // namespace content
