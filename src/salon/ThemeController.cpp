/*
 * Picks the salon's theme at start, plays its music and dresses the scene. ChangeTheme can also be
 * called later: it notifies the listener, gathers the ThemeProperties anew and passes each one's
 * data for the theme to Apply, which writes it to the node and its components. ChangeTheme leaves
 * the music and the player record alone; only Start deals with those.
 */
#include "src/salon/ThemeController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/presentation/SoundsController.h"
#include "src/salon/ThemeProperties.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {
namespace {

// The player record clamps a stored theme to the themes there are.
static_assert(Player::kLastTheme == ThemeController::THEME_COUNT - 1);

void Apply(engine::Node& node, const ThemeData& data) {
    // A hidden object keeps its previous name, picture and placement, as nothing below runs.
    if (data.hide) {
        node.SetActive(false);
        return;
    }
    // With doNotEnable the object is still dressed, but its active state stays as it was.
    if (!data.doNotEnable) node.SetActive(true);
    if (!data.objectName.empty()) node.name = data.objectName;
    if (auto* r = node.GetComponent<engine::SpriteRenderer>()) r->sprite = data.sprite;
    // A UI image shows the theme's picture over its own; a theme without one shows its own.
    if (auto* image = node.GetComponent<engine::Image>()) {
        image->overrideSprite = data.sprite;
        if (data.sprite) image->SetNativeSize();
    }
    // UI nodes are placed by anchored x and y, so z is dropped; other nodes take the full local
    // position.
    if (auto* rect = node.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({data.position.x, data.position.y});
    else node.transform().SetLocalPosition(data.position);
    node.transform().SetEulerAngles(data.rotation);
    node.transform().SetLocalScale(data.scale);
    if (auto* animator = node.GetComponent<engine::Animator>()) {
        // The object name doubles as the name of an animator flag. Clearing all flags first leaves
        // just the new theme's on, or none when the name is empty.
        for (const std::string& name : animator->BoolParameterNames()) animator->SetBool(name, false);
        if (!data.objectName.empty()) animator->SetBool(data.objectName, true);
    }
}

}  // namespace

ThemeController::Theme ThemeController::ThemeFromInt(int value) {
    return value >= 0 && value < THEME_COUNT ? static_cast<Theme>(value) : Theme::urban;
}

int ThemeController::ThemeFromName(std::string_view name) {
    for (int i = 0; i < THEME_COUNT; ++i)
        if (name == THEME_NAMES[i]) return i;
    return -1;
}

void ThemeController::Awake() { instance_ = this; }

void ThemeController::OnDestroy() {
    // A newer controller may have taken the slot already, and its registration must survive this
    // one's end.
    if (instance_.get() == this) instance_.Reset();
}

void ThemeController::Start() {
    PlayerController* pc = PlayerController::Instance();
    if (pc) {
        // A running quest's theme wins over themeForRun, which wins over the stored one. The
        // winner is written into the player record.
        if (!GameManager::currentQuest.empty()) pc->player.selectedTheme = GameManager::questTheme;
        else if (themeForRun >= 0) pc->player.selectedTheme = themeForRun;
    }
    // Out-of-range numbers such as -1 or 7 become urban, which keeps the array lookup in PlayMusic
    // within bounds.
    selectedTheme = ThemeFromInt(pc ? pc->player.selectedTheme : 0);
    PlayMusic();
    ChangeTheme(static_cast<int>(selectedTheme));
}

void ThemeController::PlayMusic() const {
    SoundsController* sounds = SoundsController::Instance();
    if (!sounds) return;
    if (selectedTheme == Theme::urban) sounds->PlayWithFadeIn(AMBIENCE_URBAN);
    // With the default prefix, witch plays "HairstylingSoundTrackWitch".
    sounds->PlayRandom(soundTrackPrefix + SOUND_TRACKS[static_cast<int>(selectedTheme)], true);
}

void ThemeController::CollectThemedObjects() {
    themed_.clear();
    engine::Scene* scene = node().scene();
    if (!scene) return;
    std::vector<ThemeProperties*> found;
    scene->GetComponentsInRoots<ThemeProperties>(found, true);
    for (ThemeProperties* p : found) themed_.emplace_back(p);
}

void ThemeController::ChangeTheme(int themeIndex) {
    selectedTheme = ThemeFromInt(themeIndex);
    if (onThemeChanging) onThemeChanging(selectedTheme);
    CollectThemedObjects();
    for (const engine::Ref<ThemeProperties>& ref : themed_) {
        ThemeProperties* p = ref.get();
        if (!p) continue;
        // Rebuilt on each change, so edits to the seven fields take effect.
        p->InitializeThemesData();
        Apply(p->node(), p->themesData[selectedTheme]);
    }
}

void ThemeController::Reset() {
    instance_.Reset();
    themeForRun = -1;
}

namespace {
// The initialiser runs for its side effect, registering Reset.
const bool kResetRegistered = engine::ResetRegistry::Register("ThemeController", [] { ThemeController::Reset(); });
}

}  // namespace hairsalon
