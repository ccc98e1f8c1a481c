// The shampoos and sparkles: objects stick to the points and scalp vertices under the finger,
// follow them, pop when rubbed, rinsed or cut off, come from a capped pool, and are saved and
// restored per character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/templates/FoamTemplates.h"
#include "content/templates/HairTemplates.h"
#include "content/templates/StrandBuilder.h"
#include "content/templates/ToolParticles.h"
#include "engine/core/Resources.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "src/hair/ActionsController.h"
#include "src/hair/Consumable.h"
#include "src/hair/ConsumablesController.h"
#include "src/hair/FoamContainer.h"
#include "src/hair/FoamPool.h"
#include "src/hair/FoamScaler.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairParticlesController.h"
#include "src/hair/HairStats.h"
#include "src/hair/Raycaster.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/GameManager.h"
#include "support/TempFolder.h"

namespace {

using namespace engine;
using hairsalon::FoamScaler;
using hairsalon::HairBehaviourController;
using hairsalon::HairParticlesController;
using hairsalon::HairStats;
using hairsalon::Raycaster;
using Action = hairsalon::ActionsController::Action;
using testing_support::StepFrame;
using testing_support::StepFrames;

// Customer > Seat > {Head, Customer_HairScalp (a row of scalp vertices at y = 3.4)}, Customer > HairPool > strands.
class FoamTest : public testing_support::TempFolder {
protected:
    // Builds by hand the small world the foam code works in. Much of what it needs, such as the
    // head, the scalp, the point lists, the pick radius and the selected character, is kept in
    // statics, so these are assigned again for every test.
    void SetUp() override {
        TempFolder::SetUp();
        Input::SetScreenSize(960, 540);
        // Cleared before the three registrations, so only templates registered here can be
        // instantiated.
        Resources::Clear();
        content::RegisterHairTemplates();
        content::RegisterToolParticles();
        content::RegisterFoamTemplates();
        hairsalon::GameManager::sceneIsHairstyling = true;
        // Saved foam is stored under this name: the tests below read and damage a record called
        // "Customer_Foams".
        hairsalon::GameManager::selectedCharacterName = "Customer";
        Node* cam = Node::Create("Main Camera");
        cam->tag = "MainCamera";
        // Stands 10 units in front of the plane z = 0, in which the strands and the scalp row lie.
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        Node* character = Node::Create("Customer");
        seat = Node::Create("Seat", character);
        HairStats::head = Node::Create("Head", seat);
        Node* scalp = Node::Create("Customer_HairScalp", seat);
        auto* mesh = scalp->AddComponent<MeshFilter>();
        mesh->mesh = std::make_shared<Mesh>();
        std::vector<Vec3> row;
        // Nine vertices from x = 2 to x = 4 in steps of 0.25, to the right of the strands, which
        // the tests place at x = 0, 0.6 or 1.5. Vertex 4, for example, is at x = 3.
        for (int i = 0; i < 9; ++i) row.push_back({2.0f + 0.25f * static_cast<float>(i), 3.4f, 0});
        mesh->mesh->SetVertices(row);
        HairStats::hairScalp = mesh;
        pool = Node::Create("HairPool", character);
        Node* c = Node::Create("Controller");
        hbc = c->AddComponent<HairBehaviourController>();
        hbc->hairDragWhenLoose = hbc->hairDragWhenStationary = 1;
        // A squared distance, as the check in the first test shows: 0.04 stands for 0.2 units.
        // Neighbouring points about 0.21 apart can therefore both carry an object.
        hbc->minDistanceToFoamObject = 0.04f;
        hbc->shampooConsumingSpeed = 1;
        hbc->actionIndex = -1;
        auto* ray = c->AddComponent<Raycaster>();
        ray->hbc = hbc;
        actions = c->AddComponent<hairsalon::ActionsController>();
        actions->hairBehaviourController = hbc;
        particles = Node::Create("Particles")->AddComponent<HairParticlesController>();
        // Points of a strand lie about 0.21 apart: this picks the ones right under the finger.
        Raycaster::raycastRadius = 0.02f;
    }

