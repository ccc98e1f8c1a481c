#pragma once
// FileSystem: the two data folders and the plain file operations on them.
//   writable folder  saved games and settings (--data-dir; default XDG data home + "/hairsalon")
//   packaged folder  read-only data shipped with the game (--assets-dir; default "assets")
// Operations that can fail throw FileError with the path and the system's reason;
// Exists and IsDirectory never throw.
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileSystem {
public:
    // The writable folder, created on first use. Setting it makes Prefs reload from there.
    static void SetDataPath(std::string path);
    static const std::string& DataPath();
    static void SetAssetsPath(std::string path);
    static const std::string& AssetsPath();
    // The default writable folder: $XDG_DATA_HOME, else $HOME/.local/share, then "/hairsalon".
    static std::string DefaultDataPath();

    // "a" + "/" + "b", without doubling the separator.
    static std::string Combine(std::string_view a, std::string_view b);

    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    static std::string ReadText(const std::string& path);
    // Truncates and writes; with durable, flushes the data to disk before returning.
    static void WriteText(const std::string& path, std::string_view text, bool durable = false);
    // Writes a sibling temporary file, flushes it to disk and renames it over `path`:
    // a crash leaves either the old or the new file, never a partial one.
    static void WriteAtomic(const std::string& path, std::string_view text);
    // Crash-safe like WriteAtomic.
    static void Copy(const std::string& from, const std::string& to);
    // Deleting a missing file is not an error.
    static void Delete(const std::string& path);
    // Creates the folder and any missing parents.
    static void CreateDirectory(const std::string& path);
    // Moves `source` over `destination` in one rename; the previous destination is kept as
    // `backup` (hard link, or a copy where links are not supported). At every moment
    // `destination` holds a complete file.
    static void ReplaceWithBackup(const std::string& source, const std::string& destination,
                                  const std::string& backup);
};

}  // namespace engine
