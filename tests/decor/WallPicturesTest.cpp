// The salon wall's three latest pictures: stored newest first, the oldest pushed out, missing
// or broken records leave no gap and are never written over by a start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "decor/PhotoFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/decor/PictureSprite.h"
#include "src/decor/WallPhotoData.h"
#include "src/decor/WallPicturesController.h"
#include "src/salon/state/DataManager.h"

using namespace hairsalon;
using photo_test::Near;
using photo_test::PhotoFixture;
using engine::Vec3;

namespace {
const engine::Color32 RED{220, 40, 40, 255}, GREEN{40, 200, 60, 255}, BLUE{40, 60, 220, 255},
    YELLOW{230, 210, 40, 255}, PLACEHOLDER{90, 90, 90, 255};

class WallPicturesTest : public PhotoFixture {
protected:
    // The salon wall: three frames side by side, each showing a grey placeholder.
    WallPicturesController* Wall() {
        auto* wall = engine::Node::Create("WallPictures")->AddComponent<WallPicturesController>();
        wall->pictureWidth = 2.0f;
        for (int i = 0; i < 3; ++i) {
            engine::Node* n = engine::Node::Create("WallPhoto" + std::to_string(i));
            n->transform().SetPosition(Place(i));
            auto* sr = n->AddComponent<engine::SpriteRenderer>();
            PictureSprite::Show(*sr, engine::Texture::Solid(16, 9, PLACEHOLDER), wall->pictureWidth);
            wall->pictures.emplace_back(sr);
        }
        return wall;
    }
    static Vec3 Place(int i) { return {-5.0f + 5.0f * i, 0, 0}; }
    WallPicturesController* Loaded() {
        WallPicturesController* wall = Wall();
        EXPECT_TRUE(StepUntil([wall] { return wall->loaded(); }));
        Step();
        return wall;
    }
    static engine::Color32 Stored(int place) { return StoredColour<WallPhotoData>(WallPhotoData::Key(place)); }
};

TEST_F(WallPicturesTest, ANewPictureGoesFirstAndTheOldestOfThreeGoes) {
    const engine::Color32 photos[] = {RED, GREEN, BLUE, YELLOW};
    for (engine::Color32 c : photos) {
        Loaded()->UpdatePictures(Photo(c));
        Restart();
    }
    EXPECT_EQ(Stored(0), YELLOW);
    EXPECT_EQ(Stored(1), BLUE);
    EXPECT_EQ(Stored(2), GREEN);
    // The frames show them newest first.
    WallPicturesController* wall = Loaded();
    ASSERT_EQ(wall->loadedTextures.size(), 3u);
    EXPECT_TRUE(Near(At(Place(0)), YELLOW)) << At(Place(0));
    EXPECT_TRUE(Near(At(Place(1)), BLUE)) << At(Place(1));
    EXPECT_TRUE(Near(At(Place(2)), GREEN)) << At(Place(2));
    // Two pictures hung in one visit both stay: the second pushes the first on.
    wall->UpdatePictures(Photo(RED));
    wall->UpdatePictures(Photo(GREEN));
    EXPECT_EQ(Stored(0), GREEN);
    EXPECT_EQ(Stored(1), RED);
    EXPECT_EQ(Stored(2), YELLOW);
    // The frames change at the next visit.
    EXPECT_TRUE(Near(At(Place(0)), YELLOW));
}

TEST_F(WallPicturesTest, MissingAndBrokenPlacesLeaveNoGapAndAreKept) {
    Loaded()->UpdatePictures(Photo(BLUE));
    Restart();
    Loaded()->UpdatePictures(Photo(RED));  // RED at 0, BLUE at 1
    Restart();
    // Place 0 holds a record whose PNG is cut short: it shows nothing, the next picture takes
    // the first frame, and a start never rewrites it.
    const std::vector<uint8_t> png = Photo(YELLOW)->EncodePNG();
    StoredPhoto::Save<WallPhotoData>(WallPhotoData::Key(0), std::vector<uint8_t>(png.begin(), png.begin() + 60));
    DataManager::Flush();
    const std::string path = DataManager::SavedPath("WallPhotoData", WallPhotoData::Key(0));
    const auto size = std::filesystem::file_size(path);
    WallPicturesController* wall = Loaded();
    ASSERT_EQ(wall->loadedTextures.size(), 1u);
    EXPECT_TRUE(Near(At(Place(0)), BLUE)) << At(Place(0));
    EXPECT_TRUE(Near(At(Place(1)), PLACEHOLDER)) << At(Place(1));
    DataManager::Flush();
    EXPECT_EQ(std::filesystem::file_size(path), size);
    // A new picture then takes place 0, the loaded one moves on to place 1.
    wall->UpdatePictures(Photo(GREEN));
    EXPECT_EQ(Stored(0), GREEN);
    EXPECT_EQ(Stored(1), BLUE);
}

}  // namespace
