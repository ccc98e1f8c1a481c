#pragma once
// NodePool: the storage of every node (and so of its transform). Slots come from large
// blocks, lowest address first, so nodes made one after another (a strand's points, a
// scene's tree) sit next to each other whatever the heap went through before: a scene
// built after others were destroyed reads its transforms as one built first does.
#include <cstddef>

namespace engine {

class NodePool {
public:
    static void* Allocate(size_t size);
    static void Free(void* p);
    // Slots in use (tests, benchmarks).
    static size_t liveCount();
};

}  // namespace engine
