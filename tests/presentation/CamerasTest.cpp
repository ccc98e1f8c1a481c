// The photo shoot's zoom and the two framings of the salon camera.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "src/presentation/CameraController.h"
#include "src/presentation/CameraStatsController.h"
#include "support/FrameDriver.h"

using namespace hairsalon;
using engine::Node;

namespace {

class CamerasTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetEngine(); }
    void TearDown() override { testing_support::ResetEngine(); }
    // Places the camera at z -10, the same depth as the initialPos used below, so a zoom that
    // disturbed the depth would show.
    static engine::Camera* MakeCamera(const char* name, bool orthographic) {
        Node* n = Node::Create(name);
        n->transform().SetPosition({0, 0, -10});
        auto* c = n->AddComponent<engine::Camera>();
        c->orthographic = orthographic;
        return c;
    }
};

TEST_F(CamerasTest, TheSliderZoomsAllThreeCamerasFromTheSceneToTheHeadWhileTheShootIsOpen) {
    engine::Camera* main = MakeCamera("Main", true);
    engine::Camera* photo = MakeCamera("Photo", true);
    engine::Camera* decorations = MakeCamera("Decorations", false);
    Node* head = Node::Create("Head");
    head->transform().SetPosition({0.4f, 1.5f, 0});
    auto* zoom = main->node().AddComponent<CameraController>();
    zoom->photoCamera = photo;
    zoom->decorationsCamera = decorations;
    zoom->initialPos = {0, 0, -10};
    zoom->initialFieldOfView = 5;
    zoom->zoomOutAmount = 5;
    zoom->zoomInAmount = 2;
    zoom->minY = -0.5f;
    zoom->head = head;
    auto* slider = Node::Create("Slider")->AddComponent<engine::Slider>();
    zoom->zoomSlider = slider;
    bool open = false;
    // Captures the local flag by reference, so the test opens the shoot later just by setting
    // open.
    zoom->photoshootOpened = [&] { return open; };
    slider->SetValue(1);
    testing_support::StepFrame();
    // Closed: the slider does nothing.
    EXPECT_FLOAT_EQ(main->orthographicSize, 5.0f);
    // The differences are worked out even while the shoot is closed: 5 - 2 = 3 for the size, and
    // the head's 1.5 less minY of -0.5 = 2 for the height.
    EXPECT_FLOAT_EQ(zoom->zoomDifference, 3.0f);
    EXPECT_FLOAT_EQ(zoom->yDifference, 2.0f);
    open = true;
    // Halfway along, the size is 5 - 0.5 * 3 = 3.5 and the height is -0.5 + 0.5 * 2 = 0.5. At 1
    // they become 2 and 1.5.
    slider->SetValue(0.5f);
    testing_support::StepFrame();
    for (engine::Camera* c : {main, photo}) {
        EXPECT_FLOAT_EQ(c->orthographicSize, 3.5f);
        EXPECT_FLOAT_EQ(c->transform().position().y, 0.5f);
        EXPECT_FLOAT_EQ(c->transform().position().z, -10.0f);
    }
    EXPECT_FLOAT_EQ(decorations->fieldOfView, 3.5f);  // a perspective camera zooms by its angle
    slider->SetValue(1);
    testing_support::StepFrame();
    EXPECT_FLOAT_EQ(main->orthographicSize, 2.0f);
    EXPECT_FLOAT_EQ(photo->transform().position().y, 1.5f);  // the head's height
    // No frame is stepped before the checks, so the reset has to act at once, with the slider
    // still at 1 and the shoot still open. The height goes back to that of initialPos, 0, and not
    // to minY.
    zoom->ResetCameraStats();
    for (engine::Camera* c : {main, photo}) {
        EXPECT_FLOAT_EQ(c->orthographicSize, 5.0f);
        EXPECT_EQ(c->transform().position(), (engine::Vec3{0, 0, -10}));
    }
}

TEST_F(CamerasTest, FramingsSetThePositionAndSize) {
    engine::Camera* main = MakeCamera("Main", true);
    auto* framings = main->node().AddComponent<CameraStatsController>();
    framings->dressUpPosition = {0, -0.5f, -10};
    framings->dressUpSize = 5.5f;
    framings->hairstylingPosition = {0, 0, -10};
    framings->hairstylingSize = 5.0f;
    // Dress-up comes first because the camera already stands at height 0: moving it to -0.5 makes
    // the return to 0 by the hairstyling framing visible. Both calls take effect without a frame.
    framings->SetDressUpStats();
    EXPECT_FLOAT_EQ(main->orthographicSize, 5.5f);
    EXPECT_FLOAT_EQ(main->transform().localPosition().y, -0.5f);
    framings->SetHairstylingStats();
    EXPECT_FLOAT_EQ(main->orthographicSize, 5.0f);
    EXPECT_FLOAT_EQ(main->transform().localPosition().y, 0.0f);
}

}  // namespace
