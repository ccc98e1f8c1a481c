/*
 * Checks the easing curves in two ways: by looping over the whole enum for rules that hold for
 * each curve, and by comparing chosen curves with values worked out by hand. The loops trace the
 * curve's name where a failure would otherwise not tell which one broke.
 */
#include "engine/anim/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::ApplyEase;
using engine::Ease;

namespace {

// The loops need the enumerators to run from 0 to kEaseCount - 1 without gaps.
Ease Nth(int i) { return static_cast<Ease>(i); }

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        SCOPED_TRACE(std::string(engine::EaseName(Nth(i))));
        EXPECT_EQ(ApplyEase(Nth(i), 0.0f), 0.0f);
        EXPECT_EQ(ApplyEase(Nth(i), 1.0f), 1.0f);
        // Outside the pass the ends hold.
        EXPECT_EQ(ApplyEase(Nth(i), -0.5f), 0.0f);
        EXPECT_EQ(ApplyEase(Nth(i), 1.5f), 1.0f);
        EXPECT_TRUE(std::isfinite(ApplyEase(Nth(i), 0.37f)));
    }
}

TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // OutQuart at 0.5 is 1 - 0.5^4 = 0.9375, and InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125.
    // InBounce mirrors OutBounce: 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutQuart, 0.5f, 0.9375f}, {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},  {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EaseName(c.ease)));
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, OvershootingCurvesLeaveTheRangeOthersStayInIt) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        Ease e = Nth(i);
        std::string name(engine::EaseName(e));
        // The name decides which rule applies, so a new overshooting curve needs Elastic or Back
        // in its name to pass.
        bool overshoots = name.find("Elastic") != std::string::npos || name.find("Back") != std::string::npos;
        // Starting from the normal range means only a sample outside 0 to 1 moves these bounds.
        float lo = 0, hi = 1;
        for (int k = 1; k < 100; ++k) {
            float v = ApplyEase(e, k / 100.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        SCOPED_TRACE(name);
        if (overshoots)
            EXPECT_TRUE(lo < -0.01f || hi > 1.01f);
        else
            EXPECT_TRUE(lo >= -1e-6f && hi <= 1 + 1e-6f);
    }
}

TEST(EaseTest, NamesRoundTrip) {
    for (int i = 0; i < engine::kEaseCount; ++i) EXPECT_EQ(engine::EaseFromName(engine::EaseName(Nth(i))), Nth(i));
    EXPECT_EQ(engine::EaseFromName("OutQuart"), Ease::OutQuart);
    // Lookup is case-sensitive, and a failed match gives no value instead of a default curve.
    EXPECT_FALSE(engine::EaseFromName("outquart").has_value());
    EXPECT_FALSE(engine::EaseFromName("").has_value());
}

}  // namespace