    // Adds a strand and then rebuilds the shared lists from all strands in creation order. Indices
    // of earlier strands stay valid, and the points of a new strand follow behind them.
    Node* Strand(float x) {
        content::StrandSettings s;
        s.name = "S" + std::to_string(strands.size());
        s.localPosition = {x, 3, 0};
        Node* n = content::BuildStrand(*pool, s);
        strands.push_back(n);
        HairStats::hairCreators.clear();
        HairStats::pointsRb.clear();
        for (Node* st : strands) {
            HairStats::hairCreators.emplace_back(st->GetComponent<hairsalon::HairCreator>());
            // The points form a chain in which each one is the first child of the one before. The
            // walk ends at a node without children and takes only nodes that have a body.
            for (Node* p = st->GetChild(0); p; p = p->childCount() ? p->GetChild(0) : nullptr)
                if (auto* b = p->GetComponent<RigidBody2D>()) HairStats::pointsRb.emplace_back(b);
        }
        HairStats::activePointsRb = HairStats::pointsRb;
        return n;
    }
    // Point 0 is the first child of the strand, and every further step goes one level down. The
    // strand must have more than i points, as nothing here checks for the end of the chain.
    static Node* PointNode(Node* strand, int i) {
        Node* p = strand->GetChild(0);
        for (int k = 0; k < i; ++k) p = p->GetChild(0);
        return p;
    }
    static Vec3 PointOf(Node* strand, int i) { return PointNode(strand, i)->transform().position(); }
    // Pointer input arrives in screen coordinates, so the tests name world positions and convert
    // them through the camera.
    Vec2 Screen(Vec3 w) const {
        const Vec3 s = camera->WorldToScreenPoint(w);
        return {s.x, s.y};
    }
    // Queues the event and runs one frame, since the game only sees it during a frame. Move and
    // Release work the same way, so each of them also advances the physics by a frame.
    void Press(Vec3 w) {
        Input::QueuePointerDown(Screen(w));
        StepFrame();
    }
    void Move(Vec3 w) {
        Input::QueuePointerMove(Screen(w));
        StepFrame();
    }
    void Release(Vec3 w) {
        Input::QueuePointerUp(Screen(w));
        StepFrame();
    }
    // Selects a shampoo-bar tool (29 ... 34) and drags over the points `from` ... `to` of `s`, then lifts.
    void Lather(int action, Node* s, int from, int to) {
        actions->SetShampooAction(action);
        Press(PointOf(s, from));
        // Positions are read anew for every move, because the strand goes on swinging between
        // frames and an old position could miss a point at the small pick radius.
        for (int i = from; i <= to; ++i) Move(PointOf(s, i));
        Release(PointOf(s, to));
    }
    // The objects that still count as foam. One that is popping has already left this list
    // although its node exists, so tests that look for popping objects go through the pool
    // instead.
    static std::vector<FoamScaler*> Live() {
        std::vector<FoamScaler*> out;
        for (const auto& ref : HairBehaviourController::foamObjects)
            if (FoamScaler* f = ref.get()) out.push_back(f);
        return out;
    }
    hairsalon::FoamPool& Pool() { return *hbc->foamPool.get(); }
    // Places one object directly, without finger, tool or supply. The index means a scalp vertex
    // if onScalp is set and otherwise a place in pointsRb; vertices are stored in the scalp's own
    // space, hence the conversion to world space.
    FoamScaler* Put(int index, const char* type, bool onScalp) {
        const Vec3 at = onScalp ? HairStats::hairScalp->transform().TransformPoint(HairStats::hairScalp->mesh->vertices()[
                                      static_cast<size_t>(index)])
                                : HairStats::pointsRb[static_cast<size_t>(index)]->transform().position();
        return particles->InstantiateParticles(index, at, type, onScalp);
    }

