#pragma once
// PellimoNativeSdk: a stand-in for the native side of the publisher's ad SDK. Installed, it
// serves the two Java classes the Android bridge reaches (engine::Java): the engine's player
// class with its current activity, and the SDK's bridge class with its static methods by
// name and boxed values. It calls back by object name and method name with one string
// (engine::Messages), as the Java library does, and keeps one video cache for interstitial and
// rewarded videos. What its network does is the stand-in scenario's.
#include <string>
#include <vector>

namespace sdk {

class PellimoNativeSdk {
public:
    // The classes it serves (what a device's build would hold).
    static constexpr const char* BRIDGE_CLASS = "com.pellimo.ads.NativeBridge";
    static constexpr const char* PLAYER_CLASS = "org.hairsalon.engine.PlayerActivity";

    // Serves the two classes through engine::Java from now on.
    static void Install();
    // Test seam: an application built without the native library (no bridge class).
    static void SetBridgeClassPresent(bool present);
    // Every call of a bridge method, as "method(arg, arg)" with strings quoted.
    static const std::vector<std::string>& calls();
    static bool initialized();
};

}  // namespace sdk
