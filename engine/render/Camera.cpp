/*
 * Keeps the list of enabled cameras and converts between world positions and screen pixels.
 * OnEnable and OnDisable maintain the list that main searches. pixelRect gives the viewport and
 * viewHalfHeight the world size it covers; both conversions build on these two, so even in
 * perspective the scale does not change with a point's depth.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
std::vector<Camera*>& List() {
    static std::vector<Camera*> list;
    return list;
}
constexpr float MIN_DISTANCE = 1e-3f;
}  // namespace

const std::vector<Camera*>& Camera::all() { return List(); }

void Camera::OnEnable() {
    auto& l = List();
    // Enabling twice must not list the camera twice.
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Camera::OnDisable() {
    auto& l = List();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// The list holds raw pointers, so a dying camera must leave it; when already disabled, nothing is
// found to remove.
Camera::~Camera() { OnDisable(); }

bool Camera::Render() {
    if (!targetTexture) {
        Log::Error("Camera '" + node().name + "': Render without a target texture");
        return false;
    }
    Renderer* r = Renderer::Instance();
    if (!r || !r->ok()) {
        Log::Error("Camera '" + node().name + "': no renderer to draw into its target");
        return false;
    }
    return r->RenderToTarget(*this);
}

Camera* Camera::main() {
    // The tag is looked for first, and wins even on a camera that has a target texture.
    for (Camera* c : List())
        if (c->node().tag == "MainCamera") return c;
    for (Camera* c : List())
        if (!c->targetTexture) return c;
    return nullptr;
}

void Camera::ScreenSize(int& width, int& height) {
    if (Renderer* r = Renderer::Instance(); r && r->ok()) {
        width = r->width();
        height = r->height();
        return;
    }
    Vec2 s = Input::screenSize();
    width = static_cast<int>(s.x);
    height = static_cast<int>(s.y);
}

Rect Camera::pixelRect() const {
    int w = 0, h = 0;
    if (targetTexture) {
        w = targetTexture->width();
        h = targetTexture->height();
    } else {
        ScreenSize(w, h);
    }
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

float Camera::viewHalfHeight() const {
    if (orthographic) return orthographicSize;
    // Works from either side of the z = 0 plane; the minimum keeps a camera lying on it from
    // getting a view of zero height.
    const float distance = std::max(std::fabs(transform().position().z), MIN_DISTANCE);
    // With 60 degrees and z = -10 this is 10 * tan(30 degrees), about 5.77.
    return distance * std::tan(fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
}

// Camera space: the camera's rotation undone, origin at the camera; scale is ignored.
void Camera::WorldToScreenRows(float rowX[4], float rowY[4]) const {
    const Vec3 p = transform().position();
    const Quat inv = transform().rotation().Conjugate();
    const Vec3 ex = inv.Rotate({1, 0, 0}), ey = inv.Rotate({0, 1, 0}), ez = inv.Rotate({0, 0, 1});
    // Camera-space x and y of a world point w: r.x = (ex.x, ey.x, ez.x) . (w - p), likewise y.
    const Vec3 cx{ex.x, ey.x, ez.x}, cy{ex.y, ey.y, ez.y};
    const Rect px = pixelRect();
    // Keeps the divisions below away from zero when orthographicSize is 0.
    const float halfH = std::max(viewHalfHeight(), 1e-6f);
    const float halfW = halfH * (px.height > 0 ? px.width / px.height : 1.0f);
    // Pixels per world unit: a 1920x1080 viewport with half height 5 gives 108 both ways.
    const float sx = px.width / (2 * halfW), sy = px.height / (2 * halfH);
    const float ox = px.x + px.width * 0.5f, oy = px.y + px.height * 0.5f;
    rowX[0] = cx.x * sx;
    rowX[1] = cx.y * sx;
    rowX[2] = cx.z * sx;
    // The constant term makes the camera's own position land on the viewport's centre.
    rowX[3] = ox - Vec3::Dot(cx, p) * sx;
    rowY[0] = cy.x * sy;
    rowY[1] = cy.y * sy;
    rowY[2] = cy.z * sy;
    rowY[3] = oy - Vec3::Dot(cy, p) * sy;
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    float rx[4], ry[4];
    WorldToScreenRows(rx, ry);
    const Vec3 p = transform().position();
    const Vec3 forward = transform().rotation().Rotate({0, 0, 1});
    return {rx[0] * w.x + rx[1] * w.y + rx[2] * w.z + rx[3], ry[0] * w.x + ry[1] * w.y + ry[2] * w.z + ry[3],
            Vec3::Dot(w - p, forward)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    const Rect px = pixelRect();
    const float halfH = viewHalfHeight();
    const float halfW = halfH * (px.height > 0 ? px.width / px.height : 1.0f);
    // Maps the viewport to -1..1, so pixel 1440 of 1920 becomes 0.5; an empty viewport counts as
    // its centre.
    const float nx = px.width > 0 ? (s.x - px.x) / px.width * 2 - 1 : 0;
    const float ny = px.height > 0 ? (s.y - px.y) / px.height * 2 - 1 : 0;
    // The depth only moves the point along the view direction and does not widen x or y.
    const Vec3 local{nx * halfW, ny * halfH, s.z};
    return transform().position() + transform().rotation().Rotate(local);
}

}  // namespace engine
