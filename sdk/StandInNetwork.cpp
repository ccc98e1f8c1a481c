/*
 * Simulates an ad network in memory: a request becomes a queued event with a delay, and ticking
 * the queue turns it into state changes and a callback. RequestLoad queues the answer to a load,
 * and StartShow uses up the cached ad and queues the events of its show. Tick passes due events to
 * Fire, which updates the cache, the show log and the screen cover before calling the derived
 * class's Deliver. All instances share one registry and one show log, and random outcomes come
 * from each instance's own generator, seeded from the current scenario.
 */
#include "sdk/StandInNetwork.h"

#include <algorithm>
#include <functional>

#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Activity.h"

namespace sdk {
namespace {

// Holds plain pointers without owning them; the constructor adds each instance and the destructor
// takes it out.
std::vector<StandInNetwork*>& networks() {
    static std::vector<StandInNetwork*> n;
    return n;
}

std::vector<StandInNetwork::Show>& log() {
    static std::vector<StandInNetwork::Show> l;
    return l;
}

// Networks are cleared before the log because their queued events hold indexes into it.
const bool kResetRegistered = engine::ResetRegistry::Register("StandInNetworks", [] {
    for (StandInNetwork* n : networks()) n->Clear();
    StandInNetwork::ClearShows();
});

template <class List>
bool Has(const List& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class List>
void Remove(List& list, const std::string& item) {
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

}  // namespace

StandInNetwork::StandInNetwork(std::string name) : name_(std::move(name)) {
    networks().push_back(this);
    Clear();
}

StandInNetwork::~StandInNetwork() {
    engine::Activity::SetCovered(this, false);
    std::erase(networks(), this);
}

double StandInNetwork::Draw() {
    if (seeded_with_ != AdScenario::Current().seed) {
        seeded_with_ = AdScenario::Current().seed;
        // Mixing in the name gives networks with different names different sequences under the
        // same scenario seed.
        rng_.seed(seeded_with_ * 2654435761u + static_cast<uint32_t>(std::hash<std::string>()(name_)));
    }
    return std::uniform_real_distribution<double>(0, 1)(rng_);
}

void StandInNetwork::Clear() {
    pending_.clear();
    loading_.clear();
    cached_.clear();
    showing_ = false;
    // Any value other than the current seed would do; unsigned wraparound keeps it different even
    // at the maximum.
    seeded_with_ = AdScenario::Current().seed + 1;  // reseeded on the next draw
    engine::Activity::SetCovered(this, false);
}

void StandInNetwork::RequestLoad(const std::string& kind) {
    const std::string cache = CacheOf(kind);
    // The check is by cache, so two kinds sharing a cache also share one outstanding request and
    // one waiting ad.
    if (Has(loading_, cache) || Has(cached_, cache)) return;
    loading_.push_back(cache);
    const AdScenario& s = AdScenario::Current();
    Event answer = Event::Loaded;
    // With fill 0.5 and error 0.2, draws of 0.7 and then 0.1 give LoadError, while 0.7 and 0.6
    // give NoFill.
    if (Draw() >= s.fill) answer = Draw() < s.error ? Event::LoadError : Event::NoFill;
    Queue(answer, kind, s.load, 0, -1, answer == Event::LoadError ? s.error_message : std::string());
}

bool StandInNetwork::Ready(const std::string& kind) const { return Has(cached_, CacheOf(kind)); }

bool StandInNetwork::StartShow(const std::string& kind, bool full_screen) {
    // Whatever it still had to say about its last show it says before it answers this one.
    FlushShowReports();
    // Tested after the flush, since a flushed Closed resets showing_ and a callback may change the
    // cache.
    if (!Ready(kind) || showing_) return false;
    Remove(cached_, CacheOf(kind));
    if (!full_screen) {
        Queue(Event::Opened, kind, 0, 1);
        return true;
    }
    showing_ = true;
    Show show;
    show.serial = static_cast<int>(log().size()) + 1;
    show.network = name_;
    show.kind = kind;
    // Taken before the push, so it is the position the new entry will get.
    const int index = static_cast<int>(log().size());
    const AdScenario& s = AdScenario::Current();
    if (Draw() < s.show_error) {
        log().push_back(show);
        Queue(Event::ShowFailed, kind, 0, 1, index, "SHOW_ERROR");
        return true;
    }
    show.stuck = Draw() < s.stuck;
    show.silent = !show.stuck && Draw() < s.silent;
    log().push_back(show);
    Queue(Event::Opened, kind, 0, 1, index);
    if (show.stuck || show.silent) return true;
    const bool watched = Draw() < s.watch;
    // An ad closed early plays a random part of its length: a draw of 0.25 with show=3 closes it
    // after 0.75 seconds.
    const double length = watched ? s.show : Draw() * s.show;
    if (!watched) {
        Queue(Event::Closed, kind, length, 1, index);
    } else if (Draw() < s.disorder) {
        // Events due on the same tick fire in queue order, so Closed still comes first when
        // reward_frames is 0.
        Queue(Event::Closed, kind, length, 1, index);
        Queue(Event::Watched, kind, length, 1 + s.reward_frames, index);
    } else {
        Queue(Event::Watched, kind, length, 1, index);
        Queue(Event::Closed, kind, length, 1, index);
    }
    return true;
}

bool StandInNetwork::StartOrClose(const std::string& kind) {
    if (StartShow(kind)) return true;
    if (!showing_) Queue(Event::Closed, kind, 0, 1);
    return false;
}

void StandInNetwork::Queue(Event event, const std::string& kind, double seconds, int frames, int show,
                           std::string detail) {
    pending_.push_back({event, kind, std::move(detail), seconds, frames, show});
}

void StandInNetwork::Tick(double dt) {
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& p) {
        // Seconds run out before frames start counting. A 0.5 second wait with ticks of 0.2 is
        // over on the third; an entry with frames=1 and no seconds is passed over once and fires
        // on the following tick.
        if (p.seconds > 0) p.seconds -= dt;
        if (p.seconds > 0) return false;
        if (p.frames > 0) {
            --p.frames;
            return false;
        }
        due.push_back(p);
        return true;
    });
    // Fired only after the sweep, because a callback may queue new events and so change pending_.
    for (const Pending& p : due) Fire(p);
}

void StandInNetwork::FlushShowReports() {
    std::vector<Pending> earlier;
    std::erase_if(pending_, [&](const Pending& p) {
        // Load answers and panel events carry -1 and keep their wait; the rest fire now, whatever
        // time they had left, so a playing show with a queued close ends here.
        if (p.show < 0) return false;
        earlier.push_back(p);
        return true;
    });
    for (const Pending& p : earlier) Fire(p);
}

void StandInNetwork::Fire(const Pending& p) {
    const int64_t frame = engine::Time::frameCount();
    Show* show = p.show >= 0 && p.show < static_cast<int>(log().size()) ? &log()[static_cast<size_t>(p.show)] : nullptr;
    switch (p.event) {
        case Event::Loaded:
            Remove(loading_, CacheOf(p.kind));
            cached_.push_back(CacheOf(p.kind));
            break;
        case Event::NoFill:
        case Event::LoadError:
            Remove(loading_, CacheOf(p.kind));
            break;
        case Event::Opened:
            if (!show) break;  // not full screen
            show->opened = frame;
            // A network gone quiet is not on screen: the game renders again behind it, and
            // the network takes new requests as if the show had never been.
            engine::Activity::SetCovered(this, !show->silent);
            if (show->silent) showing_ = false;
            break;
        case Event::Watched:
            if (show && show->watched < 0) show->watched = frame;
            break;
        case Event::Closed:
        case Event::ShowFailed:
            if (!show) break;  // a show refused before it began
            show->closed = frame;
            show->failed = p.event == Event::ShowFailed;
            showing_ = false;
            engine::Activity::SetCovered(this, false);
            break;
    }
    // Comes last so the callback sees updated state and can load or show again; the show pointer
    // must not be used afterwards, as a new show may reallocate the log.
    Deliver(p.event, p.kind, p.detail);
}

void StandInNetwork::TickAll(double dt) {
    // A copy: a callback may make a network (the first use of an SDK).
    std::vector<StandInNetwork*> all = networks();
    for (StandInNetwork* n : all) n->Tick(dt);
}

const std::vector<StandInNetwork::Show>& StandInNetwork::shows() { return log(); }

void StandInNetwork::ClearShows() { log().clear(); }

}  // namespace sdk