    Camera* camera = nullptr;
    Node* seat = nullptr;
    Node* pool = nullptr;
    HairBehaviourController* hbc = nullptr;
    hairsalon::ActionsController* actions = nullptr;
    HairParticlesController* particles = nullptr;
    // In creation order, which also decides the point indices.
    std::vector<Node*> strands;
};

TEST_F(FoamTest, LatherSticksToThePickedPointsAndFollowsASwingingStrand) {
    Node* s = Strand(0);
    StepFrames(3);
    Lather(static_cast<int>(Action::shampoo1), s, 2, 9);
    std::vector<FoamScaler*> live = Live();
    // The stroke passes eight points, but the spawn distance may turn some of them down, so only a
    // minimum is asked for.
    ASSERT_GE(live.size(), 3u);
    for (FoamScaler* f : live) {
        EXPECT_EQ(f->type, "Foam1");
        // A valid point index means the object hangs on the strand and not on a scalp vertex.
        EXPECT_GE(f->rbIndex, 0);
        EXPECT_EQ(f->node().parent(), seat) << "under the node above the head";
    }
    // Never closer than the spawn distance to each other.
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j) {
            const Vec2 d = live[i]->transform().position().xy() - live[j]->transform().position().xy();
            // Both sides are squared distances, with a little slack for rounding.
            EXPECT_GE(d.SqrLength(), hbc->minDistanceToFoamObject - 1e-5f);
        }
    // A swing: every object sits on its point at the end of every frame.
    const Vec3 tipBefore = PointOf(s, 12);
    for (int frame = 0; frame < 40; ++frame) {
        // Twenty frames of push to the right, then twenty to the left, so the strand both speeds
        // up and turns back.
        for (const auto& ref : HairStats::pointsRb) ref->AddForce({frame < 20 ? 6.0f : -6.0f, 0});
        StepFrame();
        for (FoamScaler* f : Live()) {
            const Vec3 p = HairStats::pointsRb[static_cast<size_t>(f->rbIndex)]->transform().position();
            // The tight tolerance demands that foam is placed after the physics has moved the
            // points; following one step earlier would leave it visibly behind during the swing.
            EXPECT_NEAR(f->transform().position().x, p.x, 1e-5f);
            EXPECT_NEAR(f->transform().position().y, p.y, 1e-5f);
        }
    }
    // Without real movement the checks above would pass even for foam that follows nothing.
    EXPECT_GT(std::abs(PointOf(s, 12).x - tipBefore.x), 0.3f) << "the strand did swing";
    // Grown to its own random size by now, tilted within the template's range.
    for (FoamScaler* f : Live()) {
        // The target size was picked at random between the template's limits, so it is compared
        // with the object's own initialScale and that value with the limits.
        EXPECT_NEAR(f->transform().lossyScale().x, f->initialScale.x, 1e-4f);
        EXPECT_LE(std::abs(f->initialRotation.z), f->maxRotation);
        EXPECT_GE(f->initialScale.x, f->minScale);
        EXPECT_LE(f->initialScale.x, f->maxScale);
    }
}

TEST_F(FoamTest, RubbingOneSpotPopsTheBubblesUnderTheFingerAndSpawnsNewOnes) {
    Node* s = Strand(0);
    StepFrames(3);
    actions->SetShampooAction(static_cast<int>(Action::shampoo2));
    const Vec3 spot = PointOf(s, 5);
    Press(spot);
    // A set of addresses, so an object that is re-used and popped twice counts once. The test thus
    // asks for ten different objects, while the pool may have made twenty at most.
    std::set<const FoamScaler*> popped;
    for (int i = 0; i < 30; ++i) {
        // Moves 0.01 to either side of the spot, half the pick radius, so the finger keeps rubbing
        // without leaving the place.
        Move(spot + Vec3{i % 2 ? 0.01f : -0.01f, 0, 0});
        for (const auto& ref : Pool().objects())
            if (const FoamScaler* f = ref.get(); f && f->popping()) popped.insert(f);
        // The object on the picked point is always a fresh one.
        ASSERT_FALSE(Live().empty());
    }
    Release(spot);
    EXPECT_GE(popped.size(), 10u);
    // Popped ones are parked for re-use, so the pool stayed small.
    EXPECT_LE(Pool().made(), 20);
}

