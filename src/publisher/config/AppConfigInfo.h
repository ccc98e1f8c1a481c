#pragma once
// AppConfigInfo: the descriptive block of a configuration document.
#include <string>

namespace hairsalon {

struct AppConfigInfo {
    std::string bundle_id;  // written to the log after a load
    std::string title;
    std::string updated;
    std::string updated_readable;
    std::string production_app_id;  // becomes AppConfig::production_app_id
    std::string app_version;
    std::string platform;
    std::string country;  // two letters of the requester; "XX" on the packed copy

    // Calls fields(key, member) for every field in document order (reading and writing).
    template <class Fields>
    void Visit(Fields& fields) {
        fields("bundle_id", bundle_id);
        fields("title", title);
        fields("updated", updated);
        fields("updated_readable", updated_readable);
        fields("production_app_id", production_app_id);
        fields("app_version", app_version);
        fields("platform", platform);
        fields("country", country);
    }
};

}  // namespace hairsalon
