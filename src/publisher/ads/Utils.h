/*
 * Holds plain string constants with no behaviour or state, so it needs no source file of its own.
 * The callback names fall into four families by ad format, plus one request for an app id. The
 * last two are Java class names for the Android side.
 */
#pragma once
// Utils: the names the publisher's native ad SDK and the game agree on: the object its
// callbacks are sent to, the callback method names, and the Java classes of the bridge.
namespace hairsalon {

struct Utils {
    // Matched by text, like the method names below: a change of spelling or case here has to be
    // made on the sending side too, and the compiler can't notice a mismatch.
    static constexpr const char* PELLIMO_ADS_OBJECT_NAME = "Pellimo";

    // The plain interstitial has six callbacks and no "completed" one, which only the two video
    // formats have.
    static constexpr const char* METHOD_NAME_INTERSTITIAL_LOADED = "OnInterstitialLoadedCallback";
    static constexpr const char* METHOD_NAME_INTERSTITIAL_OPENED = "OnInterstitialOpenedCallback";
    static constexpr const char* METHOD_NAME_INTERSTITIAL_CLICKED = "OnInterstitialClickedCallback";
    static constexpr const char* METHOD_NAME_INTERSTITIAL_CLOSED = "OnInterstitialClosedCallback";
    static constexpr const char* METHOD_NAME_INTERSTITIAL_NOFILL = "OnInterstitialNoFillCallback";
    static constexpr const char* METHOD_NAME_INTERSTITIAL_ERROR = "OnInterstitialErrorCallback";
    // The video interstitial's names share the "OnInterstitial" prefix with the plain one's, so a
    // handler has to compare the whole name; a prefix test would mix the two formats.
    static constexpr const char* METHOD_NAME_INTERSTITIAL_VIDEO_LOADED = "OnInterstitialVideoLoadedCallback";
    static constexpr const char* METHOD_NAME_INTERSTITIAL_VIDEO_OPENED = "OnInterstitialVideoOpenedCallback";
    static constexpr const char* METHOD_NAME_INTERSTITIAL_VIDEO_CLOSED = "OnInterstitialVideoClosedCallback";
    static constexpr const char* METHOD_NAME_INTERSTITIAL_VIDEO_COMPLETED = "OnInterstitialVideoCompletedCallback";
    static constexpr const char* METHOD_NAME_INTERSTITIAL_VIDEO_CLICKED = "OnInterstitialVideoClickedCallback";
    static constexpr const char* METHOD_NAME_INTERSTITIAL_VIDEO_NOFILL = "OnInterstitialVideoNoFillCallback";
    static constexpr const char* METHOD_NAME_INTERSTITIAL_VIDEO_ERROR = "OnInterstitialVideoErrorCallback";
    // Same seven outcomes as the video interstitial, under their own names.
    static constexpr const char* METHOD_NAME_REWARDED_VIDEO_LOADED = "OnRewardedVideoLoadedCallback";
    static constexpr const char* METHOD_NAME_REWARDED_VIDEO_OPENED = "OnRewardedVideoOpenedCallback";
    static constexpr const char* METHOD_NAME_REWARDED_VIDEO_CLOSED = "OnRewardedVideoClosedCallback";
    static constexpr const char* METHOD_NAME_REWARDED_VIDEO_COMPLETED = "OnRewardedVideoCompletedCallback";
    static constexpr const char* METHOD_NAME_REWARDED_VIDEO_CLICKED = "OnRewardedVideoClickedCallback";
    static constexpr const char* METHOD_NAME_REWARDED_VIDEO_NOFILL = "OnRewardedVideoNoFillCallback";
    static constexpr const char* METHOD_NAME_REWARDED_VIDEO_ERROR = "OnRewardedVideoErrorCallback";
    // Panels break the pattern: "Show" and "Click" instead of "Opened" and "Clicked", and no
    // closed callback, so these names can't be built from the other families' by swapping the
    // format.
    static constexpr const char* METHOD_NAME_PANEL_LOADED = "OnPanelLoadedCallback";
    static constexpr const char* METHOD_NAME_PANEL_SHOW = "OnPanelShowCallback";
    static constexpr const char* METHOD_NAME_PANEL_CLICK = "OnPanelClickCallback";
    static constexpr const char* METHOD_NAME_PANEL_NOFILL = "OnPanelNoFillCallback";
    static constexpr const char* METHOD_NAME_PANEL_ERROR = "OnPanelErrorCallback";
    static constexpr const char* METHOD_NAME_PRODUCTION_APP_ID_REQUEST = "RequestProductionAppId";

    // The native SDK's bridge class, and the engine's Android player class whose static field
    // "currentActivity" holds the activity.
    static constexpr const char* ANDROID_NATIVE_BRIDGE_CLASS = "com.pellimo.ads.NativeBridge";
    // Written with dots, the form Java class loaders take; JNI's FindClass wants slashes instead.
    static constexpr const char* PLAYER_ACTIVITY_CLASS = "org.hairsalon.engine.PlayerActivity";
};

}  // namespace hairsalon
