#pragma once
// ATTRequest: the holder of the tracking-authorisation request of the phones that have one.
// On this platform there is no such dialog: a request or a status query only remembers its
// callback, and no answer is ever given (so nothing is ever tracked on its account).
#include <functional>
#include <string>

namespace hairsalon {

class ATTRequest {
public:
    static constexpr const char* ATT_MESSAGE =
        "By allowing tracking, we'll be able to continue developing the game and improving your in-game "
        "experience, including better tailored-ads";
    static constexpr const char* ATT_CALLBACK_AUTHORIZED = "ATTrackingManagerAuthorizationStatusAuthorized";
    static constexpr const char* ATT_CALLBACK_DENIED = "ATTrackingManagerAuthorizationStatusDenied";
    static constexpr const char* ATT_CALLBACK_RESTRICTED = "ATTrackingManagerAuthorizationStatusRestricted";
    static constexpr const char* ATT_CALLBACK_NOT_DETERMINED = "ATTrackingManagerAuthorizationStatusNotDetermined";
    static constexpr const char* ATT_CALLBACK_IOS_LOWER_THAN_14 = "iOSVersionLowerThan14";
    static constexpr const char* ATT_CALLBACK_NOT_SUPPORTED = "ATTrackingManagerNotSupported";

    using Callback = std::function<void(const std::string& status)>;

    static void Request(Callback callback);
    static void GetStatus(Callback callback);
    // Whether a callback is being held (tests).
    static bool HasPendingCallback();
    static void Reset();

private:
    static inline Callback callback_;
};

}  // namespace hairsalon
