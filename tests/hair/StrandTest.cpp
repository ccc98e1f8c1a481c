/*
 * Checks single strands of hair: how a chain of physics points becomes a ribbon mesh, and how
 * colours, mass, sorting order, tint and length follow that chain. The fixture resets the engine,
 * registers the hair templates and gives each test an empty pool. Tests build strands in it, step
 * frames so that the strand's components set themselves up, then read the results. Where a test
 * cuts or regrows a strand through point scales, it calls the matching Recalculate method before
 * it checks counts, colours or mass. The last test needs no strand and compares the generated hair
 * textures pixel by pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/art/HairTextures.h"
#include "content/templates/HairTemplates.h"
#include "content/templates/StrandBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Texture.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairLayerSwitcher.h"
#include "src/hair/HairPathCreator.h"
#include "src/hair/HairPointsPlacer.h"
#include "support/FrameDriver.h"

using namespace hairsalon;
using engine::Color32;
using engine::Node;
using testing_support::StepFrame;
using testing_support::StepFrames;

namespace {
class StrandTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetEngine();
        content::RegisterHairTemplates();
        pool = Node::Create("HairPool");
    }
    // An unnamed strand gets the next name, S0, S1 and so on, so strands built with default
    // settings in one test never share a name. No frame has run when this returns, so a test can
    // still change the components before their first frame.
    Node* Strand(content::StrandSettings s = {}) {
        if (s.name.empty()) s.name = "S" + std::to_string(counter++);
        return content::BuildStrand(*pool, s);
    }
    // Follows child 0 from the strand down to the first node without children, so it relies on
    // each point holding the next one as its first child. Index 0 is the Root and index k the
    // point named k.
    static std::vector<Node*> Chain(Node* strand) {
        std::vector<Node*> out;
        for (Node* n = strand->GetChild(0); n; n = n->childCount() ? n->GetChild(0) : nullptr) out.push_back(n);
        return out;  // Root first
    }
    Node* pool = nullptr;
    int counter = 0;
};
}  // namespace

// Each ribbon point has two vertices, so 48 points give 96. The 47 gaps between neighbouring
// points take two triangles each, 94 * 3 = 282 indices. The chain of 14 is the Root plus 13
// points.
TEST_F(StrandTest, FullLengthStrandDrawsFortyEightPoints) {
    Node* s = Strand();
    StepFrame();
    auto* hc = s->GetComponent<HairCreator>();
    EXPECT_EQ(hc->maxPointsCount, 48);
    EXPECT_EQ(hc->mesh->vertices().size(), 96u);
    EXPECT_EQ(hc->mesh->triangles().size(), 94u * 3);
    EXPECT_EQ(hc->mesh->colors().size(), 96u);
    auto chain = Chain(s);
    ASSERT_EQ(chain.size(), 14u);
    EXPECT_EQ(chain[0]->name, "Root");
    EXPECT_EQ(chain[1]->name, "1");
    EXPECT_EQ(chain[13]->name, "13");
}

TEST_F(StrandTest, RibbonStartsAtTheRootAndStopsOneSpacingShortOfTheTip) {
    Node* s = Strand();
    StepFrames(2);
    auto* hc = s->GetComponent<HairCreator>();
    const auto& v = hc->mesh->vertices();
    // Mesh vertices are in the strand's own space, while the chain positions below are world
    // positions, so they must be converted before the two can be compared.
    auto world = [&](size_t i) { return s->transform().TransformPoint(v[i]).xy(); };
    auto chain = Chain(s);
    engine::Vec2 root = chain[1]->transform().position().xy();
    engine::Vec2 first = (world(0) + world(1)) * 0.5f;
    EXPECT_LT(engine::Vec2::Distance(first, root), 1e-3f);
    // Texture: v = 1 at the root, 0 at the last point; u = 1 on the left vertex.
    const auto& uv = hc->mesh->uv();
    EXPECT_FLOAT_EQ(uv[0].y, 1.0f);
    EXPECT_FLOAT_EQ(uv[0].x, 1.0f);
    EXPECT_FLOAT_EQ(uv[1].x, 0.0f);
    EXPECT_FLOAT_EQ(uv[94].y, 0.0f);
    float length = hc->path->GetHairLength(hc->resolution);
    engine::Vec2 last = (world(94) + world(95)) * 0.5f;
    engine::Vec2 tip = chain.back()->transform().position().xy();
    // Ribbon points lie length / 48 apart starting at the root, so the 48th is 47 spacings along
    // and one short of the tip. Vertices 94 and 95 are its left and right pair, and their midpoint
    // is the point itself.
    EXPECT_NEAR(engine::Vec2::Distance(last, tip), length / 48, 0.02f);
}

TEST_F(StrandTest, ColoursKeepTheRootEndWhenCutAndGrowFromTheRoot) {
    Node* s = Strand();
    StepFrame();
    auto* hc = s->GetComponent<HairCreator>();
    // Each vertex colour carries its own index in the red channel, so the checks below can tell
    // which old entry ended up where. The highest index, 95, fits in eight bits.
    for (size_t i = 0; i < hc->colors.size(); ++i) hc->colors[i] = Color32{static_cast<uint8_t>(i), 0, 0, 255};
    hc->initialColor = {9, 9, 9, 255};
    auto chain = Chain(s);
    // Points 11 and 12 at length 0: 48 - 2 * 4 = 40 ribbon points.
    chain[11]->transform().SetLocalScale({0, 1, 1});
    chain[12]->transform().SetLocalScale({0, 1, 1});
    hc->RecalculateCurrentPointsCount();
    EXPECT_EQ(hc->maxPointsCount, 40);
    hc->RecalculateColors();
    ASSERT_EQ(hc->colors.size(), 80u);
    // Cutting drops entries from the tip end of the list: 80 of the 96 remain, and none of them
    // moves.
    for (size_t i = 0; i < 80; ++i) EXPECT_EQ(hc->colors[i].r, i);

    chain[11]->transform().SetLocalScale({1, 1, 1});
    chain[12]->transform().SetLocalScale({1, 1, 1});
    hc->RecalculateCurrentPointsCount();
    hc->RecalculateColors();
    ASSERT_EQ(hc->colors.size(), 96u);
    // Growing back from 40 to 48 points needs 8 * 2 = 16 new entries. They go in at the front with
    // the initial colour, and the old entries shift 16 places towards the tip, so old entry 0 is
    // now at index 16.
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(hc->colors[i], (Color32{9, 9, 9, 255}));
    for (size_t i = 16; i < 96; ++i) EXPECT_EQ(hc->colors[i].r, i - 16);
}

TEST_F(StrandTest, ZeroPointsGiveAnEmptyMesh) {
    Node* s = Strand();
    StepFrame();
    for (Node* p : Chain(s)) p->transform().SetLocalScale({0, 1, 1});
    auto* hc = s->GetComponent<HairCreator>();
    hc->RecalculateCurrentPointsCount();
    // The count changes with the recalculation, but the mesh is looked at only after another frame
    // has run.
    StepFrame();
    EXPECT_EQ(hc->maxPointsCount, 0);
    EXPECT_TRUE(hc->mesh->vertices().empty());
    EXPECT_TRUE(hc->mesh->triangles().empty());
}

TEST_F(StrandTest, MassFollowsTheLengthFactor) {
    Node* s = Strand();
    auto chain = Chain(s);
    // Pairs of length factor and expected mass. They lie on 0.2 + 1.8 * factor, capped at 1: a
    // factor of 0.25 gives 0.65, and 4/9 is where the cap is just reached. Even a fully cut point
    // keeps a mass of 0.2.
    const std::vector<std::pair<float, float>> cases = {{0.0f, 0.2f}, {0.25f, 0.65f}, {4.0f / 9.0f, 1.0f}, {1.0f, 1.0f}};
    for (size_t i = 0; i < cases.size(); ++i) chain[i + 1]->transform().SetLocalScale({cases[i].first, 1, 1});
    s->GetComponent<HairCreator>()->RecalculateMass();
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(chain[i + 1]->GetComponent<engine::RigidBody2D>()->mass(), cases[i].second, 1e-5f) << cases[i].first;
}

// Without a braid the left layer applies strictly between 60 and 260 degrees, both bounds going to
// the right layer. A braid ignores both layers: 100 at 20 and 160 degrees, 61 at the angles tested
// between them.
TEST_F(StrandTest, LayerRuleAtItsBounds) {
    struct Case {
        float z;
        bool braid;
        int order;
    };
    // left 7, right 3
    for (Case k : {Case{60, false, 3}, Case{60.01f, false, 7}, Case{259.99f, false, 7}, Case{260, false, 3},
                   Case{0, false, 3}, Case{270, false, 3}, Case{20, true, 100}, Case{20.01f, true, 61},
                   Case{160, true, 100}, Case{90, true, 61}})
        EXPECT_EQ(HairLayerSwitcher::OrderFor(k.z, k.braid, 7, 3), k.order) << k.z << " braid " << k.braid;
}

TEST_F(StrandTest, SwitcherPicksTheLayerFromTheFirstPointAndWaitsForTheChain) {
    Node* s = Strand();
    auto* sw = s->GetComponent<HairLayerSwitcher>();
    sw->leftLayer = 7;
    sw->rightLayer = 3;
    auto* group = s->GetComponent<engine::SortingGroup>();
    group->sortingOrder = 42;
    // Until the placer has filled its list the order stays as stored.
    auto* placer = s->GetComponent<HairPointsPlacer>();
    // Both steps are needed: with the list merely emptied, an enabled placer could fill it again
    // during the frames that follow, and the switcher would have a first point to go by.
    placer->rigidPoints.clear();
    placer->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(group->sortingOrder, 42);
    placer->SetEnabled(true);
    StepFrame();
    EXPECT_EQ(group->sortingOrder, 3);  // hanging down: z near 270
    EXPECT_EQ(sw->firstPoint.get(), Chain(s)[1]);
}

TEST_F(StrandTest, BackAndFrontTintsEndNeutralAfterAMaterialChange) {
    Node* back = Strand({.back = true});
    Node* front = Strand();
    StepFrame();
    // Reads the tint from the renderer's own material, so the back and front strands are looked at
    // separately.
    auto tint = [](Node* n) {
        return n->GetComponent<engine::MeshRenderer>()->material()->GetColor32(HairCreator::tintColor);
    };
    EXPECT_EQ(tint(back), (Color32{110, 110, 110, 128}));
    EXPECT_EQ(tint(front), (Color32{128, 128, 128, 128}));
    for (Node* n : {back, front}) {
        auto* hc = n->GetComponent<HairCreator>();
        // The change is restarted with the material the strand already has, so the test sees only
        // the fade and the tint it leaves. The back strand starts at 110 and must still end at the
        // neutral 128.
        hc->StartSequence(hc->ChangeMaterial(0.2f, 0.3f, hc->ChosenMaterial()));
    }
    StepFrames(10);  // inside the 0.3 s wait
    EXPECT_TRUE(back->GetComponent<HairCreator>()->changed);
    EXPECT_FALSE(back->GetComponent<HairCreator>()->isInteracting);
    StepFrames(15);  // fading
    EXPECT_TRUE(back->GetComponent<HairCreator>()->isInteracting);
    StepFrames(40);
    for (Node* n : {back, front}) {
        EXPECT_EQ(tint(n), (Color32{128, 128, 128, 128}));
        EXPECT_FALSE(n->GetComponent<HairCreator>()->changed);
        EXPECT_FALSE(n->GetComponent<HairCreator>()->isInteracting);
    }
}

TEST_F(StrandTest, StrandWithoutRootGetsOneOnItsFirstFrame) {
    Node* s = Strand();
    // Take the Root away, as an older stored strand would have it.
    Node* root = s->GetChild(0);
    Node* first = root->GetChild(0);
    // The first point is moved out before the Root is destroyed, since destroying a node takes its
    // children with it.
    first->SetParent(s);
    engine::DestroyImmediate(root);
    s->GetComponent<HairPointsPlacer>()->rigidPoints.clear();
    StepFrame();
    ASSERT_EQ(s->GetChild(0)->name, "Root");
    EXPECT_EQ(s->GetChild(0)->GetChild(0), first);
    // The rebuilt list holds the 13 points without the new Root.
    EXPECT_EQ(s->GetComponent<HairPointsPlacer>()->rigidPoints.size(), 13u);
}

TEST_F(StrandTest, ChainLengthAgainstAnchors) {
    // More points than anchors: only the first ones drive the path.
    Node* s = Strand({.anchors = 5});
    auto* pc = s->GetComponent<HairPathCreator>();
    pc->path = std::make_shared<HairPath>(engine::Vec2{0, 0}, 3);
    auto* placer = s->GetComponent<HairPointsPlacer>();
    placer->rigidPoints.clear();
    StepFrames(2);
    EXPECT_FALSE(placer->invalidChain());
    // A path of 3 anchors has two segments of three points each plus the starting point, 2 * 3 + 1
    // = 7. Index 6 is therefore the third anchor, which must sit on the third point of the chain.
    EXPECT_EQ(pc->path->NumPoints(), 7);
    EXPECT_EQ((*pc->path)[6], Chain(s)[3]->transform().position().xy());

    // Fewer points than anchors: rejected when the strand is set up.
    std::vector<std::string> errors;
    int id = engine::Log::AddListener([&](engine::LogLevel l, const std::string& m) {
        if (l == engine::LogLevel::Error) errors.push_back(m);
    });
    Node* t = Strand({.anchors = 5});
    t->GetComponent<HairPathCreator>()->path = std::make_shared<HairPath>(engine::Vec2{0, 0}, 9);
    t->GetComponent<HairPointsPlacer>()->rigidPoints.clear();
    StepFrames(2);
    engine::Log::RemoveListener(id);
    EXPECT_TRUE(t->GetComponent<HairPointsPlacer>()->invalidChain());
    // Two frames have run, yet there is one error: the mismatch is reported once, not on each
    // frame.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("has 5 rigid points but its path has 9 anchors"), std::string::npos) << errors[0];
}

TEST_F(StrandTest, HangsUnderGravityAndHalvesWithHalfScale) {
    Node* s = Strand({.scale = 1.0f});
    StepFrames(240);
    auto chain = Chain(s);
    float top = chain[1]->transform().position().y;
    float tip = chain.back()->transform().position().y;
    // From point 1 to point 13 there are 12 links of 0.35, so a hanging strand spans about 4.2.
    // Halving point 1 below brings that to about 2.1, because scale is inherited down the chain.
    EXPECT_NEAR(top - tip, 12 * 0.35f, 0.25f);
    // Scaling the first point scales every link below it.
    chain[1]->transform().SetLocalScale({0.5f, 0.5f, 1});
    StepFrames(240);
    tip = chain.back()->transform().position().y;
    EXPECT_NEAR(top - tip, 6 * 0.35f, 0.2f);
}

// Every generated hair texture fades to nothing at its left and right edges and at its
// tip, and no two look alike.
TEST(HairTexturesTest, EdgesFadeOutAndEveryTypeLooksDifferent) {
    using content::HairLength;
    using content::HairTextures;
    for (HairLength l : {HairLength::Short, HairLength::Medium, HairLength::Long}) {
        std::vector<std::shared_ptr<engine::Texture>> all;
        for (int t = 0; t < HairTextures::kTypeCount; ++t) {
            auto tex = HairTextures::Get(t, l);
            const int w = tex->width(), h = tex->height();
            for (int y = 0; y < h; ++y) {
                EXPECT_EQ(tex->GetPixel(0, y).a, 0) << t << " left edge, row " << y;
                EXPECT_EQ(tex->GetPixel(w - 1, y).a, 0) << t << " right edge, row " << y;
            }
            for (int x = 0; x < w; ++x) EXPECT_EQ(tex->GetPixel(x, 0).a, 0) << t << " tip, column " << x;
            // Soft: some pixels between clear and solid on every edge of the strand.
            int soft = 0;
            // Pixels are four bytes each with alpha last, so starting at 3 and stepping by 4
            // visits alpha alone. More soft pixels than rows means more than one per row on
            // average.
            for (size_t i = 3; i < tex->pixels().size(); i += 4) soft += tex->pixels()[i] > 20 && tex->pixels()[i] < 235;
            EXPECT_GT(soft, h) << t;
            all.push_back(tex);
        }
        for (size_t a = 0; a < all.size(); ++a)
            for (size_t b = a + 1; b < all.size(); ++b) {
                // Share of texels whose coverage or light differs clearly.
                int differ = 0;
                const auto& pa = all[a]->pixels();
                const auto& pb = all[b]->pixels();
                for (size_t i = 0; i < pa.size(); i += 4) {
                    const int da = std::abs(pa[i + 3] - pb[i + 3]);
                    const int shown = std::min(pa[i + 3], pb[i + 3]);
                    // A texel differs if its coverage is clearly different, or if both textures
                    // are more than half opaque there and their first colour channel is clearly
                    // apart. Colour under nearly clear pixels is ignored because it would hardly
                    // show.
                    differ += da > 80 || (shown > 128 && std::abs(pa[i] - pb[i]) > 40);
                }
                // Four bytes per texel and a twentieth of them: at least 5 percent of the texels
                // must differ.
                EXPECT_GT(differ, static_cast<int>(pa.size() / 4 / 20)) << a << " and " << b << " look alike";
            }
    }
}