TEST_F(FoamTest, AnEmptySupplyOpensTheRefillPanelAndSpawnsNothing) {
    Node* s = Strand(0);
    auto* panel = Node::Create("Refills")->AddComponent<hairsalon::ConsumablesController>();
    auto* supply = Node::Create("Particles1")->AddComponent<hairsalon::Consumable>();
    supply->consumablesController = panel;
    supply->refillButtons = Node::Create("Particles1Refill");
    // Hidden at first, so that finding it active later proves the empty supply opened it.
    supply->refillButtons.get()->SetActive(false);
    panel->consumables.emplace_back(supply);
    hbc->particles1Consumable = supply;
    supply->fillAmount = 0;
    StepFrames(3);
    Lather(static_cast<int>(Action::particles1), s, 2, 8);
    EXPECT_TRUE(Live().empty());
    // Not even a parked object was made: the supply is asked before the pool.
    EXPECT_EQ(Pool().made(), 0);
    EXPECT_TRUE(supply->refillButtons.get()->activeSelf());
    // Refilled, the same stroke sparkles and uses the supply up.
    supply->RefillFillAmount(1);
    Lather(static_cast<int>(Action::particles1), s, 2, 8);
    EXPECT_FALSE(Live().empty());
    // The refill set it to 1, so a smaller value means the stroke was paid for.
    EXPECT_LT(supply->fillAmount, 1);
}

TEST_F(FoamTest, ACutPopsTheFoamOnTheCutPartAndOnTheScalpAndKeepsTheRest) {
    Node* s = Strand(0);
    StepFrames(3);
    // Point 2 lies above the later cut at point 5 and point 9 below it; the third object sits on
    // the scalp, away from the strand.
    FoamScaler* kept = Put(2, "Foam1", false);
    FoamScaler* cutOff = Put(9, "Foam3", false);
    FoamScaler* onScalp = Put(4, "Particles2", true);
    ASSERT_TRUE(kept && cutOff && onScalp);
    StepFrames(20);
    actions->SetStandardAction(static_cast<int>(Action::cut));
    // The finger goes down 0.02 to the left of point 5 and then moves to 0.02 on its right, so the
    // short stroke crosses the strand there.
    Press(PointOf(s, 5) + Vec3{-0.02f, 0, 0});
    Move(PointOf(s, 5) + Vec3{0.02f, 0, 0});
    // The points below are nested in this one, so a zero scale here flattens the whole rest of the
    // strand.
    EXPECT_EQ(PointNode(s, 5)->transform().localScale().x, 0) << "cut at point 5";
    EXPECT_EQ(Live(), std::vector<FoamScaler*>{kept});
    // Already out of the live list but still shrinking, which is why popping is checked
    // separately.
    EXPECT_TRUE(cutOff->popping());
    EXPECT_TRUE(onScalp->popping());
    Release(PointOf(s, 5));
    // Enough frames for the popping to finish. The nodes are parked and not destroyed, so the raw
    // pointers may still be used below.
    StepFrames(12);
    EXPECT_FALSE(cutOff->node().activeSelf()) << "gone (parked) once popped";
    EXPECT_FALSE(onScalp->node().activeSelf());
    EXPECT_TRUE(kept->node().activeSelf());
}

