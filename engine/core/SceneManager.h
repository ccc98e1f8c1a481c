#pragma once
// SceneManager: scenes registered by name and built by code. LoadScene swaps
// the active scene at the start of the next frame; the persistent scene keeps
// objects marked DontDestroyOnLoad. After every load the scene-load handlers
// run in registration order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class Scene;
class SceneLoadOperation;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedHandler = std::function<void(Scene&)>;

    static void Register(std::string name, Builder builder);
    // A scene built in several steps; a background load runs one step per frame.
    static void RegisterStaged(std::string name, std::vector<Builder> steps);
    static bool Has(std::string_view name);
    static std::vector<std::string> RegisteredNames();

    // Replaces the active scene at the start of the next frame. False when no
    // scene has that name.
    static bool LoadScene(std::string_view name);
    // Replaces it now (start-up and tests; never from inside a component).
    static bool LoadSceneNow(std::string_view name);
    // Builds the scene in the background, a step per frame, and activates it
    // once built and allowed. Null (with a log line) for an unknown name or while
    // another background load runs.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    // The frame loop applies a pending load here, and advances a background one.
    static void ProcessPending();
    static bool hasPending();

    static Scene& ActiveScene();
    // Where new root nodes go: the scene a builder is filling, else the active scene.
    static Scene& BuildTarget();
    static Scene& PersistentScene();
    // Moves the node's root into the persistent scene.
    static void DontDestroyOnLoad(Node* node);

    static int AddLoadedHandler(LoadedHandler handler);
    static void RemoveLoadedHandler(int id);

    // Drops every scene, handler and registration (tests).
    static void Reset();
};

}  // namespace engine
