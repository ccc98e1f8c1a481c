/*
 * Starts a quest by copying it into static state and naming it in GameManager, then loads the
 * salon; CurrentQuest later matches the two so that judging can use that quest's hues. GetStars
 * splits an objective into theme and slot and scores it through GetHairstyleStars and, for a look,
 * WearsLookOf. FinishQuest takes the stars as plain arguments and updates the Player passed in,
 * without saving it.
 */
#include "src/salon/QuestsController.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/decor/Clothes.h"
#include "src/decor/DressUpLoader.h"
#include "src/salon/HairstyleStatsInspector.h"
#include "src/salon/ScenesManagement.h"
#include "src/salon/player/Player.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/GameEventsManager.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

namespace {

constexpr int kObjectivesPerTheme = 3;
constexpr int kLookSlot = 2;

// The seated character's dress-up: the one on her node, else the scene's first.
const DressUpLoader* SeatedDressUp() {
    std::vector<DressUpLoader*> loaders;
    engine::SceneManager::ActiveScene().GetComponentsInRoots(loaders);
    for (const DressUpLoader* d : loaders)
        if (d->node().name == GameManager::selectedCharacterName) return d;
    return loaders.empty() ? nullptr : loaders.front();
}

}  // namespace

void QuestsController::BeginChallenge(int index) {
    const PlayerController* pc = PlayerController::Instance();
    // Without a PlayerController the player counts as standing on tile 0, so quest 0 can still
    // start.
    const int reached = pc ? pc->player.tileReached : 0;
    if (reached < index) {
        engine::Log::Info(NOT_REACHED_MESSAGE);
        return;
    }
    const auto quest = std::find_if(quests.begin(), quests.end(), [index](const Quest& q) { return q.index == index; });
    if (quest == quests.end()) {
        engine::Log::Warning("QuestsController: there is no quest " + std::to_string(index));
        return;
    }
    // The static copy keeps the quest readable after the scene change, independent of this
    // component's quests list.
    playedQuest_ = *quest;
    GameManager::selectedCharacterName = quest->questCharacterName;
    GameManager::currentQuest = quest->Name();
    GameManager::questTheme = static_cast<int>(quest->questTheme);
    if (auto* scenes = ScenesManagement::Instance())
        scenes->LoadAnySceneAsync("HairstylingScene");
    else
        engine::SceneManager::LoadScene("HairstylingScene");
}

const Quest* QuestsController::CurrentQuest() {
    // An old copy stays in playedQuest_ after a quest; comparing names keeps it from being taken
    // for the current one.
    if (GameManager::currentQuest.empty() || GameManager::currentQuest != playedQuest_.Name()) return nullptr;
    return &playedQuest_;
}

std::string QuestsController::ExampleName(ThemeController::Theme theme, int number) {
    std::string name = ThemeController::THEME_NAMES[static_cast<int>(ThemeController::ThemeFromInt(static_cast<int>(theme)))];
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + EXAMPLE_SUFFIX + std::to_string(number);
}

int QuestsController::GetHairstyleStars(const std::string& hairstyleDataName) {
    HairstyleStatsInspector* inspector = engine::SceneManager::ActiveScene().GetComponentInRoots<HairstyleStatsInspector>();
    if (!inspector) {
        engine::Log::Warning("QuestsController: the salon has no HairstyleStatsInspector; no stars for " +
                             hairstyleDataName);
        return 0;
    }
    const Quest* quest = CurrentQuest();
    if (!quest) engine::Log::Warning("QuestsController: no quest is played; " + hairstyleDataName + " is judged without hues");
    // With no quest played, a default Quest supplies zero for all four hue bounds.
    const Quest none;
    const Quest& q = quest ? *quest : none;
    return std::clamp(inspector->HairstyleStars(hairstyleDataName, q.minHairColorHue1, q.maxHairColorHue1,
                                                q.minHairColorHue2, q.maxHairColorHue2),
                      0, 3);
}

bool QuestsController::WearsLookOf(ThemeController::Theme theme) {
    const DressUpLoader* dressUp = SeatedDressUp();
    if (!dressUp) return false;
    // ClothesTheme values sit one above the Theme values, hence the shift. One matching item,
    // costume or holdable, is enough.
    const auto checked = static_cast<DressUpLoader::ClothesTheme>(static_cast<int>(theme) + 1);
    for (auto type : {DressUpLoader::ClothesType::costume, DressUpLoader::ClothesType::holdable}) {
        const Clothes* worn = dressUp->GetCurrentClothes(type);
        if (worn && worn->theme == checked) return true;
    }
    return false;
}

int QuestsController::GetStars(const Quest& quest) {
    const int objective = static_cast<int>(quest.objective);
    if (objective < 0 || objective > static_cast<int>(Objective::doUnicornLook)) return 1;
    // Objective 7 gives theme 7 / 3 = 2 and slot 7 % 3 = 1, so that theme's second example is
    // judged.
    const auto theme = static_cast<ThemeController::Theme>(objective / kObjectivesPerTheme);
    const int slot = objective % kObjectivesPerTheme;
    // The lower bound of 1 means a finished hairstyle quest earns a star even when the judge gives
    // 0 or the inspector is absent.
    if (slot != kLookSlot) return std::clamp(GetHairstyleStars(ExampleName(theme, slot + 1)), 1, 3);
    const int clothes = WearsLookOf(theme) ? 1 : 0;
    // Both examples are judged, the first then the second.
    const int first = GetHairstyleStars(ExampleName(theme, 1));
    const int second = GetHairstyleStars(ExampleName(theme, 2));
    // A full 3 on either example earns the hair star; 2 and 2 earn none. Matching clothes plus one
    // 3 make 1 + 1 + 1 = 3.
    const int hair = first == 3 || second == 3 ? 1 : 0;
    return std::clamp(1 + clothes + hair, 1, 3);
}

bool QuestsController::FinishQuest(Player& player, int questIndex, int starsEarned, int starsEarnedBefore) {
    if (questIndex < 0 || questIndex > LAST_QUEST) {
        engine::Log::Warning("QuestsController: quest " + std::to_string(questIndex) + " is not on the map; nothing recorded");
        return false;
    }
    bool moved = false;
    // Only finishing the farthest tile advances the player: at tileReached 4, quest 4 gives 5,
    // while replaying quest 2 changes nothing. The last quest never advances it.
    if (questIndex < LAST_QUEST && questIndex == player.tileReached) {
        ++player.tileReached;
        moved = true;
        if (auto* events = GameEventsManager::Instance()) events->SetProgressMapTileReached(player.tileReached);
    }
    const auto tile = static_cast<size_t>(questIndex);
    if (player.tilesStars.size() <= tile) player.tilesStars.resize(tile + 1, 0);
    // A result that does not beat starsEarnedBefore is ignored, and max still keeps a higher
    // stored value if that argument was too low.
    if (starsEarned > starsEarnedBefore)
        player.tilesStars[tile] = std::max(player.tilesStars[tile], std::clamp(starsEarned, 0, Player::kMaxStarsPerTile));
    return moved;
}

}  // namespace hairsalon
