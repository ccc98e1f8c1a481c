// The salon's modes on the game's own salon: bars slide in and out whatever the order of the
// mode changes, the tap hint, posing, and taking a photo (capture, flash, pop-up).
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PngJob.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/decor/ActionsHandler.h"
#include "src/decor/PhotoController.h"
#include "src/decor/PosingController.h"
#include "src/hair/ActionsController.h"
#include "src/hair/HairBehaviourController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/state/GameManager.h"
#include "src/salon/state/SelectedPicture.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"

using namespace hairsalon;
using engine::Node;
using engine::Vec3;
using testing_support::StepFrames;

namespace {

class SalonModesTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        SavedData::Init();
        engine::RendererSettings s;
        s.width = 640;
        s.height = 360;
        renderer = std::make_unique<engine::Renderer>(s);
        engine::Input::SetScreenSize(640, 360);
        content::RegisterContent();
    }
    void TearDown() override {
        engine::PngJob::WaitAll();
        renderer.reset();
        TempFolder::TearDown();
    }
    void OpenSalon() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("HairstylingScene"));
        StepFrames(30);
        modes = ActionsHandler::Instance();
        ASSERT_NE(modes, nullptr);
        photo = modes->photoCamera->GetComponent<PhotoController>();
    }
    static Vec3 Anchored(const char* name) {
        return Node::Find(name)->GetComponent<engine::RectTransform>()->anchoredPosition3D();
    }
    static Vec3 Local(const char* name) { return Node::Find(name)->transform().localPosition(); }
    float Flash() const { return photo->flashPanel->color.a; }
    void Tap(float x, float y) {
        engine::Input::QueuePointerDown({x, y});
        StepFrames(1);
        engine::Input::QueuePointerUp({x, y});
        StepFrames(1);
    }

    std::unique_ptr<engine::Renderer> renderer;
    ActionsHandler* modes = nullptr;
    PhotoController* photo = nullptr;
};

TEST_F(SalonModesTest, SwitchingModesBackAndForthLeavesNoBarHalfOut) {
    OpenSalon();
    const Vec3 toolsHome = Anchored("ToolBars"), dressHome = Anchored("DressUpBars"), backdropHome = Local("PhotoBackdrop");
    // Every change a frame or two after the last, before any slide has ended.
    modes->OpenDressUp();
    StepFrames(2);
    modes->CloseDressUp();
    StepFrames(1);
    modes->OpenPhotoshoot();
    StepFrames(3);
    modes->ClosePhotoshoot();
    StepFrames(1);
    modes->OpenDressUp();
    StepFrames(1);
    modes->CloseDressUp();
    StepFrames(90);
    EXPECT_EQ(Anchored("ToolBars"), toolsHome);
    EXPECT_EQ(Anchored("DressUpBars"), dressHome);
    EXPECT_EQ(Local("PhotoBackdrop"), backdropHome);
    EXPECT_FALSE(modes->dressUpOpened);
    EXPECT_FALSE(modes->photoshootOpened);
    // And once opened, each mode's bars are all the way in.
    modes->OpenDressUp();
    StepFrames(90);
    EXPECT_NE(Anchored("ToolBars"), toolsHome);
    EXPECT_NE(Anchored("DressUpBars"), dressHome);
    EXPECT_EQ(modes->dressbarAnimator->GetCurrentTweenState(), 1);
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    modes->CloseDressUp();
    modes->OpenPhotoshoot();
    StepFrames(90);
    EXPECT_EQ(Anchored("DressUpBars"), dressHome);
    EXPECT_EQ(modes->wallpapersAnimator->GetCurrentTweenState(), 1);
    EXPECT_EQ(modes->actionsController->hairBehaviourController->actionIndex, -1);
    EXPECT_TRUE(modes->photoCamera->activeSelf());
}

TEST_F(SalonModesTest, ATapHintShowsOnceUntilTheTutorialIsFinishedAndGoesAtAPress) {
    OpenSalon();
    modes->OpenPhotoshoot();
    StepFrames(20);  // 0.33 s
    EXPECT_FALSE(modes->tapIndicator->activeSelf());
    StepFrames(12);  // past 0.5 s
    EXPECT_TRUE(modes->tapIndicator->activeSelf());
    Tap(5, 5);
    EXPECT_FALSE(modes->tapIndicator->activeSelf());
    // Not again in this scene.
    modes->ClosePhotoshoot();
    StepFrames(40);
    modes->OpenPhotoshoot();
    StepFrames(60);
    EXPECT_FALSE(modes->tapIndicator->activeSelf());
    // With the tutorial finished, never.
    SavedData::SetInt("finished_tutorial", 1);
    modes->indicatorShown = false;
    modes->ClosePhotoshoot();
    StepFrames(40);
    modes->OpenPhotoshoot();
    StepFrames(60);
    EXPECT_FALSE(modes->tapIndicator->activeSelf());
}

