// Any text given as a configuration document is either refused or read into records without
// an exception escaping; what is read writes back as a document that reads the same again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/config/AppConfigReader.h"
#include "src/publisher/config/AppConfigWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetPrintLevel(engine::LogLevel::Error), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<hairsalon::AppConfigData> config = hairsalon::AppConfig::ParseConfig(text);
    if (!config) return 0;
    const std::string written = hairsalon::AppConfigWriter::Write(*config).dump();
    // Written with every default filled in, so it may exceed the download cap: read it uncapped.
    std::optional<hairsalon::AppConfigData> again = hairsalon::AppConfigReader::Parse(written);
    if (!again || hairsalon::AppConfigWriter::Write(*again).dump() != written) std::abort();
    hairsalon::AppConfig::GenerateAppConfigXML(config->info.production_app_id);
    return 0;
}
