/*
 * Keeps the callback pointers it is given and overrides nothing else of the bridge, so every other
 * operation falls to InterfaceNativeBridge. Each ad kind has its own setter and its own public
 * list, and the production app id request has a single pointer. Nothing in this class calls the
 * pointers; code that holds the object can read them from the fields.
 */
#pragma once
// PellimoAdsIOS: the native ad bridge's iOS face. The SDK's calls are no-ops in this system;
// the function-pointer callback registrations are kept, by kind, in the registration's order.
#include <vector>

#include "src/publisher/ads/InterfaceNativeBridge.h"

namespace hairsalon {

class PellimoAdsIOS : public InterfaceNativeBridge {
public:
    // The SDK's event names.
    static constexpr const char* INTERSTITIAL_LOADED = "INTERSTITIAL_LOADED";
    // Each constant's text is the same as its own name, and up to PANEL_ERROR the names match
    // those of PellimoAdsEvent::eventId.
    static constexpr const char* INTERSTITIAL_OPENED = "INTERSTITIAL_OPENED";
    static constexpr const char* INTERSTITIAL_CLICKED = "INTERSTITIAL_CLICKED";
    static constexpr const char* INTERSTITIAL_CLOSED = "INTERSTITIAL_CLOSED";
    static constexpr const char* INTERSTITIAL_NOFILL = "INTERSTITIAL_NOFILL";
    static constexpr const char* INTERSTITIAL_ERROR = "INTERSTITIAL_ERROR";
    static constexpr const char* INTERSTITIAL_VIDEO_LOADED = "INTERSTITIAL_VIDEO_LOADED";
    static constexpr const char* INTERSTITIAL_VIDEO_OPENED = "INTERSTITIAL_VIDEO_OPENED";
    static constexpr const char* INTERSTITIAL_VIDEO_CLOSED = "INTERSTITIAL_VIDEO_CLOSED";
    static constexpr const char* INTERSTITIAL_VIDEO_COMPLETED = "INTERSTITIAL_VIDEO_COMPLETED";
    static constexpr const char* INTERSTITIAL_VIDEO_CLICKED = "INTERSTITIAL_VIDEO_CLICKED";
    static constexpr const char* INTERSTITIAL_VIDEO_NOFILL = "INTERSTITIAL_VIDEO_NOFILL";
    static constexpr const char* INTERSTITIAL_VIDEO_ERROR = "INTERSTITIAL_VIDEO_ERROR";
    static constexpr const char* REWARDED_VIDEO_LOADED = "REWARDED_VIDEO_LOADED";
    static constexpr const char* REWARDED_VIDEO_OPENED = "REWARDED_VIDEO_OPENED";
    static constexpr const char* REWARDED_VIDEO_CLOSED = "REWARDED_VIDEO_CLOSED";
    static constexpr const char* REWARDED_VIDEO_COMPLETED = "REWARDED_VIDEO_COMPLETED";
    static constexpr const char* REWARDED_VIDEO_CLICKED = "REWARDED_VIDEO_CLICKED";
    static constexpr const char* REWARDED_VIDEO_NOFILL = "REWARDED_VIDEO_NOFILL";
    static constexpr const char* REWARDED_VIDEO_ERROR = "REWARDED_VIDEO_ERROR";
    static constexpr const char* PANEL_LOADED = "PANEL_LOADED";
    static constexpr const char* PANEL_SHOW = "PANEL_SHOW";
    static constexpr const char* PANEL_CLICK = "PANEL_CLICK";
    static constexpr const char* PANEL_NOFILL = "PANEL_NOFILL";
    static constexpr const char* PANEL_ERROR = "PANEL_ERROR";
    static constexpr const char* PLAYABLE_LOADED = "PLAYABLE_LOADED";
    static constexpr const char* PLAYABLE_NOFILL = "PLAYABLE_NOFILL";
    static constexpr const char* PLAYABLE_ERROR = "PLAYABLE_ERROR";

    // Copies the whole list over the earlier one: registering again replaces and does not append,
    // and an empty list clears the kind. A pointer's index is all that ties it to an event, so the
    // caller's order must be kept.
    void SetInterstitialEventCallbacks(const std::vector<NativeCallback>& callbacks) override {
        interstitial_callbacks = callbacks;
    }
    // Kinds are stored apart, so setting this one leaves the other lists as they were.
    void SetInterstitialVideoEventCallbacks(const std::vector<NativeCallback>& callbacks) override {
        interstitial_video_callbacks = callbacks;
    }
    void SetRewardedVideoEventCallbacks(const std::vector<NativeCallback>& callbacks) override {
        rewarded_video_callbacks = callbacks;
    }
    void SetPanelEventCallbacks(const std::vector<NativeCallback>& callbacks) override { panel_callbacks = callbacks; }
    // A single pointer, not a list; passing null returns it to the unregistered state.
    void SetProductionAppIdRequest(NativeCallback callback) override { production_app_id_request = callback; }
    using InterfaceNativeBridge::SetProductionAppIdRequest;

    // The lists start empty and are as long as what was registered, so check the size before
    // indexing.
    std::vector<NativeCallback> interstitial_callbacks;
    std::vector<NativeCallback> interstitial_video_callbacks;
    std::vector<NativeCallback> rewarded_video_callbacks;
    std::vector<NativeCallback> panel_callbacks;
    // Null until registered, so test it before calling.
    NativeCallback production_app_id_request = nullptr;
};

}  // namespace hairsalon
