#include "engine/platform/Prefs.h"

#include <cstdlib>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FileWriter.h"

namespace engine {
namespace {

struct Store {
    bool loaded = false;
    bool dirty = false;
    bool keepFile = false;  // the file is there but could not be read: never write over it
    bool refused = false;   // a save was refused for it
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
    s.keepFile = false;
    s.refused = false;
    s.values.clear();
    const std::string path = FilePath();
    if (!FileSystem::Exists(path)) return s;
    const long long size = FileSystem::FileSize(path);
    if (size > Prefs::kMaxLoadBytes) {
        // Not a preference file of ours: set aside rather than load (it would freeze the start).
        try {
            FileSystem::Rename(path, path + ".oversized");
            Log::Error("Prefs: " + path + " is " + std::to_string(size) + " bytes; not loaded, kept as " + path +
                       ".oversized");
        } catch (const std::exception& e) {
            s.keepFile = true;
            Log::Error("Prefs: " + path + " is " + std::to_string(size) + " bytes; not loaded: " + e.what());
        }
        return s;
    }
    std::string text;
    try {
        text = FileSystem::ReadText(path);
    } catch (const std::exception& e) {
        // It may hold the only copy of the mirror: keep it, play on in memory.
        s.keepFile = true;
        Log::Error(std::string("Prefs: ") + e.what() + "; kept, and not saved over this session");
        return s;
    }
    try {
        auto j = nlohmann::json::parse(text);
        for (auto& [key, value] : j.items()) {
            if (value.is_string()) s.values[key] = value.get<std::string>();
        }
    } catch (const std::exception& e) {
        // A broken file must not stop the game; the owners of the values have their own files.
        Log::Warning("Prefs: ignoring unreadable " + path + ": " + e.what());
    }
    return s;
}

// The same bytes as a JSON dump of the sorted map; invalid UTF-8 is replaced rather than
// refusing to save every other value.
std::string FileText(const std::map<std::string, std::string>& values) {
    std::string text = "{";
    size_t size = 2;
    for (const auto& [k, v] : values) size += k.size() + v.size() + 6;
    text.reserve(size);
    for (const auto& [k, v] : values) {
        if (text.size() > 1) text += ',';
        AppendJsonString(text, k);
        text += ':';
        AppendJsonString(text, v);
    }
    text += '}';
    return text;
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

void Prefs::Save() { Write(true); }

void Prefs::SaveSoon() { Write(false); }

void Prefs::Write(bool now) {
    Store& s = Loaded();
    if (!s.dirty) return;
    if (s.keepFile) {
        if (!s.refused) {  // once a session: the autosave would repeat it every second
            FileSystem::CountFailedWrite();
            Log::Warning("Prefs: not saved, to keep the unreadable " + FilePath());
        }
        s.refused = true;
        s.dirty = false;
        return;
    }
    s.dirty = false;
    // The text is built here; a writer thread only gets the finished bytes.
    auto text = std::make_shared<const std::string>(FileText(s.values));
    FileWriter::Job job = [dir = path(), file = FilePath(), text]() -> std::string {
        try {
            FileSystem::CreateDirectory(dir);
            FileSystem::WriteAtomic(file, *text);
            return "";
        } catch (const std::exception& e) {
            return e.what();
        }
    };
    FileWriter::Done done = [](const std::string& error) {
        if (error.empty()) return;
        Log::Warning("Prefs: cannot save: " + error);
        store().dirty = true;  // kept in memory for the next try
    };
    if (now) FileWriter::RunNow(job, done);
    else FileWriter::Queue(std::move(job), std::move(done));
}

void Prefs::Reload() {
    FileWriter::Wait();  // a write still on its way belongs to the store being dropped
    store().loaded = false;
}

namespace {
const bool kResetRegistered = ResetRegistry::Register("Prefs", [] { Prefs::Reload(); });
}  // namespace

}  // namespace engine
