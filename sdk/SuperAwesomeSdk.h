#pragma once
// SuperAwesomeSdk: a stand-in for the SuperAwesome SDK's interstitial and video players, with
// the calls and the per-placement event callback their adapter uses. What its network does
// is the stand-in scenario's.
#include <functional>
#include <string>
#include <vector>

namespace sdk {

enum class SAEvent { adLoaded, adEmpty, adFailedToLoad, adAlreadyLoaded, adShown, adFailedToShow, adClicked, adEnded, adClosed };

// One of the two players (SuperAwesomeSdk::interstitial(), SuperAwesomeSdk::video()).
class SAPlayer {
public:
    using Callback = std::function<void(int placement_id, SAEvent event)>;

    void setConfigurationProduction();
    void disableTestMode();
    void setOrientationAny();
    void setCallback(Callback callback);
    void load(int placement_id);
    bool hasAdAvailable(int placement_id) const;
    void play(int placement_id);

private:
    friend class SuperAwesomeSdk;
    explicit SAPlayer(const char* kind) : kind_(kind) {}
    std::string Kind(int placement_id) const;
    const char* kind_;
};

class SuperAwesomeSdk {
public:
    static constexpr const char* VERSION = "7.2.19";

    static void initSDK(bool logging);
    static SAPlayer& interstitial();
    static SAPlayer& video();

    static const std::vector<std::string>& calls();
    static bool initialized();
};

}  // namespace sdk
