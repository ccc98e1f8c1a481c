// The styling controller, touch picking and tool selection, and the brush,
// shower and dryer rules, on a few strands in front of a camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/HairTemplates.h"
#include "content/templates/StrandBuilder.h"
#include "content/templates/ToolParticles.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "src/hair/ActionsController.h"
#include "src/hair/ColorPicker.h"
#include "src/hair/Consumable.h"
#include "src/hair/ConsumablesController.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairStats.h"
#include "src/hair/HairTool.h"
#include "src/hair/PaletteSlider.h"
#include "src/hair/Raycaster.h"
#include "src/hair/ToolsIndicationManager.h"
#include "src/presentation/DynamicAnimationsController.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/state/Character.h"
#include "src/salon/state/GameManager.h"
#include "src/salon/state/TutorialController.h"
#include "ui/UiFixture.h"

namespace {

using namespace engine;
using hairsalon::ActionsController;
using hairsalon::HairBehaviourController;
using hairsalon::HairCreator;
using hairsalon::HairStats;
using hairsalon::Raycaster;
using Action = ActionsController::Action;
using ui_test::UiFrames;

// A scene for driving the tools with a simulated pointer: a camera ten units in front of the hair,
// a customer with a known clean colour, and a controller node carrying the styling, picking and
// tool-selection components. Tests add strands, choose a tool, then press, move and release at
// world positions that the helpers turn into screen pixels.
class StylingTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Resources are cleared before the templates are registered, so the strands of each test
        // are built from a fresh set.
        Resources::Clear();
        content::RegisterHairTemplates();
        Node* cam = Node::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        Node* character = Node::Create("Customer");
        character->AddComponent<hairsalon::Character>()->defaultHairColor = kClean;
        pool = Node::Create("HairPool", character);
        Node* c = Node::Create("Controller");
        hbc = c->AddComponent<HairBehaviourController>();
        hbc->hairDragWhenBrushing = 1;
        hbc->hairDragWhenLoose = 2;
        hbc->hairDragWhenStationary = 3;
        hbc->globalForceMultiplyer = 0.2f;
        hbc->forceFadeMultiplier = 1;
        hbc->minForceDistance = 0.2f;
        hbc->maxForceDistance = 1.5f;
        hbc->pointDistanceForStraightening = 100;  // no spreading unless a test wants it
        hbc->rootDistanceForStraightening = 100;
        hbc->defaultScreenSize = 10;
        hbc->inertiaTime = 0.1f;
        hbc->showerWidth = 0.5f;
        hbc->showerHeadSpeed = 1000;
        hbc->minShowerXPos = -5;
        hbc->maxShowerXPos = 5;
        hbc->colorWashSpeed = 1;
        hbc->gettingWetSpeed = 1;
        hbc->dryingSpeed = 1;
        // No tool is chosen at the start. Each test selects its own, either directly through this
        // index or through the actions controller.
        hbc->actionIndex = -1;
        auto* ray = c->AddComponent<Raycaster>();
        ray->hbc = hbc;
        ray->scalpRadius = 0;
        actions = c->AddComponent<ActionsController>();
        actions->hairBehaviourController = hbc;
        // This must match the name of the customer node above, whose default hair colour is the
        // one washing is expected to bring back.
        hairsalon::GameManager::selectedCharacterName = "Customer";
    }

    // A strand hanging from (x, 3) and the registry's lists over every strand built so far.
    Node* Strand(float x) {
        content::StrandSettings s;
        s.name = "S" + std::to_string(strands.size());
        s.localPosition = {x, 3, 0};
        s.rootColor = s.tipColor = {200, 40, 40, 255};
        Node* n = content::BuildStrand(*pool, s);
        strands.push_back(n);
        // The lists are static and rebuilt from all strands so far. Without clearing them first, a
        // second strand would enter the first one's points twice.
        HairStats::hairCreators.clear();
        HairStats::pointsRb.clear();
        for (Node* st : strands) {
            HairStats::hairCreators.emplace_back(st->GetComponent<HairCreator>());
            for (Node* p = st->GetChild(0); p; p = p->childCount() ? p->GetChild(0) : nullptr)
                if (auto* b = p->GetComponent<RigidBody2D>()) HairStats::pointsRb.emplace_back(b);
        }
        HairStats::activePointsRb = HairStats::pointsRb;
        return n;
    }
    // Drops the depth: the pointer works in screen pixels, while the tests think in world
    // positions at the depth of the hair.
    Vec2 Screen(Vec3 world) const {
        const Vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void PressAt(Vec3 w) { Press(Screen(w)); }
    void MoveToWorld(Vec3 w) { MoveTo(Screen(w)); }
    void ReleaseAt(Vec3 w) { Release(Screen(w)); }
    // A control in the bottom-left corner of the screen.
    Vec2 Control() {
        Canvas* canvas = MakeCanvas("UI");
        MakeImage("Button", &canvas->node(), {-380, -170}, {120, 120});
        return {960.0f / 2 - 380 * 0.5f, 540.0f / 2 - 170 * 0.5f};  // reference pixels at half scale
    }
    // Index 0 is the Root and index k the point k links further down, so `i` must not exceed the
    // chain's length. The position is the one at the time of the call. Strands swing, so tests
    // call this again after letting frames pass.
    static Vec3 PointOf(Node* strand, int i) {
        Node* p = strand->GetChild(0);
        for (int k = 0; k < i; ++k) p = p->GetChild(0);
        return p->transform().position();
    }
    static Color32 Tint(Node* strand) {
        return strand->GetComponent<MeshRenderer>()->sharedMaterial()->GetColor32("_TintColor");
    }

    // The customer's natural colour and the target of washing. It differs in every colour channel
    // from the 200, 40, 40 the strands are built with, so a washed vertex cannot be mistaken for
    // an untouched one.
    static constexpr Color32 kClean{230, 160, 80, 255};
    Camera* camera = nullptr;
    Node* pool = nullptr;
    HairBehaviourController* hbc = nullptr;
    ActionsController* actions = nullptr;
    std::vector<Node*> strands;
};

}  // namespace

TEST(StylingRules, PickDistanceIsSquaredAndClampedToTheSegment) {
    // raycastRadius 0.6 compared with squared distances reaches about 0.775 units.
    EXPECT_LT(Raycaster::SqrDistanceToSegment({0, 0.77f}, {-1, 0}, {1, 0}), 0.6f);
    // The limit is compared with a squared distance: 0.77 squared is 0.593 and inside 0.6, while
    // 0.78 squared is 0.608 and outside.
    EXPECT_GT(Raycaster::SqrDistanceToSegment({0, 0.78f}, {-1, 0}, {1, 0}), 0.6f);
    // Beyond the segment's ends the end point counts; a tiny segment is its start.
    EXPECT_FLOAT_EQ(Raycaster::SqrDistanceToSegment({3, 0}, {-1, 0}, {1, 0}), 4.0f);
    EXPECT_FLOAT_EQ(Raycaster::SqrDistanceToSegment({0, 1}, {0, 0}, {0.0001f, 0}), 1.0f);
    // "Tiny" is a length under 1e-6: a 1e-4 segment is a segment, and its far end is on it.
    EXPECT_LT(Raycaster::SqrDistanceToSegment({3e-4f, 0}, {2e-4f, 0}, {3e-4f, 0}), 1e-12f);
    // This segment is 5e-7 long and so counts as its start point. The query lies on its far end,
    // yet the result is 5e-7 squared, 2.5e-13, instead of 0.
    EXPECT_NEAR(Raycaster::SqrDistanceToSegment({5e-7f, 0}, {0, 0}, {5e-7f, 0}), 2.5e-13f, 1e-15f);
}

TEST(StylingRules, DryerReactionByAngle) {
    struct Case {
        float angle;
        int index;
    } cases[] = {{0, 2}, {64.9f, 2}, {65, 3}, {-65, 3}, {90, 3}, {114.9f, 3}, {115, 1},
                 {180, 1}, {-115, 3}, {-115.1f, 1}, {-179, 1}, {-90, 3}};
    for (const Case& c : cases) EXPECT_EQ(HairBehaviourController::DryerReactionIndex(c.angle), c.index) << c.angle;
}

TEST(StylingRules, WashStepSnapsToTheCleanColourWhenAStepStalls) {
    const Color32 clean{230, 160, 80, 255};
    // A tiny fraction makes no 8-bit progress: the colour jumps to clean at once.
    EXPECT_EQ(HairBehaviourController::WashStep({231, 161, 81, 255}, clean, 0.01f), clean);
    // A real step moves part of the way and is kept.
    EXPECT_EQ(HairBehaviourController::WashStep({30, 60, 180, 255}, clean, 0.5f), Color32(130, 110, 130, 255));
}

TEST_F(StylingTest, ADragStartingOnAControlDoesNothingUntilTheNextPress) {
    Node* s = Strand(0);
    const Vec2 control = Control();
    hbc->actionIndex = static_cast<int>(Action::brush);
    UiFrames(3);
    Press(control);
    const Vec3 target = PointOf(s, 6);
    MoveToWorld(target + Vec3{0.1f, 0, 0});
    MoveToWorld(target + Vec3{0.3f, 0, 0});
    // The press began on the button, so the whole drag is barred even though the pointer has since
    // moved onto the strand. Only the new press below, which starts on the hair, lifts that.
    EXPECT_FALSE(hbc->canAct);
    EXPECT_TRUE(Raycaster::closestPoints.empty() || !hbc->canAct);
    ReleaseAt(target);
    PressAt(target);
    MoveToWorld(target + Vec3{0.2f, 0, 0});
    EXPECT_TRUE(hbc->canAct);
    EXPECT_FALSE(Raycaster::closestPoints.empty());
}

TEST_F(StylingTest, WhileATutorialRunsTouchesOverControlsFreezeTheTools) {
    Node* s = Strand(0);
    const Vec2 control = Control();
    Node::Create("Tutorial")->AddComponent<hairsalon::TutorialController>();
    hbc->actionIndex = static_cast<int>(Action::wash);
    UiFrames(3);
    RigidBody2D* body = s->GetChild(0)->GetChild(0)->GetComponent<RigidBody2D>();
    // Read after the first frames have run, so a drag value set during start-up is not taken for a
    // change caused by the press.
    const float drag = body->settings().linearDrag;
    Press(control);
    UiFrames(5);
    // No drag change and no washing: the controller stopped before anything.
    EXPECT_EQ(body->settings().linearDrag, drag);
    // The wash tool is selected, so a controller that went on past the touch check would have
    // started its sound and its timer.
    EXPECT_FALSE(hbc->soundPlayed);
    EXPECT_EQ(hbc->lerpTimer, 0);
}

TEST_F(StylingTest, AStillPointerPicksNothingNewButTheGrowerRepicks) {
    Node* s = Strand(0);
    UiFrames(3);
    PressAt(PointOf(s, 5));
    const size_t picked = Raycaster::closestPoints.size();
    ASSERT_GT(picked, 0u);
    HairCreator* hc = s->GetComponent<HairCreator>();
    // The press has already counted some dragged points. The number must stay the same over five
    // frames in which the pointer does not move.
    const int dragged = hc->numDraggedPoints;
    UiFrames(5);
    EXPECT_EQ(hc->numDraggedPoints, dragged);
    // Emptying the pick by hand shows that a still pointer does not fill it again. Only the change
    // of tool below, with the pointer still down and unmoved, does.
    Raycaster::closestPoints.Clear();
    UiFrames(2);
    EXPECT_TRUE(Raycaster::closestPoints.empty());
    // The grower clears the strands' counts every frame and picks them again.
    hbc->actionIndex = static_cast<int>(Action::grow);
    UiFrames(2);
    EXPECT_FALSE(Raycaster::closestPoints.empty());
    EXPECT_GT(hc->numDraggedPoints, 0);
}