TEST_F(FoamTest, TheShowerRinsesAllFoamEachBubbleInItsOwnTime) {
    Node* s = Strand(0);
    Strand(1.5f);
    StepFrames(3);
    // Twelve objects on the even points 0 to 22, of two types in turn. The next line adds five on
    // the scalp vertices 0, 2, 4, 6 and 8, which makes the 17 expected below.
    for (int i = 0; i < 24; i += 2) ASSERT_TRUE(Put(i, i % 4 ? "Foam2" : "Particles3", false));
    for (int v = 0; v < 9; v += 2) ASSERT_TRUE(Put(v, "Foam1", true));
    StepFrames(20);
    ASSERT_EQ(Pool().alive(), 17);
    actions->SetStandardAction(static_cast<int>(Action::wash));
    // Pressed two units to the left of the strand, so the rinse does not depend on what is under
    // the finger.
    Press(PointOf(s, 3) + Vec3{-2, 0, 0});
    // All of it leaves the live list in the first frame, while the pool goes on counting the
    // bubbles until they have vanished.
    EXPECT_TRUE(Live().empty());
    std::set<int> dropFrames;
    int last = Pool().alive();
    for (int frame = 0; frame < 60 && Pool().alive() > 0; ++frame) {
        StepFrame();
        // Notes the frames in which the count fell. If all bubbles went together there would be
        // just one such frame.
        if (Pool().alive() < last) dropFrames.insert(frame);
        last = Pool().alive();
    }
    Release(PointOf(s, 3));
    EXPECT_EQ(Pool().alive(), 0);
    EXPECT_GE(dropFrames.size(), 5u) << "the bubbles went one after another, not all at once";
}

TEST_F(FoamTest, ARestoredSetSitsOnTheSamePointsAndVertices) {
    Node* s = Strand(0);
    Strand(1.5f);
    StepFrames(3);
    struct Placed {
        int index;
        const char* type;
        bool onScalp;
    };
    // Points and vertices mixed, with different types. The comparison below goes by position, so
    // loading also has to keep the order of the saved list.
    const std::vector<Placed> placed{{3, "Foam2", false}, {17, "Particles2", false}, {1, "Particles1", true},
                                     {6, "Foam3", true}};
    for (const Placed& p : placed) ASSERT_TRUE(Put(p.index, p.type, p.onScalp));
    StepFrames(5);
    // One popping when the game saves is not kept.
    Put(9, "Foam1", false)->ScaleOutAndDestroy(false);
    hairsalon::GameManager::SaveAllData();
    // Waits for the record to be written, as it is read back further down.
    hairsalon::DataManager::Flush();
    // Parked and popping objects are removed as well, so everything found after loading must have
    // come from the record.
    for (const auto& ref : Pool().objects())
        if (FoamScaler* f = ref.get()) DestroyImmediate(&f->node());
    HairBehaviourController::foamObjects.clear();
    // With the strand moved by 0.4, a stored position would be wrong now; only an object placed by
    // its point index passes.
    s->transform().SetPosition({0.4f, 3, 0});  // she sits a little further right now
    StepFrame();

    particles->LoadParticles();
    StepFrame();
    std::vector<FoamScaler*> live = Live();
    ASSERT_EQ(live.size(), placed.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        FoamScaler* f = live[i];
        EXPECT_EQ(f->type, placed[i].type);
        // One of the two indices names the anchor and the other must be -1, so an object never
        // belongs to both a point and a vertex.
        EXPECT_EQ(placed[i].onScalp ? f->svIndex : f->rbIndex, placed[i].index);
        EXPECT_EQ(placed[i].onScalp ? f->rbIndex : f->svIndex, -1);
        const Vec3 anchor =
            placed[i].onScalp ? HairStats::hairScalp->transform().TransformPoint(
                                    HairStats::hairScalp->mesh->vertices()[static_cast<size_t>(placed[i].index)])
                              : HairStats::pointsRb[static_cast<size_t>(placed[i].index)]->transform().position();
        EXPECT_NEAR(f->transform().position().x, anchor.x, 1e-4f) << placed[i].type;
        EXPECT_NEAR(f->transform().position().y, anchor.y, 1e-4f) << placed[i].type;
    }
    // The first entry sits on a strand point and has to be drawn in the order of the front hair.
    EXPECT_EQ(live[0]->GetComponent<SpriteRenderer>()->sortingOrder, HairParticlesController::kFrontHairOrder);
}

