/*
 * Checks the cubic Bezier evaluator and the hair path built from its segments. Points lie in one
 * list in which each index divisible by three is an anchor and the two between neighbours are
 * controls, and the tests rely on that layout throughout. Most cases lay a path, move anchors with
 * MovePoint, and then read either the points themselves or the evenly spaced list that the path
 * samples from its curve. Indices outside the path must throw, while control indices inside it are
 * quietly ignored.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "src/hair/Bezier.h"
#include "src/hair/HairPath.h"

using engine::Vec2;
using hairsalon::Bezier;
using hairsalon::HairPath;

namespace {
// A straight path along +x with anchors `step` apart, as the placer would lay it.
HairPath StraightPath(int anchors, float step) {
    HairPath path({0, 0}, anchors);
    // Anchor a lives at point index 3a, so with 13 anchors the last move goes to index 36 of 37
    // points.
    for (int a = 0; a < anchors; ++a) path.MovePoint(a * 3, {a * step, 0});
    return path;
}
}  // namespace

TEST(Bezier, ClampsAndHitsTheEnds) {
    Vec2 a{0, 0}, b{1, 2}, c{3, 2}, d{4, 0};
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, -1), a);
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 2), d);
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x = (0 + 3 + 9 + 4) / 8 = 2 and y = (0
    // + 6 + 6 + 0) / 8 = 1.5.
    Vec2 mid = Bezier::EvaluateCubic(a, b, c, d, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 2.0f);
    EXPECT_FLOAT_EQ(mid.y, 1.5f);
}

TEST(HairPath, PointAndSegmentCounts) {
    struct Case {
        int anchors, points, segments;
    };
    // n anchors give 3n - 2 points and n - 1 segments, and a count below two is raised to two: 0
    // yields 4 points like 2 does, 13 yields 37.
    for (Case k : {Case{0, 4, 1}, Case{2, 4, 1}, Case{3, 7, 2}, Case{13, 37, 12}}) {
        HairPath p({1, 1}, k.anchors);
        EXPECT_EQ(p.NumPoints(), k.points) << k.anchors;
        EXPECT_EQ(p.NumSegments(), k.segments) << k.anchors;
        EXPECT_EQ(p.pointsCount, k.points);
    }
    HairPath p({0, 0}, 3);
    EXPECT_EQ(p[0], (Vec2{-1, 0}));
    EXPECT_EQ(p[3], (Vec2{1, 0}));
    EXPECT_EQ(p[6], (Vec2{0, 0}));
    EXPECT_THROW(p[7], std::out_of_range);
    EXPECT_THROW(p[-1], std::out_of_range);
}

TEST(HairPath, MovePointIgnoresControlIndices) {
    HairPath p = StraightPath(4, 1);
    auto before = p.points;
    p.MovePoint(1, {9, 9});
    p.MovePoint(5, {9, 9});
    EXPECT_EQ(p.points, before);
    p.MovePoint(3, {1, 1});
    EXPECT_EQ(p[3], (Vec2{1, 1}));
}

TEST(HairPath, InnerControlsAreSmoothTangents) {
    HairPath p({0, 0}, 3);
    p.MovePoint(0, {0, 0});
    p.MovePoint(3, {1, 1});
    p.MovePoint(6, {2, 0});
    // The controls of anchor 3 lie on a line parallel to next - previous, half
    // the neighbour distance away on each side.
    float half = std::sqrt(2.0f) * 0.5f;
    // Both neighbours are sqrt(2) away and next - previous is (2, 0), so the controls land at x =
    // 1 - 0.7071 and x = 1 + 0.7071, level with the anchor.
    EXPECT_NEAR(p[2].x, 1 - half, 1e-5f);
    EXPECT_NEAR(p[2].y, 1, 1e-5f);
    EXPECT_NEAR(p[4].x, 1 + half, 1e-5f);
    EXPECT_NEAR(p[4].y, 1, 1e-5f);
    // End controls halfway between the end anchor and the segment's other control.
    EXPECT_EQ(p[1], (p[0] + p[2]) * 0.5f);
    EXPECT_EQ(p[5], (p[6] + p[4]) * 0.5f);
}

TEST(HairPath, EvenlySpacedPointsOnAStraightPath) {
    const float step = 0.35f;
    HairPath p = StraightPath(13, step);
    const float length = 12 * step;
    for (int n : {1, 4, 48}) {
        const auto* pts = p.CalculateEvenlySpacedPoints(n, 3);
        ASSERT_NE(pts, nullptr);
        ASSERT_EQ(static_cast<int>(pts->size()), n);
        for (int i = 0; i < n; ++i) {
            // Samples start at the first anchor and stop one spacing short of the end: for n = 4
            // and length 4.2 they are 0, 1.05, 2.1 and 3.15.
            EXPECT_NEAR((*pts)[static_cast<size_t>(i)].x, i * length / n, 2e-4f) << n << " / " << i;
            EXPECT_NEAR((*pts)[static_cast<size_t>(i)].y, 0.0f, 1e-5f);
        }
    }
}

TEST(HairPath, ResolutionZeroOrLessSamplesSegmentEnds) {
    HairPath p({0, 0}, 3);
    p.MovePoint(0, {0, 0});
    p.MovePoint(3, {1, 1});
    p.MovePoint(6, {2, 0});
    for (int res : {0, -3, 1}) {
        float length = p.GetHairLength(res > 0 ? res : 1);
        EXPECT_NEAR(length, 2 * std::sqrt(2.0f), 1e-5f);
        ASSERT_EQ(p.pointsOnCurve.size(), 4u);  // two samples per segment, both at its end
        EXPECT_EQ(p.pointsOnCurve[0], p[3]);
        EXPECT_EQ(p.pointsOnCurve[1], p[3]);
        const auto* pts = p.CalculateEvenlySpacedPoints(2, res);
        ASSERT_EQ(pts->size(), 2u);
        EXPECT_NEAR((*pts)[1].x, 1.0f, 1e-5f);  // on the polyline, at the middle anchor
        EXPECT_NEAR((*pts)[1].y, 1.0f, 1e-5f);
    }
}

TEST(HairPath, ReturnsTheSameReusedList) {
    HairPath p = StraightPath(13, 0.35f);
    const auto* first = p.CalculateEvenlySpacedPoints(48, 3);
    // Both calls hand out the same storage, so a caller that needs the earlier positions must copy
    // them before asking again.
    const Vec2* data = first->data();
    p.MovePoint(36, {5, -2});
    const auto* second = p.CalculateEvenlySpacedPoints(48, 3);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->data(), data);  // refilled, not reallocated
    EXPECT_EQ(second->size(), 48u);
}

TEST(HairPath, MovingAllAnchorsAtOnceEqualsMovingThemOneByOne) {
    HairPath one = StraightPath(13, 0.35f);
    HairPath all = one;
    std::vector<Vec2> anchors;
    for (int a = 0; a < 13; ++a) anchors.push_back({0.3f * a + 0.05f * (a % 3), -0.31f * a + 0.02f * a * a});
    for (int a = 0; a < 13; ++a) one.MovePoint(a * 3, anchors[static_cast<size_t>(a)]);
    all.MoveAnchors(anchors.data(), 13);
    EXPECT_EQ(one.points, all.points);  // bit for bit
    // Fewer positions than anchors: the rest stay, as after the same single moves.
    HairPath fewOne = StraightPath(13, 0.35f), fewAll = fewOne;
    for (int a = 0; a < 5; ++a) fewOne.MovePoint(a * 3, anchors[static_cast<size_t>(a)]);
    fewAll.MoveAnchors(anchors.data(), 5);
    EXPECT_EQ(fewOne.points, fewAll.points);
}

TEST(HairPath, IndicesOutsideThePathAreAnErrorAndChangeNothing) {
    HairPath path = StraightPath(13, 1.0f);  // 37 points, 12 segments
    const std::vector<Vec2> before = path.points;
    // Multiples of three such as -3 and 39 stand beside 37 and 40 because the range has to be
    // checked before the rule that ignores control indices; otherwise 40 would be skipped without
    // an error.
    for (int i : {-3, -1, -36, 37, 39, 40, 1 << 30, -(1 << 30)}) {
        EXPECT_THROW(path.MovePoint(i, {5, 5}), std::out_of_range) << i;
        EXPECT_THROW(path[i], std::out_of_range) << i;
    }
    for (int s : {-1, 12, 13, 1 << 29}) EXPECT_THROW(path.GetPointsInSegment(s), std::out_of_range) << s;
    EXPECT_EQ(path.points, before);
    // The first and last anchor and segment are inside.
    path.MovePoint(36, {40, 0});
    EXPECT_EQ(path[36], (Vec2{40, 0}));
    EXPECT_EQ(path.GetPointsInSegment(11)[3], (Vec2{40, 0}));
    EXPECT_EQ(path.GetPointsInSegment(0)[0], (Vec2{0, 0}));
}
