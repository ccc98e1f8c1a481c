#pragma once
// NetworkAdapter: what the adapters of the outside ad networks share on top of the adapter
// base. Each has its service id, the ad types it serves, a prefix for its log lines and a
// channel of the developer console for a line per step. Loads are refused while the adapter
// never started, and for a unit that is not empty or of a type it does not serve; every show first runs the base's show (a new show
// identity) and starts unwatched; an exception inside a load or a show is caught, logged
// ("<prefix> LoadAd exception: <message>") and answered with false, and a show that threw
// leaves the adapter as it was.
#include <optional>
#include <string>
#include <vector>

#include "src/publisher/ads/AdService.h"
#include "src/publisher/console/SDKDebug.h"

namespace hairsalon {

class NetworkAdapter : public AdService {
public:
    bool LoadAd(AdData& ad, const AdPreferences* ad_load_preferences) final;
    bool ShowAd(AdData& ad) final;

    bool Serves(const std::string& type) const;
    // The console channel of its lines; none for an adapter that writes none.
    std::optional<SDKDebug::ServiceName> channel() const { return channel_; }

protected:
    NetworkAdapter(int id, std::string prefix, std::optional<SDKDebug::ServiceName> channel,
                   std::vector<std::string> served);

    // The network's own load and show of a unit it serves.
    virtual bool Load(AdData& ad, const AdPreferences* ad_load_preferences) = 0;
    virtual bool Show(AdData& ad) = 0;

    // The credential or unit key in force: the older-audience one (`_no_comp`) where the
    // privacy settings say so.
    static const std::string& KeyInForce(const std::string& key, const std::string& key_no_comp);
    // A line on the adapter's console channel, "<prefix>: <text>".
    void Line(const std::string& text) const;
    // The network reports the show's reward: it decides the show's end, or pays the show
    // just closed when it comes late; before the show opened it is the last show's.
    void Rewarded();
    // The adapter's running answer to whether the show was seen to its end.
    bool completed = false;

private:
    // What f answered; none when it threw (logged).
    template <class F>
    std::optional<bool> Guarded(const char* operation, F&& f);

    int last_show_id_ = 0;  // the show before the current one
    std::string prefix_;
    std::optional<SDKDebug::ServiceName> channel_;
    std::vector<std::string> served_;
};

}  // namespace hairsalon
