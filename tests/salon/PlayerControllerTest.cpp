/*
 * Exercises the player controller from loading its record to changing and saving the balance. Each
 * test first prepares the saved record, the stored keys or the static game state, then adds the
 * controller to a node, which loads or creates the player at once. Results are read from the
 * controller in memory and again from the data manager and key store, since the two can differ
 * when a file cannot be read. Tests that start several times reset the engine between rounds,
 * because the controller instance and the game state are shared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Text.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/player/PlayerControllerWrapper.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/GameManager.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"
#include "support/UnreadableFile.h"

using namespace hairsalon;
using testing_support::StepFrame;

namespace {
class PlayerControllerTest : public testing_support::TempFolder {
protected:
    // The key store is initialised only after the temporary folder has been set up.
    void SetUp() override {
        TempFolder::SetUp();
        SavedData::Init();
    }
    // Tears down in the opposite order: the engine is reset while the temporary folder still
    // exists.
    void TearDown() override {
        testing_support::ResetEngine();
        TempFolder::TearDown();
    }
    // No frame is stepped here, so whatever a test sees right after this call was done while the
    // component was being added. Files and keys that should influence loading must be in place
    // beforehand.
    PlayerController& Start() {
        engine::Node::Create("PlayerController")->AddComponent<PlayerController>();
        return *PlayerController::Instance();
    }
};
}  // namespace

TEST_F(PlayerControllerTest, FirstStartMakesAndSavesANewPlayer) {
    PlayerController& pc = Start();
    // Nothing in the test asks for a save, so finding a record here shows that starting without
    // one writes it.
    auto saved = DataManager::LoadData<Player>("player_data");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->money, 50);
    EXPECT_EQ(saved->tilesStars, std::vector<int32_t>(50, 0));
    EXPECT_EQ(saved->timesSinceLastCollection, std::vector<double>(50, 0.0));
    EXPECT_TRUE(saved->toolsOwned.empty() && saved->objectStickersOwned.empty() &&
                saved->textStickersOwned.empty() && saved->filtersOwned.empty());
    for (float level : {saved->coloringConsumableLeft, saved->shampoo1ConsumableLeft, saved->shampoo2ConsumableLeft,
                        saved->shampoo3ConsumableLeft, saved->particles1ConsumableLeft,
                        saved->particles2ConsumableLeft, saved->particles3ConsumableLeft})
        EXPECT_FLOAT_EQ(level, 1.0f);
    // Kind 2 marks a player created by this start. It has to reach both the key store and the
    // static game state.
    EXPECT_EQ(SavedData::GetInt("player_type", -1), 2);
    EXPECT_EQ(GameManager::playerType, 2);
    // The money counter animates from this amount, so it must begin at the opening balance.
    EXPECT_EQ(pc.previousMoneyAmount, 50);
    // The text keeps the declared member order.
    std::string text = DataManager::LoadText("Player", "player_data").value_or("");
    EXPECT_LT(text.find("\"toolsOwned\""), text.find("\"tilesStars\""));
    EXPECT_LT(text.find("\"money\""), text.find("\"refundReceived\""));
}

TEST_F(PlayerControllerTest, AnUnreadableRecordIsKeptAsideAndANewPlayerStarts) {
    const std::string path = DataManager::SavedPath("Player", "player_data");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // This file can be read but not understood. It is moved to a .corrupt name with its text
    // intact, and a new player's record takes its place.
    engine::FileSystem::WriteText(path, "not an envelope");
    PlayerController& pc = Start();
    EXPECT_EQ(pc.player.money, 50);
    EXPECT_EQ(engine::FileSystem::ReadText(path + ".corrupt"), "not an envelope");
    auto saved = DataManager::LoadData<Player>("player_data");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->money, 50);
}

class PlayerRecordUnreadableTest : public PlayerControllerTest,
                                   public testing::WithParamInterface<testing_support::Unreadable> {};

// A file that cannot be read may still hold good progress, so it is treated differently from a
// damaged one: it is neither overwritten nor moved aside, and play goes on with a fresh player in
// memory.
TEST_P(PlayerRecordUnreadableTest, IsKeptWhileTheRunPlaysOnInMemory) {
    if (!testing_support::CanMakeUnreadable(GetParam())) GTEST_SKIP() << "root reads a file of mode 000";
    Player p = Player::NewPlayer();
    p.money = 1234;
    p.tileReached = 9;
    DataManager::SaveData("player_data", p);
    // The flush puts the record on disk, so its bytes can be read and later compared.
    DataManager::Flush();
    const std::string path = DataManager::SavedPath("Player", "player_data");
    const std::string bytes = engine::FileSystem::ReadText(path);
    std::filesystem::remove(path);
    testing_support::MakeUnreadable(GetParam(), path, bytes);
    // A start that makes a new player stores 2, so a 1 that survives shows that this one was not
    // taken for a first start.
    SavedData::SetInt("player_type", 1);
    std::string errors;
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors += line + "\n";
    });

    PlayerController& pc = Start();
    // The stored 1234 coins cannot be reached, so the run begins with the default 50. The reward
    // below brings it to 60, and the explicit save must still leave the file alone.
    EXPECT_EQ(pc.player.money, 50);
    EXPECT_EQ(SavedData::GetInt("player_type", -1), 1);  // not a new player
    pc.GiveMoneyAsReward(10);
    pc.SavePlayerData();
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(pc.player.money, 60);
    EXPECT_TRUE(testing_support::StillAsMade(GetParam(), path, bytes));
    EXPECT_FALSE(engine::FileSystem::Exists(path + ".corrupt"));
    // The error has to name the path, so that the log tells which file could not be read.
    EXPECT_NE(errors.find(path), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlayerRecordUnreadableTest,
                         testing::Values(testing_support::Unreadable::Folder, testing_support::Unreadable::NoPermission),
                         [](const auto& info) { return std::string(testing_support::Name(info.param)); });

// The game saves the record at start and at every scene switch, so the file the last save
// replaced holds the same progress. One damaged byte costs the player nothing: the coins
// and the tile come back, and every damaged file is kept under its own name.
TEST_F(PlayerControllerTest, ADamagedRecordLoadsTheLastGoodCoinsAndTile) {
    Player p = Player::NewPlayer();
    p.money = 999;
    p.tileReached = 7;
    DataManager::SaveData("player_data", p);
    // The second save makes the replaced file hold the same coins and tile as the current one.
    // After a single save there would be no earlier copy to fall back on.
    DataManager::SaveData("player_data", p);
    DataManager::Flush();
    const std::string path = DataManager::SavedPath("Player", "player_data");
    const std::string good = engine::FileSystem::ReadText(path);
    std::string flipped = good;
    flipped[good.find("\"money\"") + 2] ^= 0x01;  // "money" -> "mnney"
    // The three kinds of damage are one byte too many, one byte too few, and a single flipped bit
    // that leaves the length unchanged, so a check of the length alone would miss the last.
    const std::string damages[] = {good + "\x0B", good.substr(0, good.size() - 1), flipped};
    int copies = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++copies);
        testing_support::ResetEngine();
        SavedData::Init();
        SavedData::SetInt("player_type", 1);
        // Writing straight to the path damages the current file only and bypasses the saving that
        // would replace the earlier copy. Later rounds depend on the previous one having saved the
        // record whole again.
        engine::FileSystem::WriteText(path, damaged);
        PlayerController& pc = Start();
        EXPECT_EQ(pc.player.money, 999);
        EXPECT_EQ(pc.player.tileReached, 7);
        EXPECT_EQ(SavedData::GetInt("player_type", -1), 1);  // not made a new player
        DataManager::Flush();
        // The first damaged file is kept as .corrupt, the next ones as .corrupt.2 and .corrupt.3,
        // so no round overwrites the evidence of an earlier one.
        EXPECT_EQ(engine::FileSystem::ReadText(path + ".corrupt" + (copies == 1 ? "" : "." + std::to_string(copies))),
                  damaged);
        EXPECT_EQ(DataManager::LoadData<Player>("player_data")->money, 999);  // saved again, whole
    }
}

TEST_F(PlayerControllerTest, AReturningPlayerKeepsOnlyKnownKinds) {
    struct Case {
        int stored;  // -1: no key
        int kind;
    };
    // Kinds 1 and 2 are kept. A missing key and the unknown 7 both become 0, and not 2, because a
    // record exists and the player is therefore not new.
    for (Case k : {Case{-1, 0}, Case{1, 1}, Case{2, 2}, Case{7, 0}}) {
        testing_support::ResetEngine();
        SavedData::Init();
        Player p = Player::NewPlayer();
        p.money = 321;
        DataManager::SaveData("player_data", p);
        // Removes the kind stored by the previous round, without which the case with no key would
        // not be tested. The player record is not touched by this, as the 321 coins below show.
        SavedData::Clear();
        if (k.stored >= 0) SavedData::SetInt("player_type", k.stored);
        // Starting the static value at -1 or 7 makes the later check for 0 meaningful: only the
        // controller can have changed it.
        GameManager::playerType = k.stored;
        PlayerController& pc = Start();
        EXPECT_EQ(pc.player.money, 321);
        EXPECT_EQ(SavedData::GetInt("player_type", -1), k.kind) << k.stored;
        if (k.kind == 0) {
            EXPECT_EQ(GameManager::playerType, 0);
        }
    }
}

TEST_F(PlayerControllerTest, PurchasesAtAndAboveTheBalance) {
    PlayerController& pc = Start();
    // A price one above the balance is refused and takes nothing, while a price equal to it
    // succeeds and leaves 0.
    EXPECT_FALSE(pc.PerformPurchase(51));
    EXPECT_EQ(pc.player.money, 50);
    EXPECT_TRUE(pc.PerformPurchase(50));
    EXPECT_EQ(pc.player.money, 0);
}

// The reward is 50 plus 50 for every three full tiles, up to 350: tile 17 has five full threes and
// gives 300, tile 18 has six and gives 350. Negative tiles are paid like tile 0.
TEST_F(PlayerControllerTest, CoinsForAnAdFollowTheReachedTile) {
    for (auto [tile, coins] : std::vector<std::pair<int, int>>{
             {0, 50}, {2, 50}, {3, 100}, {6, 150}, {9, 200}, {12, 250}, {15, 300}, {17, 300}, {18, 350}, {40, 350}, {2147483647, 350}, {-5, 50}})
        EXPECT_EQ(PlayerController::AdCoinsForTile(tile), coins) << tile;
    PlayerController& pc = Start();
    pc.player.tileReached = 3;
    // An ad that was not watched to the end pays nothing and is not counted, which is why both
    // counters below stand at 1 after two calls.
    pc.OnAdForMoneyFinished(false);
    EXPECT_EQ(pc.player.money, 50);
    pc.OnAdForMoneyFinished(true);
    // Tile 3 pays 100 on top of the opening 50.
    EXPECT_EQ(pc.player.money, 150);
    EXPECT_FALSE(GameManager::canShowInterstitial);
    EXPECT_EQ(SavedData::GetInt("watch_ad_for_money_click_amount", 0), 1);
    EXPECT_EQ(SavedData::GetInt("total_ads_watched", 0), 1);
    EXPECT_EQ(DataManager::LoadData<Player>("player_data")->money, 150);
}

TEST_F(PlayerControllerTest, TheCounterEndsOnTheExactBalance) {
    engine::Node* counter = engine::Node::Create("PlayerMoneyAmount");
    auto* label = counter->AddComponent<engine::Text>();
    PlayerController& pc = Start();
    pc.moneyText = label;
    pc.PerformMoneyAddition(37);
    // 0.07 s frames do not divide one second.
    for (int i = 0; i < 14; ++i) StepFrame(0.07f);
    EXPECT_EQ(label->text, "86");  // 50 + 37 x 0.98
    StepFrame(0.07f);
    EXPECT_EQ(label->text, "87");
}

TEST_F(PlayerControllerTest, TheBalanceNeverWraps) {
    PlayerController& pc = Start();
    engine::Node* counter = engine::Node::Create("PlayerMoneyAmount");
    pc.moneyText = counter->AddComponent<engine::Text>();
    pc.player.money = 2147483600;
    // A float this large moves in steps of 128, so 2147483600 is held as 2147483648, one above the
    // largest int. The label must still end on 2147483647.
    pc.previousMoneyAmount = static_cast<float>(pc.player.money);
    // The sum would be 53 above the largest int, so the balance stops there. The ad reward and the
    // large addition that follow find it full and leave it unchanged.
    pc.GiveMoneyAsReward(100);
    EXPECT_EQ(pc.player.money, 2147483647);
    pc.OnAdForMoneyFinished(true);
    pc.PerformMoneyAddition(1 << 30);
    EXPECT_EQ(pc.player.money, 2147483647);
    // One full second completes the counter's run, so the label shows its final text.
    StepFrame(1.0f);
    EXPECT_EQ(pc.moneyText->text, "2147483647");
    EXPECT_EQ(DataManager::LoadData<Player>("player_data")->money, 2147483647);
    EXPECT_TRUE(pc.PerformPurchase(2147483647));
    EXPECT_EQ(pc.player.money, 0);
}

// Counters read back from the store may already be at the largest int (a damaged or edited
// store): one more press or ad keeps them there instead of wrapping to a negative count.
TEST_F(PlayerControllerTest, StoredCountersStayAtTheLargestInt) {
    constexpr int kMax = 2147483647;
    for (const char* key : {"add_money_click_amount", "entered_char_selection_click_amount",
                            "watch_ad_for_money_click_amount", "total_ads_watched"})
        SavedData::SetInt(key, kMax);
    // The running total of ads is also held in the static game state, so it is raised to the limit
    // together with its stored key.
    GameManager::totalAdsWatchedAmount = kMax;
    PlayerController& pc = Start();
    auto* wrapper = engine::Node::Create("Wrapper")->AddComponent<PlayerControllerWrapper>();
    StepFrame(0.02f);  // the wrapper reads its counters when it starts
    pc.watchAdForMoneyClickAmount = SavedData::GetInt("watch_ad_for_money_click_amount", 0);
    wrapper->IncrementAddMoneyClickAmount();
    wrapper->IncrementEnterCharSelectionClickAmount();
    // A finished ad raises two counters, its own click count and the total, so this call and the
    // two wrapper calls cover all four keys.
    pc.OnAdForMoneyFinished(true);
    for (const char* key : {"add_money_click_amount", "entered_char_selection_click_amount",
                            "watch_ad_for_money_click_amount", "total_ads_watched"})
        EXPECT_EQ(SavedData::GetInt(key, 0), kMax) << key;
}
