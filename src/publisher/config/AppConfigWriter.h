#pragma once
// AppConfigWriter: the configuration document of a set of records, keys in record order
// (the stand-in server, the packed copy's checks and tests write documents with it).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/publisher/config/AppConfigData.h"

namespace hairsalon {

class AppConfigWriter;

template <class T>
concept AppConfigWritable = requires(T record, AppConfigWriter& writer) { record.Visit(writer); };

class AppConfigWriter {
public:
    template <class Record>
    static nlohmann::ordered_json Write(Record record) {
        AppConfigWriter writer;
        record.Visit(writer);
        return std::move(writer.object_);
    }

    template <class Value>
    void operator()(const char* key, const Value& field) {
        object_[key] = field;
    }
    template <AppConfigWritable Record>
    void operator()(const char* key, const Record& field) {
        object_[key] = Write(field);
    }
    template <AppConfigWritable Record>
    void operator()(const char* key, const std::vector<Record>& field) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Record& item : field) list.push_back(Write(item));
        object_[key] = std::move(list);
    }

private:
    nlohmann::ordered_json object_ = nlohmann::ordered_json::object();
};

}  // namespace hairsalon
