#pragma once
// SavedData: the application's one key-value store. Values are strings under string keys;
// typed accessors convert integers, doubles and JSON text. The store is written to
// "saved_data.json" in the writable folder through a flushed temporary file that is checked
// before it replaces the main file (the previous main file becomes the backup), and every
// value is mirrored into the preference store so it can be rebuilt when the files are lost.
//
// The frame loop calls Init once at start, Update every frame and Save on quit.
#include <optional>
#include <string>

#include "src/publisher/storage/SavedDataParserPairs.h"

namespace hairsalon {

class SavedData {
public:
    static constexpr const char* SAVED_DATA_FILE = "saved_data.json";
    static constexpr const char* SAVED_DATA_FILE_TEMP = "saved_data_temp.json";
    static constexpr const char* SAVED_DATA_FILE_BACKUP = "saved_data_backup.json";
    static constexpr double AUTOSAVE_TIMEOUT = 1.0;  // seconds of frame time
    static constexpr int ERROR_LIMIT = 5;            // remote reports per session
    static constexpr size_t PADDED_LENGTH = 100000;  // characters
    // A file this much larger than the padded store is not a store: it is set aside, not loaded.
    static constexpr long long MAX_LOAD_BYTES = 1 << 20;
    static constexpr const char* OVERSIZED_SUFFIX = ".oversized";
    // Preference-store keys besides the mirror.
    static constexpr const char* PATH_KEY = "android_persistentDataPath";
    static constexpr const char* HAS_BACKUP_KEY = "PlayerPref_has_backup";

    static void Init();
    static bool HasKey(const std::string& key);
    static void SetInt(const std::string& key, int val);
    // A stored counter's next value: one more, held at the largest int instead of wrapping.
    static int NextCount(int count);
    static int GetInt(const std::string& key, int default_val);
    static void SetDouble(const std::string& key, double val);
    static double GetDouble(const std::string& key, double default_val);
    static void SetString(const std::string& key, const std::string& val);
    static std::string GetString(const std::string& key, const std::string& default_val);
    // The value, or none when neither the store nor the preference store has the key.
    static std::optional<std::string> FindString(const std::string& key);
    static void SetJSON(const std::string& key, const std::string& val);
    static std::string GetJSON(const std::string& key, const std::string& default_val);
    // Writes now: returns once the store is on disk (or the failure reported).
    static void Save();
    // Save whose disk work (write, flush, check, replace) runs on the file writer's thread,
    // in order after earlier saves; the text is built now. The autosave uses it.
    static void SaveInBackground();
    static void Clear();
    // Per frame: counts play time and saves one second (frame time) after the first change.
    static void Update();

    // Facts owned by the store.
    static const std::string& player_id() { return player_id_; }
    static bool first_run() { return first_run_; }
    static int session_num() { return session_num_; }
    static double total_play_time() { return total_play_time_; }
    static double first_launch_timestamp() { return first_launch_timestamp_; }
    static int first_launch_version_code() { return first_launch_version_code_; }
    static bool initialized() { return initialized_; }
    static bool has_modifications() { return has_modifications_; }
    // A store file that exists but could not be read this session; saving never replaces it.
    static const std::string& unreadable_file() { return unreadable_file_; }
    static int error_counter() { return error_counter_; }

    // The stored record: main, then temporary, then backup file of the writable folder.
    static SavedDataParserPairs GetSavedData();
    // One file; none when it is missing or unreadable (the latter is reported).
    static std::optional<SavedDataParserPairs> ReadSavedData(const std::string& path);
    // Parses file text; throws nlohmann::json::exception when it is not a saved-data file.
    static SavedDataParserPairs ParseText(const std::string& text);
    // The file text of the pairs, before padding.
    static std::string BuildText(const SavedDataParserPairs& pairs);
    static std::string AddPadding(std::string text);
    static bool IsJsonFileValid(const std::string& path);
    // Reports a saved-data error to the event-collection server (at most ERROR_LIMIT a session).
    static void SendError(const std::string& message);
    // The pairs in memory, in first-insertion order.
    static SavedDataParserPairs Snapshot();

    // Forgets everything in memory, as a new process would (tests, developer scenes).
    static void Reset();

private:
    static void SetModified();
    static void Write(bool now);
    static void SaveToFile(const std::string& text, bool now);
    static void SetAsideOversized(const std::string& path, long long size);
    static std::optional<std::string> Lookup(const std::string& key);
    static void Put(const std::string& key, const std::string& value);

    static inline std::string player_id_;
    static inline bool first_run_ = false;
    static inline int session_num_ = 1;
    static inline double total_play_time_ = 0;
    static inline double first_launch_timestamp_ = 0;
    static inline int first_launch_version_code_ = 0;
    static inline bool initialized_ = false;
    static inline int error_counter_ = 0;
    static inline bool has_modifications_ = false;
    static inline double time_since_first_modification_ = 0;
    static inline std::string unreadable_file_;
};

}  // namespace hairsalon
