// Supplies: levels kept in the player record, the refill panel, coins and rewarded ads.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "src/hair/ActionsController.h"
#include "src/hair/Consumable.h"
#include "src/hair/ConsumablesController.h"
#include "src/hair/HairBehaviourController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/player/PlayerController.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"

using namespace hairsalon;
using testing_support::StepFrames;

namespace {
// Fixture that builds a small live scene for each test: a player record, a two-state panel, the
// controllers and one Consumable per refillable type. The tests then drive the supplies through
// the controller and compare their levels with the player record and SavedData.
class SuppliesTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        SavedData::Init();
        engine::Node::Create("PlayerController")->AddComponent<PlayerController>();
        wallet = PlayerController::Instance();
        // Known starting values, set before any supply exists. The tests rely on the colouring
        // supply starting at 0.3, a level that reaches it from this record, since nothing else in
        // SetUp writes it.
        wallet->player.money = 500;
        wallet->player.coloringConsumableLeft = 0.3f;
        engine::Node* panelNode = engine::Node::Create("RefillPanel");
        panelNode->transform().SetLocalPosition({0, -10, 0});
        panel = panelNode->AddComponent<TweenAnimator>();
        // State 0 is the panel out of view at y = -10, where its node already stands, and state 1
        // is the panel in at y = 0. Each move takes half a second.
        panel->data.resize(2);
        for (int i = 0; i < 2; ++i) {
            panel->data[static_cast<size_t>(i)].move = true;
            panel->data[static_cast<size_t>(i)].duration = 0.5f;
            panel->data[static_cast<size_t>(i)].position = {0, i ? 0.0f : -10.0f, 0};
        }
        engine::Node* c = engine::Node::Create("Consumables");
        controller = c->AddComponent<ConsumablesController>();
        controller->refillAnimator = panel;
        hbc = c->AddComponent<HairBehaviourController>();
        actions = c->AddComponent<ActionsController>();
        actions->hairBehaviourController = hbc;
        controller->actionsController = actions;
        for (int i = 0; i < Refillable::TYPE_COUNT; ++i) {
            engine::Node* n = engine::Node::Create("Supply" + std::to_string(i));
            auto* supply = n->AddComponent<Consumable>();
            supply->refillableType = static_cast<Refillable::RefillableType>(i);
            // The index matches the supply's position in controller->consumables, so
            // RefillForInGameCash(0) and consumables[0] mean the same supply.
            supply->index = i;
            supply->fillSpeed = 4;
            supply->consumablesController = controller;
            supply->refillButtons = engine::Node::Create("Buttons" + std::to_string(i));
            // Awake is called by hand once the type, index, controller and buttons are set.
            supply->Awake();
            controller->consumables.emplace_back(supply);
        }
        StepFrames(2);
    }
    void TearDown() override {
        testing_support::ResetEngine();
        TempFolder::TearDown();
    }
    Consumable& Coloring() { return *controller->consumables[0].get(); }

    // Non-owning pointers into the engine's nodes; they must not be used after ResetEngine in
    // TearDown.
    PlayerController* wallet = nullptr;
    TweenAnimator* panel = nullptr;
    ConsumablesController* controller = nullptr;
    HairBehaviourController* hbc = nullptr;
    ActionsController* actions = nullptr;
};
}  // namespace

TEST(SupplyRules, RefillPriceByReachedTile) {
    struct Case {
        int tile, price;
    };
    // A price holds until the next step is reached: tile 17 still costs 150 and tile 18 costs 200.
    // Tile 90 shows that the last price has no upper end.
    for (Case c : {Case{0, 40}, Case{2, 40}, Case{3, 60}, Case{8, 80}, Case{11, 100}, Case{14, 120}, Case{15, 150},
                   Case{17, 150}, Case{18, 200}, Case{90, 200}})
        EXPECT_EQ(Consumable::PriceForTile(c.tile), c.price) << c.tile;
}

