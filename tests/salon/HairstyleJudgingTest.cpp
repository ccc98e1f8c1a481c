// Judging a finished hairstyle: measuring the seated character's hair, and the colour, shape
// and texture points against an example.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/FileSystem.h"
#include "salon/JudgingFixture.h"
#include "src/salon/HairstyleStats.h"
#include "src/salon/HairstylesCounter.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/GameManager.h"
#include "src/salon/state/TutorialController.h"

using namespace hairsalon;
using engine::Color32;
using engine::Node;
using engine::Vec2;

namespace {

using Hues = HairstyleStatsGatherer::HueRanges;

// Fully saturated primaries sit at exact places on the hue wheel: red 0, yellow 60, green 120 and
// blue 240 degrees. The range tests below rely on these.
constexpr Color32 kRed{255, 0, 0, 255}, kYellow{255, 255, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// A bound is divided by 360 only when it is above one, and each bound is decided alone. The second
// case mixes both forms: 0.1 stays, 60 becomes 1/6, 1 stays 1 (not 1/360), and 360 becomes 1 as
// well.
TEST(HueRangesTest, BoundsAboveOneAreDegreesEachOnItsOwn) {
    struct Case {
        float min1, max1, min2, max2;
        float want[4];
    } cases[] = {
        {30, 60, 0.1f, 0.2f, {30.0f / 360, 60.0f / 360, 0.1f, 0.2f}},
        {0.1f, 60, 1, 360, {0.1f, 60.0f / 360, 1, 1}},
        {0, 0, 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Hues h(c.min1, c.max1, c.min2, c.max2);
        EXPECT_FLOAT_EQ(h.min1, c.want[0]);
        EXPECT_FLOAT_EQ(h.max1, c.want[1]);
        EXPECT_FLOAT_EQ(h.min2, c.want[2]);
        EXPECT_FLOAT_EQ(h.max2, c.want[3]);
    }
}

// Both ends of a range belong to it, and a colour passes if either of the two ranges holds its
// hue. A range of 0 to 0 is therefore not empty: it still holds red.
TEST(HueRangesTest, AHueOnABoundCountsAndEitherRangeWill) {
    // Green's hue is a third of the wheel, blue's two thirds: 120 and 240 degrees.
    EXPECT_TRUE(Hues(120, 240, 0, 0).Holds(kGreen));
    EXPECT_TRUE(Hues(120, 240, 0, 0).Holds(kBlue));
    EXPECT_TRUE(Hues(0, 0, 0.5f, 240).Holds(kBlue));
    // Red is 0 on the wheel, not 1.
    EXPECT_TRUE(Hues(0, 0, 0.5f, 0.6f).Holds(kRed));
    // The ranges do not wrap round the wheel. Red at hue 0 is outside 0.9 to 1, although the two
    // ends meet on the wheel.
    EXPECT_FALSE(Hues(0.9f, 1, 0.5f, 0.6f).Holds(kRed));
    EXPECT_FALSE(Hues(120, 240, 0.5f, 0.6f).Holds(kYellow));
    // One degree is enough to miss: green at 120 lies below 121, and the second range holds hue 0
    // alone.
    EXPECT_FALSE(Hues(121, 239, 0, 0).Holds(kGreen));
    const std::vector<Color32> colors{kRed, kYellow, kGreen, kBlue, kGreen};
    // Ranges of zero width pick single hues: the two greens match 120 and the yellow matches 60,
    // which makes 3. A repeated colour is counted each time it occurs.
    EXPECT_EQ(HairstyleStatsGatherer::CountWishedColors(colors, Hues(120, 120, 60, 60)), 3u);
}

TEST(RgbToHsvTest, PrimaryHuesGreysAndValue) {
    float h = 0, s = 0, v = 0;
    // Magenta lies at 300 degrees, so its hue is 300/360, or 5/6.
    engine::Color::RGBToHSV({1, 0, 1, 1}, h, s, v);
    EXPECT_FLOAT_EQ(h, 5.0f / 6);
    EXPECT_FLOAT_EQ(s, 1);
    // The three channels of a grey are equal, so there is no spread to divide by. Hue and
    // saturation must still come out as exactly 0, and only the value carries the brightness.
    engine::Color::RGBToHSV({0.5f, 0.5f, 0.5f, 1}, h, s, v);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(s, 0);
    EXPECT_FLOAT_EQ(v, 0.5f);
}

// Judging of measured records, without a scene.
class InspectorJudgeTest : public ::testing::Test {
protected:
    // The starting state earns both of Judge's points: the positions equal the example's, so the
    // offset is 0, and every colour is right. Each test then spoils one measure at a time, so a
    // lost point can be traced to it.
    void SetUp() override {
        inspector.maxPointsOffset = 5;
        inspector.minCorrectColorPercentage = 50;
        example.pointsPositions = {{0, 0}, {1, 0}, {2, 0}};
        current = example;
        current.totalLength = 60;
        current.correctColorPercentage = 100;
    }
    HairstyleStatsInspector inspector;
    HairstyleStats example, current;
};

TEST_F(InspectorJudgeTest, ThresholdsAreStrictAndTooLittleHairScoresNothing) {
    EXPECT_EQ(inspector.Judge(example, current), 2);
    current.correctColorPercentage = 50;  // equal to the minimum: no colour point
    EXPECT_EQ(inspector.Judge(example, current), 1);
    current.correctColorPercentage = 50.01f;
    EXPECT_EQ(inspector.Judge(example, current), 2);
    // A squared offset of 5 in all: equal to the maximum, no shape point.
    current.pointsPositions[1] = {1, 2};
    // Point 1 is off by (0, 2), which adds 4, and point 2 by (1, 0), which adds 1. The sum of 5
    // only equals maxPointsOffset, and the offset has to be below it.
    current.pointsPositions[2] = {3, 0};
    EXPECT_FLOAT_EQ(HairstyleStatsInspector::PointsOffset(example.pointsPositions, current.pointsPositions), 5);
    EXPECT_EQ(inspector.Judge(example, current), 1);
    current.pointsPositions = example.pointsPositions;
    // The length is a gate ahead of both points: at 49 the result is 0 although colour and shape
    // would pass. Unlike the other two thresholds it includes its limit, so 50 is enough.
    current.totalLength = 49;
    EXPECT_EQ(inspector.Judge(example, current), 0);
    current.totalLength = 50;
    EXPECT_EQ(inspector.Judge(example, current), 2);
}

TEST_F(InspectorJudgeTest, AFarPointAddsAtMostTenAndAMissingOneCountsAsFar) {
    // The squared distance here would be 100 x 100 + 300 x 300 = 100000, but one point is capped
    // at 10, so a single stray point cannot outweigh the rest without limit.
    current.pointsPositions[0] = {100, -300};
    EXPECT_FLOAT_EQ(HairstyleStatsInspector::PointsOffset(example.pointsPositions, current.pointsPositions), 10);
    // Fewer points than the example: each missing one adds the most; extra ones are not compared.
    EXPECT_FLOAT_EQ(HairstyleStatsInspector::PointsOffset(example.pointsPositions, {{0, 0}}), 20);
    EXPECT_FLOAT_EQ(HairstyleStatsInspector::PointsOffset({{0, 0}}, example.pointsPositions), 0);
    EXPECT_FLOAT_EQ(HairstyleStatsInspector::PointsOffset(example.pointsPositions, {}), 30);
    // With the limit at 25, two missing points (20) still leave the shape point, while three (30)
    // lose it and only the colour point remains.
    inspector.maxPointsOffset = 25;
    EXPECT_EQ(inspector.Judge(example, HairstyleStats{{{0, 0}}, {}, 60, 60, 100}), 2);
    EXPECT_EQ(inspector.Judge(example, HairstyleStats{{}, {}, 60, 60, 100}), 1);
    // Without an example the shape earns nothing; the colour still counts.
    EXPECT_EQ(inspector.Judge(std::nullopt, current), 1);
}

// One shared texture type earns the single point, whatever its position in the list, and repeats
// add nothing: {5, 5, 7} against {3, 5} still gives 1. An example that lists no textures matches
// nothing.
TEST_F(InspectorJudgeTest, TexturesNeedOneOfTheExamplesAnywhere) {
    struct Case {
        std::vector<int32_t> wanted, worn;
        int points;
    } cases[] = {
        {{3, 5}, {5, 5, 7}, 1}, {{3, 5}, {}, 0}, {{3, 5}, {0, 4, 7}, 0}, {{}, {0, 0}, 0}, {{7}, {0, 7}, 1},
    };
    for (const Case& c : cases) {
        // CompareTextures takes the example from the inspector's own field, while Judge is handed
        // it as an argument, so the field has to be set for each case.
        inspector.example = HairstyleStats{{}, c.wanted, 0, 0, 0};
        HairstyleStats worn;
        worn.textures = c.worn;
        EXPECT_EQ(inspector.CompareTextures(worn), c.points);
    }
    inspector.example.reset();
    EXPECT_EQ(inspector.CompareTextures(HairstyleStats{{}, {3}, 0, 0, 0}), 0);
}

using HairstyleJudgingTest = testing_support::JudgingFixture;

TEST_F(HairstyleJudgingTest, MeasuresTheFrontHairOnly) {
    Seat();
    const std::vector<HairCreator*> front = Strands(false), back = Strands(true);
    ASSERT_EQ(front.size(), 2u);
    ASSERT_EQ(back.size(), 2u);
    HairstyleStats stats;
    // The leftover 99 shows that gathering replaces what the record held instead of adding to it.
    // The fixture numbers textures 10 + i and makes odd strands back hair, so 10 and 12 remain.
    stats.textures = {99};
    gatherer->CollectAllHairstyleStats(stats, 0, 1, 0, 1);
    EXPECT_EQ(stats.textures, (std::vector<int32_t>{10, 12}));
    const float length = static_cast<float>(front[0]->maxPointsCount + front[1]->maxPointsCount);
    EXPECT_GT(length, 0);
    EXPECT_FLOAT_EQ(stats.totalLength, length);
    EXPECT_FLOAT_EQ(stats.averageLength, length / 2);
    // Root and four points on each front strand, at their world places, in the registry's order.
    ASSERT_EQ(stats.pointsPositions.size(), 10u);
    std::vector<Vec2> frontPoints;
    // The expected positions are built apart from the gatherer: each body's node is followed up
    // through its parents, and the body is dropped if a back strand is among them. The registry's
    // order is kept because the vectors are compared element by element.
    for (auto& body : HairStats::activePointsRb) {
        bool isBack = false;
        for (HairCreator* hc : back)
            for (Node* n = &body->node(); n; n = n->parent()) isBack = isBack || n == &hc->node();
        const engine::Vec3 p = body->transform().position();
        if (!isBack) frontPoints.push_back({p.x, p.y});
    }
    EXPECT_EQ(stats.pointsPositions, frontPoints);
    EXPECT_FLOAT_EQ(stats.correctColorPercentage, 100);

    // Half of the colours red (the front hair), half blue (the scalp), when both counts agree.
    const size_t hairColors = front[0]->colors.size() + front[1]->colors.size();
    const size_t scalpColors = HairBehaviourController::scalpColors.size();
    Paint(kRed, kBlue);
    // The ranges 0 to 0.1 and 0 to 0 accept red and refuse blue, so the share is the front hair's
    // colours over the front hair's and scalp's together.
    gatherer->CollectAllHairstyleStats(stats, 0, 0.1f, 0, 0);
    EXPECT_FLOAT_EQ(stats.correctColorPercentage,
                    static_cast<float>(100.0 * static_cast<double>(hairColors) /
                                       static_cast<double>(hairColors + scalpColors)));
    // Back hair painted blue changes nothing.
    for (HairCreator* hc : back)
        for (Color32& c : hc->colors) c = kBlue;
    HairstyleStats again;
    gatherer->CollectAllHairstyleStats(again, 0, 0.1f, 0, 0);
    EXPECT_EQ(again, stats);
}

// Outside authoring the write runs on the file writer, so its failure surfaces only after the flush.
TEST_F(HairstyleJudgingTest, ACaptureTheDiskRefusesIsReportedAsNotSaved) {
    Seat();
    engine::FileSystem::SimulateFreeSpace(100);
    const bool saved = gatherer->SaveCurrentHairstyleStats();
    engine::FileSystem::SimulateFreeSpace(-1);
    EXPECT_FALSE(saved);
}

TEST_F(HairstyleJudgingTest, JudgesAgainstTheCapturedExampleAndSurvivesAMissingOne) {
    Seat();
    engine::FileSystem::SetAssetsPath(assets);
    // Authoring mode is on just for the capture and off again before judging, so the example is
    // read back under the same setting as in ordinary play.
    DataManager::SetAuthoringEnvironment(true);
    ASSERT_TRUE(gatherer->SaveCurrentHairstyleStats());
    DataManager::SetAuthoringEnvironment(false);
    const std::string file = DataManager::DefaultPath(HairstyleStats::kTypeName, "TestHairstyleData");
    ASSERT_TRUE(engine::FileSystem::Exists(file)) << file;
    // Kept under an example's name, the way the authors do.
    const std::string example = DataManager::DefaultPath(HairstyleStats::kTypeName, "TinaHairstyleData1");
    engine::FileSystem::WriteText(example, engine::FileSystem::ReadText(file));

    std::vector<std::string> lines;
    const int listener =
        engine::Log::AddListener([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    // The scalp counts towards the colour percentage too, so it is painted red along with the hair
    // to bring the share to 100.
    Paint(kRed, kRed);
    EXPECT_EQ(inspector->GetStats("TinaHairstyleData1", 0, 0.1f, 0, 0), 2);
    EXPECT_EQ(inspector->result, 2);
    EXPECT_EQ(inspector->CompareTextures(inspector->currentHairstyleStats), 1);
    EXPECT_EQ(inspector->HairstyleStars("TinaHairstyleData1", 0, 0.1f, 0, 0), 3);
    // Wrong colour: shape and texture still count.
    EXPECT_EQ(inspector->HairstyleStars("TinaHairstyleData1", 120, 240, 120, 240), 2);
    // A front strand pulled away: the shape is off.
    Strands(false)[0]->node().GetChild(0)->transform().SetPosition({40, 40, 0});
    EXPECT_EQ(inspector->GetStats("TinaHairstyleData1", 0, 0.1f, 0, 0), 1);

    lines.clear();
    EXPECT_EQ(inspector->GetStats("NobodysHairstyleData1", 0, 0.1f, 0, 0), 1);
    // The example loaded by the earlier calls must not linger, or the texture comparison below
    // would still be made against Tina's.
    EXPECT_FALSE(inspector->example.has_value());
    EXPECT_EQ(inspector->CompareTextures(inspector->currentHairstyleStats), 0);
    // The listener holds a reference to the local vector, so it has to be removed before the test
    // returns.
    engine::Log::RemoveListener(listener);
    bool named = false;
    for (const std::string& line : lines) named = named || line.find("NobodysHairstyleData1") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(HairstyleJudgingTest, RecordKeepsItsFieldsInOrder) {
    // Every fraction here is exact in binary, so the record can be compared for equality after its
    // trip through text.
    HairstyleStats stats{{{1.5f, -2}, {0, 0.25f}}, {3, 0}, 120, 60, 42.5f};
    DataManager::SaveData("Mine", stats);
    EXPECT_EQ(DataManager::LoadData<HairstyleStats>("Mine"), stats);
    const std::string text = ToJsonText(stats);
    EXPECT_LT(text.find("pointsPositions"), text.find("textures"));
    EXPECT_LT(text.find("textures"), text.find("totalLength"));
    EXPECT_LT(text.find("averageLength"), text.find("correctColorPercentage"));
    EXPECT_FALSE(DataManager::LoadData<HairstyleStats>("Nobody").has_value());
}

TEST_F(HairstyleJudgingTest, CountsVisitsOutsideTheTutorial) {
    GameManager::selectedCharacterName = "Tina";
    // Counters from earlier visits stay in the scene while later frames run, so a total of 2 after
    // two visits also shows that each one counts once and not on every frame.
    auto visit = [] {
        Node::Create("Counter")->AddComponent<HairstylesCounter>();
        testing_support::StepFrame();
    };
    visit();
    visit();
    EXPECT_EQ(SavedData::GetInt("Tina_hairstyles_made", 0), 2);
    // The presence of a tutorial controller is enough to stop the count: the third visit leaves
    // the total at 2.
    Node::Create("Tutorial")->AddComponent<TutorialController>();
    visit();
    EXPECT_EQ(SavedData::GetInt("Tina_hairstyles_made", 0), 2);
}

}  // namespace
