#pragma once
// A headless renderer, a camera at (0, 0, -10) looking at the origin and helpers
// to put coloured quads in the scene and read back what was drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "support/FrameDriver.h"

namespace render_test {

using namespace engine;

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(160, 90); }
    void TearDown() override { renderer.reset(); }

    void Start(int w, int h) {
        testing_support::ResetEngine();
        renderer.reset();
        RendererSettings s;
        s.width = w;
        s.height = h;
        renderer = std::make_unique<Renderer>(s);
        ASSERT_TRUE(renderer->ok()) << renderer->error();
        Node* n = Node::Create("Main Camera");
        n->tag = "MainCamera";
        n->transform().SetPosition({0, 0, -10});
        camera = n->AddComponent<Camera>();
        camera->backgroundColor = Color(0, 0, 0, 1);
    }

    // A square of side `size` world units centred on the node, one colour per vertex.
    Node* Quad(const std::string& name, Vec3 pos, float size, Color32 color, Node* parent = nullptr) {
        Node* n = Node::Create(name, parent);
        n->transform().SetPosition(pos);
        auto mesh = std::make_shared<Mesh>();
        const float h = size / 2;
        const Vec3 v[] = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
        const Vec2 uv[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const int t[] = {0, 1, 2, 0, 2, 3};
        const Color32 c[] = {color, color, color, color};
        mesh->SetVertices(v);
        mesh->SetUVs(uv);
        mesh->SetTriangles(t);
        mesh->SetColors(c);
        n->AddComponent<MeshFilter>()->mesh = mesh;
        n->AddComponent<MeshRenderer>();
        return n;
    }

    void Render() {
        renderer->RenderFrame();
        ASSERT_TRUE(renderer->ReadPixels(pixels, w, h));
    }

    // The pixel under a world point (as the main camera sees it).
    Color32 At(Vec3 world) const {
        const Vec3 s = camera->WorldToScreenPoint(world);
        return Pixel(static_cast<int>(s.x), h - 1 - static_cast<int>(s.y));
    }
    // Column x, row y counted from the top.
    Color32 Pixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
};

inline bool Near(Color32 a, Color32 b, int tol = 2) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tol && d(a.g, b.g) <= tol && d(a.b, b.b) <= tol;
}

}  // namespace render_test

namespace engine {
inline std::ostream& operator<<(std::ostream& o, Color32 c) {
    return o << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine
