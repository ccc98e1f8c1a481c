/*
 * Keeps a smooth curve through a strand's anchors and samples it into evenly spaced points. Moving
 * anchors recomputes the controls beside them and then the two end controls, which leaves the
 * curve ready for sampling. Sampling first walks the curve to measure it, then steps along the
 * samples stored on that walk. The working values are members shared between the methods, so one
 * path must not be used from two threads at once.
 */
#include "src/hair/HairPath.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "src/hair/Bezier.h"

namespace hairsalon {

using engine::Vec2;

// The path starts with two anchors and each further one adds three points, so 5 anchors give 4 + 3
// * 3 = 13 points.
HairPath::HairPath(Vec2 c, int anchorCount) {
    points = {c + Vec2{-1, 0}, c + Vec2{-0.5f, 0.5f}, c + Vec2{0.5f, -0.5f}, c + Vec2{1, 0}};
    pointsCount = 4;
    for (int i = 0; i < anchorCount - 2; ++i) AddSegment(c);
}

Vec2 HairPath::operator[](int i) const {
    if (i < 0 || i >= NumPoints()) throw std::out_of_range("HairPath index " + std::to_string(i));
    return points[static_cast<size_t>(i)];
}

const std::array<Vec2, 4>& HairPath::GetPointsInSegment(int i) {
    if (i < 0 || i >= NumSegments()) throw std::out_of_range("HairPath segment " + std::to_string(i));
    for (int k = 0; k < 4; ++k) pointsInSegment[static_cast<size_t>(k)] = points[static_cast<size_t>(i * 3 + k)];
    return pointsInSegment;
}

void HairPath::AddSegment(Vec2 p) {
    Vec2 last = points[points.size() - 1];
    Vec2 secondLast = points[points.size() - 2];
    Vec2 mirrored = last * 2.0f - secondLast;
    points.push_back(mirrored);
    points.push_back((mirrored + p) * 0.5f);
    points.push_back(p);
    pointsCount = NumPoints();
    AutoSetAllAffectedControlPoints(pointsCount - 1);
}

void HairPath::MovePoint(int i, Vec2 pos) {
    if (i < 0 || i >= NumPoints()) throw std::out_of_range("HairPath index " + std::to_string(i));
    if (i % 3 != 0) return;
    points[static_cast<size_t>(i)] = pos;
    AutoSetAllAffectedControlPoints(i);
}

void HairPath::MoveAnchors(const Vec2* anchors, int count) {
    const int total = NumPoints();
    count = std::min(count, (total - 1) / 3 + 1);
    if (count <= 0) return;
    for (int a = 0; a < count; ++a) points[static_cast<size_t>(a * 3)] = anchors[a];
    // Moving anchor k last touches the controls of k-3, k and k+3; with moves from
    // the root, each anchor's final controls are the ones set when its successor
    // moved, from final positions on both sides. Anchors past `count` keep the
    // controls the last move gave the first of them.
    pointsCount = total;
    const int last = (count - 1) * 3;
    // The anchor after the last moved one is included because its direction depends on that
    // neighbour. With 13 points and count 2, last is 3, so anchors 0, 3 and 6 are redone while 9
    // and 12 are left.
    for (int i = 0; i <= std::min(last + 3, total - 1); i += 3) AutoSetAnchorControlPoints(i);
    AutoSetStartAndEndControls();
}

void HairPath::AutoSetAllAffectedControlPoints(int u) {
    pointsCount = NumPoints();
    for (int i = u - 3; i <= u + 3; i += 3)
        if (i >= 0 && i < pointsCount) AutoSetAnchorControlPoints(LoopIndex(i));
    AutoSetStartAndEndControls();
}

void HairPath::AutoSetAnchorControlPoints(int i) {
    anchorPos = points[static_cast<size_t>(i)];
    anchorDirection = vector2Zero;
    neighbourDistances = {0, 0};
    if (i - 3 >= 0) {
        anchorOffset = points[static_cast<size_t>(i - 3)] - anchorPos;
        anchorDirection += anchorOffset.Normalized();
        neighbourDistances[0] = anchorOffset.Length();
    }
    if (i + 3 < pointsCount) {
        anchorOffset = points[static_cast<size_t>(i + 3)] - anchorPos;
        anchorDirection -= anchorOffset.Normalized();
        // The negative distance puts this control on the opposite side from the previous one. On a
        // line, neighbours at -2 and 4 around an anchor at 0 give direction -1 and distances 2 and
        // -4, hence controls at -1 and 2.
        neighbourDistances[1] = -anchorOffset.Length();
    }
    anchorDirection = anchorDirection.Normalized();
    for (int k = 0; k < 2; ++k) {
        int j = i - 1 + 2 * k;
        if (j >= 0 && j < pointsCount)
            points[static_cast<size_t>(j)] = anchorPos + anchorDirection * neighbourDistances[static_cast<size_t>(k)] * 0.5f;
    }
}

// Must run after the anchor pass, because it reads the inner controls which that pass sets.
void HairPath::AutoSetStartAndEndControls() {
    size_t n = points.size();
    points[1] = (points[0] + points[2]) * 0.5f;
    points[n - 2] = (points[n - 1] + points[n - 3]) * 0.5f;
}

float HairPath::GetHairLength(int resolution) {
    pointsOnCurve.clear();
    previousPoint = points[0];
    float length = 0;
    const float step = 1.0f / static_cast<float>(resolution);
    for (int s = 0; s < NumSegments(); ++s) {
        const auto& seg = GetPointsInSegment(s);
        float t = 0;
        while (t <= 1.0f) {
            t += step;
            pointOnCurve = Bezier::EvaluateCubic(seg[0], seg[1], seg[2], seg[3], t);
            pointsOnCurve.push_back(pointOnCurve);
            length += (pointOnCurve - previousPoint).Length();
            previousPoint = pointOnCurve;
        }
    }
    return length;
}

const std::vector<Vec2>* HairPath::CalculateEvenlySpacedPoints(int n, int resolution) {
    if (points.empty() || pointsCount == 0) return nullptr;
    // The root is one of the n points, so the last lies one spacing short of the measured length:
    // length 10 with n = 5 gives points at 0, 2, 4, 6 and 8.
    spacing = GetHairLength(resolution > 0 ? resolution : 1) / static_cast<float>(n);
    evenlySpacedPoints.clear();
    evenlySpacedPoints.push_back(points[0]);
    // GetHairLength left previousPoint at its final sample, so the walk restarts at the root.
    previousPoint = points[0];
    distanceSinceLastEvenPoint = 0;
    for (const Vec2& q : pointsOnCurve) {
        distanceSinceLastEvenPoint += (q - previousPoint).Length();
        // One sample step can hold several points. With spacing 2 and a sample 5 away, points land
        // at 2 and 4, and 1 carries over to the next sample.
        while (static_cast<int>(evenlySpacedPoints.size()) < n && distanceSinceLastEvenPoint >= spacing) {
            float overshoot = distanceSinceLastEvenPoint - spacing;
            Vec2 added = q + (previousPoint - q).Normalized() * overshoot;
            evenlySpacedPoints.push_back(added);
            distanceSinceLastEvenPoint = overshoot;
            previousPoint = added;
        }
        previousPoint = q;
    }
    return &evenlySpacedPoints;
}

}  // namespace hairsalon
