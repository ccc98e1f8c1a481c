// The coin shop: the purchase rule (bought once, too few coins record nothing, the tutorial's
// tool), the tools' price locks and buy panel, the photo decorations and the characters of the
// selection screen, each unlocked by its own purchaser.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/decor/shop/AdLock.h"
#include "src/decor/shop/CharPurchasable.h"
#include "src/decor/shop/CharPurchaser.h"
#include "src/decor/shop/Filter.h"
#include "src/decor/shop/PhotoDecorationsPurchaser.h"
#include "src/decor/shop/Sticker.h"
#include "src/decor/shop/Tool.h"
#include "src/decor/shop/ToolsPurchasesController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/GameManager.h"
#include "src/salon/state/TutorialController.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"

using namespace hairsalon;
using engine::Node;
using testing_support::StepFrame;

namespace {

// Builds shop components by hand in a temporary folder and checks what a purchase does to coins,
// locks, panels and saved keys. A typical test creates its items, writes any earlier purchase to
// SavedData, steps one frame so the opening state is settled, then buys through a button or a
// purchaser call. The wallet holds 100 coins after SetUp, and the sums in the tests count down
// from there. MakeController has to run before MakeTool, because each new tool is appended to the
// shared controller's list.
class ShopTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        SavedData::Init();
        Node::Create("PlayerController")->AddComponent<PlayerController>();
        // Instance() is read with no frame stepped in between, so the component has to be
        // reachable as soon as AddComponent returns.
        wallet = PlayerController::Instance();
        wallet->player.money = 100;
        // Free and bought tools open only while this flag is set, so the tool tests need it before
        // their first frame.
        GameManager::sceneIsHairstyling = true;
    }
    // A panel with a two-entry tween list (1 opens, 0 closes): what a call asked for shows in
    // GetCurrentTweenState.
    static TweenAnimator* Panel(const std::string& name) {
        auto* t = Node::Create(name)->AddComponent<TweenAnimator>();
        t->data.resize(2);
        // Shorter than one 1/60 s frame, so a single step is enough to finish a tween.
        for (auto& d : t->data) d.duration = 0.01f;
        return t;
    }
    // A tool button of that name and price, locked, with its picture.
    Tool* MakeTool(const std::string& name, int price) {
        // The node's name is also the stem of the saved key: a tool called Texture5 is recorded as
        // Texture5_purchased. Renaming the node changes which record the tool reads and writes.
        Node* button = Node::Create(name);
        auto* tool = button->AddComponent<Tool>();
        tool->price = price;
        tool->priceLock = Node::Create(name + "Lock", button);
        tool->image = Node::Create(name + "Icon", button)->AddComponent<engine::Image>();
        // A real sprite, so that comparing the panel's picture with the tool's cannot pass merely
        // because both are null.
        tool->image->sprite = engine::Sprite::Create(engine::Texture::Solid(12, 20, {255, 0, 0, 255}));
        controller->tools.emplace_back(tool);
        return tool;
    }
    void MakeController() {
        controller = Node::Create("ToolsPurchases")->AddComponent<ToolsPurchasesController>();
        controller->toolPurchasePanel = Panel("ToolPurchasePanel");
        controller->correctPurchaseAnimator = Panel("CorrectPurchase");
        controller->panelItemImage = Node::Create("PanelItemImage")->AddComponent<engine::Image>();
        controller->panelPriceText = Node::Create("PanelPrice")->AddComponent<engine::Text>();
        controller->buyToolButton = Node::Create("BuyToolButton")->AddComponent<engine::Button>();
    }
    static bool Locked(const Tool* t) { return t->priceLock->activeSelf(); }

    PlayerController* wallet = nullptr;
    ToolsPurchasesController* controller = nullptr;
};

}  // namespace