TEST_F(StylingTest, ShowerHeadShowsOnlyForWashingAndTheSelectionIsKept) {
    Node* head = Node::Create("ShowerHead");
    auto* tweens = head->AddComponent<hairsalon::TweenAnimator>();
    // Entry 0 moves the head to y = 9, its place for other tools, and entry 1 to y = 3 for
    // washing. Each move takes 0.1 s, so the 20 frames waited after each selection are enough for
    // it to finish.
    tweens->data.resize(2);
    for (int i = 0; i < 2; ++i) {
        tweens->data[static_cast<size_t>(i)].move = true;
        tweens->data[static_cast<size_t>(i)].doNotWaitForComplete = true;
        tweens->data[static_cast<size_t>(i)].duration = 0.1f;
        tweens->data[static_cast<size_t>(i)].position = {0, i ? 3.0f : 9.0f, 0};
    }
    actions->showerHeadAnimator = tweens;
    // Washing comes up twice, so the head has to come down again after having been sent away, and
    // two other tools in a row must leave it up.
    for (Action a : {Action::wash, Action::brush, Action::wash, Action::dry, Action::color}) {
        actions->SetStandardAction(static_cast<int>(a));
        UiFrames(20);
        EXPECT_FLOAT_EQ(head->transform().localPosition().y, a == Action::wash ? 3.0f : 9.0f);
        EXPECT_EQ(hbc->actionIndex, static_cast<int>(a));
        EXPECT_EQ(actions->standardActionIndex, static_cast<int>(a));
    }
    actions->SetNoAction();
    EXPECT_EQ(hbc->actionIndex, -1);
}

TEST_F(StylingTest, BrushInertiaByStrokeLengthAndCancelledByANewPress) {
    Node* s = Strand(0);
    hbc->actionIndex = static_cast<int>(Action::brush);
    UiFrames(30);
    const Vec3 p = PointOf(s, 8);
    // Under 0.065 s: no inertia.
    PressAt(p);
    MoveToWorld(p + Vec3{0.3f, 0, 0});
    MoveToWorld(p + Vec3{0.6f, 0, 0});
    ReleaseAt(p + Vec3{0.6f, 0, 0});
    // The press, two moves and release take only a few frames, too short for a touch to count as a
    // stroke with inertia.
    EXPECT_LT(hbc->touchDuration, HairBehaviourController::MIN_INERTIA_TOUCH);
    EXPECT_FALSE(hbc->inertiaIsRunning);
    // Lets the strand settle. The point is then located again, because the short stroke may have
    // moved it.
    UiFrames(60);
    // A longer stroke swings on after release ...
    const Vec3 q = PointOf(s, 8);
    PressAt(q);
    // Eight moves of one frame each last about 0.13 s, which puts the stroke between the minimum
    // for inertia and the limit for a short flick.
    for (int i = 1; i <= 8; ++i) MoveToWorld(q + Vec3{0.1f * static_cast<float>(i), 0, 0});
    ReleaseAt(q + Vec3{0.8f, 0, 0});
    EXPECT_GT(hbc->touchDuration, HairBehaviourController::MIN_INERTIA_TOUCH);
    EXPECT_LT(hbc->touchDuration, HairBehaviourController::SHORT_FLICK);
    EXPECT_TRUE(hbc->inertiaIsRunning);
    EXPECT_FALSE(Raycaster::closestPoints.empty());
    // ... until the next press, which stops it and empties the pick at once.
    PressAt({-4, -4, 0});
    EXPECT_FALSE(hbc->inertiaIsRunning);
    // The press lands far from the strand, so nothing new is picked and an empty list shows that
    // the old pick was dropped.
    EXPECT_TRUE(Raycaster::closestPoints.empty());
}

// Runs the same pull for 6 and for 60 frames, each on a strand of its own, and compares how much
// the release changes the speed of point 10. The velocity is first read with the pointer still
// down, so the swing built up during the stroke is left out.
TEST_F(StylingTest, ShortFlickInertiaIsStrongerThanALongStrokes) {
    // The same last pull after a 0.1 s flick and after a 1 s stroke: 1/duration boosts the flick.
    auto swing = [this](int frames) {
        // The count is read before the new strand is added, so the first stands at x = -3 and the
        // second at x = 0, out of each other's reach.
        Node* s = Strand(static_cast<float>(strands.size()) * 3 - 3);
        hbc->actionIndex = static_cast<int>(Action::brush);
        UiFrames(30);
        const Vec3 p = PointOf(s, 10);
        PressAt(p);
        // The finger holds 0.4 above the point and shifts by 0.01 every other frame. This keeps
        // the pointer moving without making the longer stroke travel further than the short one.
        for (int i = 0; i < frames; ++i) MoveToWorld(p + Vec3{0.01f * static_cast<float>(i % 2), 0.4f, 0});
        RigidBody2D* b = s->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0)
                             ->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0)->GetComponent<RigidBody2D>();
        const Vec2 before = b->velocity();
        ReleaseAt(p + Vec3{0, 0.4f, 0});
        UiFrames(3);
        return (b->velocity() - before).Length();
    };
    const float flick = swing(6);
    const float stroke = swing(60);
    EXPECT_GT(flick, stroke * 1.5f);
}

