#include "engine/platform/Prefs.h"

#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

struct Store {
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, std::string> values;
};

Store& store() {
    static Store s;
    return s;
}

std::string& path() {
    static std::string dir = Prefs::DefaultPath();
    return dir;
}

std::string FilePath() { return FileSystem::Combine(path(), Prefs::kFileName); }

Store& Loaded() {
    Store& s = store();
    if (s.loaded) return s;
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    const std::string path = FilePath();
    if (!FileSystem::Exists(path)) return s;
    try {
        auto j = nlohmann::json::parse(FileSystem::ReadText(path));
        for (auto& [key, value] : j.items()) {
            if (value.is_string()) s.values[key] = value.get<std::string>();
        }
    } catch (const std::exception& e) {
        // A broken file must not stop the game; the owners of the values have their own files.
        Log::Warning("Prefs: ignoring unreadable " + path + ": " + e.what());
    }
    return s;
}

}  // namespace

void Prefs::SetPath(std::string dir) {
    path() = std::move(dir);
    Reload();
}

const std::string& Prefs::Path() { return path(); }

std::string Prefs::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return FileSystem::Combine(xdg, "hairsalon");
    const char* home = std::getenv("HOME");
    return FileSystem::Combine(FileSystem::Combine(home && *home ? home : ".", ".config"), "hairsalon");
}

bool Prefs::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Find(key).value_or(defaultValue);
}

std::optional<std::string> Prefs::Find(const std::string& key) {
    auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Store& s = Loaded();
    auto [it, inserted] = s.values.try_emplace(key, value);
    if (!inserted) {
        if (it->second == value) return;
        it->second = value;
    }
    s.dirty = true;
}

void Prefs::DeleteKey(const std::string& key) {
    Store& s = Loaded();
    if (s.values.erase(key) > 0) s.dirty = true;
}

void Prefs::DeleteAll() {
    Store& s = Loaded();
    if (!s.values.empty()) s.dirty = true;
    s.values.clear();
}

void Prefs::Save() {
    Store& s = Loaded();
    if (!s.dirty) return;
    try {
        FileSystem::CreateDirectory(path());
        nlohmann::json j = s.values;
        // Invalid UTF-8 is replaced rather than refusing to save every other value.
        FileSystem::WriteAtomic(FilePath(), j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        s.dirty = false;
    } catch (const std::exception& e) {
        Log::Warning(std::string("Prefs: cannot save: ") + e.what());
    }
}

void Prefs::Reload() { store().loaded = false; }

namespace {
const bool kResetRegistered = ResetRegistry::Register("Prefs", [] { Prefs::Reload(); });
}  // namespace

}  // namespace engine