TEST_F(SuppliesTest, ASupplyUsedPastZeroRestsAtZeroAndOneRefillFillsItExactly) {
    Consumable& supply = Coloring();
    EXPECT_FLOAT_EQ(supply.fillAmount, 0.3f);
    supply.ConsumeFillAmountBy(0.25f);
    // 0.3 - 0.25 leaves 0.05, so this second use would reach -0.2. The level must stop at exactly
    // 0, in the supply and in the player record alike.
    supply.ConsumeFillAmountBy(0.25f);
    EXPECT_EQ(supply.fillAmount, 0);
    EXPECT_EQ(wallet->player.coloringConsumableLeft, 0);
    supply.ConsumeFillAmountBy(0.25f);
    EXPECT_EQ(supply.fillAmount, 0);
    const int coins = wallet->player.money;
    controller->RefillForInGameCash(0);
    EXPECT_EQ(supply.fillAmount, 1);
    EXPECT_EQ(wallet->player.coloringConsumableLeft, 1);
    EXPECT_EQ(wallet->player.money, coins - supply.refillPrice);
    // The refilled tool is selected, and the count kept.
    EXPECT_EQ(hbc->actionIndex, static_cast<int>(ActionsController::Action::color));
    EXPECT_EQ(SavedData::GetInt("coloring_refill_amount", 0), 1);
    // The gauge follows smoothly and reaches the level.
    StepFrames(120);
    EXPECT_NEAR(supply.imageFillAmount, 1, 1e-3);
}

TEST_F(SuppliesTest, BuyingARefillOfAFullSupplyTakesNoCoins) {
    Consumable& supply = Coloring();
    // Filled directly, without the controller, so the saved refill count stays 0 and a purchase
    // would show up in it.
    supply.RefillFillAmount(1);
    const int coins = wallet->player.money;
    controller->RefillForInGameCash(0);
    EXPECT_EQ(wallet->player.money, coins);
    EXPECT_EQ(SavedData::GetInt("coloring_refill_amount", 0), 0);
}

TEST_F(SuppliesTest, AnAdRefusedOrClosedEarlyRefillsNothingAndCountsNothing) {
    Consumable& supply = Coloring();
    // Taking 1 from 0.3 empties the supply, so any refill would be visible.
    supply.ConsumeFillAmountBy(1);
    // No network answers in the game: the ad is refused at once and never calls back.
    controller->RefillForAd(0);
    StepFrames(3);
    EXPECT_EQ(supply.fillAmount, 0);
    // The first argument tells whether the ad earned its reward: false must leave both the level
    // and the count alone, while true below fills the supply and saves a count of 1.
    controller->Refill(false, 0);
    EXPECT_EQ(supply.fillAmount, 0);
    EXPECT_EQ(controller->watchedAdForRefill, 0);
    EXPECT_EQ(SavedData::GetInt("watched_ad_for_refill", 0), 0);
    controller->Refill(true, 0);
    EXPECT_EQ(supply.fillAmount, 1);
    EXPECT_EQ(SavedData::GetInt("watched_ad_for_refill", 0), 1);
}

TEST_F(SuppliesTest, ARefillRequestWhileThePanelSlidesOrIsInDoesNothing) {
    Coloring().ShowRefillPanel();
    EXPECT_TRUE(Coloring().refillButtons.get()->activeSelf());
    // Two frames start the half-second slide without finishing it, so the next request arrives in
    // mid-move.
    StepFrames(2);
    ASSERT_TRUE(panel->IsObjectTweening());
    controller->consumables[2].get()->ShowRefillPanel();
    EXPECT_FALSE(controller->consumables[2].get()->refillButtons.get()->activeSelf());
    StepFrames(60);
    // The slide is over but the panel is in, which must block a request for another supply just as
    // the movement did.
    controller->consumables[2].get()->ShowRefillPanel();
    EXPECT_FALSE(controller->consumables[2].get()->refillButtons.get()->activeSelf());
    controller->CloseRefillPanel();
    StepFrames(60);
    // Both conditions must hold before the last request; otherwise a refusal there would only
    // repeat the cases above.
    ASSERT_FALSE(panel->IsObjectTweening());
    ASSERT_EQ(panel->GetCurrentTweenState(), 0);
    controller->consumables[2].get()->ShowRefillPanel();
    EXPECT_TRUE(controller->consumables[2].get()->refillButtons.get()->activeSelf());
    // The panel now serves supply 2, so the buttons of the supply that opened it first must be
    // hidden.
    EXPECT_FALSE(Coloring().refillButtons.get()->activeSelf());
}
