#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/anim/SkeletonSlotRenderer.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/FrameDriver.h"

using namespace engine;

namespace {

// Two bones, two slots, a base skin and a costume skin; "swing" rotates the arm 0 -> 90 -> 0 over
// 1 s, "wave" keys only the arm's translation, "blink" swaps the eye attachment stepped.
const char* kDoc = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1, "rotation": 10}],
  "slots": [{"name": "Arm", "bone": "arm", "attachment": "arm"},
            {"name": "Eye", "bone": "root", "attachment": "open", "order": 5}],
  "skins": [{"name": "base", "attachments": {"Arm": {"arm": {"sprite": "t/a"}}, "Eye": {"open": {"sprite": "t/a"},
             "shut": {"sprite": "t/b"}}}},
            {"name": "glove", "attachments": {"Arm": {"arm": {"sprite": "t/b", "x": 2}}}}],
  "events": [{"name": "beat"}],
  "animations": [
    {"name": "swing", "bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90},
                                                  {"time": 1, "value": 0}]}},
     "events": [{"time": 0.25, "name": "beat"}]},
    {"name": "wave", "duration": 0.5, "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0},
                                                                     {"time": 0.5, "x": 0, "y": 4}],
                                                        "rotate": [{"time": 0, "value": -10}]}}},
    {"name": "blink", "slots": {"Eye": {"attachment": [{"time": 0.2, "name": "shut"}, {"time": 0.4, "name": "open"}],
                                       "color": [{"time": 0, "color": "ffffffff", "curve": "stepped"},
                                                 {"time": 0.4, "color": "ffffff00"}]}}},
    {"name": "ease", "duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "value": 0, "curve": [0.9, 0, 1, 0.1]},
                                                                 {"time": 1, "value": 100}]}}}]
})";

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetEngine();
        Resources::Add<Sprite>("t/a", Sprite::Create(Texture::Solid(10, 10, {255, 0, 0, 255})));
        Resources::Add<Sprite>("t/b", Sprite::Create(Texture::Solid(20, 10, {0, 0, 255, 255})));
        auto r = SkeletonJson::Read(kDoc, "test.json");
        ASSERT_TRUE(r.data) << r.error;
        data = r.data;
    }
    float ArmRotation(const Skeleton& s) const { return s.bones()[1].rotation; }
    std::shared_ptr<SkeletonData> data;
};

}  // namespace

TEST_F(SkeletonTest, KeyframedRotationAtTimesWrapsWhenLooping) {
    Skeleton sk(data);
    AnimationState st(data);
    st.SetAnimation(0, "swing", true);
    // Set-up rotation 10 plus the keyed value; past the end a loop starts over.
    const std::pair<float, float> cases[] = {{0.25f, 55}, {0.25f, 100}, {0.25f, 55}, {0.5f, 55}};
    for (auto [dt, want] : cases) {
        st.Update(dt);
        sk.SetToSetupPose();
        st.Apply(sk);
        EXPECT_NEAR(ArmRotation(sk), want, 1e-3) << "at " << st.GetCurrent(0)->time;
    }
    // Not looping: the last frame holds.
    st.SetAnimation(0, "swing", false);
    st.Update(1.7f);
    sk.SetToSetupPose();
    st.Apply(sk);
    EXPECT_NEAR(ArmRotation(sk), 10, 1e-3);
}

TEST_F(SkeletonTest, SteppedAndBezierKeys) {
    Skeleton sk(data);
    AnimationState st(data);
    st.SetAnimation(0, "blink", true);
    const int eye = data->FindSlot("Eye");
    auto at = [&](float t) {
        st.SetAnimation(0, "blink", true);
        st.Update(t);
        sk.SetToSetupPose();
        st.Apply(sk);
        return std::string(data->attachmentNames[static_cast<size_t>(sk.slots()[static_cast<size_t>(eye)].attachment)]);
    };
    EXPECT_EQ(at(0.1f), "open");
    EXPECT_EQ(at(0.3f), "shut");
    EXPECT_NEAR(sk.slots()[static_cast<size_t>(eye)].color.a, 1, 1e-4);  // stepped colour holds until its next key
    EXPECT_EQ(at(0.4f - 1e-4f), "shut");
    // The slow-start curve stays far below the linear halfway value.
    st.SetAnimation(0, "ease", false);
    st.Update(0.5f);
    sk.SetToSetupPose();
    st.Apply(sk);
    EXPECT_LT(ArmRotation(sk), 10 + 20);
    EXPECT_GT(ArmRotation(sk), 10);
}

