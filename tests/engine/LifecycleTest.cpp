/*
 * Steps the engine one frame at a time and checks which component callbacks run, in which order,
 * and what happens to nodes when scenes change. Components defined here append text to one shared
 * log, `calls`; a test acts, steps frames, then compares the log with an exact list. Because of
 * that exact comparison, tests clear the log after setup steps whose entries are not under test.
 * The later tests apply the same method to scene loading, singletons, service hooks, background
 * writes and the reset registry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Node.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/platform/FileWriter.h"
#include "support/FrameDriver.h"

using namespace engine;
using testing_support::StepFrame;

namespace {
// Written by the components and by the hooks and callbacks of the tests, so entries from different
// sources land in one list and their relative order can be compared.
std::vector<std::string> calls;

// Logs its id and the callback name for the callbacks it overrides. Distinct ids keep several
// probes apart in one log, as in "a.Update" next to "b.Update".
struct Probe : Component {
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// Adds a Probe from inside its own Update, which is the case of a component appearing while the
// frame's update pass is under way.
struct Spawner : Component {
    void Update() override {
        // The flag limits this to a single child; without it each further frame would add another
        // and the exact logs below would not match.
        if (!spawned) node().AddComponent<Probe>("child");
        spawned = true;
    }
    bool spawned = false;
};

class Lifecycle : public ::testing::Test {
protected:
    // The log is cleared after the reset, so callbacks that the reset may trigger on leftover
    // objects do not show up in the next test.
    void SetUp() override {
        testing_support::ResetEngine();
        calls.clear();
    }
};
}  // namespace

TEST_F(Lifecycle, FrameOrderAndStartBeforeFirstUpdate) {
    Node* n = Node::Create("n");
    n->AddComponent<Probe>("a");
    // No frame has run yet: Awake and OnEnable happen inside AddComponent itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    calls.clear();
    StepFrame();
    StepFrame();
    // Two frames give one Start but two Update and LateUpdate pairs, so Start belongs to the first
    // frame only and precedes that frame's Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Node* n = Node::Create("n");
    n->AddComponent<Spawner>();
    StepFrame();
    // The child awoke at once, in the middle of the frame, but got neither Start nor Update nor
    // LateUpdate in it.
    EXPECT_EQ(calls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    calls.clear();
    StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveNodeDefersAwakeUntilActivated) {
    Node* parent = Node::Create("parent");
    parent->SetActive(false);
    Node* child = Node::Create("child", parent);
    // The child was never switched off itself; the inactive parent alone is enough to hold back
    // Awake.
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(calls.empty());
    StepFrame();
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    // Awake and OnEnable run inside SetActive, with no frame in between.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent->SetActive(false);
    // Switching off is immediate as well. The probe was never started, as no frame ran while it
    // was active, yet it still gets its OnDisable.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(Lifecycle, TemplateIsWiredBeforeAwake) {
    struct Reader : Component {
        // The starting values tell the outcomes apart: -1 means Awake never ran, 0 that it ran
        // before the builder set the value, 7 that it ran afterwards.
        int seen = -1;
        int value = 0;
        void Awake() override { seen = value; }
    };
    Resources::RegisterTemplate("Things/Box", [](Node& root) {
        auto* r = root.AddComponent<Reader>();
        r->value = 7;  // set after AddComponent, as stored data would be
    });
    // The new node takes the last part of the path as its name, and a path without a template
    // gives null, not an empty node.
    Node* n = Resources::Instantiate("Things/Box");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->name, "Box");
    EXPECT_EQ(n->GetComponent<Reader>()->seen, 7);
    EXPECT_EQ(Resources::Instantiate("Things/Missing"), nullptr);
}

TEST_F(Lifecycle, DestroyIsDeferredAndRefReadsNull) {
    Node* n = Node::Create("n");
    Probe* p = n->AddComponent<Probe>("a");
    Ref<Node> rn(n);
    Ref<Probe> rp(p);
    Destroy(n);
    // Destroy only marks the node, so both the reference and the raw pointers stay usable until
    // the frame ends. After the step below, n and p must not be dereferenced; only the Refs may be
    // asked.
    EXPECT_TRUE(rn);  // still there until the end of the frame
    calls.clear();
    StepFrame();
    EXPECT_FALSE(rn);
    EXPECT_FALSE(rp);
    EXPECT_EQ(rp.get(), nullptr);
    // Start ran this frame before the destroy at its end.
    EXPECT_EQ(calls.back(), "a.OnDestroy");

    Node* m = Node::Create("m");
    Ref<Node> rm(m);
    // Here no frame is needed: the reference reads null as soon as the call returns.
    DestroyImmediate(m);
    EXPECT_FALSE(rm);
    // A new object reusing the slot is not mistaken for the old one.
    Node* again = Node::Create("again");
    EXPECT_FALSE(rm);
    EXPECT_TRUE(Ref<Node>(again));
}

TEST_F(Lifecycle, SceneLoadKeepsPersistentObjectsAndRunsHandlersInOrder) {
    std::vector<std::string> order;
    SceneManager::Register("A", [](Scene& s) { s.CreateNode("inA"); });
    SceneManager::Register("B", [](Scene& s) { s.CreateNode("inB"); });
    // Both handlers write to a local vector by reference, so they may only run while this test is
    // alive. Two of them are needed to show that they are called in the order they were added.
    SceneManager::AddLoadedHandler([&](Scene& s) { order.push_back("first:" + s.name()); });
    SceneManager::AddLoadedHandler([&](Scene& s) { order.push_back("second:" + s.name()); });
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    // Made while A is active, so it would go away with A if it were not marked as persistent on
    // the next line.
    Node* keeper = Node::Create("keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    // Held as a Ref because the node dies with scene A; a raw pointer could not be asked about
    // that later.
    Ref<Node> inA(Node::Find("inA"));
    // True means only that the scene is known and the load is queued. The last line of the test
    // shows the other answer: an unregistered name is refused with false.
    EXPECT_TRUE(SceneManager::LoadScene("B"));
    EXPECT_EQ(SceneManager::ActiveScene().name(), "A");  // applied next frame
    StepFrame();
    EXPECT_EQ(SceneManager::ActiveScene().name(), "B");
    EXPECT_FALSE(inA);
    EXPECT_NE(Node::Find("keeper"), nullptr);
    EXPECT_NE(Node::Find("inB"), nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"first:A", "second:A", "first:B", "second:B"}));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
}

// Persistent singletons keep the first instance: a later one removes its node, and only the
// instance's own release frees the place for the next.
struct Keeper : Component {
    // One slot shared by all Keepers, whichever scene they were created in.
    static inline PersistentSingleton<Keeper> instance;
    // Claim answers true for the instance that gets the slot and false for a later one, and the
    // node name in the log shows which was which.
    void Awake() override {
        calls.push_back(node().name + (instance.Claim(*this) ? " claimed" : " refused"));
    }
    // Release answers true only for the holder. A refused Keeper logs "left" and leaves the slot
    // as it was, otherwise its destruction would free the place of the living first one.
    void OnDestroy() override {
        calls.push_back(node().name + (instance.Release(*this) ? " released" : " left"));
    }
};

TEST_F(Lifecycle, APersistentSingletonKeepsItsFirstInstanceAcrossScenes) {
    SceneManager::Register("A", [](Scene& s) { s.CreateNode("first")->AddComponent<Keeper>(); });
    SceneManager::Register("B", [](Scene& s) { s.CreateNode("second")->AddComponent<Keeper>(); });
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    // The test never calls DontDestroyOnLoad, so the node's survival of the load of B comes from
    // the claim.
    Keeper* first = Keeper::instance.get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(SceneManager::LoadSceneNow("B"));
    // By the end of this frame the refused node is gone and has logged "second left".
    StepFrame();
    EXPECT_EQ(Keeper::instance.get(), first);
    EXPECT_EQ(Node::Find("second"), nullptr);
    // Destroying the holder runs its OnDestroy at once, which empties the slot so that "next" can
    // claim it.
    DestroyImmediate(&first->node());
    EXPECT_EQ(Keeper::instance.get(), nullptr);
    Node::Create("next")->AddComponent<Keeper>();
    EXPECT_EQ(calls, (std::vector<std::string>{"first claimed", "second refused", "second left",
                                               "first released", "next claimed"}));
}

TEST_F(Lifecycle, FindsByNameTagAndTypeAmongActiveNodes) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b", a);
    b->tag = "Hair";
    b->AddComponent<Probe>("x");
    Node* c = Node::Create("c", b);
    EXPECT_EQ(Node::Find("c"), c);
    EXPECT_EQ(Node::FindWithTag("Hair"), b);
    // The path is relative to a and names one child per step: first b, then c below it.
    EXPECT_EQ(a->FindChild("b/c"), c);
    // The search goes down from a here and up from c on the next line; both meet the single Probe
    // on b.
    EXPECT_EQ(a->GetComponentInChildren<Probe>(), b->GetComponent<Probe>());
    EXPECT_EQ(c->GetComponentInParent<Probe>(), b->GetComponent<Probe>());
    b->SetActive(false);
    // c is still switched on itself, but its parent b is not, and that is enough to hide it from
    // Find.
    EXPECT_EQ(Node::Find("c"), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Probe>(), nullptr);
    // The argument true includes inactive nodes, so the probe that the line above could not see is
    // found again.
    EXPECT_NE(a->GetComponentInChildren<Probe>(true), nullptr);
    EXPECT_EQ(a->FindChild("b/c"), c);  // child paths see inactive nodes
    a->SetActive(false);
    EXPECT_EQ(SceneManager::ActiveScene().Find("a"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene().FindRoot("a"), a);  // roots by name, active or not
    // b exists but has a parent, so a search among roots does not return it.
    EXPECT_EQ(SceneManager::ActiveScene().FindRoot("b"), nullptr);
}

TEST_F(Lifecycle, BackgroundLoadBuildsAStepPerFrameAndWaitsForActivation) {
    int handled = 0;
    SceneManager::Register("Old", [](Scene& s) { s.CreateNode("old"); });
    // Three stages, built one per frame. The second creates its node without naming a scene while
    // "Old" is still active, so the node has to be placed in the scene under construction or it
    // would vanish together with "Old". The third adds no component and therefore leaves no trace
    // in the log.
    SceneManager::RegisterStaged("New", {[](Scene& s) { s.CreateNode("n1")->AddComponent<Probe>("n1"); },
                                         [](Scene&) { Node::Create("n2")->AddComponent<Probe>("n2"); },
                                         [](Scene& s) { s.CreateNode("n3"); }});
    SceneManager::LoadSceneNow("Old");
    SceneManager::AddLoadedHandler([&](Scene& s) { handled += s.name() == "New"; });
    auto op = SceneManager::LoadSceneAsync("New");
    ASSERT_NE(op, nullptr);
    // Has to be set before the stages are finished, as otherwise the scene would take over as soon
    // as it was built.
    op->allowSceneActivation = false;
    EXPECT_EQ(SceneManager::LoadSceneAsync("New"), nullptr);  // one at a time
    std::vector<float> progress;
    // Three frames build the stages; the two extra ones show that the finished scene really waits.
    for (int i = 0; i < 5; ++i) {
        StepFrame();
        progress.push_back(op->progress());
    }
    // The stages share the first 0.9 of the progress: one of three gives 0.3, two give 0.6, all
    // three 0.9. The value then stays there until activation brings it to 1.
    EXPECT_NEAR(progress[0], 0.3f, 1e-6f);
    EXPECT_NEAR(progress[1], 0.6f, 1e-6f);
    EXPECT_NEAR(progress[4], 0.9f, 1e-6f);
    // Built but asleep: nothing awoke, the old scene still runs and is found.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Old");
    EXPECT_NE(Node::Find("old"), nullptr);
    EXPECT_EQ(Node::Find("n1"), nullptr);
    EXPECT_FALSE(op->isDone());
    // A single frame now does everything: the scenes swap, the handler runs, the new components
    // wake, and they also get their Start, Update and LateUpdate.
    op->allowSceneActivation = true;
    StepFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveScene().name(), "New");
    EXPECT_EQ(Node::Find("old"), nullptr);
    EXPECT_NE(Node::Find("n2"), nullptr);  // roots made without a scene went to the one being built
    EXPECT_EQ(handled, 1);
    // Awake and OnEnable come as a pair per component, while Start, Update and LateUpdate go
    // through all components before the next stage begins.
    EXPECT_EQ(calls, (std::vector<std::string>{"n1.Awake", "n1.OnEnable", "n2.Awake", "n2.OnEnable", "n1.Start",
                                                "n2.Start", "n1.Update", "n2.Update", "n1.LateUpdate",
                                                "n2.LateUpdate"}));
}

// The frame's stages as the executable runs them: services after the late updates, the
// end-of-frame sequences last.
TEST_F(Lifecycle, ServicesRunAfterLateUpdateAndBeforeTheEndOfTheFrame) {
    struct Ender : Component {
        // The endless loop is harmless because every turn suspends at co_await, which gives one
        // "end" per frame.
        Sequence AtEnd() {
            for (;;) {
                co_await EndOfFrame{};
                calls.push_back("end");
            }
        }
    };
    App::SetServiceHook("test", [] { calls.push_back("services"); });
    Node* n = Node::Create("n");
    n->AddComponent<Probe>("a");
    n->AddComponent<Ender>()->StartSequence(n->GetComponent<Ender>()->AtEnd());
    // Drops the entries from adding the probe, so only the single frame below is compared.
    calls.clear();
    StepFrame();
    // An empty function takes the name over, so later frames no longer write "services" to the
    // log. The same is done after the write test.
    App::SetServiceHook("test", [] {});
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "services", "end"}));
}

// A background write's result comes back in a frame on its own, before the services tick,
// whether or not any service polls the writer.
TEST_F(Lifecycle, FinishedBackgroundWritesReportBeforeTheServices) {
    // Atomic because the job sets it on the writer's thread while this thread polls it. The job
    // refers to this local variable, which is why the test waits for the flag before going on.
    std::atomic<bool> written{false};
    FileWriter::Queue(
        [&written] {
            written = true;
            return std::string();
        },
        [](const std::string&) { calls.push_back("written"); });
    while (!written) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    App::SetServiceHook("test", [] { calls.push_back("services"); });
    calls.clear();
    // The writer hands its result over just after the job returns.
    auto reported = [] { return std::ranges::find(calls, "written"); };
    // The number of frames is limited, so a result that never arrives fails the check below and
    // does not hang the test. The log is searched afresh each time because appending to it can
    // invalidate earlier iterators.
    for (int frame = 0; frame < 1000 && reported() == calls.end(); ++frame) {
        StepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    App::SetServiceHook("test", [] {});
    ASSERT_NE(reported(), calls.end());
    // Must hold before the next line reads the entry after "written". The whole log cannot be
    // compared, since earlier frames may already have added "services" entries.
    ASSERT_NE(reported() + 1, calls.end());
    EXPECT_EQ(*(reported() + 1), "services");
}

// Update runs in creation order, whatever order the components were enabled in.
TEST_F(Lifecycle, UpdateKeepsCreationOrderAcrossReEnabling) {
    Node* n = Node::Create("n");
    Probe* a = n->AddComponent<Probe>("a");
    n->AddComponent<Probe>("b");
    Node::Create("m")->AddComponent<Probe>("c");
    // Uses up the Start calls, so the compared frame contains updates only.
    StepFrame();
    // a misses one whole frame and then returns. If enabling appended it to the end of the update
    // list, it would now run after b and c.
    a->SetEnabled(false);
    StepFrame();
    a->SetEnabled(true);
    calls.clear();
    StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                               "c.LateUpdate"}));
}

// Every registered static forgets on ResetAll: scene objects first, then the rest.
TEST_F(Lifecycle, ResetAllRunsObjectsBeforeState) {
    std::vector<std::string> order;
    // The state entry is registered first on purpose: if registration order decided, "state" would
    // come out before "objects".
    ResetRegistry::Register("test.state", [&order] { order.push_back("state"); });
    ResetRegistry::Register("test.objects", [&order] { order.push_back("objects"); },
                            ResetRegistry::Phase::Objects);
    ResetRegistry::ResetAll();
    EXPECT_EQ(order, (std::vector<std::string>{"objects", "state"}));
    // The functions registered above refer to the local vector, but the registry lives on after
    // this test. Empty ones take over both names before the vector goes away.
    ResetRegistry::Register("test.state", [] {});
    ResetRegistry::Register("test.objects", [] {}, ResetRegistry::Phase::Objects);
    const std::vector<std::string> names = ResetRegistry::names();
    // Only asks that these names are present; further entries, such as the two test ones, do not
    // matter.
    for (const char* name : {"Scenes", "Physics2D", "Sequences", "Input", "EventSystem", "Tweener", "Time"})
        EXPECT_NE(std::ranges::find(names, name), names.end()) << name;
}
