#include "engine/platform/Prefs.h"

#include <sys/stat.h>

#include <cstdlib>
#include <stdexcept>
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
std::string BackupPath() { return FileSystem::Combine(path(), Prefs::kBackupFileName); }

enum class Read { Loaded, Missing, SetAside, Unreadable };

// One preference file into `values`. A file too big or not understood is moved aside (its
// bytes kept) so that saving can go on; one that cannot be read stays where it is.
Read ReadFile(const std::string& file, std::map<std::string, std::string>& values) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return Read::Missing;
    const long long size = FileSystem::FileSize(file);
    const bool huge = size > Prefs::kMaxLoadBytes;
    std::string problem;
    if (!huge) {
        std::string text;
        try {
            text = FileSystem::ReadText(file);
        } catch (const std::exception& e) {
            // It may hold the only copy of the mirror: keep it, play on in memory.
            Log::Error(std::string("Prefs: ") + e.what() + "; kept, and not saved over this session");
            return Read::Unreadable;
        }
        try {
            auto j = nlohmann::json::parse(text);
            if (!j.is_object()) throw std::runtime_error("not a JSON object");
            for (auto& [key, value] : j.items()) {
                if (value.is_string()) values[key] = value.get<std::string>();
            }
            return Read::Loaded;
        } catch (const std::exception& e) {
            problem = e.what();
        }
    }
    // Not a preference file as we write it: set aside rather than load (a huge one would
    // freeze the start) or save over.
    const std::string why = huge ? std::to_string(size) + " bytes" : "unreadable (" + problem + ")";
    try {
        const std::string aside = FileSystem::SetAside(file, huge ? ".oversized" : Prefs::kCorruptSuffix,
                                                       huge ? 1 : Prefs::kMaxCorruptCopies);
        Log::Error("Prefs: " + file + " is " + why + "; not loaded, kept as " + aside);
        return Read::SetAside;
    } catch (const std::exception& e) {
        Log::Error("Prefs: " + file + " is " + why + "; not loaded, and kept where it is: " + e.what());
        return Read::Unreadable;
    }
}

Store& Loaded() {
    Store& s = store();
    if (s.loaded) return s;
    s.loaded = true;
    s.dirty = false;
    s.keepFile = false;
    s.refused = false;
    s.values.clear();
    const Read main = ReadFile(FilePath(), s.values);
    if (main == Read::Loaded) return s;
    s.keepFile = main == Read::Unreadable;
    // Whatever the main file's trouble, the copy it last replaced still has the values.
    std::map<std::string, std::string> saved;
    if (ReadFile(BackupPath(), saved) == Read::Loaded && !saved.empty()) {
        s.values = std::move(saved);
        if (main != Read::Missing) Log::Error("Prefs: values recovered from " + BackupPath());
        s.dirty = true;  // a main file again at the next save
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
    FileWriter::Job job = [dir = path(), file = FilePath(), backup = BackupPath(), text]() -> std::string {
        try {
            FileSystem::CreateDirectory(dir);
            FileSystem::WriteWithBackup(file, *text, backup);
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
