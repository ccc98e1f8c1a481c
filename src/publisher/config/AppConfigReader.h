#pragma once
// AppConfigReader: turns a configuration document into its records. The document is outside
// input: keys the records do not know are ignored, missing keys keep the field's default,
// and a value of the wrong type keeps the default with a logged warning. Only a text that is
// not JSON at all throws.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/publisher/config/AppConfigData.h"

namespace hairsalon {

class AppConfigReader;

template <class T>
concept AppConfigRecord = requires(T record, AppConfigReader& reader) { record.Visit(reader); };

class AppConfigReader {
public:
    // Warnings logged per document at most; a broken document must not flood the log.
    static constexpr int MAX_WARNINGS = 20;

    // The document's records; none (the reason logged) when it is not a usable configuration.
    // Throws nlohmann::json::exception when the text is not JSON.
    static std::optional<AppConfigData> Parse(std::string_view text);
    // What a document lacks to be a usable configuration, or "" when it is one. Usable: an
    // object whose "info" and "settings" are objects (every service reads them; without
    // settings the ads are off). A server's error answer in JSON
    // ({"info":null,"error":"maintenance"}) is not one.
    static std::string Unusable(const nlohmann::json& document);

    // One field each; called by the records' Visit.
    void operator()(const char* key, int& field);
    void operator()(const char* key, bool& field);
    void operator()(const char* key, double& field);
    void operator()(const char* key, std::string& field);
    void operator()(const char* key, std::vector<int>& field);
    template <AppConfigRecord Record>
    void operator()(const char* key, Record& field) {
        if (const nlohmann::json* value = Find(key)) field = Read<Record>(*value, PathOf(key), warnings_);
    }
    template <AppConfigRecord Record>
    void operator()(const char* key, std::vector<Record>& field) {
        const nlohmann::json* value = Find(key);
        if (!value) return;
        if (!value->is_array()) return WrongType(PathOf(key), "a list");
        field.clear();
        field.reserve(value->size());
        for (const nlohmann::json& item : *value) field.push_back(Read<Record>(item, PathOf(key) + "[]", warnings_));
    }

private:
    AppConfigReader(const nlohmann::json& object, std::string path, int& warnings)
        : object_(object), path_(std::move(path)), warnings_(warnings) {}

    // The records of one JSON object; `path` names it in warnings ("settings.ab_tests").
    template <AppConfigRecord Record>
    static Record Read(const nlohmann::json& object, const std::string& path, int& warnings) {
        Record record;
        AppConfigReader reader(object, path, warnings);
        if (object.is_object()) record.Visit(reader);
        else reader.WrongType(path, "an object");
        return record;
    }

    // The value under the key, or null when it is missing.
    const nlohmann::json* Find(const char* key) const;
    std::string PathOf(const char* key) const;
    void WrongType(const std::string& path, const char* expected);

    const nlohmann::json& object_;
    std::string path_;
    int& warnings_;
};

}  // namespace hairsalon
