#pragma once
// InstanceLock: one running game per data folder. Each folder the game writes in holds a
// lock file that the running game keeps locked (an advisory lock the system drops when the
// process ends, however it ends); a second game on the same folder finds it taken and must
// not write anything there.
#include <string>

namespace engine {

class InstanceLock {
public:
    static constexpr const char* kFileName = "hairsalon.lock";

    enum class Result {
        Held,        // this process holds the folder's lock now
        InUse,       // another process holds it
        Unavailable  // no lock could be made (the folder cannot be written): nothing to guard
    };

    // Takes the lock of `dir`, creating the folder and its lock file when missing. Taking a
    // folder this process already holds (two names for one folder) answers Held. `problem`
    // says why when the answer is not Held.
    static Result Acquire(const std::string& dir, std::string& problem);
    // Lets go of every lock this process holds (tests; the system does it at exit).
    static void ReleaseAll();
};

}  // namespace engine
