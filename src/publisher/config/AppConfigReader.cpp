/*
 * Parses JSON text, rejects documents without the required objects, then fills the records field
 * by field. Each record's Visit calls back the operator() that matches the field's type, which
 * looks up the key, checks the JSON type and assigns. Nested records get their own reader, but all
 * readers of one document share one warning counter.
 */
#include "src/publisher/config/AppConfigReader.h"

#include <limits>

#include "engine/core/Log.h"

namespace hairsalon {
namespace {
// Every service reads these two; a document without them is a server's answer, not a
// configuration.
constexpr const char* kRequiredObjects[] = {"info", "settings"};

// Unsigned values are tested first because is_number_integer() also accepts them, and a huge one
// could turn negative as long long: 18446744073709551615 would become -1 and pass. Fractional
// notation such as 5.0 is refused.
bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<unsigned long long>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    long long v = value.get<long long>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}
}  // namespace

std::optional<AppConfigData> AppConfigReader::Parse(std::string_view text) {
    nlohmann::json document = nlohmann::json::parse(text);
    if (std::string lacks = Unusable(document); !lacks.empty()) {
        engine::Log::Info("AppConfig: the document is not a usable configuration: " + lacks);
        return std::nullopt;
    }
    int warnings = 0;
    AppConfigData data = Read<AppConfigData>(document, "", warnings);
    // The counter runs on past the limit, so 25 mismatches give 20 single warnings and then "5
    // more".
    if (warnings > MAX_WARNINGS)
        engine::Log::Warning("AppConfig: " + std::to_string(warnings - MAX_WARNINGS) + " more fields had the wrong type");
    return data;
}

std::string AppConfigReader::Unusable(const nlohmann::json& document) {
    if (!document.is_object()) return "it is not an object";
    for (const char* key : kRequiredObjects) {
        auto it = document.find(key);
        if (it == document.end() || !it->is_object()) return std::string("\"") + key + "\" is not an object";
    }
    return {};
}

// The pointer refers into the parsed document and lives no longer than it. A key holding JSON null
// still yields a pointer, so it is reported as a wrong type, not treated as missing.
const nlohmann::json* AppConfigReader::Find(const char* key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

// The root path is empty, so its keys get no leading dot: "settings", then "settings.ab_tests".
std::string AppConfigReader::PathOf(const char* key) const { return path_.empty() ? key : path_ + "." + key; }

void AppConfigReader::WrongType(const std::string& path, const char* expected) {
    if (++warnings_ > MAX_WARNINGS) return;
    engine::Log::Warning("AppConfig: \"" + path + "\" is not " + expected + "; its default is used");
}

void AppConfigReader::operator()(const char* key, int& field) {
    const nlohmann::json* value = Find(key);
    if (!value) return;
    if (FitsInt(*value)) field = value->get<int>();
    else WrongType(PathOf(key), "a whole number");
}

void AppConfigReader::operator()(const char* key, bool& field) {
    const nlohmann::json* value = Find(key);
    if (!value) return;
    if (value->is_boolean()) field = value->get<bool>();
    else WrongType(PathOf(key), "true or false");
}

void AppConfigReader::operator()(const char* key, double& field) {
    const nlohmann::json* value = Find(key);
    if (!value) return;
    if (value->is_number()) field = value->get<double>();
    else WrongType(PathOf(key), "a number");
}

void AppConfigReader::operator()(const char* key, std::string& field) {
    const nlohmann::json* value = Find(key);
    if (!value) return;
    if (value->is_string()) field = value->get<std::string>();
    else WrongType(PathOf(key), "a text");
}

void AppConfigReader::operator()(const char* key, std::vector<int>& field) {
    const nlohmann::json* value = Find(key);
    if (!value) return;
    if (!value->is_array()) return WrongType(PathOf(key), "a list");
    // Cleared only once the value is known to be a list, so a wrong type leaves the field as it
    // was. Unfit items are dropped and later ones move up: [3, "x", 7] gives {3, 7}.
    field.clear();
    for (const nlohmann::json& item : *value) {
        if (FitsInt(item)) field.push_back(item.get<int>());
        else WrongType(PathOf(key) + "[]", "a whole number");
    }
}

}  // namespace hairsalon
