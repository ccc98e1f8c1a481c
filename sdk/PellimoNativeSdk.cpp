/*
 * Answers the Java calls an Android bridge would make, by class and method name, without a Java
 * runtime. A static call arrives at Classes, is checked against the served class, and goes to
 * CallBridge, which records it, checks its arguments and acts on it. Setup calls store the names
 * of callback methods by ad kind; later, network events are turned into positions in those lists
 * and sent as messages. Callbacks therefore reach the game only for kinds registered beforehand.
 */
#include "sdk/PellimoNativeSdk.h"

#include <array>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/core/Messages.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Java.h"
#include "sdk/StandInNetwork.h"

namespace sdk {
namespace {

using engine::JavaObject;
using engine::JavaValue;

// Distinct handles, so CallObject can tell the activity from other objects by comparison.
constexpr JavaObject kActivity{1};
constexpr JavaObject kContext{2};
constexpr JavaObject kBridge{3};

// Callback method names as registered, by kind, in the registration's order.
struct Registration {
    std::string object;
    std::vector<std::string> methods;
};

class PellimoNetwork : public StandInNetwork {
public:
    PellimoNetwork() : StandInNetwork("PellimoAds") {}

    std::vector<std::string> calls;
    // False makes calls on the bridge class fail as if it were not in the build; the player class
    // is unaffected.
    bool present = true;
    bool initialized = false;
    std::map<std::string, Registration> registered;  // by kind, and "production_app_id"

    void Reset() {
        Clear();
        calls.clear();
        present = true;
        initialized = false;
        registered.clear();
    }

    // Sends the registered callback at `index` of a kind's registration.
    void Send(const std::string& kind, int index, const std::string& data) {
        // A kind that was never registered, or a list too short for the index, means nobody to
        // tell, so nothing is sent. Negative indexes are not caught here; Deliver filters them out
        // before calling.
        auto it = registered.find(kind);
        if (it == registered.end() || index >= static_cast<int>(it->second.methods.size())) return;
        engine::Messages::Send(it->second.object, it->second.methods[static_cast<size_t>(index)], data);
    }

protected:
    // Both video kinds map to one cache name, so a video loaded through either is held in common.
    // Other kinds use their own name as the cache.
    std::string CacheOf(const std::string& kind) const override {
        return kind == "interstitial_video" || kind == "rewarded_video" ? "video" : kind;
    }

