// Quests on the map: the 21 quests, starting one (refused beyond the reached tile), the stars
// a finished quest earns by its objective, and what finishing writes to the player record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/QuestTuning.h"
#include "content/scenes/SalonWish.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "salon/JudgingFixture.h"
#include "src/decor/Clothes.h"
#include "src/decor/DressUpLoader.h"
#include "src/salon/QuestsController.h"
#include "src/salon/player/Player.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/CharacterRoster.h"
#include "src/salon/state/GameManager.h"

using namespace hairsalon;
using engine::Node;
using testing_support::StepFrame;
using testing_support::StepFrames;

namespace {

std::shared_ptr<Clothes> Wear(DressUpLoader::ClothesTheme theme) {
    auto c = std::make_shared<Clothes>();
    c->theme = theme;
    return c;
}

class QuestsTest : public testing_support::JudgingFixture {
protected:
    void SetUp() override {
        JudgingFixture::SetUp();
        QuestsController::Reset();
        engine::SceneManager::Register("Boot", [this](engine::Scene& s) {
            s.CreateNode("GameManager")->AddComponent<GameManager>();
            s.CreateNode("PlayerController")->AddComponent<PlayerController>();
        });
        // The map, where the quests are started.
        engine::SceneManager::Register("ProgressScene", [this](engine::Scene& s) {
            controller = s.CreateNode("QuestsController")->AddComponent<QuestsController>();
            controller->quests = content::quest_tuning::Quests();
            for (Quest& q : controller->quests) q.questCharacterName = "Tina";
        });
        engine::SceneManager::Register("HairstylingScene", [this](engine::Scene& s) {
            s.CreateNode("Salon")->AddComponent<HairStats>();
            content::BuildJudging(s);
            Node* character = engine::Resources::Instantiate("Characters/Tina", s.CreateNode("CharactersParent"));
            character->name = "Tina";
            dressUp = character->AddComponent<DressUpLoader>();
            // Costume 0 urban, 1 witch; hand-held item 0 urban.
            dressUp->costumes = {Wear(DressUpLoader::ClothesTheme::yellow), Wear(DressUpLoader::ClothesTheme::witch)};
            dressUp->holdables = {Wear(DressUpLoader::ClothesTheme::yellow)};
        });
        engine::SceneManager::LoadSceneNow("Boot");
        engine::SceneManager::LoadSceneNow("ProgressScene");
    }

    static Player& Record() { return PlayerController::Instance()->player; }

    // Starts quest `index` from the map and seats her in the salon.
    void Play(int index) {
        engine::SceneManager::LoadSceneNow("ProgressScene");
        Record().tileReached = QuestsController::LAST_QUEST;
        controller->BeginChallenge(index);
        StepFrames(2);
        ASSERT_EQ(engine::SceneManager::ActiveScene().name(), "HairstylingScene");
        Node* salon = engine::SceneManager::ActiveScene().FindRoot("Salon");
        inspector = salon->GetComponent<HairstyleStatsInspector>();
        gatherer = salon->GetComponent<HairstyleStatsGatherer>();
        salon->GetComponent<HairStats>()->LoadSingleCharData("Tina");
        StepFrame();
    }

