// The map camera's hint arrow follows what the map says of the player and is reset whichever
// way it is drawn: a sprite in the map or an image on a canvas.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "src/presentation/CameraTriggerHandler.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"

using engine::Node;
using hairsalon::CameraTriggerHandler;

namespace {

// Nests the engine resets inside the temporary folder's lifetime: the folder is set up first and
// torn down last. The camera is made after the reset, so a test starts with a handler that has no
// arrow until Arrow() or the test assigns one.
class CameraTriggerHandlerTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        testing_support::ResetEngine();
        camera = Node::Create("MapCamera")->AddComponent<CameraTriggerHandler>();
    }
    void TearDown() override {
        testing_support::ResetEngine();
        TempFolder::TearDown();
    }
    // The arrow starts inactive, so if a test finds it active, the handler has shown it.
    Node* Arrow() {
        Node* arrow = Node::Create("CharFindArrow");
        arrow->SetActive(false);
        camera->charFindArrow = arrow;
        return arrow;
    }
    CameraTriggerHandler* camera = nullptr;
};

}  // namespace

TEST_F(CameraTriggerHandlerTest, TheArrowShowsWhileThePlayersReachedTileIsThirteenOrLess) {
    Node* arrow = Arrow();
    camera->OnTriggerEnterNamed("VolumeDownZone");
    EXPECT_FALSE(arrow->activeSelf());  // no map has told it about the player yet
    struct Case {
        int tile;
        bool shown;
    };
    // 13 and 14 sit on either side of the limit. The test plays the map's part by storing the
    // answer in arrowWanted, which takes effect on entering the volume zone; the default zone
    // hides the arrow again whatever the answer was.
    for (Case k : {Case{0, true}, Case{13, true}, Case{14, false}, Case{20, false}}) {
        camera->arrowWanted = CameraTriggerHandler::ArrowWantedAt(k.tile);
        camera->OnTriggerEnterNamed("VolumeDownZone");
        EXPECT_EQ(arrow->activeSelf(), k.shown) << k.tile;
        camera->OnTriggerEnterNamed("DefaultZone");
        EXPECT_FALSE(arrow->activeSelf()) << k.tile;
    }
}

TEST_F(CameraTriggerHandlerTest, LeavingTheZoneResetsASpriteArrowAndAnImageArrow) {
    Node* spriteArrow = Arrow();
    auto* sprite = spriteArrow->AddComponent<engine::SpriteRenderer>();
    Node* imageArrow = Node::Create("UiArrow");
    auto* image = imageArrow->AddComponent<engine::Image>();
    struct Case {
        Node* arrow;
        // Points into the component, so one loop can tint and check both kinds of arrow.
        engine::Color* color;
    };
    for (Case k : {Case{spriteArrow, &sprite->color}, Case{imageArrow, &image->color}}) {
        camera->charFindArrow = k.arrow;
        // Visible, full-sized and tinted first, so each check below sees a real change: scale 1 to
        // 0, green 0.5 to 1 and alpha 1 to 0.
        k.arrow->SetActive(true);
        k.arrow->transform().SetLocalScale({1, 1, 1});
        *k.color = engine::Color(1, 0.5f, 0.5f, 1);
        camera->OnTriggerEnterNamed("Default");
        EXPECT_FALSE(k.arrow->activeSelf()) << k.arrow->name;
        EXPECT_EQ(k.arrow->transform().localScale().x, 0.0f) << k.arrow->name;
        EXPECT_FLOAT_EQ(k.color->g, 1) << k.arrow->name;
        EXPECT_FLOAT_EQ(k.color->a, 0) << k.arrow->name;
    }
}
