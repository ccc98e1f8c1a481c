#pragma once
// TrailRenderer: a ribbon left behind by its node as it moves (the finger's
// trail). It samples the node's world position every frame into a fixed ring of
// `maxPoints`; a point fades out `time` seconds after it was left. Width and
// colour run from the newest point (start) to the oldest (end). Disabling it
// forgets the trail, so a trail shown again never joins its old end.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec3.h"
#include "engine/render/Drawable.h"

namespace engine {

class Texture;

class TrailRenderer : public Drawable {
public:
    // Seconds a point stays on the trail.
    float time = 0.3f;
    // World units across the ribbon at the newest and at the oldest point.
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    // A new point is left only after the node moved this far (world units).
    float minVertexDistance = 0.05f;
    // New points are added while set; the existing ones still fade.
    bool emitting = true;
    // Size of the ring; read when the trail is enabled.
    int maxPoints = 64;
    // u runs along the trail (newest 0), v across it.
    std::shared_ptr<Texture> texture;

    // Forgets every point.
    void Clear();
    int positionCount() const { return count_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool GetGeometry(DrawGeometry& out) override;

private:
    struct Point {
        Vec3 position;
        float born = 0;
    };
    const Point& At(int i) const { return ring_[static_cast<size_t>((head_ - i + cap_) % cap_)]; }

    std::vector<Point> ring_;
    int cap_ = 0;
    // Newest point's slot and the number of live points.
    int head_ = 0;
    int count_ = 0;
    float clock_ = 0;
    std::vector<Vec3> verts_;
    std::vector<Vec2> uvs_;
    std::vector<Color32> colors_;
    std::vector<int> tris_;
};

}  // namespace engine