// A texture stroke counts dragged points too; the next press starts the count afresh, so the brush's
// first stroke after it pulls as hard as on a strand no other tool touched.
TEST_F(StylingTest, TheFirstBrushStrokeAfterAnotherToolPullsAtFullStrength) {
    Node* worked = Strand(-2);
    Node* fresh = Strand(2);
    UiFrames(30);
    actions->SetTextureAction(static_cast<int>(Action::texture1));
    const Vec3 w = PointOf(worked, 8);
    PressAt(w);
    // The small back-and-forth keeps the pointer moving so that the count of dragged points rises
    // on each step. The check below makes sure it went past 20, or the test would prove nothing.
    for (int i = 1; i <= 20; ++i) MoveToWorld(w + Vec3{0.02f * static_cast<float>(i % 2), 0, 0});
    ReleaseAt(w);
    ASSERT_GT(worked->GetComponent<HairCreator>()->numDraggedPoints, 20);
    UiFrames(120);  // the strand settles again
    actions->SetStandardAction(static_cast<int>(Action::brush));
    // How far a stroke of a third of a second pulls point 8 towards the finger.
    auto pull = [&](Node* s) {
        const Vec3 p = PointOf(s, 8);
        PressAt(p);
        for (int i = 0; i < 20; ++i) MoveToWorld(p + Vec3{0.4f, 0, 0});
        // Measured while the pointer is still down, so inertia after the release plays no part.
        const float moved = PointOf(s, 8).x - p.x;
        ReleaseAt(p + Vec3{0.4f, 0, 0});
        UiFrames(120);
        return moved;
    };
    const float afterTexture = pull(worked);
    const float untouched = pull(fresh);
    // Without this lower bound, two strands that did not move at all would pass the comparison
    // below.
    ASSERT_GT(untouched, 0.01f);
    EXPECT_NEAR(afterTexture, untouched, untouched * 0.1f);
}

// Washing is decided for each vertex by its own position, the wet tint for the whole strand by its
// root. The shower is placed so that these two disagree on one strand.
TEST_F(StylingTest, ShowerWashesVerticesUnderItButTintsOnlyStrandsRootedThere) {
    Node* under = Strand(0);
    Node* beside = Strand(2);
    hbc->actionIndex = static_cast<int>(Action::wash);
    UiFrames(5);
    HairCreator* hcBeside = beside->GetComponent<HairCreator>();
    // The shower stands just left of the second strand's root: its left edge is under the water.
    float leftEdge = 1e9f;
    for (const Vec3& v : hcBeside->verts) leftEdge = std::min(leftEdge, beside->transform().TransformPoint(v).x);
    const float rootX = beside->transform().position().x;
    // The shower will reach to 0.02 left of the root. The strand's left edge must lie at least
    // 0.05 left of it, or no vertex would be under the water.
    ASSERT_LT(leftEdge, rootX - 0.05f);
    hbc->showerWidth = 0.6f;
    // With the root at x = 2 the shower stands at 1.38 and wets 0.6 to either side, up to 1.98.
    // That leaves the root just dry, and the strand at x = 0 well outside.
    const float showerX = rootX - 0.62f;
    Node* head = Node::Create("ShowerHead");
    head->transform().SetPosition({showerX, 4, 0});
    hbc->showerHead = head;
    const Color32 tintBefore = Tint(beside);
    PressAt({showerX, 4, 0});
    UiFrames(120);
    EXPECT_EQ(Tint(beside), tintBefore);
    // Of the root's two vertices the one towards the shower is washed clean, the other kept.
    const bool firstNearer = beside->transform().TransformPoint(hcBeside->verts[0]).x < rootX;
    EXPECT_EQ(hcBeside->colors[firstNearer ? 0 : 1], kClean);
    // The vertex on the far side of the root keeps its original colour, though it belongs to the
    // same ribbon point as the washed one.
    EXPECT_EQ(hcBeside->colors[firstNearer ? 1 : 0], Color32(200, 40, 40, 255));
    EXPECT_EQ(under->GetComponent<HairCreator>()->colors[0], Color32(200, 40, 40, 255));  // far from the water
    ReleaseAt({showerX, 4, 0});
}

TEST_F(StylingTest, ShowerDarkensTheHairUnderItAndTheDryerBringsItBack) {
    Node* s = Strand(0);
    Node* head = Node::Create("ShowerHead");
    head->transform().SetPosition({0, 4, 0});
    hbc->showerHead = head;
    hbc->actionIndex = static_cast<int>(Action::wash);
    UiFrames(3);
    PressAt({0, 4, 0});
    // At a speed of 1 per second, 90 frames are a second and a half, enough for both the washing
    // and the darkening to run to their end.
    UiFrames(90);
    ReleaseAt({0, 4, 0});
    EXPECT_EQ(Tint(s), HairBehaviourController::wetHairColorFront);
    EXPECT_EQ(s->GetComponent<HairCreator>()->currentMaterialColor, HairBehaviourController::wetHairColorFront);
    EXPECT_EQ(s->GetComponent<HairCreator>()->colors[0], kClean);
    // The dryer changes only the tint. Its press is three units to the side of the strand, so
    // drying does not depend on touching the hair itself.
    hbc->actionIndex = static_cast<int>(Action::dry);
    PressAt({-3, 0, 0});
    UiFrames(90);
    ReleaseAt({-3, 0, 0});
    EXPECT_EQ(Tint(s), Color32(128, 128, 128, 128));
}

// No tool is selected here. The rate is left alone while the pointer is down and drops to zero on
// release, whatever the chosen tool.
TEST_F(StylingTest, ReleasingThePointerStopsTheSprayAtOnce) {
    Strand(0);
    auto* spray = Node::Create("Spray")->AddComponent<ParticleSystem>();
    spray->emission.rateOverTime = 40;
    spray->Play();
    hbc->coloringParticles = spray;
    PressAt({0, 1, 0});
    UiFrames(3);
    EXPECT_EQ(spray->emission.rateOverTime, 40);
    ReleaseAt({0, 1, 0});
    EXPECT_EQ(spray->emission.rateOverTime, 0);
}

