/*
 * Swaps scenes that registered callbacks build. A request is either a pending name or the single
 * background build; ProcessPending first builds a pending scene in full, then moves the background
 * one on by a step. Both paths fill an unactivated scene through RunStep and hand it to Replace,
 * which clears the old scene, wakes the new one and runs the handlers. The shared State also holds
 * the persistent scene, which Replace leaves alone.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct Handler {
    int id;
    SceneManager::LoadedHandler fn;
};
struct Background {
    std::shared_ptr<SceneLoadOperation> op;
    std::unique_ptr<Scene> scene;
    // Points into State::builders instead of copying. Map entries do not move, so registering
    // other scenes during a build leaves it valid.
    const std::vector<SceneManager::Builder>* steps = nullptr;
    size_t next = 0;
};
struct State {
    std::map<std::string, std::vector<SceneManager::Builder>, std::less<>> builders;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::optional<std::string> pending;
    std::optional<Background> background;
    Scene* building = nullptr;
    std::vector<Handler> handlers;
    int nextHandler = 1;
};
State& state() {
    // Never destroyed: scenes must not outlive the engine's other registries at exit.
    static State* s = new State;
    return *s;
}

void NoSuchScene(std::string_view name) { Log::Error("No scene named \"" + std::string(name) + "\""); }

void RunStep(Scene& scene, const SceneManager::Builder& step) {
    State& s = state();
    // Saved and put back, so a build started from inside another step returns BuildTarget to the
    // outer scene.
    Scene* outer = s.building;
    s.building = &scene;
    {
        // The inner braces close the batch while building is still set, so work done on closing
        // sees this scene as BuildTarget.
        World::Batch batch;
        step(scene);
    }
    s.building = outer;
}

// The old scene goes, the new one wakes, then every handler runs in order.
void Replace(std::unique_ptr<Scene> next) {
    State& s = state();
    s.active->Clear();
    // Flushed before the old Scene object is replaced, so code that runs here still finds a valid
    // ActiveScene.
    World::FlushDestroyed();
    s.active = std::move(next);
    s.active->Activate();
    auto handlers = s.handlers;  // a handler may add or remove handlers
    // A handler removed by an earlier one is still called this time, and one added waits for the
    // next load.
    for (auto& h : handlers) h.fn(*s.active);
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    state().builders[std::move(name)] = std::vector<Builder>{std::move(builder)};
}

void SceneManager::RegisterStaged(std::string name, std::vector<Builder> steps) {
    state().builders[std::move(name)] = std::move(steps);
}

bool SceneManager::Has(std::string_view name) { return state().builders.find(name) != state().builders.end(); }

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (auto& [n, b] : state().builders) names.push_back(n);
    return names;
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!Has(name)) {
        NoSuchScene(name);
        return false;
    }
    // A second request before the next frame overwrites the first, so the last one wins.
    state().pending = std::string(name);
    return true;
}

bool SceneManager::hasPending() { return state().pending.has_value() || state().background.has_value(); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    State& s = state();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        NoSuchScene(name);
        return nullptr;
    }
    if (s.background) {
        Log::Warning("A scene is already loading in the background; \"" + std::string(name) + "\" waits its turn");
        return nullptr;
    }
    Background b;
    b.op = std::make_shared<SceneLoadOperation>(std::string(name));
    b.scene = std::make_unique<Scene>(std::string(name), false);
    b.steps = &it->second;
    s.background = std::move(b);
    return s.background->op;
}

void SceneManager::ProcessPending() {
    auto& s = state();
    if (s.pending) {
        std::string name = std::move(*s.pending);
        // Cleared before loading, so a LoadScene call made by a builder or handler stays queued
        // for the next ProcessPending.
        s.pending.reset();
        LoadSceneNow(name);
    }
    if (!s.background) return;
    Background& b = *s.background;
    if (b.next < b.steps->size()) {
        RunStep(*b.scene, (*b.steps)[b.next++]);
        // With three steps progress reads 0.3, 0.6, then 0.9. An empty step list skips this block,
        // so its progress stays 0 until activation.
        b.op->progress_ = 0.9f * static_cast<float>(b.next) / static_cast<float>(b.steps->size());
        return;  // activation, at the earliest, on the next frame
    }
    if (!b.op->allowSceneActivation) return;
    auto op = b.op;
    auto scene = std::move(b.scene);
    // The operation and scene are moved to locals first because this ends the life of b. Emptying
    // the slot before Replace lets a handler start another background load.
    s.background.reset();
    Replace(std::move(scene));
    // Set after Replace, so loaded handlers still see isDone() as false.
    op->progress_ = 1.0f;
    op->done_ = true;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    auto& s = state();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        NoSuchScene(name);
        return false;
    }
    auto scene = std::make_unique<Scene>(std::string(name), false);
    for (const Builder& step : it->second) RunStep(*scene, step);
    Replace(std::move(scene));
    return true;
}

Scene& SceneManager::ActiveScene() { return *state().active; }
Scene& SceneManager::PersistentScene() { return *state().persistent; }
Scene& SceneManager::BuildTarget() {
    auto& s = state();
    return s.building ? *s.building : *s.active;
}

void SceneManager::DontDestroyOnLoad(Node* node) {
    if (!node) return;
    while (node->parent()) node = node->parent();
    Scene* from = node->scene();
    Scene& to = PersistentScene();
    // Repeated calls stop here once the root is in the persistent scene.
    if (from == &to || !from) return;
    auto owned = from->DetachRoot(node);
    if (owned) to.AdoptRoot(std::move(owned));
}

int SceneManager::AddLoadedHandler(LoadedHandler handler) {
    auto& s = state();
    s.handlers.push_back({s.nextHandler, std::move(handler)});
    // Ids start at 1 and keep counting through Reset, so an id from before a Reset cannot remove a
    // newer handler.
    return s.nextHandler++;
}

void SceneManager::RemoveLoadedHandler(int id) {
    std::erase_if(state().handlers, [id](const Handler& h) { return h.id == id; });
}

void SceneManager::Reset() {
    auto& s = state();
    // Dropped before builders is cleared, since its steps pointer refers to an entry there.
    s.background.reset();
    s.active->Clear();
    s.persistent->Clear();
    World::FlushDestroyed();
    s.active = std::make_unique<Scene>("");
    s.pending.reset();
    s.handlers.clear();
    s.builders.clear();
    s.building = nullptr;
}

namespace {
// The Objects phase runs this before the Resources and Random resets, so destruction code can
// still use both.
const bool kResetRegistered =
    ResetRegistry::Register("Scenes", [] { SceneManager::Reset(); }, ResetRegistry::Phase::Objects);
}  // namespace

}  // namespace engine
