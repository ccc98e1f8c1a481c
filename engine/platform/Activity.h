#pragma once
// Activity: whether another full-screen activity covers the game, as an outside SDK's ad
// does while it plays. On a device the game then renders no frames; where the game keeps
// running (the desktop, with stand-ins of those SDKs) whoever covers it says so here, so
// timers that count "frames rendered behind the ad" can tell.
namespace engine {

class Activity {
public:
    // Covered while any owner covers it.
    static bool covered();
    static void SetCovered(const void* owner, bool covering);
    static void Reset();
};

}  // namespace engine