TEST_F(ShopTest, FreeAndBoughtToolsStartOpenOnlyInTheSalon) {
    for (bool salon : {false, true}) {
        // The scene flag is set after the reset and before the tools' first frame, so each pass
        // opens its tools under its own value of salon.
        testing_support::ResetEngine();
        SavedData::Init();
        GameManager::sceneIsHairstyling = salon;
        MakeController();
        Tool* free = MakeTool("Brush", 0);
        Tool* bought = MakeTool("Texture3", 40);
        Tool* locked = MakeTool("Texture4", 40);
        // Written before the first frame, because that is when the tools settle whether they start
        // open.
        SavedData::SetInt("Texture3_purchased", 1);
        StepFrame();
        // With salon false even the free tool stays locked; with salon true the free and the
        // bought one open, and only Texture4, unpaid at 40, stays shut.
        EXPECT_EQ(Locked(free), !salon);
        EXPECT_EQ(Locked(bought), !salon);
        EXPECT_TRUE(Locked(locked));
        // Open without being recorded, and no purchase event ran.
        EXPECT_FALSE(SavedData::HasKey("Brush_purchased"));
    }
}

TEST_F(ShopTest, TheBuyPanelBuysTheToolShownOnceAndTooFewCoinsRecordNothing) {
    MakeController();
    Tool* texture = MakeTool("Texture5", 60);
    int opened = 0;
    // The listener holds a reference to the local counter, so it may only be invoked while this
    // test is running.
    texture->onPurchase.AddListener([&] { ++opened; });
    StepFrame();
    controller->ShowBuyPanel(texture);
    EXPECT_EQ(controller->toolPurchasePanel->GetCurrentTweenState(), 1);
    EXPECT_EQ(controller->panelPriceText->text, "60");
    EXPECT_EQ(controller->panelItemImage->sprite, texture->image->sprite);

    // Pressing buy twice spends the coins once.
    controller->buyToolButton->onClick.Invoke();
    controller->buyToolButton->onClick.Invoke();
    // 100 - 60 = 40. The opened counter below adds that two presses raised the purchase event only
    // once.
    EXPECT_EQ(wallet->player.money, 40);
    EXPECT_EQ(SavedData::GetInt("Texture5_purchased", 0), 1);
    EXPECT_FALSE(Locked(texture));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(controller->correctPurchaseAnimator->GetCurrentTweenState(), 1);
    controller->CloseBuyPanel();
    StepFrame();
    EXPECT_EQ(controller->toolPurchasePanel->GetCurrentTweenState(), 0);

    // 40 coins left: a tool of 50 stays locked, nothing is recorded or spent.
    Tool* dear = MakeTool("Texture6", 50);
    // The buy button acts on the tool shown last. Showing this one must replace Texture5 as its
    // target, or the press below would not be testing the price of 50 against the 40 coins left.
    controller->ShowBuyPanel(dear);
    controller->buyToolButton->onClick.Invoke();
    EXPECT_EQ(wallet->player.money, 40);
    EXPECT_FALSE(SavedData::HasKey("Texture6_purchased"));
    EXPECT_TRUE(Locked(dear));
}

TEST_F(ShopTest, DuringTheTutorialTheTutorialsToolIsPaidAndOpenedButNotRecordedInTheSalon) {
    MakeController();
    auto* tutorial = Node::Create("Tutorial")->AddComponent<TutorialController>();
    // Set before the purchase, since buying the tutorial's tool is what moves the step from 4 to
    // 5.
    tutorial->currentStepIndex = 4;
    Tool* texture7 = MakeTool("Texture7", 30);
    StepFrame();
    controller->Buy(texture7);
    EXPECT_EQ(wallet->player.money, 70);
    EXPECT_FALSE(Locked(texture7));
    EXPECT_EQ(tutorial->currentStepIndex, 5);  // step 4 done
    EXPECT_FALSE(SavedData::HasKey("Texture7_purchased"));
    // Any other tool is recorded as usual; in the photo editor even the tutorial's tool is.
    controller->Buy(MakeTool("Texture8", 30));
    EXPECT_EQ(SavedData::GetInt("Texture8_purchased", 0), 1);
    GameManager::sceneIsPhotoEditing = true;
    // The first purchase of Texture7 left no record, so this one goes through and is paid again:
    // 100 - 30 - 30 - 30 = 10, with Texture8 in the middle.
    controller->Buy(texture7);
    EXPECT_EQ(SavedData::GetInt("Texture7_purchased", 0), 1);
    EXPECT_EQ(wallet->player.money, 10);
}

