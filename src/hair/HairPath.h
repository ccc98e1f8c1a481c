#pragma once
// HairPath: a strand's centre line, a chain of cubic segments through its
// anchors (the world positions of its physics points). Index i is an anchor
// when i % 3 == 0; 3k+1 and 3k+2 are segment k's controls, recomputed whenever
// an anchor moves. Every per-frame operation reuses its buffers.
#include <array>
#include <vector>

#include "engine/core/Vec2.h"

namespace hairsalon {

class HairPath {
public:
    // A path of `anchorCount` anchors (at least 2) around `centre`, world units.
    HairPath(engine::Vec2 centre, int anchorCount);

    // Point i of the curve; throws std::out_of_range outside the list.
    engine::Vec2 operator[](int i) const;
    int NumPoints() const { return static_cast<int>(points.size()); }
    int NumSegments() const { return NumPoints() / 3; }
    // Points 3i .. 3i+3, in a reused buffer; throws std::out_of_range for a segment outside the path.
    const std::array<engine::Vec2, 4>& GetPointsInSegment(int i);
    // Moves an anchor (i % 3 == 0) and re-sets the controls around it; other indices do nothing.
    // Throws std::out_of_range for an index outside the path.
    void MovePoint(int i, engine::Vec2 pos);
    // Moves anchors 0, 1, 2, ... (at most as many as the path has) to `anchors`. The
    // same result as MovePoint on each anchor from the root to the tip, with each
    // anchor's controls set once instead of up to three times.
    void MoveAnchors(const engine::Vec2* anchors, int count);
    // `count` points spaced evenly along the curve from the root, in a reused list
    // (valid until the next call); null when the path has no points.
    const std::vector<engine::Vec2>* CalculateEvenlySpacedPoints(int count, int resolution);

    // Samples the curve `resolution` times per segment into pointsOnCurve; returns its length.
    float GetHairLength(int resolution);

    std::vector<engine::Vec2> points;
    int pointsCount = 0;
    std::vector<engine::Vec2> evenlySpacedPoints;
    std::vector<engine::Vec2> pointsOnCurve;

private:
    void AddSegment(engine::Vec2 anchorPos);
    void AutoSetAllAffectedControlPoints(int updatedAnchorIndex);
    void AutoSetAnchorControlPoints(int anchorIndex);
    void AutoSetStartAndEndControls();
    int LoopIndex(int i) const { return (i + pointsCount) % pointsCount; }

    std::array<engine::Vec2, 4> pointsInSegment{};
    std::array<float, 2> neighbourDistances{};
    engine::Vec2 anchorPos, anchorDirection, anchorOffset, previousPoint, pointOnCurve;
    float distanceSinceLastEvenPoint = 0;
    float spacing = 0;
    static constexpr engine::Vec2 vector2Zero{0, 0};
};

}  // namespace hairsalon