TEST_F(SkeletonTest, TrackOneOverTrackZero) {
    Skeleton sk(data);
    AnimationState st(data);
    st.SetAnimation(0, "swing", true);
    st.SetAnimation(1, "wave", true);
    st.Update(0.25f);
    sk.SetToSetupPose();
    st.Apply(sk);
    // Track 1 keys rotation too, so it wins; its translation is applied; track 0 alone would give 55.
    EXPECT_NEAR(ArmRotation(sk), 0, 1e-3);
    EXPECT_NEAR(sk.bones()[1].y, 2, 1e-3);
    EXPECT_NEAR(sk.bones()[1].x, 1, 1e-3);
    st.ClearTrack(1);
    sk.SetToSetupPose();
    st.Apply(sk);
    EXPECT_NEAR(ArmRotation(sk), 55, 1e-3);
}

// "swing" at its peak (arm at 100) replaced by "wave" (arm at 0): with a mix the arm turns over
// the mix time, never more than its share in one frame; without one it jumps in a frame.
TEST_F(SkeletonTest, ANewAnimationFadesInOverTheOldOneOnItsTrack) {
    struct Case {
        float mix;
        float biggestStep;  // degrees in one 1/60 s frame, at most
    };
    // 0.15 s: a ninth of the 100 degrees per frame, plus swing's own 3 degrees a frame.
    for (const Case k : {Case{0.15f, 15}, Case{0, 100}}) {
        Skeleton sk(data);
        AnimationState st(data);
        st.SetMixDuration(0, k.mix);
        st.SetAnimation(0, "swing", true);
        st.Update(0.5f);
        sk.SetToSetupPose();
        st.Apply(sk);
        ASSERT_NEAR(ArmRotation(sk), 100, 1e-3);
        st.SetAnimation(0, "wave", true);
        EXPECT_EQ(st.GetCurrent(0)->name(*data), "wave");  // the new one is the track's at once
        float before = ArmRotation(sk), biggest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            st.Update(1 / 60.0f);
            sk.SetToSetupPose();
            st.Apply(sk);
            biggest = std::max(biggest, std::abs(ArmRotation(sk) - before));
            before = ArmRotation(sk);
        }
        EXPECT_LE(biggest, k.biggestStep + 1e-3f) << "mix " << k.mix;
        EXPECT_GT(biggest, k.biggestStep * 0.5f) << "mix " << k.mix;
        EXPECT_NEAR(ArmRotation(sk), 0, 1e-3) << "mix " << k.mix;  // wave's own pose once mixed
        EXPECT_FALSE(st.IsMixing(0));
    }
}

TEST_F(SkeletonTest, MixingKeepsToItsTrackAndOverAMixInProgress) {
    Skeleton sk(data);
    AnimationState st(data);
    st.SetMixDuration(1, 0.2f);
    EXPECT_EQ(st.mixDuration(0), 0);
    EXPECT_FLOAT_EQ(st.mixDuration(1), 0.2f);
    st.SetAnimation(0, "swing", true);
    st.SetAnimation(1, "wave", true);
    st.Update(0.5f);
    // Track 0 switches at once under a mixing track 1.
    st.SetAnimation(0, "ease", false);
    st.SetAnimation(1, "swing", true);
    EXPECT_FALSE(st.IsMixing(0));
    EXPECT_TRUE(st.IsMixing(1));
    st.Update(0.1f);
    sk.SetToSetupPose();
    st.Apply(sk);
    // Half way from wave (arm at 0) to swing 0.1 s in.
    const float swingAt = 10 + 90 * 0.1f / 0.5f;
    EXPECT_NEAR(ArmRotation(sk), 0.5f * (0 + swingAt), 0.5f);
    // A change during a mix fades over the blend in progress: no jump on the next frame.
    const float before = ArmRotation(sk);
    st.SetAnimation(1, "wave", true);
    st.Update(1 / 60.0f);
    sk.SetToSetupPose();
    st.Apply(sk);
    EXPECT_LT(std::abs(ArmRotation(sk) - before), 4);
    // Completions and events come from the newest animation only.
    int completions = 0;
    st.AddCompleteListener([&](const TrackEntry& e) {
        if (e.track == 1) ++completions;
    });
    st.Update(0.5f);
    EXPECT_EQ(completions, 1);
    st.ClearTrack(1);  // clearing never mixes
    EXPECT_FALSE(st.IsMixing(1));
}

// A looping reaction replaced right after its pass ended fades out from that end (the rest pose it
// was made to finish in), not from the start of a new pass.
TEST_F(SkeletonTest, AReactionReplacedAtItsEndFadesOutFromItsEnd) {
    Skeleton sk(data);
    AnimationState st(data);
    st.SetMixDuration(0.15f);
    st.SetAnimation(0, "swing", true);
    bool ended = false;
    st.AddCompleteListener([&](const TrackEntry&) { ended = true; });
    while (!ended) st.Update(1 / 60.0f);
    st.SetAnimation(0, "wave", true);
    float highest = 0;
    for (int frame = 0; frame < 12; ++frame) {
        st.Update(1 / 60.0f);
        sk.SetToSetupPose();
        st.Apply(sk);
        highest = std::max(highest, ArmRotation(sk));
    }
    EXPECT_LE(highest, 10.0f);  // from swing's end (10) down to wave's 0, never up swing's next rise
    EXPECT_NEAR(ArmRotation(sk), 0, 1e-3);
}