TEST_F(FoamTest, SavedEntriesThatFitNothingAreLeftOutAndADamagedRecordLeavesNoFoam) {
    Strand(0);
    StepFrames(3);
    hairsalon::FoamContainer saved;
    // Only the first and the last entry fit. The others name a point or a vertex far beyond the
    // lists, a type without a template, or no anchor at all with both indices at -1.
    saved.foams = {{2, -1, "Foam1", {}},       {9999, -1, "Foam1", {}}, {-1, 9999, "Foam2", {}},
                   {3, -1, "Shampoo9", {}},    {-1, -1, "Foam1", {}},   {-1, 2, "Particles3", {}}};
    hairsalon::DataManager::SaveData("Customer_Foams", saved);
    hairsalon::DataManager::Flush();
    particles->LoadParticles();
    std::vector<FoamScaler*> live = Live();
    ASSERT_EQ(live.size(), 2u);
    // A bad entry is skipped by itself: the good one after four bad ones is still restored.
    EXPECT_EQ(live[0]->rbIndex, 2);
    EXPECT_EQ(live[1]->svIndex, 2);

    for (const auto& ref : Pool().objects())
        if (FoamScaler* f = ref.get()) DestroyImmediate(&f->node());
    HairBehaviourController::foamObjects.clear();
    // The record breaks off in the middle of its list and the backup is no record at all, so
    // neither can stand in for the other. Each stream is a temporary that closes at the end of its
    // statement, so both files are complete before the load.
    std::ofstream(hairsalon::DataManager::SavedPath("FoamContainer", "Customer_Foams")) << "{\"foams\": [";
    std::ofstream(hairsalon::DataManager::SavedPath("FoamContainer", "Customer_Foams") + ".backup") << "garbage";
    particles->LoadParticles();
    EXPECT_TRUE(Live().empty());
}

TEST_F(FoamTest, ThePoolNeverHasMoreThanItsCapOutOrMade) {
    Node* s = Strand(0);
    Strand(0.6f);
    StepFrames(3);
    Pool().maxAlive = 6;
    // Wide enough that a finger halfway between the strands at 0 and 0.6 reaches points on both,
    // which asks for far more objects than the cap of 6 allows.
    Raycaster::raycastRadius = 0.6f;
    for (int action : {static_cast<int>(Action::shampoo1), static_cast<int>(Action::particles3)}) {
        actions->SetShampooAction(action);
        Press(PointOf(s, 1));
        for (int i = 0; i < 40; ++i) {
            // Runs over the points 1 to 12 again and again; 40 moves make three full rounds and a
            // little more.
            Move(PointOf(s, 1 + i % 12) + Vec3{0.3f, 0, 0});
            ASSERT_LE(Pool().alive(), 6);
            // Counts objects ever made, parked ones included, so staying at 6 means that old ones
            // are used again.
            ASSERT_LE(Pool().made(), 6);
        }
        Release(PointOf(s, 1));
        EXPECT_FALSE(Live().empty());
        // Foam of the second tool must have the second type, even where it takes the place of an
        // object the first tool left behind.
        for (FoamScaler* f : Live()) EXPECT_EQ(f->type, action == static_cast<int>(Action::shampoo1) ? "Foam1" : "Particles3");
        // Rinsed off before the next tool, so the second one re-uses or replaces parked objects.
        HairBehaviourController::Instance()->RemoveFoam(false, true);
        // Gives the popping time to finish, so the objects are parked before the next tool asks
        // for some.
        StepFrames(15);
    }
}

}  // namespace
