#pragma once
// QuestsController: on the progress map. It holds the 21 quests (by tile number), starts
// one in the salon with its character and theme, and turns a finished quest's hairstyle
// and clothes into stars. The judging itself is the salon's HairstyleStatsInspector; the
// quest being played is the one BeginChallenge started, while the game state names it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/salon/Quest.h"
#include "src/salon/QuestObjective.h"

namespace hairsalon {

struct Player;

class QuestsController : public engine::Component {
public:
    using Objective = QuestObjective;
    static constexpr int QUEST_COUNT = 21;
    static constexpr int LAST_QUEST = QUEST_COUNT - 1;
    static constexpr const char* NOT_REACHED_MESSAGE = "You can not attend this quest yet!";
    // The examples of a theme are "<Theme>HairstyleData1" and "...2" ("UrbanHairstyleData1").
    static constexpr const char* EXAMPLE_SUFFIX = "HairstyleData";

    // Set with the scene: the quests by index.
    std::vector<Quest> quests;

    // The play button of a quest's panel: into the salon with its character, unless the
    // player has not reached its tile yet.
    void BeginChallenge(int index);

    // 1 to 3 stars for the quest just finished in the salon.
    static int GetStars(const Quest& quest);
    // 0 to 3 stars of the seated character's hair against an example, with the played quest's hues.
    static int GetHairstyleStars(const std::string& hairstyleDataName);
    // The quest being played; null while the salon is entered freely.
    static const Quest* CurrentQuest();
    // "<Theme>HairstyleData<number>", number 1 or 2.
    static std::string ExampleName(ThemeController::Theme theme, int number);
    // What finishing a quest writes to the record: the farthest quest moves the player one tile
    // on (never past the last), and a tile's stars only go up. True when tileReached moved.
    static bool FinishQuest(Player& player, int questIndex, int starsEarned, int starsEarnedBefore);

    // Back to no quest played (tests).
    static void Reset() { playedQuest_ = {}; }

private:
    // The checked clothes' theme matches the costume or the hand-held item worn.
    static bool WearsLookOf(ThemeController::Theme theme);
    static inline Quest playedQuest_;
};

}  // namespace hairsalon