TEST_F(ShopTest, PhotoDecorationsOpenWhenBoughtAndThePanelShowsAStickerOrTheFilterSample) {
    auto* purchaser = Node::Create("Decorations")->AddComponent<PhotoDecorationsPurchaser>();
    purchaser->purchasePanel = Panel("DecorationsPanel");
    purchaser->correctPurchaseAnimator = Panel("Correct");
    purchaser->panelItemImage = Node::Create("PanelImage")->AddComponent<engine::Image>();
    purchaser->panelFilter = Node::Create("PanelFilter");
    purchaser->panelPriceText = Node::Create("PanelPrice")->AddComponent<engine::Text>();
    purchaser->buyButton = Node::Create("Buy")->AddComponent<engine::Button>();
    // A generic lambda, so stickers and filters share one setup and each keeps its own pointer
    // type. The item must already sit on a named node, as the names of its button and lock are
    // built from it.
    auto decoration = [](auto* item, int price) {
        item->price = price;
        item->buyButton = Node::Create(item->node().name + "Buy");
        item->purchaseLock = Node::Create(item->node().name + "Lock");
        return item;
    };
    Sticker* heart = decoration(Node::Create("TextSticker1")->AddComponent<Sticker>(), 20);
    heart->image = Node::Create("HeartImage")->AddComponent<engine::Image>();
    Sticker* owned = decoration(Node::Create("TextSticker2")->AddComponent<Sticker>(), 20);
    Filter* sepia = decoration(Node::Create("Filter1")->AddComponent<Filter>(), 50);
    purchaser->textStickers = {heart, owned};
    purchaser->filters.emplace_back(sepia);
    SavedData::SetInt("TextSticker2_purchased", 1);
    StepFrame();
    EXPECT_FALSE(owned->purchaseLock->activeSelf());
    EXPECT_FALSE(owned->buyButton->activeSelf());
    EXPECT_TRUE(heart->purchaseLock->activeSelf());

    // The filter is shown first, so that the sticker's turn has to undo it: the sample goes off
    // and the picture comes back on.
    purchaser->ShowPanel(sepia);
    EXPECT_TRUE(purchaser->panelFilter->activeSelf());
    EXPECT_FALSE(purchaser->panelItemImage->node().activeSelf());
    purchaser->ShowPanel(heart);
    EXPECT_FALSE(purchaser->panelFilter->activeSelf());
    EXPECT_TRUE(purchaser->panelItemImage->node().activeSelf());
    EXPECT_EQ(purchaser->panelPriceText->text, "20");
    purchaser->buyButton->onClick.Invoke();
    EXPECT_FALSE(heart->purchaseLock->activeSelf());
    // The button bought the item shown last, the heart at 20 and not the filter at 50: 100 - 20 =
    // 80.
    EXPECT_EQ(wallet->player.money, 80);
    EXPECT_EQ(purchaser->correctPurchaseAnimator->GetCurrentTweenState(), 1);
}

