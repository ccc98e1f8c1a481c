#include "src/salon/state/DataManager.h"

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FileWriter.h"
#include "src/records/RecordReportCollector.h"
#include "src/salon/state/RecordChecksum.h"
#include "src/salon/state/StringEnvelope.h"

namespace hairsalon {
namespace {

bool authoring = false;
// Saved files that existed but could not be read (or set aside) this run; never saved over.
std::unordered_set<std::string> keptUnreadable;

const bool kResetRegistered = engine::ResetRegistry::Register("DataManager", [] {
    engine::FileWriter::Wait();  // as when a process ends after its last save
    authoring = false;
    keptUnreadable.clear();
});

using engine::FileSystem;
using engine::Log;

// Keys and type names become file and folder names; none may reach outside its folder.
void CheckName(const std::string& what, const std::string& name) {
    if (name.empty() || name == "." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find("..") != std::string::npos ||
        name.find('\0') != std::string::npos) {
        throw std::invalid_argument("DataManager: " + what + " \"" + name +
                                    "\" cannot be a file name (empty, \"/\", \"\\\" or \"..\")");
    }
}

std::string TypeFolder(const std::string& root, const std::string& typeName) {
    CheckName("type name", typeName);
    return FileSystem::Combine(root, typeName);
}

std::string FileName(const std::string& key, const char* extension) {
    CheckName("key", key);
    return key + "." + extension;
}

// A saved file that was never read this run (a quest saves the plain key it did not load)
// gets the same care: one that is there but cannot be opened is not replaced.
bool ExistsButCannotBeOpened(const std::string& path) {
    if (!FileSystem::Exists(path)) return false;
    if (FileSystem::IsDirectory(path)) return true;
    std::ifstream probe(path, std::ios::binary);
    return !probe.is_open();
}

std::string SavedFolder(const std::string& typeName) {
    return TypeFolder(FileSystem::Combine(FileSystem::DataPath(), DataManager::DATA_LOCATION), typeName);
}

bool IsThere(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// What a saved file holds: the record's text, or why it is not a record (`problem`).
std::string Understand(const std::string& bytes, const DataManager::Reader& read, std::string& problem) {
    std::string sealed;
    try {
        sealed = StringEnvelope::Decode(bytes);
    } catch (const DataFileError& e) {
        problem = e.what();
        return {};
    }
    RecordChecksum::Opened opened = RecordChecksum::Open(sealed);
    if (opened.status == RecordChecksum::Status::Mismatch) {
        problem = "its checksum does not match its text: the bytes changed after they were written";
        return {};
    }
    if (!opened.text.empty() && read) {
        try {
            read(opened.text);
        } catch (const std::exception& e) {
            problem = e.what();
            return {};
        }
    }
    return std::move(opened.text);
}

// Moves a file that is not a record out of the way, its bytes kept. One that cannot be moved
// stays, and is then never saved over either.
void SetAside(const std::string& path, const char* suffix, int copies, const std::string& why) {
    try {
        const std::string aside = FileSystem::SetAside(path, suffix, copies);
        Log::Error("DataManager: " + path + " " + why + "; kept as " + aside);
    } catch (const std::exception& e) {
        keptUnreadable.insert(path);
        Log::Error("DataManager: " + path + " " + why + "; it cannot be moved aside (" + e.what() +
                   ") and is kept where it is, not saved over this run");
    }
}

// The saved record's text, from the file or, when that is damaged or unreadable, from the
// previous one. None when neither is there.
std::optional<std::string> LoadSaved(const std::string& typeName, const std::string& key,
                                     const DataManager::Reader& read, long long maxBytes) {
    const std::string path = DataManager::SavedPath(typeName, key);
    const std::string previous = path + DataManager::BACKUP_SUFFIX;
    std::string trouble;  // what was wrong with the copies passed over
    bool unreadable = false;
    for (const std::string& file : {path, previous}) {
        if (!IsThere(file)) continue;
        const bool main = file == path;
        if (const long long size = FileSystem::FileSize(file); size > maxBytes) {
            SetAside(file, DataManager::OVERSIZED_SUFFIX, 1,
                     "is " + std::to_string(size) + " bytes, far beyond any record; not loaded");
            trouble += file + " far too big; ";
            continue;
        }
        std::string bytes;
        try {
            bytes = FileSystem::ReadText(file);
        } catch (const engine::FileError& e) {
            // Not "no record": the player's data may well be in there.
            if (main) {
                keptUnreadable.insert(path);
                unreadable = true;
            }
            Log::Error("DataManager: " + file + " exists but cannot be read (" + e.what() + ")" +
                       (main ? "; it is kept and not saved over this run" : ""));
            trouble += std::string(e.what()) + "; ";
            continue;
        }
        if (main) keptUnreadable.erase(path);
        std::string problem;
        std::string text = Understand(bytes, read, problem);
        if (!problem.empty()) {
            SetAside(file, DataManager::CORRUPT_SUFFIX, DataManager::MAX_CORRUPT_COPIES, "is damaged (" + problem + ")");
            trouble += file + ": " + problem + "; ";
            continue;
        }
        if (!main) Log::Error("DataManager: " + typeName + " \"" + key + "\" recovered from its previous copy " + file);
        // A saved empty text means no record, whatever else is there.
        if (text.empty()) return std::string();
        return text;
    }
    if (unreadable) throw DataFileUnreadableError(path + " cannot be read: " + trouble);
    if (!trouble.empty()) throw DataFileError(path + ": no good copy is left: " + trouble);
    return std::nullopt;
}

}  // namespace

std::string DataManager::SavedPath(const std::string& typeName, const std::string& key) {
    return FileSystem::Combine(SavedFolder(typeName), FileName(key, EXTENSION));
}

std::string DataManager::DefaultPath(const std::string& typeName, const std::string& key) {
    return FileSystem::Combine(TypeFolder(FileSystem::AssetsPath(), typeName), FileName(key, JSON_EXTENSION));
}

void DataManager::SaveText(const std::string& typeName, const std::string& key, const std::string& text) {
    SaveText(typeName, key, [text] { return text; });
}

void DataManager::SaveText(const std::string& typeName, const std::string& key, TextMaker makeText) {
    if (authoring) {
        // The authoring tool's defaults: plain text, written at once.
        try {
            FileSystem::CreateDirectory(TypeFolder(FileSystem::AssetsPath(), typeName));
            FileSystem::WriteAtomic(DefaultPath(typeName, key), makeText());
        } catch (const engine::FileError& e) {
            throw DataFileError(std::string("DataManager: cannot save ") + e.what());
        }
        return;
    }
    const std::string path = SavedPath(typeName, key);
    if (keptUnreadable.contains(path) || ExistsButCannotBeOpened(path)) {
        // A record not kept is a failed save, like any write the disk refused.
        FileSystem::CountFailedWrite();
        throw DataFileError("DataManager: not saving over " + path +
                            ", which exists but could not be read; it is kept as it is");
    }
    auto reports = std::make_shared<std::vector<std::string>>();
    engine::FileWriter::Job write = [folder = SavedFolder(typeName), path, makeText = std::move(makeText), reports]() -> std::string {
        try {
            std::string bytes;
            try {
                RecordReportCollector collect(*reports);  // this thread does not log
                bytes = StringEnvelope::Encode(RecordChecksum::Seal(makeText()));
            } catch (const std::exception& e) {
                // No file was touched, but the record is not kept: a failed write all the same.
                FileSystem::CountFailedWrite();
                return std::string("DataManager: cannot save ") + path + ": its text could not be made: " + e.what();
            }
            FileSystem::CreateDirectory(folder);
            // A crash or a full disk mid-save keeps the previous record instead of a cut-off one,
            // and the file replaced stays as the previous record.
            FileSystem::WriteWithBackup(path, bytes, path + BACKUP_SUFFIX);
            return "";
        } catch (const std::exception& e) {
            return std::string("DataManager: cannot save ") + path + ": " + e.what();
        }
    };
    engine::FileWriter::Queue(std::move(write), [reports](const std::string& error) {
        for (const std::string& line : *reports) Log::Warning(line);
        if (!error.empty()) Log::Error(error);
    });
}

std::optional<std::string> DataManager::LoadText(const std::string& typeName, const std::string& key,
                                                 const Reader& read, long long maxBytes) {
    std::optional<std::string> text;
    if (!authoring) {
        engine::FileWriter::Wait();  // a save still on its way is the newest record
        text = LoadSaved(typeName, key, read, maxBytes);
    }
    if (!text) {
        text = TryLoadDefault(typeName, key);
        if (text && !text->empty() && read) {
            try {
                read(*text);
            } catch (const std::exception& e) {
                throw DataFileError(typeName + " \"" + key + "\": " + e.what());
            }
        }
    }
    if (!text || text->empty()) return std::nullopt;
    return text;
}

void DataManager::Flush() { engine::FileWriter::Wait(); }

std::optional<std::string> DataManager::TryLoadDefault(const std::string& typeName, const std::string& key) {
    // Packaged defaults are a plain folder on this platform, read directly.
    const std::string path = DefaultPath(typeName, key);
    if (!FileSystem::Exists(path)) return std::nullopt;
    try {
        return FileSystem::ReadText(path);
    } catch (const engine::FileError&) {
        return std::nullopt;
    }
}

void DataManager::SetAuthoringEnvironment(bool on) { authoring = on; }

bool DataManager::authoringEnvironment() { return authoring; }

}  // namespace hairsalon
