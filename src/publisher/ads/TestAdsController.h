#pragma once
// TestAdsController: the test network's placeholder screen, the ad a child sees where no ad
// network is. It covers the whole screen above the game and the driver's overlay, names the
// location and the ad type, counts down the ad's play time and has two buttons, named
// "CloseCompleted" and "CloseNotCompleted". Closing destroys the screen and tells the close
// handler whether the ad was watched to its end.
#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace hairsalon {

class TestAdsController {
public:
    static constexpr const char* SCREEN_NAME = "TestAdsScreen";
    // Seconds a placeholder plays: a rewarded video, and every other type.
    static constexpr double VIDEO_SECONDS = 10;
    static constexpr double INTERSTITIAL_SECONDS = 5;

    using CloseHandler = std::function<void(bool completed)>;

    static void SetCloseHandler(CloseHandler handler);
    // Puts the screen up for an ad of `type` at the location `keyword`.
    static void Show(const std::string& type, const std::string& keyword);
    // Takes the screen down and tells the close handler; nothing when no screen is up.
    static void Close(bool completed);
    // The screen, while it is up.
    static engine::Node* screen();
    static void Reset();

private:
    static engine::Node* BuildScreen(const std::string& type, const std::string& keyword);
};

}  // namespace hairsalon
