/*
 * Checks the camera's conversions between screen and world points, and how the main camera is
 * chosen. Screen points count pixels from the bottom left, with z as the distance in front of the
 * camera. The fixture opens a 1280 x 720 frame with the camera at z = -10, so a screen z of 10
 * lands on the zero plane; the tests then alter that one camera and convert in one or both
 * directions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "render/RenderFixture.h"

using namespace engine;
using render_test::RenderFixture;

namespace {
void ExpectNear(Vec3 a, Vec3 b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}
}  // namespace

class CameraConversion : public RenderFixture {
protected:
    void SetUp() override { Start(1280, 720); }
};

TEST_F(CameraConversion, OrthographicScreenWorldTable) {
    struct Case {
        const char* what;
        Vec3 screen, world;
    };
    // Half the width: half the height, 5 units, times the aspect ratio. 720 pixels over 10 units
    // also gives the 72 pixels per unit used in the table.
    const float hw = 5.0f * 1280.0f / 720.0f;  // 8.889
    const Case cases[] = {
        {"top-left", {0, 720, 10}, {-hw, 5, 0}},
        {"bottom-right", {1280, 0, 10}, {hw, -5, 0}},
        {"centre", {640, 360, 10}, {0, 0, 0}},
        {"one unit right and up", {640 + 72, 360 + 72, 10}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-3f, c.what);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-2f, c.what);
    }
}

TEST_F(CameraConversion, RoundTripUnderMovedRotatedAndViewportCameras) {
    struct Setup {
        const char* what;
        Vec3 position;
        float degreesZ, size;
        Rect viewport;
        bool perspective;
    };
    const Setup setups[] = {
        {"moved", {3, -2, -10}, 0, 5, {0, 0, 1, 1}, false},
        {"rotated", {1, 1, -10}, 30, 2.5f, {0, 0, 1, 1}, false},
        {"right half", {0, 0, -10}, 0, 5, {0.5f, 0, 0.5f, 1}, false},
        {"perspective", {0, 0, -8}, 0, 5, {0, 0, 1, 1}, true},
    };
    // Depths differ as well as positions, so a conversion that ignored z would fail under the
    // perspective camera. For the right-half viewport some points lie outside the visible part and
    // must still convert back.
    const Vec3 screens[] = {{0, 0, 10}, {1280, 720, 10}, {100, 600, 8}, {901.5f, 33.25f, 10}};
    for (const Setup& s : setups) {
        camera->transform().SetPosition(s.position);
        camera->transform().SetEulerAngles({0, 0, s.degreesZ});
        camera->orthographicSize = s.size;
        camera->rect = s.viewport;
        camera->orthographic = !s.perspective;
        for (Vec3 p : screens) ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(p)), p, 2e-2f, s.what);
    }
}

TEST_F(CameraConversion, PerspectiveShowsTheZeroPlaneAtItsDistance) {
    camera->orthographic = false;
    camera->fieldOfView = 60;
    camera->transform().SetPosition({0, 0, -10});
    // Half the 60 degree view angle at distance 10: 10 * tan(30) is about 5.77 units.
    const float half = 10 * std::tan(30.0f * 3.14159265f / 180.0f);
    EXPECT_NEAR(camera->viewHalfHeight(), half, 1e-4f);
    ExpectNear(camera->ScreenToWorldPoint({640, 720, 10}), {0, half, 0}, 1e-3f, "top centre");
}

TEST_F(CameraConversion, MainPrefersTheTaggedCamera) {
    Node* other = Node::Create("Other");
    auto* second = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    // With no tagged camera left, the choice falls to the first enabled one; disabling them one
    // after the other walks down to null.
    camera->node().tag = "Untagged";
    EXPECT_EQ(Camera::main(), camera);  // first enabled
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
