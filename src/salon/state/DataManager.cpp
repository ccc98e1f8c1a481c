#include "src/salon/state/DataManager.h"

#include <fstream>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/FileSystem.h"
#include "src/salon/state/StringEnvelope.h"

namespace hairsalon {
namespace {

bool authoring = false;
// Saved files that existed but could not be read this run; never saved over.
std::unordered_set<std::string> keptUnreadable;

const bool kResetRegistered = engine::ResetRegistry::Register("DataManager", [] {
    authoring = false;
    keptUnreadable.clear();
});

using engine::FileSystem;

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

}  // namespace

std::string DataManager::SavedPath(const std::string& typeName, const std::string& key) {
    return FileSystem::Combine(SavedFolder(typeName), FileName(key, EXTENSION));
}

bool DataManager::KeepCorruptCopy(const std::string& typeName, const std::string& key) {
    try {
        const std::string path = SavedPath(typeName, key);
        if (FileSystem::Exists(path)) FileSystem::Copy(path, path + ".corrupt");
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning("DataManager: could not keep a copy of the corrupt " + typeName + " \"" + key +
                             "\": " + e.what());
        return false;
    }
}

std::string DataManager::DefaultPath(const std::string& typeName, const std::string& key) {
    return FileSystem::Combine(TypeFolder(FileSystem::AssetsPath(), typeName), FileName(key, JSON_EXTENSION));
}

void DataManager::SaveText(const std::string& typeName, const std::string& key, const std::string& text) {
    const bool toDefaults = authoring;
    const std::string path = toDefaults ? DefaultPath(typeName, key) : SavedPath(typeName, key);
    if (!toDefaults && (keptUnreadable.contains(path) || ExistsButCannotBeOpened(path))) {
        // A record not kept is a failed save, like any write the disk refused.
        FileSystem::CountFailedWrite();
        throw DataFileError("DataManager: not saving over " + path +
                            ", which exists but could not be read; it is kept as it is");
    }
    try {
        FileSystem::CreateDirectory(toDefaults ? TypeFolder(FileSystem::AssetsPath(), typeName)
                                               : SavedFolder(typeName));
        // Through a flushed temporary file and a rename: a crash or a full disk mid-save
        // keeps the previous record instead of leaving a cut-off one.
        FileSystem::WriteAtomic(path, toDefaults ? text : StringEnvelope::Encode(text));
    } catch (const engine::FileError& e) {
        throw DataFileError(std::string("DataManager: cannot save ") + e.what());
    }
}

std::optional<std::string> DataManager::LoadText(const std::string& typeName, const std::string& key) {
    std::string text;
    if (!authoring && FileSystem::Exists(SavedPath(typeName, key))) {
        const std::string path = SavedPath(typeName, key);
        std::string bytes;
        try {
            bytes = FileSystem::ReadText(path);
        } catch (const engine::FileError& e) {
            // Not "no record": the player's data may well be in there.
            keptUnreadable.insert(path);
            engine::Log::Error("DataManager: " + path + " exists but cannot be read (" + e.what() +
                               "); it is kept and not saved over this run");
            throw DataFileUnreadableError(path + " cannot be read: " + e.what());
        }
        keptUnreadable.erase(path);
        try {
            text = StringEnvelope::Decode(bytes);
        } catch (const DataFileError& e) {
            throw DataFileError(path + ": " + e.what());
        }
    } else {
        text = TryLoadDefault(typeName, key).value_or("");
    }
    if (text.empty()) return std::nullopt;
    return text;
}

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
