#include "engine/core/SceneManager.h"

#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct Handler {
    int id;
    SceneManager::LoadedHandler fn;
};
struct State {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::optional<std::string> pending;
    std::vector<Handler> handlers;
    int nextHandler = 1;
};
State& state() {
    // Never destroyed: scenes must not outlive the engine's other registries at exit.
    static State* s = new State;
    return *s;
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) { state().builders[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) { return state().builders.find(name) != state().builders.end(); }

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (auto& [n, b] : state().builders) names.push_back(n);
    return names;
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!Has(name)) {
        Log::Error("No scene named \"" + std::string(name) + "\"");
        return false;
    }
    state().pending = std::string(name);
    return true;
}

bool SceneManager::hasPending() { return state().pending.has_value(); }

void SceneManager::ProcessPending() {
    auto& s = state();
    if (!s.pending) return;
    std::string name = std::move(*s.pending);
    s.pending.reset();
    LoadSceneNow(name);
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    auto& s = state();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        Log::Error("No scene named \"" + std::string(name) + "\"");
        return false;
    }
    s.active->Clear();
    World::FlushDestroyed();
    s.active = std::make_unique<Scene>(std::string(name));
    {
        World::Batch batch;
        it->second(*s.active);
    }
    // Copy: a handler may add or remove handlers.
    auto handlers = s.handlers;
    for (auto& h : handlers) h.fn(*s.active);
    return true;
}

Scene& SceneManager::ActiveScene() { return *state().active; }
Scene& SceneManager::PersistentScene() { return *state().persistent; }

void SceneManager::DontDestroyOnLoad(Node* node) {
    if (!node) return;
    while (node->parent()) node = node->parent();
    Scene* from = node->scene();
    Scene& to = PersistentScene();
    if (from == &to || !from) return;
    auto owned = from->DetachRoot(node);
    if (owned) to.AdoptRoot(std::move(owned));
}

int SceneManager::AddLoadedHandler(LoadedHandler handler) {
    auto& s = state();
    s.handlers.push_back({s.nextHandler, std::move(handler)});
    return s.nextHandler++;
}

void SceneManager::RemoveLoadedHandler(int id) {
    std::erase_if(state().handlers, [id](const Handler& h) { return h.id == id; });
}

void SceneManager::Reset() {
    auto& s = state();
    s.active->Clear();
    s.persistent->Clear();
    World::FlushDestroyed();
    s.active = std::make_unique<Scene>("");
    s.pending.reset();
    s.handlers.clear();
    s.builders.clear();
}

}  // namespace engine