TEST_F(StylingTest, TheEyesFollowTheTouchWhileStylingAndGoHomeAfter) {
    Node* s = Strand(0);
    Node* customer = Node::Find("Customer");
    auto* dac = customer->AddComponent<hairsalon::DynamicAnimationsController>();
    Node* eyes = Node::Create("EyesTarget");
    eyes->transform().SetPosition({0, 2, 0});
    hbc->eyesFollowSpeed = 10;
    hbc->actionIndex = static_cast<int>(Action::brush);
    UiFrames(3);
    // The finger ends up 1.5 units beside the strand, so the eyes must follow the touch itself and
    // not the hair that was picked.
    const Vec3 touch = PointOf(s, 8) + Vec3{1.5f, 0, 0};
    PressAt(PointOf(s, 8));
    for (int i = 1; i <= 30; ++i) MoveToWorld(touch);
    EXPECT_TRUE(dac->looking());
    EXPECT_LT((eyes->transform().position() - touch).Length(), 0.1f);
    ReleaseAt(touch);
    UiFrames(60);
    EXPECT_FALSE(dac->looking());
    // The eyes return to where the target stood before the press, not to a fixed position of their
    // own.
    EXPECT_LT((eyes->transform().position() - Vec3{0, 2, 0}).Length(), 0.05f);
}

// ---- scissors and grower ----

namespace {
// The x scale of a point is its length factor: 1 is full length, 0 is cut off. The index counts as
// in PointOf, with 0 for the Root.
float ScaleOf(Node* strand, int i) {
    Node* p = strand->GetChild(0);
    for (int k = 0; k < i; ++k) p = p->GetChild(0);
    return p->transform().localScale().x;
}
// Each cut leaves two tagged nodes, so this number tells whether another cut has taken place.
size_t Clippings() { return Node::FindAllWithTag("Clippings").size(); }
}  // namespace

// The borders lie at a third and two thirds of the full count, 16 and 32 of 48. A count exactly on
// a border goes to the shorter class when growing and to the longer one when cutting: 16 points
// are class 0 for the grower but class 1 for the scissors.
TEST(StylingRules, LengthClassBordersFallDifferentlyForGrowAndCut) {
    struct Case {
        int points, grow, cut;
    };
    for (Case c : {Case{0, 0, 0}, Case{15, 0, 0}, Case{16, 0, 1}, Case{17, 1, 1}, Case{31, 1, 1}, Case{32, 1, 2},
                   Case{33, 2, 2}, Case{48, 2, 2}}) {
        EXPECT_EQ(HairBehaviourController::GrowLengthClass(c.points, 48), c.grow) << c.points;
        EXPECT_EQ(HairBehaviourController::CutLengthClass(c.points, 48), c.cut) << c.points;
    }
}

// Adds tool particles and growth settings, and narrows picking so that a test can aim at one
// point. The radius is compared with squared distances, so 0.004 reaches about 0.063, well under
// the spacing of the points. Tests that want a broad pick raise the radius themselves, and the
// next test's set-up narrows it again.
class ScissorsGrowerTest : public StylingTest {
protected:
    void SetUp() override {
        StylingTest::SetUp();
        content::RegisterToolParticles();
        hbc->hairGrowingSpeed = 0.6f;
        hbc->growLimit = 1.5f;
        // Picks one point at a time (points lie about 0.21 apart).
        Raycaster::raycastRadius = 0.004f;
    }
    // A short sweep across point `i` of `s` with the selected tool; the pointer stays down.
    void SweepOver(Node* s, int i) {
        // The point is located once, before the press, so the sweep stays a straight line of 0.04
        // even if the strand moves in the meantime.
        const Vec3 at = PointOf(s, i);
        PressAt(at + Vec3{-0.02f, 0, 0});
        MoveToWorld(at + Vec3{0.02f, 0, 0});
    }
};

TEST_F(ScissorsGrowerTest, CutAtAPointLeavesTheSegmentsAboveAndASweepOverACutPointDoesNothing) {
    Node* s = Strand(0);
    HairCreator* hc = s->GetComponent<HairCreator>();
    UiFrames(3);
    actions->SetStandardAction(static_cast<int>(Action::cut));
    SweepOver(s, 4);
    // Cutting at point 4 leaves points 1 to 3, each worth four ribbon points: 3 * 4 = 12. That is
    // below a third of 48, so the strand drops to the shortest class.
    EXPECT_EQ(hc->maxPointsCount, 12);
    EXPECT_EQ(hc->chosenTextureLength, 0);
    EXPECT_FLOAT_EQ(ScaleOf(s, 4), 0);
    EXPECT_FLOAT_EQ(ScaleOf(s, 3), 1);
    EXPECT_EQ(Clippings(), 2u);
    // The burst is tinted like the hair it came from.
    auto* burst = Node::FindAllWithTag("Clippings")[0]->GetComponent<ParticleSystem>();
    EXPECT_EQ(burst->main.startColor.To32(), (Color32{200, 40, 40, 255}));
    ReleaseAt(PointOf(s, 3));
    // Already cut: no new clippings, nothing changes.
    const Vec3 stub = s->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0)->transform().position();
    // The cut point still exists as a node with a factor of 0 and can still be touched, so the
    // sweep really passes over it.
    PressAt(stub + Vec3{-0.02f, 0, 0});
    MoveToWorld(stub + Vec3{0.02f, 0, 0});
    EXPECT_EQ(Clippings(), 2u);
    EXPECT_EQ(hc->maxPointsCount, 12);
    ReleaseAt(stub);
}

TEST_F(ScissorsGrowerTest, CutAtOneEmptiesTheStrandAndTheGrowerRaisesItFromZero) {
    Node* s = Strand(0);
    HairCreator* hc = s->GetComponent<HairCreator>();
    UiFrames(3);
    actions->SetStandardAction(static_cast<int>(Action::cut));
    SweepOver(s, 1);
    ReleaseAt(PointOf(s, 1));
    // No link is left above point 1, so the ribbon has no points at all. The chain itself stays in
    // place, which is what lets the grower bring the strand back.
    EXPECT_EQ(hc->maxPointsCount, 0);
    UiFrames(2);
    EXPECT_TRUE(hc->verts.empty());
    // A still finger with the scissors cuts nothing new.
    Raycaster::raycastRadius = 0.6f;
    hbc->actionIndex = static_cast<int>(Action::cut);
    PressAt(PointOf(s, 0));
    UiFrames(5);
    EXPECT_EQ(Clippings(), 2u);
    ReleaseAt(PointOf(s, 0));
    // The grower picks the root with a still finger and grows every factor from 0.
    actions->SetStandardAction(static_cast<int>(Action::grow));
    // With a count of 0 there is no ribbon to touch, but the root node still has a position to aim
    // at. Picking it lengthens the whole chain, not just the part near the finger.
    PressAt(PointOf(s, 0));
    UiFrames(10);
    EXPECT_GT(ScaleOf(s, 1), 0);
    EXPECT_GT(ScaleOf(s, 12), 0);
    EXPECT_GT(hc->maxPointsCount, 0);
    ReleaseAt(PointOf(s, 0));
}

