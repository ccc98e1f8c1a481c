/*
 * Turns every bridge operation into a static call by name on the Java class that
 * Utils::ANDROID_NATIVE_BRIDGE_CLASS names. All the operations end in Call, which checks the
 * handles first; the callback registrations reach it through Register, which lays out their
 * arguments. InitNativeBridge fills the three handles the others read, so it has to run before
 * them: an operation called earlier is dropped, not queued.
 */
#include "src/publisher/ads/PellimoAdsAndroid.h"

#include "src/publisher/ads/Utils.h"

namespace hairsalon {

using engine::Java;
using engine::JavaValue;

// The needs argument is a bit mask tested against each handle. BRIDGE is 0 and sets no bit, so
// SetDebugMode goes out with neither activity nor context; BOTH is 3, that is 1 | 2, so LoadPanel
// stops when either one is missing. A dropped call leaves no trace for the caller.
void PellimoAdsAndroid::Call(const char* method, std::vector<JavaValue> args, int needs) {
    // The bridge object is only tested, never passed on: the call below is static, and the object
    // serves as the sign that getInstance gave something back.
    if (!nativeBridge) return;
    if ((needs & ACTIVITY) && !activity) return;
    if ((needs & CONTEXT) && !context) return;
    Java::classes().CallStatic(Utils::ANDROID_NATIVE_BRIDGE_CLASS, method, args);
}

// Flattens a registration into separate string arguments, the object name first and then each
// method name in list order. Six names therefore make a call with seven arguments, and both the
// count and the order of the list are part of what Java receives.
void PellimoAdsAndroid::Register(const char* method, const std::string& obj_name,
                                 const std::vector<std::string>& methods) {
    std::vector<JavaValue> args{obj_name};
    for (const std::string& m : methods) args.emplace_back(m);
    // The activity is required here although it is not among the arguments, so without one no
    // callback target is registered.
    Call(method, std::move(args), ACTIVITY);
}

// The order matters: the context is asked of the activity, getInstance takes the activity, and the
// registrations pass through Call, which would drop them if the bridge object were not yet set. A
// second run takes the handles afresh and registers again.
void PellimoAdsAndroid::InitNativeBridge(const std::string& obj_name) {
    engine::JavaClasses& java = Java::classes();
    activity = java.GetStaticObject(Utils::PLAYER_ACTIVITY_CLASS, "currentActivity");
    // With no activity there is no object to ask, so the context stays empty and the operations
    // that need it are skipped later.
    context = activity ? java.CallObject(activity, "getApplicationContext") : engine::JavaObject{};
    nativeBridge = java.CallStaticObject(Utils::ANDROID_NATIVE_BRIDGE_CLASS, "getInstance", {activity});
    // The names travel by position: here clicked comes before closed, the same order as ids 0 to 5
    // of PellimoAdsEvent.
    SetStaticEvents(obj_name, {Utils::METHOD_NAME_INTERSTITIAL_LOADED, Utils::METHOD_NAME_INTERSTITIAL_OPENED,
                               Utils::METHOD_NAME_INTERSTITIAL_CLICKED, Utils::METHOD_NAME_INTERSTITIAL_CLOSED,
                               Utils::METHOD_NAME_INTERSTITIAL_NOFILL, Utils::METHOD_NAME_INTERSTITIAL_ERROR});
    // Seven names, and unlike the list above closed and completed come before clicked, as in ids 6
    // to 12. Copying the order of one list to the other would swap callbacks.
    SetVideoInterstitialEvents(
        obj_name, {Utils::METHOD_NAME_INTERSTITIAL_VIDEO_LOADED, Utils::METHOD_NAME_INTERSTITIAL_VIDEO_OPENED,
                   Utils::METHOD_NAME_INTERSTITIAL_VIDEO_CLOSED, Utils::METHOD_NAME_INTERSTITIAL_VIDEO_COMPLETED,
                   Utils::METHOD_NAME_INTERSTITIAL_VIDEO_CLICKED, Utils::METHOD_NAME_INTERSTITIAL_VIDEO_NOFILL,
                   Utils::METHOD_NAME_INTERSTITIAL_VIDEO_ERROR});
    SetVideoEvents(obj_name, {Utils::METHOD_NAME_REWARDED_VIDEO_LOADED, Utils::METHOD_NAME_REWARDED_VIDEO_OPENED,
                              Utils::METHOD_NAME_REWARDED_VIDEO_CLOSED, Utils::METHOD_NAME_REWARDED_VIDEO_COMPLETED,
                              Utils::METHOD_NAME_REWARDED_VIDEO_CLICKED, Utils::METHOD_NAME_REWARDED_VIDEO_NOFILL,
                              Utils::METHOD_NAME_REWARDED_VIDEO_ERROR});
    // Five names, with no closed or completed among them.
    SetPanelEvents(obj_name, {Utils::METHOD_NAME_PANEL_LOADED, Utils::METHOD_NAME_PANEL_SHOW,
                              Utils::METHOD_NAME_PANEL_CLICK, Utils::METHOD_NAME_PANEL_NOFILL,
                              Utils::METHOD_NAME_PANEL_ERROR});
    SetProductionAppIdRequest(obj_name, Utils::METHOD_NAME_PRODUCTION_APP_ID_REQUEST);
}

// Nothing here remembers that the SDK was started, so a repeated call reaches Java again; running
// it once is left to the caller.
void PellimoAdsAndroid::Init() { Call("init", {context}, CONTEXT); }
// The plain settings need only the bridge object. Values are forwarded as given, with no range
// check and no copy kept on this side.
void PellimoAdsAndroid::SetDebugMode(bool v) { Call("setDebugMode", {v}); }
void PellimoAdsAndroid::SetCacheIdleTimeout(int v) { Call("setCacheIdleTimeout", {v}); }
void PellimoAdsAndroid::SetCacheFailedTimeout(int v) { Call("setCacheFailedTimeout", {v}); }
void PellimoAdsAndroid::SetCacheHandleTimeout(int v) { Call("setCacheHandleTimeout", {v}); }
void PellimoAdsAndroid::SetConnectionSpeedLimit(int v) { Call("setConnectionSpeedLimit", {v}); }
void PellimoAdsAndroid::SetConnectionTimeout(int v) { Call("setConnectionTimeout", {v}); }
// Alone among the value setters this one also requires the activity, though only the address is
// passed.
void PellimoAdsAndroid::SetSpeedTestPacketUrl(const std::string& v) { Call("setSpeedTestPacketUrl", {v}, ACTIVITY); }
void PellimoAdsAndroid::SetSpeedTestPacketSize(int v) { Call("setSpeedTestPacketSize", {v}); }
void PellimoAdsAndroid::SetVastUrl(const std::string& v) { Call("setVastUrl", {v}); }
void PellimoAdsAndroid::SetCacheStaticLimit(int v) { Call("setCacheStaticLimit", {v}); }
void PellimoAdsAndroid::SetCacheVideoLimit(int v) { Call("setCacheVideoLimit", {v}); }
void PellimoAdsAndroid::SetCachePanelLimit(int v) { Call("setCachePanelLimit", {v}); }
void PellimoAdsAndroid::SetAutoCacheStaticState(bool v) { Call("setAutoCacheStaticState", {v}); }
void PellimoAdsAndroid::SetAutoCacheVideoState(bool v) { Call("setAutoCacheVideoState", {v}); }
void PellimoAdsAndroid::SetAutoCachePanelState(bool v) { Call("setAutoCachePanelState", {v}); }
// Loads and shows hand over the context and get no result back; the outcome can come only through
// the callback names registered in InitNativeBridge.
void PellimoAdsAndroid::LoadInterstitial() { Call("loadInterstitial", {context}, CONTEXT); }
void PellimoAdsAndroid::ShowInterstitial() { Call("showInterstitial", {context}, CONTEXT); }
void PellimoAdsAndroid::LoadInterstitialVideo() { Call("loadInterstitialVideo", {context}, CONTEXT); }
void PellimoAdsAndroid::ShowInterstitialVideo() { Call("showInterstitialVideo", {context}, CONTEXT); }
void PellimoAdsAndroid::InterstitialVideoDuration(int v) { Call("interstitialVideoDuration", {v}); }
void PellimoAdsAndroid::LoadRewardedVideo() { Call("loadRewardedVideo", {context}, CONTEXT); }
void PellimoAdsAndroid::ShowRewardedVideo() { Call("showRewardedVideo", {context}, CONTEXT); }
void PellimoAdsAndroid::SetCloseableVideo(bool v) { Call("setCloseableVideo", {v}); }
// The panel operations pass both handles, activity first, and so need both to be present.
void PellimoAdsAndroid::LoadPanel() { Call("loadPanel", {activity, context}, BOTH); }
void PellimoAdsAndroid::ShowPanel(bool animated) { Call("showPanel", {activity, context, animated}, BOTH); }
void PellimoAdsAndroid::HidePanel(bool animated) { Call("hidePanel", {activity, context, animated}, BOTH); }
// The capping switches and limits are forwarded only; no ad is counted in this class.
void PellimoAdsAndroid::SetCampaignCappingState(bool v) { Call("setCampaignCappingState", {v}); }
void PellimoAdsAndroid::SetCreativeCappingState(bool v) { Call("setCreativeCappingState", {v}); }
void PellimoAdsAndroid::SetGameCappingState(bool v) { Call("setGameCappingState", {v}); }
void PellimoAdsAndroid::SetCampaignInRowCappingState(bool v) { Call("setCampaignInRowCappingState", {v}); }
void PellimoAdsAndroid::SetCreativeInRowCappingState(bool v) { Call("setCreativeInRowCappingState", {v}); }
void PellimoAdsAndroid::SetGameInRowCappingState(bool v) { Call("setGameInRowCappingState", {v}); }
void PellimoAdsAndroid::SetCampaignMaxLoadsCappingState(bool v) { Call("setCampaignMaxLoadsCappingState", {v}); }
void PellimoAdsAndroid::SetCreativeMaxLoadsCappingState(bool v) { Call("setCreativeMaxLoadsCappingState", {v}); }
void PellimoAdsAndroid::SetGameMaxLoadsCappingState(bool v) { Call("setGameMaxLoadsCappingState", {v}); }
void PellimoAdsAndroid::SetCampaignsCappedByAdType(bool v) { Call("setCampaignsCappedByAdType", {v}); }
void PellimoAdsAndroid::SetCreativeCappedByAdType(bool v) { Call("setCreativeCappedByAdType", {v}); }
void PellimoAdsAndroid::SetGamesCappedByAdType(bool v) { Call("setGamesCappedByAdType", {v}); }
void PellimoAdsAndroid::SetCampaignsInRowLimit(int v) { Call("setCampaignsInRowLimit", {v}); }
void PellimoAdsAndroid::SetCreativeInRowLimit(int v) { Call("setCreativeInRowLimit", {v}); }
void PellimoAdsAndroid::SetGameInRowLimit(int v) { Call("setGameInRowLimit", {v}); }
void PellimoAdsAndroid::SetCappingPerCampaign(int v) { Call("setCappingPerCampaign", {v}); }
void PellimoAdsAndroid::SetCappingPerCreative(int v) { Call("setCappingPerCreative", {v}); }
void PellimoAdsAndroid::SetCappingPerGame(int v) { Call("setCappingPerGame", {v}); }
void PellimoAdsAndroid::Print(const std::string& tag, const std::string& message) { Call("print", {tag, message}); }
void PellimoAdsAndroid::SetProductionAppId(const std::string& v) { Call("setProductionAppId", {v}); }
void PellimoAdsAndroid::SetInstallTrackingUrl(const std::string& v) { Call("setInstallTrackingUrl", {v}); }

// The Java method called setStaticEvents is the one that gets the interstitial names.
void PellimoAdsAndroid::SetStaticEvents(const std::string& obj_name, const std::vector<std::string>& methods) {
    Register("setStaticEvents", obj_name, methods);
}
void PellimoAdsAndroid::SetVideoInterstitialEvents(const std::string& obj_name, const std::vector<std::string>& methods) {
    Register("setVideoInterstitialEvents", obj_name, methods);
}
// Carries the rewarded video names; interstitial video has its own registration above.
void PellimoAdsAndroid::SetVideoEvents(const std::string& obj_name, const std::vector<std::string>& methods) {
    Register("setVideoEvents", obj_name, methods);
}
void PellimoAdsAndroid::SetPanelEvents(const std::string& obj_name, const std::vector<std::string>& methods) {
    Register("setPanelEvents", obj_name, methods);
}
// The single name is wrapped in a list of one, so Java receives two strings: the object name and
// the method name.
void PellimoAdsAndroid::SetProductionAppIdRequest(const std::string& obj_name, const std::string& method) {
    Register("setProductionAppIdRequest", obj_name, {method});
}

}  // namespace hairsalon