TEST_F(ShopTest, ABoughtCharacterLosesHerBuyButtonAndPanel) {
    auto* purchaser = Node::Create("CharPurchaser")->AddComponent<CharPurchaser>();
    auto character = [&](const char* name, int price) {
        auto* c = Node::Create(name)->AddComponent<CharPurchasable>();
        c->price = price;
        c->buyButton = Node::Create(std::string(name) + "BuyButton");
        c->purchasePanel = Panel(std::string(name) + "Panel");
        // Each panel starts open, so a state of 0 later can only come from a close that was asked
        // for.
        c->purchasePanel->PerformTween(1);
        purchaser->characters.emplace_back(c);
        return c;
    };
    CharPurchasable* owned = character("Pearl", 80);
    CharPurchasable* lion = character("Gabriello", 90);
    SavedData::SetInt("Pearl_purchased", 1);
    StepFrame();
    EXPECT_FALSE(owned->buyButton->activeSelf());
    EXPECT_TRUE(lion->buyButton->activeSelf());
    purchaser->Buy(lion);  // 100 coins: enough
    EXPECT_FALSE(lion->buyButton->activeSelf());
    StepFrame();
    EXPECT_EQ(lion->purchasePanel->GetCurrentTweenState(), 0);
    // 100 - 90 = 10: only Gabriello is paid for, and Pearl, owned from the start, costs nothing.
    EXPECT_EQ(wallet->player.money, 10);
}

TEST_F(ShopTest, OnlyAPlayerOfKindTwoSeesAdLocksAndAWatchedAdOpensOneForGood) {
    auto lock = [](const std::string& name) {
        Node* overlay = Node::Create(name + "AdLock");
        auto* l = overlay->AddComponent<AdLock>();
        l->adLockName = name;
        l->image = Node::Create(name + "Picture")->AddComponent<engine::Image>();
        // Starts dimmed, so a red of exactly 1 shows that opening the lock restored the picture's
        // colour.
        l->image->color = {0.4f, 0.4f, 0.4f, 1};
        return l;
    };
    // Kind 2 must come last: the rest of the test goes on with the locked slot that this final
    // pass leaves behind.
    for (int kind : {0, 1, 2}) {
        testing_support::ResetEngine();
        SavedData::Init();
        GameManager::playerType = kind;
        AdLock* slot = lock("AlbumSlot3");
        StepFrame();
        EXPECT_EQ(slot->IsLocked(), kind == 2) << kind;
        EXPECT_EQ(slot->image->color.r == 1.0f, kind != 2) << kind;
    }
    // Kind 2: no ad to be had leaves it; an ad closed early leaves it; one watched opens it.
    AdLock* slot = Node::Find("AlbumSlot3AdLock")->GetComponent<AdLock>();
    slot->UnlockWithAd();
    StepFrame();
    // The ad's result is handed in directly: false for one closed early, true for one watched to
    // the end. Only true opens the lock, saves the key, counts the ad and turns interstitials off.
    slot->OnAdFinished(false);
    EXPECT_TRUE(slot->IsLocked());
    EXPECT_FALSE(SavedData::HasKey("AlbumSlot3_unlocked_with_ad"));
    EXPECT_TRUE(GameManager::canShowInterstitial);
    slot->OnAdFinished(true);
    EXPECT_FALSE(slot->IsLocked());
    EXPECT_EQ(slot->image->color.r, 1.0f);
    EXPECT_EQ(SavedData::GetInt("AlbumSlot3_unlocked_with_ad", 0), 1);
    EXPECT_EQ(SavedData::GetInt("total_ads_watched", 0), 1);
    EXPECT_FALSE(GameManager::canShowInterstitial);
    // Next time it starts open; another lock does not.
    AdLock* again = lock("AlbumSlot3");
    AdLock* other = lock("AlbumSlot4");
    StepFrame();
    EXPECT_FALSE(again->IsLocked());
    EXPECT_TRUE(other->IsLocked());
    // A lock in a hidden panel still locks.
    Node* page = Node::Create("StickerPage");
    other->node().SetParent(page);
    page->SetActive(false);
    // Only the parent was switched off, so the answer must not depend on whether the overlay is
    // visible in the scene; otherwise every lock on a closed page would count as open.
    EXPECT_TRUE(other->IsLocked());
}
