#pragma once
// FirebaseAnalytics: a stand-in for the Firebase Analytics SDK. It takes the calls the
// publisher services make and records them, so tests and the console can see what was sent.
#include <string>
#include <utility>
#include <vector>

namespace sdk {

struct FirebaseEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

class FirebaseAnalytics {
public:
    static void LogEvent(const std::string& name,
                         std::vector<std::pair<std::string, std::string>> parameters = {});
    static void SetUserProperty(const std::string& name, const std::string& value);

    static const std::vector<FirebaseEvent>& events();
    static std::string userProperty(const std::string& name);
    static void Clear();
};

}  // namespace sdk
