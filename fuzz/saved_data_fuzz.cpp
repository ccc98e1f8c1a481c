// Any text given to the saved-data reader either parses or throws a JSON error; what parses
// writes back as a text that reads as the same pairs.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/publisher/storage/SavedData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetPrintLevel(engine::LogLevel::Error), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    hairsalon::SavedDataParserPairs pairs;
    try {
        pairs = hairsalon::SavedData::ParseText(text);
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    const auto again = hairsalon::SavedData::ParseText(hairsalon::SavedData::AddPadding(hairsalon::SavedData::BuildText(pairs)));
    if (again.pairs.size() != pairs.pairs.size()) std::abort();
    for (size_t i = 0; i < pairs.pairs.size(); ++i) {
        if (again.pairs[i].k != pairs.pairs[i].k || again.pairs[i].v != pairs.pairs[i].v) std::abort();
    }
    return 0;
}