    QuestsController* controller = nullptr;
    DressUpLoader* dressUp = nullptr;
};

TEST_F(QuestsTest, TheMapHoldsTwentyOneQuestsOfRosterCharacters) {
    const std::vector<Quest> quests = content::quest_tuning::Quests();
    ASSERT_EQ(quests.size(), 21u);
    for (const Quest& q : quests) {
        EXPECT_TRUE(CharacterRoster::Has(q.questCharacterName)) << q.index << " " << q.questCharacterName;
        EXPECT_EQ(static_cast<int>(q.questTheme), q.index / 3) << q.index;
        EXPECT_EQ(static_cast<int>(q.objective), q.index);
        // Never white, the scalp's hue.
        EXPECT_GT(q.minHairColorHue1, 0) << q.index;
        EXPECT_LT(q.minHairColorHue1, q.maxHairColorHue1) << q.index;
    }
    EXPECT_EQ(QuestsController::ExampleName(ThemeController::Theme::urban, 1), "UrbanHairstyleData1");
    EXPECT_EQ(QuestsController::ExampleName(ThemeController::Theme::unicorn, 2), "UnicornHairstyleData2");
}

TEST_F(QuestsTest, AQuestBeyondTheReachedTileIsRefusedAndAReachedOneOpensTheSalon) {
    std::vector<std::string> lines;
    const int listener =
        engine::Log::AddListener([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    Record().tileReached = 2;
    const std::string before = GameManager::selectedCharacterName;
    controller->BeginChallenge(3);
    StepFrames(2);
    engine::Log::RemoveListener(listener);
    bool refused = false;
    for (const std::string& line : lines) refused = refused || line.find("You can not attend this quest yet!") != std::string::npos;
    EXPECT_TRUE(refused);
    EXPECT_TRUE(GameManager::currentQuest.empty());
    EXPECT_EQ(GameManager::selectedCharacterName, before);
    EXPECT_EQ(QuestsController::CurrentQuest(), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveScene().name(), "ProgressScene");

    controller->BeginChallenge(2);
    StepFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveScene().name(), "HairstylingScene");
    EXPECT_EQ(GameManager::selectedCharacterName, "Tina");
    EXPECT_EQ(GameManager::currentQuest, "Quest2");
    EXPECT_EQ(GameManager::questTheme, 0);
    ASSERT_NE(QuestsController::CurrentQuest(), nullptr);
    EXPECT_EQ(QuestsController::CurrentQuest()->objective, QuestObjective::doUrbanLook);
}

TEST_F(QuestsTest, StarsFollowTheObjectiveTheExampleAndTheClothes) {
    struct Case {
        int quest;
        int judgedAs;
        int costume, holdable;  // -1: nothing worn
        int stars;
    };
    const Case cases[] = {
        {0, 3, -1, -1, 3},  // the theme's first example made well
        {1, 2, -1, -1, 2},  // the second, half of it
        {0, 1, -1, -1, 1},  // only her textures: at least one star anyway
        {3, 1, -1, -1, 1},  // no witch example yet: nothing matches, still one star
        {2, 3, 0, -1, 3},   // look: urban costume and a 3-star example
        {2, 3, -1, 0, 3},   // the urban hand-held item counts as well
        {2, 2, 0, -1, 2},   // the clothes without the hairstyle
        {2, 3, 1, -1, 2},   // the hairstyle in a witch costume
        {2, 2, -1, -1, 1},  // neither
    };
    for (const Case& c : cases) {
        Play(c.quest);
        CaptureExamples({"UrbanHairstyleData1", "UrbanHairstyleData2"});
        JudgeAs(c.judgedAs);
        dressUp->currentCostume = c.costume;
        dressUp->currentHoldable = c.holdable;
        const Quest* quest = QuestsController::CurrentQuest();
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(QuestsController::GetStars(*quest), c.stars) << "quest " << c.quest << " judged as " << c.judgedAs;
    }
    Quest odd = *QuestsController::CurrentQuest();
    odd.objective = static_cast<QuestObjective>(42);
    EXPECT_EQ(QuestsController::GetStars(odd), 1);
    JudgeAs(3);
    EXPECT_EQ(QuestsController::GetHairstyleStars("UrbanHairstyleData1"), 3);
}

TEST_F(QuestsTest, FinishingMovesTheFarthestQuestOnAndStarsNeverGoDown) {
    struct Case {
        int quest, tileReached, earned, before;
        int reachedAfter, starsAfter;
    };
    const Case cases[] = {
        {0, 0, 2, 0, 1, 2},     // first attempt at the farthest quest
        {0, 1, 3, 2, 1, 3},     // a better replay
        {0, 1, 1, 2, 1, 2},     // a worse replay keeps the stars
        {5, 9, 2, 0, 9, 2},     // an earlier quest leaves the reached tile
        {20, 20, 3, 0, 20, 3},  // the last quest never moves past the last tile
        {20, 20, 1, 3, 20, 3},
    };
    for (const Case& c : cases) {
        Player p = Player::NewPlayer();
        p.tileReached = c.tileReached;
        p.tilesStars[static_cast<size_t>(c.quest)] = c.before;
        QuestsController::FinishQuest(p, c.quest, c.earned, c.before);
        EXPECT_EQ(p.tileReached, c.reachedAfter) << "quest " << c.quest;
        EXPECT_EQ(p.tilesStars[static_cast<size_t>(c.quest)], c.starsAfter) << "quest " << c.quest;
    }
    // A short record from an older game grows to hold the tile.
    Player shortRecord;
    EXPECT_FALSE(QuestsController::FinishQuest(shortRecord, 4, 2, 0));
    EXPECT_EQ(shortRecord.tilesStars.size(), 5u);
    EXPECT_EQ(shortRecord.tilesStars[4], 2);
    EXPECT_FALSE(QuestsController::FinishQuest(shortRecord, 21, 3, 0));
}

}  // namespace