// Ten hours of a one-second loop: its time stays within a pass, so one more frame still moves the
// pose by exactly one frame's worth (a float counting 36 000 s steps in 1/256 s).
TEST_F(SkeletonTest, ALoopingTracksTimeStaysWithinAPass) {
    Skeleton sk(data);
    AnimationState st(data);
    st.SetAnimation(0, "swing", true);
    int passes = 0;
    st.AddCompleteListener([&](const TrackEntry&) { ++passes; });
    st.Update(36000.1f);
    EXPECT_EQ(passes, 36000);
    EXPECT_GE(st.GetCurrent(0)->time, 0);
    EXPECT_LT(st.GetCurrent(0)->time, 1);
    const float t0 = st.GetCurrent(0)->time;
    st.Update(1 / 60.0f);
    EXPECT_NEAR(st.GetCurrent(0)->time - t0, 1 / 60.0f, 1e-5);
    sk.SetToSetupPose();
    st.Apply(sk);
    EXPECT_NEAR(ArmRotation(sk), 10 + 90 * (t0 + 1 / 60.0f) / 0.5f, 0.05f);
}

TEST_F(SkeletonTest, SkinsMergeBySlotAndAttachmentName) {
    Skeleton sk(data);
    const int arm = data->FindSlot("Arm"), eye = data->FindSlot("Eye");
    EXPECT_EQ(sk.SlotAttachment(arm)->sprite, Resources::Find<Sprite>("t/a"));
    const std::vector<std::string> both{"base", "glove"};
    EXPECT_TRUE(sk.SetSkins(both));
    // The glove replaces the arm; the eye keeps the base skin's attachment.
    EXPECT_EQ(sk.SlotAttachment(arm)->sprite, Resources::Find<Sprite>("t/b"));
    EXPECT_NEAR(sk.SlotAttachment(arm)->vertices[0].x, 2 - 0.1f, 1e-4);
    EXPECT_EQ(sk.SlotAttachment(eye)->sprite, Resources::Find<Sprite>("t/a"));
    const std::vector<std::string> unknown{"base", "nope"};
    EXPECT_FALSE(sk.SetSkins(unknown));
    EXPECT_EQ(sk.SlotAttachment(arm)->sprite, Resources::Find<Sprite>("t/a"));
    EXPECT_TRUE(sk.SetAttachment("Eye", "shut"));
    EXPECT_FALSE(sk.SetAttachment("Eye", "missing"));
    sk.SetToSetupPose();
    EXPECT_EQ(sk.SlotAttachment(eye)->sprite, Resources::Find<Sprite>("t/b"));
}

TEST_F(SkeletonTest, CompletionOncePerPassAndEvents) {
    AnimationState st(data);
    std::vector<std::string> log;
    st.AddCompleteListener([&](const TrackEntry& e) { log.push_back("done " + std::string(e.name(*data))); });
    st.AddEventListener([&](const TrackEntry&, const EventData& ev) { log.push_back(ev.name); });
    st.SetAnimation(0, "swing", true);
    for (int i = 0; i < 150; ++i) st.Update(1 / 60.0f);  // 2.5 passes
    EXPECT_EQ(log, (std::vector<std::string>{"beat", "done swing", "beat", "done swing", "beat"}));
    log.clear();
    st.SetAnimation(0, "swing", false);
    for (int i = 0; i < 150; ++i) st.Update(1 / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"beat", "done swing"}));
    // A listener that starts another animation stops the old one's pass from going on.
    log.clear();
    st.AddCompleteListener([&](const TrackEntry& e) {
        if (e.name(*data) == "wave") st.SetAnimation(0, "swing", true);
    });
    st.SetAnimation(0, "wave", true);
    st.Update(1.2f);
    EXPECT_EQ(st.GetCurrent(0)->name(*data), "swing");
    EXPECT_EQ(log, (std::vector<std::string>{"done wave"}));
}

