/*
 * Checks on which frame a coroutine sequence resumes after each kind of wait, and what ends a
 * sequence early. The sequences are members of one component, which records the frame number
 * whenever they get to a mark; the tests start them, step frames and compare the recorded numbers.
 * Setup already runs one frame, so a sequence starts on frame 1, and its code up to the first wait
 * runs inside StartSequence itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "support/FrameDriver.h"

using namespace engine;
using testing_support::StepFrame;
using testing_support::StepFrames;

namespace {
struct Runner : Component {
    std::vector<int64_t> resumedAt;
    void Mark() { resumedAt.push_back(Time::frameCount()); }

    Sequence WaitFrames() {
        Mark();
        co_await NextFrame{};
        Mark();
        co_await NextFrame{};
        Mark();
    }
    Sequence WaitSeconds(double s) {
        co_await Seconds{s};
        Mark();
    }
    // The log is held by reference across the wait, so it must outlive the sequence; the same goes
    // for the flag in WaitUntil.
    Sequence WaitEnd(std::vector<std::string>& log) {
        log.push_back("before");
        co_await EndOfFrame{};
        log.push_back("end");
    }
    Sequence WaitUntil(const bool& flag) {
        co_await Until{[&flag] { return flag; }};
        Mark();
    }
    Sequence Inner() {
        co_await NextFrame{};
        Mark();
    }
    Sequence Outer() {
        co_await Inner();
        Mark();
        co_await Inner();
        Mark();
    }
    Sequence Forever() {
        for (;;) {
            Mark();
            co_await NextFrame{};
        }
    }
};

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetEngine();
        node = Node::Create("n");
        runner = node->AddComponent<Runner>();
        StepFrame();  // frame 1
    }
    Node* node = nullptr;
    Runner* runner = nullptr;
};
}  // namespace

TEST_F(SequenceTest, NextFrameResumesOncePerFrame) {
    // The first mark is made right here on frame 1. Of the three frames, 2 and 3 resume the
    // sequence, and the last one shows that nothing runs after its end.
    runner->StartSequence(runner->WaitFrames());
    StepFrames(3);
    EXPECT_EQ(runner->resumedAt, (std::vector<int64_t>{1, 2, 3}));
}

// Started on frame 1 at 60 fps: the wait and the frame it resumes on.
struct SecondsCase {
    double seconds;
    int64_t frame;
};

class SequenceSecondsTest : public SequenceTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(SequenceSecondsTest, SecondsCountFrameTime) {
    const SecondsCase k = GetParam();
    runner->StartSequence(runner->WaitSeconds(k.seconds));
    // At 60 fps a wait of 1.0 s takes 60 frames, so a start on frame 1 resumes on 61, and 0.5 s
    // resumes on 31. A wait of 0 still costs one frame and gives 2. Seventy frames leave room
    // beyond the longest wait.
    StepFrames(70);
    ASSERT_EQ(runner->resumedAt.size(), 1u) << k.seconds;
    EXPECT_EQ(runner->resumedAt[0], k.frame) << k.seconds;
}

INSTANTIATE_TEST_SUITE_P(Waits, SequenceSecondsTest,
                         ::testing::Values(SecondsCase{1.0, 61}, SecondsCase{0.5, 31}, SecondsCase{0.0, 2},
                                           SecondsCase{1.0 / 60.0, 2}));

TEST_F(SequenceTest, EndOfFrameAndUntil) {
    std::vector<std::string> log;
    runner->StartSequence(runner->WaitEnd(log));
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "end"}));

    bool flag = false;
    runner->StartSequence(runner->WaitUntil(flag));
    StepFrames(3);
    EXPECT_TRUE(runner->resumedAt.empty());
    flag = true;
    StepFrame();
    // One frame in SetUp, one for the end-of-frame part and three with the flag down make five, so
    // the condition is first met on frame 6.
    EXPECT_EQ(runner->resumedAt, (std::vector<int64_t>{6}));
}

TEST_F(SequenceTest, AwaitingASequenceRunsItToItsEnd) {
    runner->StartSequence(runner->Outer());
    StepFrames(3);
    // Inner resumes on 2 and Outer goes on at once; then the second Inner on 3.
    EXPECT_EQ(runner->resumedAt, (std::vector<int64_t>{2, 2, 3, 3}));
}

TEST_F(SequenceTest, StopsWithItsNodeAndByHandle) {
    runner->StartSequence(runner->Forever());
    StepFrame();
    node->SetActive(false);
    StepFrames(3);
    // Marks on frames 1 and 2, then none: switching the node off ends the sequence for good, as
    // the running count shows.
    EXPECT_EQ(runner->resumedAt.size(), 2u);
    EXPECT_EQ(SequenceScheduler::runningCount(), 0);

    node->SetActive(true);
    auto h = runner->StartSequence(runner->Forever());
    EXPECT_TRUE(SequenceScheduler::IsRunning(h));
    runner->StopSequence(h);
    StepFrames(2);
    // The third mark came from StartSequence itself; after the stop there are no more.
    EXPECT_EQ(runner->resumedAt.size(), 3u);

    runner->StartSequence(runner->Forever());
    // The node goes at the end of the next frame and takes the sequence with it, so runner must
    // not be used below.
    Destroy(node);
    StepFrames(3);
    EXPECT_EQ(SequenceScheduler::runningCount(), 0);
}
