#pragma once
// DataManager: whole game records as files, one per record type and key.
//   saved record      <writable>/Data/<type>/<key>.data   JSON text in a StringEnvelope
//   packaged default  <assets>/<type>/<key>.json          plain JSON text
// The type is the record's kTypeName (its class name); see Record.h for declaring fields.
// In the authoring environment saves write packaged defaults and loads read only those.
//
// Errors (a folder or file that cannot be written, a broken envelope or JSON text) throw
// DataFileError naming the file; keys that could leave the data folder throw
// std::invalid_argument. A saved file that exists but cannot be read throws
// DataFileUnreadableError: only a missing file means "no record". Such a file is kept, and
// saves under its key throw DataFileError for the rest of the run (until it reads again), so
// a player's record is never replaced by the fresh one played in memory meanwhile. A save
// also refuses to replace a file that is there but cannot be opened, read this run or not.
#include <optional>
#include <string>

#include "src/records/Record.h"
#include "src/salon/state/DataFileError.h"
#include "src/salon/state/DataFileUnreadableError.h"

namespace hairsalon {

class DataManager {
public:
    static constexpr const char* DATA_LOCATION = "Data";
    static constexpr const char* EXTENSION = "data";
    static constexpr const char* JSON_EXTENSION = "json";

    // Writes the record under its own type name and the key.
    template <NamedRecord T>
    static void SaveData(const std::string& key, const T& record) {
        SaveText(T::kTypeName, key, ToJsonText(record));
    }

    // The saved record, else its packaged default, else none.
    template <NamedRecord T>
    static std::optional<T> LoadData(const std::string& key) {
        std::optional<std::string> text = LoadText(T::kTypeName, key);
        if (!text) return std::nullopt;
        try {
            return FromJsonText<T>(*text);
        } catch (const nlohmann::json::exception& e) {
            throw DataFileError(std::string(T::kTypeName) + " \"" + key + "\": " + e.what());
        }
    }

    // The text of the packaged default, or none when there is no such file.
    static std::optional<std::string> TryLoadDefault(const std::string& typeName, const std::string& key);

    // The text-level halves of SaveData / LoadData.
    static void SaveText(const std::string& typeName, const std::string& key, const std::string& text);
    static std::optional<std::string> LoadText(const std::string& typeName, const std::string& key);

    // Copies a saved record that was read but not understood to "<file>.corrupt" before a
    // later save replaces it, so a player's data is never lost to a bad file. False (logged)
    // when the copy fails.
    static bool KeepCorruptCopy(const std::string& typeName, const std::string& key);

    static std::string SavedPath(const std::string& typeName, const std::string& key);
    static std::string DefaultPath(const std::string& typeName, const std::string& key);

    // Set by the executable's --authoring switch.
    static void SetAuthoringEnvironment(bool authoring);
    static bool authoringEnvironment();
};

}  // namespace hairsalon