TEST_F(SkeletonTest, MalformedFilesNameTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "bad.json: expected a JSON document"},
        {R"({"slots": []})", "bad.json: : expected a member \"bones\""},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "bad.json: /bones/0/parent: expected a bone defined earlier, not \"b\""},
        {R"({"bones": [{"name": "a", "x": "1"}]})", "bad.json: /bones/0/x: expected a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "S", "bone": "z"}]})",
         "bad.json: /slots/0/bone: expected a bone name, not \"z\""},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bad.json: /bones/1/name: expected a name not used by another bone"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "n", "bones": {"z": {"rotate": []}}}]})",
         "bad.json: /animations/0/bones/z: expected a bone name, not \"z\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "S", "bone": "a"}],
             "skins": [{"name": "s", "attachments": {"S": {"x": {"sprite": "none"}}}}]})",
         "bad.json: /skins/0/attachments/S/x/sprite: expected the name of a sprite in Resources, not \"none\""},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "n", "bones": {"a": {"rotate": [{"time": 1, "value": 0},
             {"time": 0.5, "value": 1}]}}}]})",
         "bad.json: /animations/0/bones/a/rotate/1/time: expected keys in rising time order"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "n", "bones": {"a": {"spin": []}}}]})",
         "bad.json: /animations/0/bones/a/spin: expected \"rotate\", \"translate\" or \"scale\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "S", "bone": "a", "attachment": "ghost"}]})",
         "bad.json: /slots/0/attachment: expected an attachment that a skin holds for slot \"S\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "S", "bone": "a", "color": "fffff"}]})",
         "bad.json: /slots/0/color: expected a colour \"rrggbbaa\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "S", "bone": "a", "color": "-f-f-f-f"}]})",
         "bad.json: /slots/0/color: expected a colour \"rrggbbaa\" of hexadecimal digits"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "S", "bone": "a", "color": " fffffff"}]})",
         "bad.json: /slots/0/color: expected a colour \"rrggbbaa\" of hexadecimal digits"},
        {R"([1])", "bad.json: : expected an object"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "S", "bone": "a", "order": 1e12}]})",
         "bad.json: /slots/0/order: expected a whole number within +-1000000"},
        {R"({"bones": [{"name": "a", "rotation": 1e300}]})", "bad.json: /bones/0/rotation: expected a finite number"},
    };
    for (auto [text, want] : cases) {
        auto r = SkeletonJson::Read(text, "bad.json");
        EXPECT_FALSE(r.data) << text;
        EXPECT_EQ(r.error, want) << text;
    }
}

TEST_F(SkeletonTest, ComponentPosesFollowersAndKeepsThePlayingAnimation) {
    Resources::Add<TextAsset>("test", std::make_shared<TextAsset>(TextAsset{kDoc}));
    Node* n = Node::Create("char");
    n->transform().SetLocalPosition({5, 0, 0});
    auto* anim = n->AddComponent<SkeletonAnimation>(SkeletonAnimation::Settings{.skeletonData = "test", .skins = {}, .sortingOrder = 40});
    ASSERT_TRUE(anim->valid());
    EXPECT_EQ(n->FindChild("Eye")->GetComponent<SkeletonSlotRenderer>()->sortingOrder, 45);
    Node* hand = Node::Create("hand", n);
    anim->Follow(*hand, "arm", {1, 0});
    // The arm bone sits at x 1 turned 10 degrees; a point one unit along it.
    EXPECT_NEAR(hand->transform().position().x, 5 + 1 + std::cos(10 * 3.14159265f / 180), 1e-4);
    EXPECT_NEAR(hand->transform().eulerAngles().z, 10, 1e-3);
    anim->SetAnimationName("swing");
    testing_support::StepFrames(15);
    const float t = anim->state()->GetCurrent(0)->time;
    anim->SetAnimationName("swing");  // already playing: no restart
    EXPECT_EQ(anim->state()->GetCurrent(0)->time, t);
    testing_support::StepFrame();
    EXPECT_NEAR(hand->transform().eulerAngles().z, 10 + 90 * (t + 1 / 60.0f) / 0.5f, 0.5f);
    anim->SetAnimationName("missing");
    EXPECT_EQ(anim->AnimationName(), "swing");
}

TEST_F(SkeletonTest, DamagedDocumentsGiveAnErrorOrASkeletonNeverACrash) {
    // Bytes flipped, dropped and repeated at seeded places across the whole document.
    const std::string doc = kDoc;
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    const char noise[] = "{}[],:\"0-e.9nul";
    int rejected = 0;
    for (int round = 0; round < 400; ++round) {
        std::string s = doc;
        for (int k = 0; k < 1 + round % 4; ++k) {
            const size_t at = next() % s.size();
            switch (next() % 3) {
                case 0: s[at] = noise[next() % (sizeof(noise) - 1)]; break;
                case 1: s.erase(at, 1 + next() % 8); break;
                default: s.insert(at, s.substr(next() % s.size(), 1 + next() % 12)); break;
            }
        }
        auto r = SkeletonJson::Read(s, "damaged.json");
        if (r.data) continue;
        ++rejected;
        EXPECT_TRUE(r.error.starts_with("damaged.json: ")) << r.error;
    }
    EXPECT_GT(rejected, 200);
}