    void Deliver(Event event, const std::string& kind, const std::string& detail) override {
        // Where each event sits in the kind's registration (-1: none).
        const bool video = kind != "interstitial" && kind != "panel";
        // The tables below are indexed by the event's numeric value, so they must follow the order
        // of the Event enum, with one entry for each of its seven events. The values are positions
        // in Registration::methods, which leaves out the object name.
        int index = -1;
        if (kind == "panel") {
            // setPanelEvents takes six strings, the object and five methods, so 4 is the highest
            // position. The two -1 entries make those events silent for panels.
            const int at[] = {0, 3, 4, 1, -1, -1, 4};
            index = at[static_cast<int>(event)];
        } else if (video) {
            // Both video registrations take eight strings, the object and seven methods, so
            // positions run from 0 to 6.
            const int at[] = {0, 5, 6, 1, 3, 2, 6};
            index = at[static_cast<int>(event)];
        } else {
            // setStaticEvents takes seven strings, the object and six methods, so positions run
            // from 0 to 5.
            const int at[] = {0, 4, 5, 1, -1, 3, 5};
            index = at[static_cast<int>(event)];
        }
        if (index >= 0) Send(kind, index, detail);
    }
};

PellimoNetwork& network() {
    static PellimoNetwork n;
    return n;
}

const bool kResetRegistered = engine::ResetRegistry::Register("PellimoNativeSdk", [] { network().Reset(); });

// Quotes keep a string apart from a number in the call list: the text 5 becomes "5" with quotes,
// the int stays bare. An object shows its handle, so the application context reads object2.
std::string Describe(const JavaValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
    return "object" + std::to_string(std::get<JavaObject>(v).handle);
}

// The bridge class's static methods and the argument types each takes: b(oolean), i(nt),
// s(tring), o(bject).
const std::map<std::string, std::string>& Methods() {
    // A signature has one letter per argument, in order, so its length is also the argument count:
    // "oob" for showPanel means two objects and then a bool.
    static const std::map<std::string, std::string> m = {
        {"init", "o"}, {"setDebugMode", "b"}, {"setCacheIdleTimeout", "i"}, {"setCacheFailedTimeout", "i"},
        {"setCacheHandleTimeout", "i"}, {"setConnectionSpeedLimit", "i"}, {"setConnectionTimeout", "i"},
        {"setSpeedTestPacketUrl", "s"}, {"setSpeedTestPacketSize", "i"}, {"setVastUrl", "s"},
        {"setCacheStaticLimit", "i"}, {"setCacheVideoLimit", "i"}, {"setCachePanelLimit", "i"},
        {"setAutoCacheStaticState", "b"}, {"setAutoCacheVideoState", "b"}, {"setAutoCachePanelState", "b"},
        {"loadInterstitial", "o"}, {"showInterstitial", "o"}, {"loadInterstitialVideo", "o"},
        {"showInterstitialVideo", "o"}, {"interstitialVideoDuration", "i"}, {"loadRewardedVideo", "o"},
        {"showRewardedVideo", "o"}, {"setCloseableVideo", "b"}, {"loadPanel", "oo"}, {"showPanel", "oob"},
        {"hidePanel", "oob"}, {"setCampaignCappingState", "b"}, {"setCreativeCappingState", "b"},
        {"setGameCappingState", "b"}, {"setCampaignInRowCappingState", "b"}, {"setCreativeInRowCappingState", "b"},
        {"setGameInRowCappingState", "b"}, {"setCampaignMaxLoadsCappingState", "b"},
        {"setCreativeMaxLoadsCappingState", "b"}, {"setGameMaxLoadsCappingState", "b"},
        {"setCampaignsCappedByAdType", "b"}, {"setCreativeCappedByAdType", "b"}, {"setGamesCappedByAdType", "b"},
        {"setCampaignsInRowLimit", "i"}, {"setCreativeInRowLimit", "i"}, {"setGameInRowLimit", "i"},
        {"setCappingPerCampaign", "i"}, {"setCappingPerCreative", "i"}, {"setCappingPerGame", "i"},
        {"print", "ss"}, {"setProductionAppId", "s"}, {"setInstallTrackingUrl", "s"},
        {"setStaticEvents", "sssssss"}, {"setVideoInterstitialEvents", "ssssssss"},
        {"setVideoEvents", "ssssssss"}, {"setPanelEvents", "ssssss"}, {"setProductionAppIdRequest", "ss"},
    };
    return m;
}

// Count and types must match exactly, with no conversion: an int given for a 'b' is refused, and
// so is showPanel with only two objects.
bool Takes(const std::string& signature, const std::vector<JavaValue>& args) {
    if (signature.size() != args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        const char t = signature[i];
        const JavaValue& a = args[i];
        const bool ok = (t == 'b' && std::holds_alternative<bool>(a)) || (t == 'i' && std::holds_alternative<int>(a)) ||
                        (t == 's' && std::holds_alternative<std::string>(a)) ||
                        (t == 'o' && std::holds_alternative<JavaObject>(a));
        if (!ok) return false;
    }
    return true;
}

// The first argument is the receiving object and the rest are its methods in order. CallBridge has
// already checked that they are all strings, which std::get needs here. Registering a kind again
// replaces its earlier list.
void Register(const std::string& kind, const std::vector<JavaValue>& args) {
    Registration r{std::get<std::string>(args[0]), {}};
    for (size_t i = 1; i < args.size(); ++i) r.methods.push_back(std::get<std::string>(args[i]));
    network().registered[kind] = std::move(r);
}

void Load(const std::string& kind) {
    // A load before init is recorded by CallBridge but requests nothing and sends no callback.
    if (network().initialized) network().RequestLoad(kind);
}

void Show(const std::string& kind) {
    // Nothing waiting: the SDK says so through the kind's error callback.
    if (!network().StartShow(kind, kind != "panel")) {
        // Each number is the last position in the kind's list, the same one that ends its table in
        // Deliver. If a registration gains or loses a method, both places must change together.
        const int error = kind == "interstitial" ? 5 : kind == "panel" ? 4 : 6;
        network().Send(kind, error, "NO_AD_LOADED");
    }
}


// Records first, then checks, then acts, so a refused call still appears in calls(). A call such
// as setCacheIdleTimeout(5) passes the check and matches no branch below: it is recorded and has
// no other effect.
void CallBridge(const std::string& method, const std::vector<JavaValue>& args) {
    std::string line = method + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + Describe(args[i]);
    network().calls.push_back(line + ")");
    auto it = Methods().find(method);
    // An unknown name and wrong arguments raise the same error, since Java looks a method up by
    // name and signature together.
    if (it == Methods().end() || !Takes(it->second, args)) throw engine::JavaError("NoSuchMethodError: " + method);
    if (method == "init") {
        network().initialized = true;
        // The app id is asked for only during init, so setProductionAppIdRequest must come first;
        // registered later, it waits for another init. Its "ss" signature guarantees the one
        // method that front() needs.
        auto request = network().registered.find("production_app_id");
        if (request != network().registered.end())
            engine::Messages::Send(request->second.object, request->second.methods.front(), "");
    } else if (method == "setStaticEvents") {
        Register("interstitial", args);
    } else if (method == "setVideoInterstitialEvents") {
        Register("interstitial_video", args);
    } else if (method == "setVideoEvents") {
        Register("rewarded_video", args);
    } else if (method == "setPanelEvents") {
        Register("panel", args);
    } else if (method == "setProductionAppIdRequest") {
        Register("production_app_id", args);
    } else if (method == "loadInterstitial") {
        Load("interstitial");
    } else if (method == "loadInterstitialVideo") {
        Load("interstitial_video");
    } else if (method == "loadRewardedVideo") {
        Load("rewarded_video");
    } else if (method == "loadPanel") {
        Load("panel");
    } else if (method == "showInterstitial") {
        Show("interstitial");
    } else if (method == "showInterstitialVideo") {
        Show("interstitial_video");
    } else if (method == "showRewardedVideo") {
        Show("rewarded_video");
    } else if (method == "showPanel") {
        Show("panel");
    }
}

// Keeps no fields of its own: what the calls change lives in network(), so a reset also covers an
// installed instance.
class Classes : public engine::JavaClasses {
public:
    JavaObject GetStaticObject(const std::string& class_name, const std::string& field) override {
        if (class_name == PellimoNativeSdk::PLAYER_CLASS && field == "currentActivity") return kActivity;
        throw engine::JavaError("NoSuchFieldError: " + class_name + "." + field);
    }
    JavaObject CallStaticObject(const std::string& class_name, const std::string& method,
                                const std::vector<JavaValue>& args) override {
        // Checked before the method name, so a missing class is reported as such and not as a
        // missing method.
        Bridge(class_name);
        // Handled here and not through CallBridge, so it does not show up in calls(). A null
        // context gives back a null bridge object instead of an error.
        if (method == "getInstance" && args.size() == 1 && std::holds_alternative<JavaObject>(args[0]))
            return std::get<JavaObject>(args[0]) ? kBridge : JavaObject{};
        throw engine::JavaError("NoSuchMethodError: " + method);
    }
    void CallStatic(const std::string& class_name, const std::string& method, const std::vector<JavaValue>& args) override {
        Bridge(class_name);
        CallBridge(method, args);
    }
    JavaObject CallObject(JavaObject object, const std::string& method) override {
        if (object == kActivity && method == "getApplicationContext") return kContext;
        throw engine::JavaError("NoSuchMethodError: " + method);
    }

private:
    static void Bridge(const std::string& class_name) {
        // A wrong name and a class marked absent fail alike, as they would for a caller on a
        // device.
        if (class_name != PellimoNativeSdk::BRIDGE_CLASS || !network().present)
            throw engine::JavaError("ClassNotFoundException: " + class_name);
    }
};

}  // namespace

void PellimoNativeSdk::Install() { engine::Java::SetClasses(std::make_shared<Classes>()); }

// Takes effect at the next bridge call, even after Install. A reset makes the class present again.
void PellimoNativeSdk::SetBridgeClassPresent(bool present) { network().present = present; }

const std::vector<std::string>& PellimoNativeSdk::calls() { return network().calls; }

bool PellimoNativeSdk::initialized() { return network().initialized; }

}  // namespace sdk