TEST_F(ScissorsGrowerTest, AStillFingerKeepsGrowingButNeverToTheLimitAndTheClassFollows) {
    Node* s = Strand(0);
    HairCreator* hc = s->GetComponent<HairCreator>();
    UiFrames(3);
    actions->SetStandardAction(static_cast<int>(Action::cut));
    SweepOver(s, 5);
    ReleaseAt(PointOf(s, 5));
    // Points 1 to 4 remain, 4 * 4 = 16. That is exactly a third of 48, which the scissors count as
    // medium.
    ASSERT_EQ(hc->maxPointsCount, 16);
    EXPECT_EQ(hc->chosenTextureLength, 1);  // medium after a cut to 16
    actions->SetStandardAction(static_cast<int>(Action::grow));
    Raycaster::raycastRadius = 0.6f;
    PressAt(PointOf(s, 1));
    ui_test::UiFrame();
    // Point 1 was not cut and starts at 1, so its growth past full length is what this comparison
    // follows.
    const float first = ScaleOf(s, 1);
    UiFrames(3);
    EXPECT_GT(ScaleOf(s, 1), first);
    // Growth is 0.6 per second, or 0.01 per frame. Point 1 needs about 50 frames from 1 to the
    // limit of 1.5, and a point cut to 0 about 150, so 240 frames take them all as far as they can
    // go.
    UiFrames(240);
    for (int i = 0; i <= 12; ++i) EXPECT_LT(ScaleOf(s, i), hbc->growLimit) << i;
    // A step short of the limit: the last step did not fit.
    EXPECT_GT(ScaleOf(s, 1), hbc->growLimit - 0.6f / 60.0f - 1e-4f);
    // Point 1 is now longer than 1, yet the count stops at 48: extra length stretches the ribbon
    // without adding points. A full count also moves the strand to the longest class.
    EXPECT_EQ(hc->maxPointsCount, 48);
    EXPECT_EQ(hc->chosenTextureLength, 2);
    // The curl bends the grown part, the pinned root stays.
    EXPECT_NE(s->GetChild(0)->GetChild(0)->transform().localEulerAngles().z, 0);
    ReleaseAt(PointOf(s, 1));
}

// The grower sets off the sparkles on a strand it lengthens; they sit on points 2, 4, 6 and 8.
TEST_F(ScissorsGrowerTest, GrowingAStrandMakesItSparkle) {
    Node* s = Strand(0);
    HairCreator* hc = s->GetComponent<HairCreator>();
    UiFrames(3);
    ASSERT_EQ(hc->sparkleSystems.size(), 4u);
    for (const auto& ps : hc->sparkleSystems) EXPECT_FALSE(ps->isPlaying());
    actions->SetStandardAction(static_cast<int>(Action::cut));
    // Cutting at point 10 leaves the points that carry the sparkles at full length.
    SweepOver(s, 10);
    ReleaseAt(PointOf(s, 9));
    actions->SetStandardAction(static_cast<int>(Action::grow));
    Raycaster::raycastRadius = 0.6f;
    PressAt(PointOf(s, 1));
    UiFrames(3);
    for (const auto& ps : hc->sparkleSystems) EXPECT_TRUE(ps->isPlaying()) << ps->node().name;
    ReleaseAt(PointOf(s, 1));
}

// ---- colour spray, palette and textures ----

TEST_F(StylingTest, PaintingReachesOnlyVerticesWithinTheSquaredBound) {
    Node* at = Node::Create("Painted");
    const std::vector<Vec3> vertices{{0.59f, 0, 0}, {0.6f, 0, 0}, {0, 0.61f, 0}};
    std::vector<Color32> colors(3, kClean);
    // Speed and time are far larger than in play, so a vertex inside the bound takes the full
    // paint colour in a single call. What remains to be tested is only which vertices are reached.
    hbc->hairColoringSpeed = 1000;
    hbc->minColoringDistanceClamp = 0.05f;
    for (int i = 0; i < 3; ++i)
        hbc->CalculateColors(*at, vertices, colors, i, 1000, {0, 0, 255, 255}, {0, 0, 0}, 0.36f, false);
    EXPECT_EQ(colors[0], (Color32{0, 0, 255, 255}));  // 0.348 < 0.36
    EXPECT_EQ(colors[1], kClean);                      // 0.36: not below the bound
    EXPECT_EQ(colors[2], kClean);
}