TEST_F(SalonModesTest, EnteringStraightIntoDressUpSwapsTheFinishButtons) {
    GameManager::SelectStartingAction("Dressup");
    OpenSalon();
    EXPECT_TRUE(modes->dressUpOpened);
    EXPECT_FALSE(modes->exitDressupButton->activeSelf());
    EXPECT_TRUE(modes->doneDressUpButton->activeSelf());
    EXPECT_FLOAT_EQ(modes->decorationMasksTransforms[0]->size().y, ActionsHandler::DRESS_UP_MASK_HEIGHT);
    EXPECT_FLOAT_EQ(modes->decorationToolbarsGrids[1]->padding.bottom, 200);
}

TEST_F(SalonModesTest, APhotoIsTheCameraFrameAndTheFlashFadesAtFlashSpeed) {
    OpenSalon();
    // Outside the photo shoot the camera button does nothing.
    photo->CreateTexture();
    EXPECT_FALSE(SelectedPicture::texture);
    modes->OpenPhotoshoot();
    StepFrames(60);
    photo->CreateTexture();
    ASSERT_TRUE(SelectedPicture::texture);
    const auto first = SelectedPicture::texture;
    EXPECT_EQ(first->width(), 1920);
    EXPECT_EQ(first->height(), 1080);
    // The photo is what the photo camera drew, opaque.
    const engine::RenderTexture& target = *modes->photoCamera->GetComponent<engine::Camera>()->targetTexture;
    EXPECT_EQ(first->GetPixel(960, 540), (engine::Color32{target.GetPixel(960, 540).r, target.GetPixel(960, 540).g,
                                                          target.GetPixel(960, 540).b, 255}));
    EXPECT_FLOAT_EQ(Flash(), 1.0f);
    // A second press during the flash is refused.
    StepFrames(1);
    photo->CreateTexture();
    EXPECT_EQ(SelectedPicture::texture, first);
    // It fades at flashSpeed alpha per second of frame time.
    StepFrames(9);
    EXPECT_NEAR(Flash(), 1.0f - 10 * photo->flashSpeed / 60.0f, 1e-3f);
    // Half a second after the photo the shoot closes and the pop-up shows.
    StepFrames(22);
    EXPECT_FALSE(modes->photoshootOpened);
    EXPECT_EQ(photo->photoshootPopUp->currentStateName(), "Shown");
    // The flash ends, the photo camera switches off, and the photo's PNG is ready.
    StepFrames(60);
    EXPECT_FLOAT_EQ(Flash(), 0.0f);
    EXPECT_FALSE(modes->photoCamera->activeSelf());
    const std::vector<uint8_t> png = SelectedPicture::EncodeToPng();
    ASSERT_GT(png.size(), 8u);
    std::string error;
    auto back = engine::Texture::DecodePNG(png, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->pixels(), first->pixels());
    // The salon's next start clears the photo.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("HairstylingScene"));
    StepFrames(2);
    EXPECT_FALSE(SelectedPicture::texture);
}

TEST_F(SalonModesTest, TapsPoseTheCharacterAtMostOncePerSecondAndNeverOnButtons) {
    OpenSalon();
    auto* skeleton = Node::Find(GameManager::selectedCharacterName)->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    auto posing = [&] { return std::string(skeleton->AnimationName()).rfind("Pose_", 0) == 0; };
    // Outside the photo shoot a tap strikes no pose.
    Tap(320, 180);
    EXPECT_FALSE(posing());
    modes->OpenPhotoshoot();
    StepFrames(60);
    auto* pose = Node::Find("PosingController")->GetComponent<PosingController>();
    Tap(320, 180);
    EXPECT_TRUE(posing());
    EXPECT_TRUE(pose->delayed);
    StepFrames(30);
    EXPECT_TRUE(pose->delayed);  // a tap now would be ignored
    StepFrames(32);
    EXPECT_FALSE(pose->delayed);
    // A tap on the camera button takes a photo and strikes no pose.
    const engine::Vec2 button = Node::Find("CameraButton")->GetComponent<engine::RectTransform>()->ScreenCenter();
    Tap(button.x, button.y);
    EXPECT_FALSE(pose->delayed);
    EXPECT_TRUE(SelectedPicture::texture);
}

}  // namespace
