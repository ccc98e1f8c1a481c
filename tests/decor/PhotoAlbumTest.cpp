// The album: placing the new photo by drag or tap, viewing a slot and putting it back, page
// covers and page turns, ad-locked slots, saving on leaving, and records that are missing,
// cut short or damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "decor/PhotoFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/decor/AlbumPagesSwitcher.h"
#include "src/decor/PhotoAlbumController.h"
#include "src/decor/PhotoData.h"
#include "src/decor/PictureSprite.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/GameManager.h"

using namespace hairsalon;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using photo_test::Near;
using photo_test::PhotoFixture;

namespace {
const engine::Color32 RED{220, 40, 40, 255}, BLUE{40, 60, 220, 255}, GREEN{40, 200, 60, 255};

// Two pages of two slots; page 2 covered. Slots sit 4 units apart on each page; the new
// photo waits at (6, -3).
class PhotoAlbumTest : public PhotoFixture {
protected:
    void SetUp() override {
        PhotoFixture::SetUp();
        Node::Create("PlayerController")->AddComponent<PlayerController>();
        Node::Create("GameManager")->AddComponent<GameManager>();
    }

    PhotoAlbumController* Album(bool withNewPhoto = true, Vec2 pagesAt = {0, 0}) {
        if (withNewPhoto) SelectedPicture::Set(Photo(RED));
        auto* album = Node::Create("Album")->AddComponent<PhotoAlbumController>();
        album->raycastCamera = camera;
        album->slotPictureWidth = 2.0f;
        album->currentPhotoWidth = 2.0f / album->placementScale;
        strip = Node::Create("Pages");
        strip->transform().SetPosition({pagesAt.x, pagesAt.y, 0});
        for (int p = 0; p < 2; ++p) {
            Node* page = Node::Create("Page" + std::to_string(p + 1), strip);
            page->transform().SetLocalPosition({p * 20.0f, 0, 0});
            for (int i = 0; i < 2; ++i) {
                Node* frame = Node::Create("Frame", page);
                frame->transform().SetLocalPosition({-2.0f + 4.0f * i, 1, 0});
                frame->AddComponent<engine::SortingGroup>();
                Node* slot = Node::Create("Slot", frame);
                album->images.emplace_back(slot->AddComponent<engine::SpriteRenderer>());
                Node::Create("Border", slot);
                Node::Create("Glow", slot)->AddComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0};
            }
            if (p == 1) album->themeCovers.emplace_back(Node::Create("Cover", page));
        }
        Node* frame = Node::Create("NewPhotoFrame");
        frame->transform().SetPosition({6, -3, 0});
        frame->AddComponent<engine::Animator>()->AddState("Idle");
        album->currentPhotoFrame = frame;
        album->currentPhoto = Node::Create("NewPhoto", frame)->AddComponent<engine::SpriteRenderer>();
        auto* pages = Node::Create("Switcher")->AddComponent<AlbumPagesSwitcher>();
        pages->pac = album;
        pages->albumPages = strip->AddComponent<TweenAnimator>();
        pages->albumPages->data.resize(7);
        for (int k = 0; k < 7; ++k) {
            pages->albumPages->data[static_cast<size_t>(k)].move = true;
            pages->albumPages->data[static_cast<size_t>(k)].duration = 0.3f;
            pages->albumPages->data[static_cast<size_t>(k)].position = {pagesAt.x - 20.0f * k, pagesAt.y, 0};
        }
        pages->leftButton = Node::Create("Left");
        pages->rightButton = Node::Create("Right");
        switcher = pages;
        EXPECT_TRUE(StepUntil([album] { return album->slotsLoaded(); }));
        Step();
        return album;
    }
    static Vec3 SlotAt(int k) { return k == 0 ? Vec3{-2, 1, 0} : k == 1 ? Vec3{2, 1, 0} : Vec3{18, 1, 0}; }
    Vec3 Frame(PhotoAlbumController* album) const { return album->currentPhotoFrame->transform().position(); }
    void LeaveScene() { GameManager::SaveOnLeaving(); }
    static engine::Color32 StoredColour(int slot) { return PhotoFixture::StoredColour<PhotoData>(PhotoData::Key(slot)); }
    // A saved photo in slot k, as a finished visit leaves it.
    void Keep(int slot, engine::Color32 colour) {
        StoredPhoto::Save<PhotoData>(PhotoData::Key(slot), Photo(colour)->EncodePNG());
    }

    Node* strip = nullptr;
    AlbumPagesSwitcher* switcher = nullptr;
};

