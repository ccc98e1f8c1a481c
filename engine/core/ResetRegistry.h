#pragma once
// ResetRegistry: every static subsystem (singletons, static state, caches) names how it
// forgets everything, so a test can start from what a new process has. Each subsystem
// registers from its own source file; nothing else keeps a list of them.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class ResetRegistry {
public:
    // Scene objects go first (their OnDestroy may still read other statics), then the rest.
    enum class Phase { Objects, State };

    // Adds a reset; a second registration under the same name replaces the first. Returns
    // true so a source file can register while initialising a static.
    static bool Register(std::string name, std::function<void()> reset, Phase phase = Phase::State);
    // Objects first, then state, each in registration order.
    static void ResetAll();
    static std::vector<std::string> names();
};

}  // namespace engine
