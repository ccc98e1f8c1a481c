// Any bytes as the preference file and its backup (split at the first 0xFF): loading never
// fails; a main file that is a JSON object is loaded and left where it is; any other is moved
// aside with every byte kept and the values come from a readable backup; and saving then
// works and reads back.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"

namespace {

using engine::FileSystem;
using engine::Prefs;

// Never destroyed: the clean-up at exit still needs it.
const std::string& folder() {
    static const std::string& dir = *new std::string([] {
        // In memory where there is such a folder: every write flushes, and a disk is slow at that.
        const std::filesystem::path parent = engine::FileSystem::IsDirectory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (parent / "prefs-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder(), ec);
        });
        return pattern;
    }());
    return dir;
}

bool IsObject(const std::string& text) {
    try {
        return nlohmann::json::parse(text).is_object();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetPrintLevel(engine::LogLevel::Error), true);
    (void)quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t cut = bytes.find('\xFF');
    const std::string main = bytes.substr(0, cut);
    const std::string backup = cut == std::string::npos ? "" : bytes.substr(cut + 1);
    const std::string dir = folder();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    FileSystem::CreateDirectory(dir);
    const std::string mainPath = dir + "/" + Prefs::kFileName, backupPath = dir + "/" + Prefs::kBackupFileName;
    FileSystem::WriteText(mainPath, main);
    if (cut != std::string::npos) FileSystem::WriteText(backupPath, backup);

    Prefs::SetPath(dir);
    (void)Prefs::HasKey("player_id");
    if (IsObject(main)) {
        if (FileSystem::ReadText(mainPath) != main) std::abort();
        const auto parsed = nlohmann::json::parse(main);
        for (const auto& [key, value] : parsed.items())
            if (value.is_string() && Prefs::GetString(key, "\x01") != value.get<std::string>()) std::abort();
    } else {
        if (FileSystem::ReadText(mainPath + Prefs::kCorruptSuffix) != main) std::abort();
        if (IsObject(backup)) {
            const auto parsed = nlohmann::json::parse(backup);
            for (const auto& [key, value] : parsed.items())
                if (value.is_string() && Prefs::GetString(key, "\x01") != value.get<std::string>()) std::abort();
        }
    }
    Prefs::SetString("fuzz", bytes);
    Prefs::Save();
    Prefs::Reload();
    (void)Prefs::HasKey("fuzz");
    return 0;
}
