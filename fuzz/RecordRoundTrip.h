#pragma once
// The property of every saved-record target: whatever text loads as a record saves as
// a text that loads again and saves to the very same text (load -> save -> load is
// stable, so a record never drifts from save to save). Text that does not load must
// be refused with a JSON or data-file error, nothing else.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/records/Record.h"
#include "src/salon/state/DataFileError.h"

namespace fuzzing {

[[noreturn]] inline void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

template <class T>
int RecordRoundTrip(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetPrintLevel(engine::LogLevel::Error), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    T first;
    try {
        first = hairsalon::FromJsonText<T>(text);
    } catch (const nlohmann::json::exception&) {
        return 0;
    } catch (const hairsalon::DataFileError&) {
        return 0;
    }
    const std::string saved = hairsalon::ToJsonText(first);
    T again;
    try {
        again = hairsalon::FromJsonText<T>(saved);
    } catch (const std::exception& e) {
        Fail("a saved record does not load", std::string(e.what()) + " in " + saved);
    }
    const std::string resaved = hairsalon::ToJsonText(again);
    if (resaved != saved) Fail("a record changed between saves", saved + "\n  then\n" + resaved);
    return 0;
}

}  // namespace fuzzing
