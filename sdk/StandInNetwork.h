#pragma once
// StandInNetwork: what every stand-in ad network shares. Load requests are answered after
// the scenario's delay (filled, no fill or an error); a filled ad waits in its cache until it
// is shown; a show opens on the next frame, covers the game while it plays and closes by
// itself after the scenario's time, watched to its end or closed early, unless the scenario
// makes it fail, stick, go silent or report out of order. The network's callbacks are queued
// and delivered when the stand-ins tick (once per frame, on the main thread), through each
// network's own callback shapes. Every show is logged for tests and the soak.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "sdk/AdScenario.h"

namespace sdk {

class StandInNetwork {
public:
    enum class Event { Loaded, NoFill, LoadError, Opened, Watched, Closed, ShowFailed };

    // One show as the network saw it; frames are engine frame counts, -1 when it never came.
    struct Show {
        int serial = 0;
        std::string network;
        std::string kind;
        int64_t opened = -1;
        int64_t watched = -1;  // the network said it was watched to its end
        int64_t closed = -1;   // closed, or failed to show
        bool failed = false;
        bool silent = false;  // the network never reported back after opening
        bool stuck = false;   // it stays up for good
    };

    explicit StandInNetwork(std::string name);
    virtual ~StandInNetwork();
    StandInNetwork(const StandInNetwork&) = delete;
    StandInNetwork& operator=(const StandInNetwork&) = delete;

    const std::string& name() const { return name_; }
    // Asks for an ad of `kind`; answered later with Loaded, NoFill or LoadError. A kind whose
    // cache is full or that is being loaded is not asked again.
    void RequestLoad(const std::string& kind);
    // A filled ad of this kind waits in its cache.
    bool Ready(const std::string& kind) const;
    // Plays the waiting ad of `kind`; false (and nothing happens) when there is none. An ad
    // that is not full screen (a panel) only opens: it neither covers the game nor closes.
    bool StartShow(const std::string& kind, bool full_screen = true);
    // Plays as StartShow; with nothing waiting, the network closes at once what never began
    // (the next frame's Closed, with no show logged).
    bool StartOrClose(const std::string& kind);
    // A show is up or pending.
    bool showing() const { return showing_; }
    // Forgets loads, cache, shows and queued callbacks.
    void Clear();

    // Every stand-in network delivers its due callbacks; the executable's frame calls this.
    static void TickAll(double dt);
    // Every show of every stand-in since the last ClearShows.
    static const std::vector<Show>& shows();
    static void ClearShows();

protected:
    // The network's own callback for a generic event about `kind`; `detail` is the error
    // message of LoadError and ShowFailed.
    virtual void Deliver(Event event, const std::string& kind, const std::string& detail) = 0;
    // The cache a kind is kept in (the publisher SDK keeps both of its videos in one).
    virtual std::string CacheOf(const std::string& kind) const { return kind; }
    // The random numbers of this network, from the scenario's seed.
    double Draw();

private:
    struct Pending {
        Event event;
        std::string kind;
        std::string detail;
        double seconds;  // of frame time still to wait
        int frames;      // then frames still to wait
        int show;        // index into shows(), -1 for loads
    };

    void Tick(double dt);
    void Queue(Event event, const std::string& kind, double seconds, int frames = 0, int show = -1,
               std::string detail = {});
    void Fire(const Pending& p);
    // Delivers at once whatever is still queued about an earlier show.
    void FlushShowReports();

    std::string name_;
    std::mt19937 rng_;
    uint32_t seeded_with_ = 0;
    std::vector<Pending> pending_;
    std::vector<std::string> loading_;  // caches with a request out
    std::vector<std::string> cached_;   // caches holding a filled ad
    bool showing_ = false;
};

}  // namespace sdk
