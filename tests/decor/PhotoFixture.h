#pragma once
// PhotoFixture: temporary game folders and store, a headless renderer with a main camera
// (orthographic size 5 at the origin, 320 x 180 pixels), frames stepped through the game's
// stage list, and photos to place: pictures whose colour says which one they are.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PngJob.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/SelectedPicture.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"

namespace photo_test {

using engine::Color32;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

class PhotoFixture : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        hairsalon::SavedData::Init();
        StartRenderer();
    }
    void TearDown() override {
        engine::PngJob::WaitAll();
        hairsalon::DataManager::Flush();
        renderer.reset();
        TempFolder::TearDown();
    }

    void StartRenderer() {
        engine::RendererSettings s;
        s.width = 320;
        s.height = 180;
        renderer = std::make_unique<engine::Renderer>(s);
        engine::Input::SetScreenSize(320, 180);
        Node* n = Node::Create("Main Camera");
        n->tag = "MainCamera";
        n->transform().SetPosition({0, 0, -10});
        camera = n->AddComponent<engine::Camera>();
        camera->backgroundColor = engine::Color(0, 0, 0, 1);
    }

    // What a restart does: memory forgotten, the folders kept.
    void Restart() {
        engine::PngJob::WaitAll();
        hairsalon::DataManager::Flush();
        renderer.reset();
        ResetProcess();
        hairsalon::SavedData::Init();
        StartRenderer();
    }

    // A 64 x 36 photo, one colour, with a white dot in its bottom-left corner.
    static std::shared_ptr<engine::Texture> Photo(Color32 colour) {
        auto t = engine::Texture::Solid(64, 36, colour);
        t->SetPixel(2, 2, {255, 255, 255, 255});
        return t;
    }

    static void Step(int frames = 1) { testing_support::StepFrames(frames); }
    // Steps until `done` holds, at most `frames` frames; whether it held.
    static bool StepUntil(const std::function<bool()>& done, int frames = 240) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine::PngJob::WaitAll();
            Step();
        }
        return done();
    }

    // The pointer at a world point (through the main camera): press, hold, release.
    Vec2 Screen(Vec3 world) const {
        const Vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Press(Vec3 world) {
        engine::Input::QueuePointerDown(Screen(world));
        engine::Input::QueueTouch(0, engine::TouchPhase::Began, Screen(world));
    }
    void Move(Vec3 world) {
        engine::Input::QueuePointerMove(Screen(world));
        engine::Input::QueueTouch(0, engine::TouchPhase::Moved, Screen(world));
    }
    void Release(Vec3 world) {
        engine::Input::QueuePointerUp(Screen(world));
        engine::Input::QueueTouch(0, engine::TouchPhase::Ended, Screen(world));
    }

    // A screen-space canvas root for UI elements.
    static Node* UiRoot() {
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        return canvas;
    }

    // One finger from a world point to another, a frame per step, and up.
    void Glide(Vec3 from, Vec3 to, int steps = 10) {
        Press(from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
        Release(to);
        Step();
    }

    // The colour of the photo a record of type T under `key` holds (inside it, away from its
    // white dot); transparent black when there is none, (1, 1, 1, 1) when it is no PNG.
    template <class T>
    static Color32 StoredColour(const std::string& key) {
        auto record = hairsalon::DataManager::LoadData<T>(key);
        if (!record) return {0, 0, 0, 0};
        std::string error;
        auto t = engine::Texture::DecodePNG(record->bytes, error);
        return t ? t->GetPixel(30, 20) : Color32{1, 1, 1, 1};
    }

    // The rendered colour at a world point.
    Color32 At(Vec3 world) {
        renderer->RenderFrame();
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->ReadPixels(px, w, h));
        const Vec2 s = Screen(world);
        const int x = static_cast<int>(s.x), y = h - 1 - static_cast<int>(s.y);
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }

    std::unique_ptr<engine::Renderer> renderer;
    engine::Camera* camera = nullptr;
};

inline bool Near(Color32 a, Color32 b, int tol = 6) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tol && d(a.g, b.g) <= tol && d(a.b, b.b) <= tol;
}

}  // namespace photo_test

namespace engine {
inline std::ostream& operator<<(std::ostream& o, Color32 c) {
    return o << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine
