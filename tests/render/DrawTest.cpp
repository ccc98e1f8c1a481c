/*
 * Draws small scenes through the real renderer and compares the pixels read back with colours
 * worked out by hand. Quads, sprites and custom meshes go in as nodes, a frame is rendered, and
 * points are probed by world position or by pixel. Other tests cover PNG round trips, input that
 * has to be logged and skipped, and the storage of a dynamic mesh. Render() must run after a
 * change and before a probe, since probes read the pixels copied by the last call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "render/RenderFixture.h"

using namespace engine;
using render_test::RenderFixture;

namespace {
const Color32 BLACK{0, 0, 0, 255}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255},
    WHITE{255, 255, 255, 255};

// Collects error and warning lines while alive.
struct LogCapture {
    // The listener holds this object's address, so it must be removed in the destructor, and a
    // copy of the object would not receive any lines.
    LogCapture() {
        id = Log::AddListener([this](LogLevel l, const std::string& m) {
            if (l >= LogLevel::Warning) lines.push_back(m);
        });
    }
    ~LogCapture() { Log::RemoveListener(id); }
    int id;
    std::vector<std::string> lines;
};

// The path is built from the seed and the current test's name, so repeated calls inside one test
// give the same folder. Creating it again is harmless, but a call after clean-up brings it back.
std::filesystem::path TempDir() {
    auto dir = std::filesystem::temp_directory_path() /
               ("render_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

class WideFrame : public RenderFixture {
protected:
    void SetUp() override { Start(1280, 720); }
};

TEST_F(WideFrame, MeshLandsWhereTheCameraPutsIt) {
    // 72 pixels per unit: a unit square at (2, 1) covers columns 748..819, rows 252..323 from the top.
    Node* q = Quad("q", {2, 1, 0}, 1, RED);
    Render();
    struct Probe {
        int x, y;
        Color32 expected;
    };
    const Probe probes[] = {
        {784, 288, RED}, {750, 254, RED}, {817, 321, RED},   // inside, near its corners
        {744, 288, BLACK}, {824, 288, BLACK}, {784, 248, BLACK}, {784, 328, BLACK},  // just outside
        {640, 360, BLACK},
    };
    for (const Probe& p : probes) EXPECT_EQ(Pixel(p.x, p.y), p.expected) << "pixel " << p.x << ", " << p.y;
    // One quad is two triangles; a hidden node must bring the count down to zero, not merely draw
    // nothing visible.
    EXPECT_EQ(renderer->trianglesLastFrame(), 2u);

    // Deactivated, moved out of the culling mask: gone.
    q->SetActive(false);
    Render();
    EXPECT_EQ(Pixel(784, 288), BLACK);
    EXPECT_EQ(renderer->trianglesLastFrame(), 0u);
    q->SetActive(true);
    q->layer = 5;
    // Clears bit 5 and leaves the other layers on, so the quad vanishes because of its own layer.
    // The mask with bit 5 alone then brings it back.
    camera->cullingMask = ~(1u << 5);
    Render();
    EXPECT_EQ(Pixel(784, 288), BLACK);
    camera->cullingMask = 1u << 5;
    Render();
    EXPECT_EQ(Pixel(784, 288), RED);
}

TEST_F(RenderFixture, SpriteTextureIsUprightAndFlips) {
    // 2x2 texture, y up: blue bottom-left, white bottom-right, red top-left, green top-right.
    auto tex = std::make_shared<Texture>(2, 2);
    tex->filterMode = FilterMode::Point;
    tex->SetPixel(0, 0, BLUE);
    tex->SetPixel(1, 0, WHITE);
    tex->SetPixel(0, 1, RED);
    tex->SetPixel(1, 1, GREEN);
    // SetPixel counts rows from the bottom while the stored bytes start with the top row, so the
    // pixel set at (0, 1) comes first.
    EXPECT_EQ(Color32(tex->pixels()[0], tex->pixels()[1], tex->pixels()[2], tex->pixels()[3]), RED);  // top row first

    Node* n = Node::Create("sprite");
    auto* sr = n->AddComponent<SpriteRenderer>();
    // Two pixels at 0.5 pixels per unit make 4 units, so a texel covers 2 x 2 units and the probes
    // at (-1, 1) and (1, -1) hit texel centres.
    sr->sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, 0.5f);  // 4 x 4 units
    struct Case {
        bool flipX, flipY;
        Color32 topLeft, bottomRight;
    };
    // Flipping x exchanges the columns: the top left shows what was top right, green, and the
    // bottom right shows blue. Flipping y exchanges the rows in the same way.
    const Case cases[] = {
        {false, false, RED, WHITE},
        {true, false, GREEN, BLUE},
        {false, true, BLUE, GREEN},
    };
    for (const Case& c : cases) {
        sr->flipX = c.flipX;
        sr->flipY = c.flipY;
        Render();
        EXPECT_EQ(At({-1, 1, 0}), c.topLeft) << c.flipX << c.flipY;
        EXPECT_EQ(At({1, -1, 0}), c.bottomRight) << c.flipX << c.flipY;
    }

    // Colour multiplies; the pixels re-upload after a change.
    sr->flipX = sr->flipY = false;
    sr->color = Color(1, 1, 1, 1);
    tex->SetPixel(0, 1, Color32{10, 20, 30, 255});
    Render();
    EXPECT_EQ(At({-1, 1, 0}), (Color32{10, 20, 30, 255}));
    sr->color = Color(0, 1, 0, 1);
    Render();
    EXPECT_EQ(At({1, 1, 0}), GREEN);
    EXPECT_EQ(At({1, -1, 0}), GREEN);  // white times green
}

// A textured quad comes out the same whatever order its corners and triangles are given in
// (the software back end blits one layout and rasterises the others, sampling differently).
TEST_F(RenderFixture, TexturedQuadIsTheSameInAnyVertexOrder) {
    auto tex = std::make_shared<Texture>(2, 2);
    tex->filterMode = FilterMode::Point;
    tex->SetPixel(0, 0, BLUE);
    tex->SetPixel(1, 0, WHITE);
    tex->SetPixel(0, 1, RED);
    tex->SetPixel(1, 1, GREEN);
    const Vec3 BL{-2, -2, 0}, BR{2, -2, 0}, TR{2, 2, 0}, TL{-2, 2, 0};
    // Texture coordinates follow from a corner's position, not its index, so reordering the
    // corners keeps the picture the same.
    auto uvOf = [](Vec3 p) { return Vec2{p.x > 0 ? 1.0f : 0.0f, p.y > 0 ? 1.0f : 0.0f}; };
    struct Case {
        const char* name;
        std::vector<Vec3> corners;
        std::vector<int> triangles;
    };
    const Case cases[] = {
        {"sprite order", {BL, TL, TR, BR}, {0, 1, 2, 2, 3, 0}},
        {"counter-clockwise", {BL, BR, TR, TL}, {0, 1, 2, 0, 2, 3}},
        {"top-left first", {TL, TR, BR, BL}, {0, 1, 2, 0, 2, 3}},
        {"other diagonal", {TR, BL, TL, BR}, {0, 1, 2, 0, 3, 1}},
    };
    Node* n = Node::Create("quad");
    auto mesh = std::make_shared<Mesh>();
    n->AddComponent<MeshFilter>()->mesh = mesh;
    n->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(tex));
    for (const Case& c : cases) {
        std::vector<Vec2> uvs;
        for (Vec3 p : c.corners) uvs.push_back(uvOf(p));
        const std::vector<Color32> colors(4, WHITE);
        mesh->Clear();
        mesh->SetVertices(c.corners);
        mesh->SetUVs(uvs);
        mesh->SetTriangles(c.triangles);
        mesh->SetColors(colors);
        Render();
        EXPECT_EQ(At({-1, 1, 0}), RED) << c.name;
        EXPECT_EQ(At({1, 1, 0}), GREEN) << c.name;
        EXPECT_EQ(At({1, -1, 0}), WHITE) << c.name;
        // Off the centre of its quarter on purpose: this point lies on neither diagonal of the
        // quad, while the other three probes sit on one.
        EXPECT_EQ(At({-1.5f, -0.5f, 0}), BLUE) << c.name;
    }
}

TEST_F(RenderFixture, SpriteMeshCarriesPerVertexColours) {
    auto sprite = Sprite::Create(Texture::Solid(4, 4, WHITE), {}, {0.5f, 0.5f}, 1.0f);  // 4 x 4 units
    // A 3x3 grid of vertices; the right column painted red.
    std::vector<Vec2> v;
    // Vertices are numbered row by row from the bottom left: index y * 3 + x, at -2, 0 and 2 on
    // both axes. Index 8 is the top right corner, hence its texture coordinate (1, 1).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) v.push_back({-2.0f + 2.0f * x, -2.0f + 2.0f * y});
    std::vector<int> t;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            const int i = y * 3 + x;
            // Two triangles per cell, sharing the diagonal from i to i + 4. The first cell gives
            // 0, 1, 4 and 0, 4, 3.
            t.insert(t.end(), {i, i + 1, i + 4, i, i + 4, i + 3});
        }
    ASSERT_TRUE(sprite->SetGeometry(v, t));
    EXPECT_FLOAT_EQ(sprite->uv()[8].x, 1.0f);
    EXPECT_FLOAT_EQ(sprite->uv()[8].y, 1.0f);
    auto* sr = Node::Create("scalp")->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    std::vector<Color32> colours(9, WHITE);
    for (int y = 0; y < 3; ++y) colours[static_cast<size_t>(y * 3 + 2)] = RED;
    sr->SetVertexColors(colours);
    Render();
    EXPECT_EQ(At({-1.9f, 0, 0}), WHITE);
    // Between x = 0 and x = 2 the colour runs from white to red. At 1.95 about 2.5% of the white
    // is left, some 6 of 255 in green and blue, which the tolerance of 12 allows.
    EXPECT_PRED3(render_test::Near, At({1.95f, 0, 0}), RED, 12) << At({1.95f, 0, 0});
    EXPECT_EQ(renderer->trianglesLastFrame(), 8u);

    // Index 9 is one past the nine vertices. The refusal must leave the earlier geometry in place:
    // 8 triangles, 24 indices.
    const int bad[] = {0, 1, 9};
    EXPECT_FALSE(sprite->SetGeometry(v, bad));
    EXPECT_EQ(sprite->triangles().size(), 24u);
}

TEST_F(RenderFixture, ScreenshotPngLoadsBackIdentical) {
    Quad("q", {1, 0, 0}, 2, {200, 100, 50, 255});
    Quad("half", {-1, 0, 0}, 2, {50, 100, 200, 128});
    Render();
    const auto path = (TempDir() / "shot.png").string();
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    auto loaded = Texture::LoadPNG(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), w);
    EXPECT_EQ(loaded->height(), h);
    EXPECT_EQ(loaded->pixels(), pixels);

    // A texture's own PNG round trip.
    auto tex = Texture::Solid(3, 2, {1, 2, 3, 4});
    tex->SetPixel(2, 1, {9, 8, 7, 6});
    ASSERT_TRUE(tex->SavePNG((TempDir() / "tex.png").string()));
    auto back = Texture::LoadPNG((TempDir() / "tex.png").string());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pixels(), tex->pixels());
    std::filesystem::remove_all(TempDir());
}

TEST_F(RenderFixture, BadInputLogsAndDrawsWhatItCan) {
    LogCapture log;
    EXPECT_EQ(Texture::LoadPNG("/nonexistent/none.png"), nullptr);
    const auto notPng = TempDir() / "not.png";
    std::ofstream(notPng) << "hello";
    EXPECT_EQ(Texture::LoadPNG(notPng.string()), nullptr);
    // A 2 x 2 texture needs 16 bytes. Given 5, it must still answer reads, with transparent black,
    // and so must coordinates outside it.
    Texture wrongSize(2, 2, std::vector<uint8_t>(5, 255));
    EXPECT_EQ(wrongSize.GetPixel(0, 0), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(wrongSize.GetPixel(-1, 7), (Color32{0, 0, 0, 0}));
    // One line at least for the missing file, the file that is no PNG and the wrong byte count.
    EXPECT_GE(log.lines.size(), 3u);
    std::filesystem::remove_all(TempDir());

    // A mesh with an out-of-range index is skipped, logged once; the others still draw.
    Node* bad = Quad("bad", {-1, 0, 0}, 1, RED);
    // Index 7 is past the quad's four vertices.
    const int tris[] = {0, 1, 7};
    bad->GetComponent<MeshFilter>()->mesh->SetTriangles(tris);
    Quad("good", {1, 0, 0}, 1, GREEN);
    Node* empty = Quad("empty", {0, 1, 0}, 1, BLUE);
    empty->GetComponent<MeshFilter>()->mesh->Clear();
    Node* noUVs = Quad("noUVs", {0, -1, 0}, 1, BLUE);
    noUVs->GetComponent<MeshFilter>()->mesh->SetUVs({});
    // Without texture coordinates any sample of a plain white texture is white, so the quad must
    // show its blue vertex colour.
    noUVs->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(Texture::Solid(2, 2, WHITE)));
    Node::Create("spriteless")->AddComponent<SpriteRenderer>();
    // Drops the lines from loading, so the count below covers the two frames alone. Two are
    // rendered because a message repeated per frame would show up as 2.
    log.lines.clear();
    Render();
    Render();
    EXPECT_EQ(At({-1, 0, 0}), BLACK);
    EXPECT_EQ(At({1, 0, 0}), GREEN);
    EXPECT_EQ(At({0, -1, 0}), BLUE);
    int badLines = 0;
    for (const auto& l : log.lines) badLines += l.find("'bad'") != std::string::npos;
    EXPECT_EQ(badLines, 1);

    // Out-of-range texture coordinates are clamped rather than rejected.
    auto* good = Node::Find("good");
    // The texture is one plain colour, so wherever clamping lands the sample is white and the quad
    // stays green.
    const Vec2 wild[] = {{-3, -1}, {4, 0}, {1, 9}, {0, 1}};
    good->GetComponent<MeshFilter>()->mesh->SetUVs(wild);
    good->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(Texture::Solid(2, 2, WHITE)));
    Render();
    EXPECT_EQ(At({1, 0, 0}), GREEN);
}

TEST(MeshStorage, SettersReuseStorageWhenSizesAreUnchanged) {
    Mesh mesh;
    mesh.MarkDynamic();
    std::vector<Vec3> v(96);
    std::vector<Vec2> uv(96);
    std::vector<int> t(282);
    std::vector<Color32> c(96);
    // Clears and refills in the order a mesh rebuilt every frame would. The vectors are captured
    // by reference, so later edits to them reach the next fill.
    auto fill = [&] {
        mesh.Clear();
        mesh.SetVertices(v);
        mesh.SetTriangles(t);
        mesh.SetUVs(uv);
        mesh.SetColors(c);
    };
    fill();
    // Equal addresses after a refill show that the buffers were kept rather than allocated again.
    const void* pv = mesh.vertices().data();
    const void* pu = mesh.uv().data();
    const void* pt = mesh.triangles().data();
    const void* pc = mesh.colors().data();
    for (int frame = 0; frame < 5; ++frame) {
        // A changed value proves that the refill really writes the data, and does not just leave
        // the old contents standing.
        v[0].x = static_cast<float>(frame);
        fill();
        ASSERT_EQ(mesh.vertices().data(), pv);
        ASSERT_EQ(mesh.uv().data(), pu);
        ASSERT_EQ(mesh.triangles().data(), pt);
        ASSERT_EQ(mesh.colors().data(), pc);
        ASSERT_EQ(mesh.vertices()[0].x, static_cast<float>(frame));
    }
    // Shorter after a cut: still the same storage.
    v.resize(80);
    mesh.SetVertices(v);
    EXPECT_EQ(mesh.vertices().data(), pv);
    EXPECT_EQ(mesh.vertexCount(), 80);
    EXPECT_TRUE(mesh.isDynamic());
}