TEST_F(PhotoAlbumTest, ADroppedPhotoLandsInTheNearSlotAndIsSavedWhenTheSceneIsLeft) {
    PhotoAlbumController* album = Album();
    Glide({6, -3, 0}, {2.3f, 0.8f, 0}, 30);
    EXPECT_TRUE(album->photoIsSelected);  // held while it flies in
    StepUntil([album] { return album->photoPlaced; }, 30);
    EXPECT_EQ(album->placedPhotoIndex, 1);
    EXPECT_FALSE(album->currentPhotoFrame->activeSelf());
    EXPECT_EQ(SavedData::GetInt("total_photos_placed", 0), 1);
    EXPECT_TRUE(Near(At(SlotAt(1)), RED)) << At(SlotAt(1));
    // Only shown so far; leaving writes the record, as a valid PNG.
    EXPECT_FALSE(DataManager::LoadData<PhotoData>(PhotoData::Key(1)));
    LeaveScene();
    EXPECT_EQ(StoredColour(1), RED);
    EXPECT_FALSE(SelectedPicture::texture);
    // A restart shows it in its slot.
    Restart();
    Node::Create("PlayerController")->AddComponent<PlayerController>();
    PhotoAlbumController* again = Album(false);
    EXPECT_TRUE(again->photoPlaced);
    EXPECT_TRUE(Near(At(SlotAt(1)), RED)) << At(SlotAt(1));
    EXPECT_EQ(again->images[0]->color.a, 1.0f / 255.0f);  // an empty slot: there, but unseen
}

TEST_F(PhotoAlbumTest, ADropFarFromEverySlotFliesBackAndAPressStopsItWhereItIs) {
    PhotoAlbumController* album = Album();
    Glide({6, -3, 0}, {0, -3, 0}, 30);
    EXPECT_FALSE(album->photoIsSelected);
    const Vec3 dropped = Frame(album);
    EXPECT_LT(dropped.x, 4.0f);
    // Back home in 0.4 s.
    Step(24);
    EXPECT_NEAR(Frame(album).x, 6.0f, 1e-3f);
    // Drop again; a press while it flies back stops it there.
    Glide({6, -3, 0}, {0, -3, 0}, 30);
    Step(8);
    Press({-7, 4, 0});
    Step();
    Release({-7, 4, 0});
    Step(30);
    EXPECT_GT(Frame(album).x, dropped.x);
    EXPECT_LT(Frame(album).x, 5.5f);
    EXPECT_FALSE(album->photoPlaced);
}

TEST_F(PhotoAlbumTest, ATapPlacesInAFilledSlotAndLeavingOverwritesIt) {
    Keep(0, BLUE);
    PhotoAlbumController* album = Album();
    EXPECT_TRUE(Near(At(SlotAt(0)), BLUE));
    album->PlacePhoto(0);
    Step(23);
    EXPECT_FALSE(album->photoPlaced);  // 0.4 s
    Step(2);
    EXPECT_TRUE(album->photoPlaced);
    EXPECT_TRUE(Near(At(SlotAt(0)), RED));
    EXPECT_EQ(StoredColour(0), BLUE);
    LeaveScene();
    EXPECT_EQ(StoredColour(0), RED);
}

