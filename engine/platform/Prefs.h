#pragma once
// Prefs: the preference store. String values under string keys, kept in memory and
// written to "prefs.json" when Save is called, the file it replaces kept as
// "prefs_backup.json". It lives where the platform keeps preferences, apart from the
// writable data folder, so that losing that folder keeps it.
//
// A file that cannot be understood is moved aside as "prefs.json.corrupt" (bytes kept, a
// few such copies each under its own name) and the values come from the backup; one that
// cannot be read at all is left in place and never saved over that session.
#include <optional>
#include <string>

namespace engine {

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kBackupFileName = "prefs_backup.json";
    static constexpr const char* kCorruptSuffix = ".corrupt";
    static constexpr int kMaxCorruptCopies = 10;
    // A file larger than this is not loaded but set aside (name + ".oversized").
    static constexpr long long kMaxLoadBytes = 4 << 20;

    // The folder of the preference file (--prefs-dir); setting it reloads from there.
    static void SetPath(std::string dir);
    static const std::string& Path();
    // $XDG_CONFIG_HOME, else $HOME/.config, then "/hairsalon".
    static std::string DefaultPath();

    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static std::optional<std::string> Find(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store to disk (crash-safe) when anything changed since the last save.
    // A failing disk is logged; the values stay in memory for the next try. A file that is
    // there but could not be read is never written over in that session.
    static void Save();
    // As Save, but the disk write happens on the file writer's thread, after every write
    // queued before it; the store's text is built now.
    static void SaveSoon();
    // Drops the in-memory store (and unsaved changes); the next access reads the file again.
    static void Reload();

private:
    static void Write(bool now);
};

}  // namespace engine
