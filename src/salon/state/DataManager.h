#pragma once
// DataManager: whole game records as files, one per record type and key.
//   saved record      <writable>/Data/<type>/<key>.data         JSON text in a StringEnvelope
//   previous record   <writable>/Data/<type>/<key>.data.backup  the file the last save replaced
//   packaged default  <assets>/<type>/<key>.json                plain JSON text
// The type is the record's kTypeName (its class name); see Record.h for declaring fields.
// In the authoring environment saves write packaged defaults and loads read only those.
//
// A saved record's text carries a checksum (RecordChecksum), so changed bytes are found. A
// saved record that is damaged (its envelope, checksum or JSON broken) or far too big to be
// one is moved aside ("<file>.corrupt", numbered up to MAX_CORRUPT_COPIES; "<file>.oversized")
// and the previous record is loaded instead, with an error in the log; only when no good copy
// is left does loading throw DataFileError. A saved file that exists but cannot be read
// throws DataFileUnreadableError unless the previous record can stand in: only a missing file
// means "no record". Such a file is kept, and saves under its key throw DataFileError for the
// rest of the run (until it reads again), so a player's record is never replaced by what was
// played in memory meanwhile. A save also refuses to replace a file that is there but cannot
// be opened, read this run or not. Keys that could leave the data folder throw
// std::invalid_argument.
//
// Saves copy the record and make its bytes and write them on the file writer's thread
// (flushed temporary, rename, the replaced file kept as the previous record), so no frame
// waits for the disk or the text; a load first waits for the writes queued before it, and
// Flush waits for all.
// A write that fails is logged and counted as a failed write.
#include <functional>
#include <memory>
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
    static constexpr const char* BACKUP_SUFFIX = ".backup";
    static constexpr const char* CORRUPT_SUFFIX = ".corrupt";
    static constexpr int MAX_CORRUPT_COPIES = 10;
    static constexpr const char* OVERSIZED_SUFFIX = ".oversized";
    // Ten times and more the largest real record (the fullest head's hair, about 250 KB and
    // under 270 KB with every colour at its longest).
    static constexpr long long MAX_LOAD_BYTES = 4 << 20;

    // Writes the record under its own type name and the key. The record is copied as it is
    // now; its text is made on the writer's thread.
    template <NamedRecord T>
    static void SaveData(const std::string& key, const T& record) {
        SaveText(T::kTypeName, key, [copy = std::make_shared<const T>(record)] { return ToJsonText(*copy); });
    }

    // The saved record (or the previous one when it is damaged), else its packaged default,
    // else none.
    template <NamedRecord T>
    static std::optional<T> LoadData(const std::string& key) {
        std::optional<T> record;
        LoadText(T::kTypeName, key, [&record](const std::string& text) { record = FromJsonText<T>(text); });
        return record;
    }

    // The text of the packaged default, or none when there is no such file.
    static std::optional<std::string> TryLoadDefault(const std::string& typeName, const std::string& key);

    // The text-level halves of SaveData / LoadData. `read` turns a text into the record and
    // throws when it cannot; a saved text it refuses counts as damaged. A record type whose
    // records are larger by nature (a photo's PNG as numbers) names its own `maxBytes`.
    using Reader = std::function<void(const std::string& text)>;
    static void SaveText(const std::string& typeName, const std::string& key, const std::string& text);
    // The same, with the text made by `makeText` on the writer's thread (what it would log is
    // logged on the main thread when the write is done).
    using TextMaker = std::function<std::string()>;
    static void SaveText(const std::string& typeName, const std::string& key, TextMaker makeText);
    static std::optional<std::string> LoadText(const std::string& typeName, const std::string& key,
                                               const Reader& read = {}, long long maxBytes = MAX_LOAD_BYTES);
    // Returns once every save made so far is on disk (or has failed).
    static void Flush();

    static std::string SavedPath(const std::string& typeName, const std::string& key);
    static std::string DefaultPath(const std::string& typeName, const std::string& key);

    // Set by the executable's --authoring switch.
    static void SetAuthoringEnvironment(bool authoring);
    static bool authoringEnvironment();
};

}  // namespace hairsalon