TEST_F(StylingTest, SprayingWithAnEmptySupplyOpensTheRefillPanelAndPaintsNothing) {
    Node* s = Strand(0);
    auto* spray = Node::Create("Spray")->AddComponent<ParticleSystem>();
    hbc->coloringParticles = spray;
    hbc->hairColoringSpeed = 100;
    hbc->coloringParticlesEmission = 40;
    hbc->coloringConsumingSpeed = 1;
    auto* panel = Node::Create("Refills")->AddComponent<hairsalon::ConsumablesController>();
    auto* supply = Node::Create("Coloring")->AddComponent<hairsalon::Consumable>();
    // The supply needs its panel, and the panel lists the supply. Its refill buttons start hidden,
    // so seeing them active later shows that the empty spray opened them.
    supply->consumablesController = panel;
    supply->refillButtons = Node::Create("ColoringRefill");
    supply->refillButtons.get()->SetActive(false);
    panel->consumables.emplace_back(supply);
    hbc->coloringConsumable = supply;
    supply->fillAmount = 0;
    HairBehaviourController::color = {0, 0, 255, 255};
    UiFrames(3);
    HairCreator* hc = s->GetComponent<HairCreator>();
    // Copied after the first frames, when the strand has its colours. Comparing the whole list
    // catches paint on any vertex, not just near the finger.
    const std::vector<Color32> before = hc->colors;
    actions->SetStandardAction(static_cast<int>(Action::color));
    PressAt(PointOf(s, 6));
    for (int i = 1; i <= 5; ++i) MoveToWorld(PointOf(s, 6) + Vec3{0.03f * i, 0, 0});
    EXPECT_EQ(hc->colors, before);
    // The tool's emission is set to 40, so a rate of 0 means the spray was held back by the empty
    // supply.
    EXPECT_EQ(spray->emission.rateOverTime, 0);
    EXPECT_TRUE(supply->refillButtons.get()->activeSelf());
    ReleaseAt(PointOf(s, 6));
    // Refilled, the same stroke paints and uses the supply up.
    supply->RefillFillAmount(1);
    PressAt(PointOf(s, 6));
    for (int i = 1; i <= 5; ++i) MoveToWorld(PointOf(s, 6) + Vec3{0.03f * i, 0, 0});
    // The stroke repeats the one above at the same point and with the same tool. Only the refill
    // differs, so the paint, the lower supply and the coloured spray all come from it.
    EXPECT_NE(hc->colors, before);
    EXPECT_LT(supply->fillAmount, 1);
    EXPECT_EQ(spray->main.startColor.To32(), (Color32{0, 0, 255, 255}));
    ReleaseAt(PointOf(s, 6));
}

TEST_F(StylingTest, ThePalettePicksWhileItStillSlidesOnceItIsIn) {
    Canvas* canvas = MakeCanvas("UI");
    RectTransform* rt = MakeRect("Palette", &canvas->node(), {0, 0}, {200, 100});
    auto* raw = rt->node().AddComponent<RawImage>();
    // Two pixels of four bytes, all zero at first. Each needs its alpha set as well as its colour,
    // because the picked colours are compared with alpha 255.
    std::vector<uint8_t> rgba(4 * 2 * 1);
    rgba[0] = 255, rgba[3] = 255;           // left: red
    rgba[4 + 1] = 255, rgba[4 + 3] = 255;   // right: green
    raw->texture = Texture::Create(2, 1, rgba);
    auto* marker = MakeImage("Marker", &rt->node(), {0, 0}, {20, 20});
    auto* picker = rt->node().AddComponent<hairsalon::ColorPicker>();
    picker->palette = raw;
    picker->colorPickerToMove = &marker->node();
    picker->colorPicker = marker;
    auto* slider = rt->node().AddComponent<hairsalon::PaletteSlider>();
    UiFrames(2);
    // The state is set by hand after the first frames, so the test does not depend on a slide
    // having been played. Sliding is blocked at the same time, to show that picking goes by the
    // state alone.
    hairsalon::PaletteSlider::currentState = hairsalon::PaletteSlider::SliderState::In;
    slider->canSlide = false;
    const Vec2 centre = rt->ScreenCenter();
    // The palette is 200 units wide, or 100 pixels at the canvas's half scale. Forty pixels left
    // of the centre is therefore inside the red half, and forty to the right inside the green one.
    Press(centre + Vec2{-40, 0});
    EXPECT_EQ(HairBehaviourController::color, (Color32{255, 0, 0, 255}));
    MoveTo(centre + Vec2{40, 0});
    EXPECT_EQ(HairBehaviourController::color, (Color32{0, 255, 0, 255}));
    EXPECT_EQ(marker->color.To32(), (Color32{0, 255, 0, 255}));
    Release(centre);
    // Out: touches leave the colour alone.
    hairsalon::PaletteSlider::currentState = hairsalon::PaletteSlider::SliderState::Out;
    // This press is over red. The colour staying green shows that the touch was ignored and not
    // that it picked the same colour again.
    Press(centre + Vec2{-40, 0});
    EXPECT_EQ(HairBehaviourController::color, (Color32{0, 255, 0, 255}));
    Release(centre);
}