TEST_F(PhotoAlbumTest, AViewedSlotEnlargesAndATapOnAnySlotPutsItBack) {
    Keep(0, BLUE);
    PhotoAlbumController* album = Album(false);
    Node* frame = album->images[0]->node().parent();
    album->ViewPhoto(0);
    EXPECT_FALSE(PhotoAlbumController::canView);
    Step(13);
    EXPECT_TRUE(PhotoAlbumController::canClose);
    EXPECT_NEAR(frame->transform().position().y, 0.2f, 1e-3f);
    EXPECT_NEAR(frame->transform().localScale().x, 3.0f, 1e-3f);
    EXPECT_EQ(frame->GetComponent<engine::SortingGroup>()->sortingOrder, 3);
    EXPECT_FLOAT_EQ(album->images[0]->node().GetChild(1)->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
    // Pages cannot turn while it is enlarged.
    switcher->MovePageRight();
    EXPECT_EQ(AlbumPagesSwitcher::currentPage, 1);
    // A tap on another slot closes the viewed one.
    album->ViewPhoto(1);
    Step(13);
    EXPECT_TRUE(PhotoAlbumController::canView);
    EXPECT_NEAR(frame->transform().position().x, -2.0f, 1e-3f);
    EXPECT_NEAR(frame->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(album->images[0]->node().GetChild(1)->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
    switcher->MovePageRight();
    EXPECT_EQ(AlbumPagesSwitcher::currentPage, 2);
}

TEST_F(PhotoAlbumTest, CoversLiftByTheReachedTileAndACoveredPageKeepsThePhoto) {
    PlayerController* pc = PlayerController::Instance();
    ASSERT_NE(pc, nullptr);
    // Tile 2 reached but not passed: the witch page stays covered.
    pc->player.tileReached = 2;
    pc->player.tilesStars[3] = 1;
    PhotoAlbumController* album = Album();
    EXPECT_TRUE(album->IsCovered(2));
    switcher->MovePageRight();
    Step(20);
    EXPECT_EQ(AlbumPagesSwitcher::currentPage, 2);
    // On a covered page the new photo cannot be picked up.
    Glide({6, -3, 0}, {0, -3, 0}, 30);
    EXPECT_NEAR(Frame(album).x, 6.0f, 1e-3f);
    EXPECT_FALSE(album->photoIsSelected);
    // Past tile 2 with a star on tile 3, the cover lifts.
    Restart();
    Node::Create("PlayerController")->AddComponent<PlayerController>();
    PlayerController::Instance()->player.tileReached = 3;
    PlayerController::Instance()->player.tilesStars[3] = 2;
    EXPECT_FALSE(Album()->IsCovered(2));
}

TEST_F(PhotoAlbumTest, SwipesOfMoreThan150PixelsTurnPagesAndOnlyWhereAnArrowShows) {
    Album(false);
    auto swipe = [&](float dx) {
        engine::Input::QueueTouch(0, engine::TouchPhase::Began, {300, 90});
        Step();
        engine::Input::QueueTouch(0, engine::TouchPhase::Moved, {300 + dx, 90});
        Step();
        engine::Input::QueueTouch(0, engine::TouchPhase::Ended, {300 + dx, 90});
        Step(25);
    };
    swipe(160);  // to the right on page 1: the left arrow is hidden
    EXPECT_EQ(AlbumPagesSwitcher::currentPage, 1);
    EXPECT_FALSE(switcher->leftButton->activeSelf());
    swipe(-150);  // exactly 150 is not enough
    EXPECT_EQ(AlbumPagesSwitcher::currentPage, 1);
    swipe(-151);
    EXPECT_EQ(AlbumPagesSwitcher::currentPage, 2);
    EXPECT_TRUE(switcher->leftButton->activeSelf());
    EXPECT_NEAR(strip->transform().position().x, -20.0f, 1e-3f);
    swipe(151);
    EXPECT_EQ(AlbumPagesSwitcher::currentPage, 1);
}

TEST_F(PhotoAlbumTest, AnAdLockedSlotRefusesThePhotoAndAsksForItsAd) {
    PhotoAlbumController* album = Album();
    Node::Create("AdLock", &album->images[1]->node());
    int asked = -1;
    album->unlockSlotWithAd = [&](int slot) { asked = slot; };
    Glide({6, -3, 0}, {2, 1, 0}, 30);
    EXPECT_FALSE(album->photoIsSelected);
    Step(30);
    EXPECT_FALSE(album->photoPlaced);
    EXPECT_NEAR(Frame(album).x, 6.0f, 1e-3f);
    album->PlacePhoto(1);
    EXPECT_EQ(asked, 1);
    Step(30);
    EXPECT_FALSE(album->photoPlaced);
    album->ViewPhoto(1);
    EXPECT_TRUE(PhotoAlbumController::canView);
}

// A record whose PNG is broken (a byte out of place, or cut short inside the record) shows an
// empty slot with a log line and stays as it is; a file cut short on disk is set aside, its
// bytes kept, and the slot is empty too. Nothing is written there until a new photo is placed.
TEST_F(PhotoAlbumTest, ABrokenRecordShowsAnEmptySlotAndIsKeptUntilAPhotoReplacesIt) {
    std::vector<uint8_t> png = Photo(BLUE)->EncodePNG();
    std::vector<uint8_t> damaged = png;
    damaged[damaged.size() / 2] ^= 0x3C;
    StoredPhoto::Save<PhotoData>(PhotoData::Key(0), damaged);
    StoredPhoto::Save<PhotoData>(PhotoData::Key(1), std::vector<uint8_t>(png.begin(), png.begin() + 100));
    Keep(2, GREEN);
    Keep(3, BLUE);
    DataManager::Flush();
    const std::string cut = DataManager::SavedPath("PhotoData", PhotoData::Key(3));
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    auto bytesOf = [](const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(f), {});
    };
    const std::string damagedPath = DataManager::SavedPath("PhotoData", PhotoData::Key(0));
    const auto damagedFile = bytesOf(damagedPath);
    const auto cutFile = bytesOf(cut);

    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    PhotoAlbumController* album = Album();
    const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    for (const char* key : {"\"PhotoData0\"", "\"PhotoData1\"", "\"PhotoData3\""})
        EXPECT_NE(log.find(key), std::string::npos) << key << " in: " << log;
    for (int k : {0, 1, 3}) EXPECT_EQ(album->stored(k).state(), StoredPhoto::State::Broken) << k;
    EXPECT_TRUE(album->stored(2).ready());
    EXPECT_EQ(album->images[0]->color.a, 1.0f / 255.0f);
    EXPECT_EQ(album->images[3]->color.a, 1.0f / 255.0f);
    EXPECT_EQ(bytesOf(cut + DataManager::CORRUPT_SUFFIX), cutFile);
    // Leaving without placing anything writes nothing in their places.
    LeaveScene();
    DataManager::Flush();
    EXPECT_EQ(bytesOf(damagedPath), damagedFile);
    EXPECT_FALSE(std::filesystem::exists(cut));
    // A photo placed in the damaged slot replaces it; the file it replaced stays beside it.
    album->PlacePhoto(0);
    Step(30);
    LeaveScene();
    EXPECT_EQ(StoredColour(0), RED);
    DataManager::Flush();
    EXPECT_EQ(bytesOf(damagedPath + DataManager::BACKUP_SUFFIX), damagedFile);
    EXPECT_EQ(bytesOf(cut + DataManager::CORRUPT_SUFFIX), cutFile);
}

}  // namespace
