/*
 * Checks the tint arithmetic, the properties a material stores, and how renderers share or clone
 * materials. A tint of 128 per channel leaves a colour unchanged; lower values darken and higher
 * ones brighten up to 255. The arithmetic is tested first on bare colours and then through a
 * rendered frame, where the tint acts on vertex colours before blending.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "render/RenderFixture.h"

using namespace engine;
using render_test::RenderFixture;

TEST(TintMath, HalfGreyIsNeutralForEveryChannelValue) {
    for (int c = 0; c <= 255; ++c)
        ASSERT_EQ(Material::TintChannel(static_cast<uint8_t>(c), 128), c) << "channel value " << c;
}

TEST(TintMath, TableOfTints) {
    struct Case {
        Color32 vertex, tint, expected;
    };
    // The rows agree with vertex * tint / 128, fraction dropped and capped at 255. In the second,
    // 200 * 100 / 128 is 156 and alpha 128 * 255 / 128 is 255; in the fourth, 200 * 10 / 128 is
    // 15.
    const Case cases[] = {
        {{200, 200, 200, 200}, {128, 128, 128, 128}, {200, 200, 200, 200}},
        {{200, 100, 50, 128}, {100, 100, 100, 255}, {156, 78, 39, 255}},  // darker, opaque
        {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},  // clamped
        {{200, 200, 200, 200}, {255, 0, 128, 10}, {255, 0, 200, 15}},
        {{0, 0, 0, 0}, {255, 255, 255, 255}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Material::ApplyTint(c.vertex, c.tint), c.expected) << c.vertex << " x " << c.tint;
}

TEST(MaterialProperties, ColoursFloatsAndClones) {
    auto m = Material::Create(Texture::Solid(2, 2, {255, 0, 0, 255}), "hair");
    EXPECT_FALSE(m->HasProperty("_TintColor"));
    EXPECT_EQ(m->GetColor32("_TintColor"), Material::NEUTRAL_TINT);  // unset tint reads neutral
    EXPECT_FALSE(m->hasTint());

    // Every 8-bit value survives the float storage.
    for (int v = 0; v <= 255; ++v) {
        // Red and green run in opposite directions, so exchanged channels would be noticed.
        const Color32 c{static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v), 7, static_cast<uint8_t>(v)};
        m->SetColor32("_TintColor", c);
        ASSERT_EQ(m->GetColor32("_TintColor"), c);
    }
    m->SetColor32("_TintColor", {110, 110, 110, 128});
    m->SetFloat("_FillAmount", 0.25f);
    EXPECT_TRUE(m->HasProperty("_TintColor"));
    EXPECT_TRUE(m->HasProperty("_FillAmount"));
    EXPECT_EQ(m->tint32(), (Color32{110, 110, 110, 128}));

    auto copy = m->Clone();
    // Writes to the clone must not reach the original's properties, though both go on pointing at
    // the same texture.
    copy->SetColor32("_TintColor", {1, 2, 3, 4});
    copy->SetFloat("_FillAmount", 1.0f);
    EXPECT_EQ(copy->mainTexture, m->mainTexture);
    EXPECT_EQ(m->GetColor32("_TintColor"), (Color32{110, 110, 110, 128}));
    EXPECT_FLOAT_EQ(m->GetFloat("_FillAmount"), 0.25f);
    EXPECT_EQ(copy->tint32(), (Color32{1, 2, 3, 4}));

    // Missing properties log and fall back.
    EXPECT_FLOAT_EQ(m->GetFloat("_Nope"), 0.0f);
    EXPECT_EQ(m->GetColor("_Nope"), Color(1, 1, 1, 1));
}

TEST_F(RenderFixture, MaterialAccessClonesOnceAndLeavesTheSharedOneAlone) {
    auto shared = Material::Create(nullptr, "shared");
    auto* a = Quad("a", {}, 1, {255, 255, 255, 255})->GetComponent<MeshRenderer>();
    auto* b = Quad("b", {}, 1, {255, 255, 255, 255})->GetComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    Material* own = a->material();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(a->material(), own);  // cloned only on first access
    // The tint goes to the clone of a; b still draws with the shared material, which must stay
    // without one.
    own->SetColor32("_TintColor", {100, 100, 100, 255});
    EXPECT_FALSE(shared->hasTint());
    EXPECT_EQ(b->sharedMaterial(), shared);

    a->SetSharedMaterial(shared);  // shared again: the next access clones afresh
    EXPECT_NE(a->material(), shared.get());
}

// Tint through a real frame: a half-transparent vertex colour stays as it is under
// the neutral tint and becomes darker and opaque under (100, 100, 100, 255).
TEST_F(RenderFixture, TintAppliedToVertexColoursInAFrame) {
    struct Case {
        Color32 tint, expectedOverBlack;
    };
    // Neutral: 200 * 128 / 255 is about 100, the half-transparent colour over black. The second
    // tint raises alpha to 255, so the darkened 156, 78, 39 shows in full.
    const Case cases[] = {
        {{128, 128, 128, 128}, {100, 50, 25, 255}},  // (200, 100, 50) at alpha 128 over black
        {{100, 100, 100, 255}, {156, 78, 39, 255}},
    };
    auto* r = Quad("q", {}, 4, {200, 100, 50, 128})->GetComponent<MeshRenderer>();
    for (const Case& c : cases) {
        // The clone from the first pass is reused, so the second tint replaces the first instead
        // of adding to it.
        r->material()->SetColor32("_TintColor", c.tint);
        Render();
        EXPECT_PRED3(render_test::Near, At({0, 0, 0}), c.expectedOverBlack, 2) << "tint " << c.tint << " gave " << At({0, 0, 0});
    }
}