TEST_F(StylingTest, ATextureChangeFadesAndBouncesAgainEvenWithTheSameTexture) {
    Node* s = Strand(0);
    HairCreator* hc = s->GetComponent<HairCreator>();
    // The tool's sound, where the salon keeps it.
    Node* inAction = Node::Create("ToolInActions");
    auto* texturer = Node::Create("TexturerInAction", inAction)->AddComponent<AudioSource>();
    // Half a second of a constant non-zero signal, so the source has something to play when the
    // tool starts it.
    texturer->SetClip(AudioClip::Create("TexturerInAction", std::vector<float>(AudioClip::kSampleRate / 2, 0.5f)));
    {
        // The batch stays open until the closing brace, after the sounds parent has been assigned.
        World::Batch batch;
        auto* sounds = Node::Create("SoundsController")->AddComponent<hairsalon::SoundsController>();
        sounds->toolInActionsSoundsParent = inAction;
    }
    UiFrames(3);
    ASSERT_FALSE(hc->particleSystems.empty());
    const Vec3 rest = s->transform().localScale();
    const int texture = 3;
    actions->SetTextureAction(static_cast<int>(Action::texture1) + texture);
    // The second round applies the texture the strand already has. It must fade, sparkle, sound
    // and bounce just like the first, so the change may not be skipped when nothing differs.
    for (int round = 0; round < 2; ++round) {
        // The sound and the particles are stopped before each round. Otherwise ones left over from
        // the first could pass for ones started by the second.
        texturer->Stop();
        for (const auto& ps : hc->particleSystems) ps->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
        PressAt(PointOf(s, 6));
        MoveToWorld(PointOf(s, 6) + Vec3{0.05f, 0, 0});
        EXPECT_EQ(hc->chosenTextureType, texture);
        EXPECT_TRUE(hc->changed) << round;
        // The strand's sparkles and the tool's sound start with the change.
        int sparkling = 0;
        for (const auto& ps : hc->particleSystems) sparkling += ps && ps->isPlaying() ? 1 : 0;
        EXPECT_EQ(sparkling, static_cast<int>(hc->particleSystems.size())) << round;
        EXPECT_TRUE(texturer->isPlaying()) << round;
        ReleaseAt(PointOf(s, 6));
        UiFrames(25);
        // The neutral tint has an alpha of 128, so a value under 100 shows that the old picture is
        // fading at this moment.
        EXPECT_LT(Tint(s).a, 100) << "faded out, round " << round;
        // The new picture fades in with the bounce: the strand stretches and springs back.
        float stretched = 0;
        bool bounced = false;
        // The bounce is short and its peak falls on no fixed frame, so each frame is looked at and
        // the greatest stretch kept.
        for (int f = 0; f < 90; ++f) {
            UiFrames(1);
            bounced |= hc->hairAnimator && hc->hairAnimator->IsInState(HairCreator::bounce);
            stretched = std::max(stretched, s->transform().localScale().y / rest.y);
        }
        EXPECT_TRUE(bounced) << round;
        EXPECT_GT(stretched, 1.05f) << round;
        // The scale must return exactly. A small remainder would add up with each change of
        // texture.
        EXPECT_EQ(s->transform().localScale(), rest) << round;
        EXPECT_FALSE(hc->changed);
        // Materials are indexed first by length class and then by texture type, so the picture has
        // to match both.
        EXPECT_EQ(s->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture,
                  hc->materials[static_cast<size_t>(hc->chosenTextureLength)][texture]->mainTexture);
    }
}

// Follows a selection through the actions controller to the tool bars and on to the picking
// radius. Four tools spread over two bars are enough to show that markers move, that the radius
// comes from the tool, and that each bar returns to its own last choice.
TEST_F(StylingTest, ToolBarsMarkTheChosenToolSetItsRadiusAndRememberEachBarsLastTool) {
    auto* bars = Node::Create("Bars")->AddComponent<hairsalon::ToolsIndicationManager>();
    bars->hairBehaviourController = hbc;
    bars->actionsController = actions;
    actions->toolsIndicationManager = bars;
    // The list is indexed by action number, so it needs its full size even though only four slots
    // are filled below.
    bars->tools.resize(HairBehaviourController::ACTION_COUNT);
    for (int b = 0; b < 3; ++b) {
        bars->toolbars.emplace_back(Node::Create("Bar" + std::to_string(b)));
        bars->glass.emplace_back(Node::Create("Glass" + std::to_string(b)));
        bars->activeCategoryToggles.emplace_back(Node::Create("Tab" + std::to_string(b)));
    }
    struct Made {
        int action;
        const char* name;
        float radius;
    };
    for (Made m : {Made{0, "Brush", 0.6f}, Made{4, "Scissors", 0.08f}, Made{5, "Coloring", 0.5f}, Made{9, "Texture3", 0.3f}}) {
        Node* n = Node::Create(m.name);
        auto* tool = n->AddComponent<hairsalon::HairTool>();
        tool->actionRadius = m.radius;
        tool->indicator = Node::Create(std::string(m.name) + "Glow");
        tool->selectionMarker = Node::Create(std::string(m.name) + "Marker");
        // Actions below 6 belong to the standard bar and the others to the texture bar. The tool's
        // own nodes are entered in that bar's lists, so a selection there can switch its
        // neighbours off.
        auto& indicators = m.action < 6 ? bars->standardToolsIndicators : bars->textureToolsIndicators;
        auto& markers = m.action < 6 ? bars->standardToolsSelectionMarkers : bars->textureToolsSelectionMarkers;
        indicators.emplace_back(tool->indicator.get());
        markers.emplace_back(tool->selectionMarker.get());
        bars->tools[static_cast<size_t>(m.action)] = tool;
    }
    UiFrames(2);  // starts on the standard bar with the brush
    EXPECT_EQ(hbc->actionIndex, 0);
    EXPECT_TRUE(bars->tools[0].get()->indicator.get()->activeSelf());
    actions->SetStandardAction(static_cast<int>(Action::cut));
    // Choosing the scissors must also switch the brush's indicator off, since only one tool is
    // shown as chosen.
    EXPECT_FALSE(bars->tools[0].get()->indicator.get()->activeSelf());
    EXPECT_TRUE(bars->tools[4].get()->selectionMarker.get()->activeSelf());
    EXPECT_FLOAT_EQ(Raycaster::raycastRadius, 0.08f);
    // The colour tool shows the palette, not a marker.
    actions->SetStandardAction(static_cast<int>(Action::color));
    EXPECT_TRUE(bars->tools[5].get()->indicator.get()->activeSelf());
    EXPECT_FALSE(bars->tools[5].get()->selectionMarker.get()->activeSelf());
    bars->EnableCategory(1);
    EXPECT_FALSE(bars->toolbars[0].get()->activeSelf());
    EXPECT_TRUE(bars->toolbars[1].get()->activeSelf());
    EXPECT_EQ(hbc->actionIndex, static_cast<int>(Action::texture1));  // the bar's first tool until one is chosen
    // From here each bar has a choice to remember: the colour tool on bar 0 and action 9 on bar 1.
    // Switching back and forth must bring back each one, together with its radius.
    actions->SetTextureAction(9);
    bars->EnableCategory(0);
    EXPECT_EQ(hbc->actionIndex, static_cast<int>(Action::color));
    bars->EnableCategory(1);
    EXPECT_EQ(hbc->actionIndex, 9);
    EXPECT_FLOAT_EQ(Raycaster::raycastRadius, 0.3f);
}
