#pragma once
// FileSystem: the two data folders and the plain file operations on them.
//   writable folder  saved games and settings (--data-dir; default XDG data home + "/hairsalon")
//   packaged folder  read-only data shipped with the game (--assets-dir; default "assets")
// Operations that can fail throw FileError with the path and the system's reason;
// Exists and IsDirectory never throw. No write goes through a link: a link planted at a
// file's or a temporary's name is refused or replaced, never followed to what it points at.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileSystem {
public:
    // The writable folder, created on first use. The preference store lives elsewhere (Prefs).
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
    // Size in bytes of a regular file; -1 when there is none.
    static long long FileSize(const std::string& path);
    // Only regular files are read: a named pipe or a device is refused, never waited on.
    static std::string ReadText(const std::string& path);
    // Truncates and writes a regular file (a link at `path` is refused); with durable,
    // flushes the data to disk before returning. A write that fails removes what it wrote,
    // so a full disk leaves no partial file behind.
    static void WriteText(const std::string& path, std::string_view text, bool durable = false);
    // Writes a sibling temporary file of its own (a new, unique name, created exclusively),
    // flushes it to disk and renames it over `path`: a crash leaves either the old or the
    // new file, never a partial one, and a second writer never mixes its bytes into ours.
    // Without syncFolder the rename is not yet flushed (a caller that renames again does it).
    static void WriteAtomic(const std::string& path, std::string_view text, bool syncFolder = true);
    // WriteAtomic that keeps the file it replaces as `backup` (see ReplaceWithBackup).
    static void WriteWithBackup(const std::string& path, std::string_view text, const std::string& backup);
    // Crash-safe like WriteAtomic; a link at `from` is refused, not read through.
    static void Copy(const std::string& from, const std::string& to);
    // One rename, replacing `to`.
    static void Rename(const std::string& from, const std::string& to);
    // Deleting a missing file is not an error.
    static void Delete(const std::string& path);
    // Creates the folder and any missing parents.
    static void CreateDirectory(const std::string& path);
    // Moves `source` over `destination` in one rename; the previous destination is kept as
    // `backup` (hard link, or a copy where links are not supported), which itself replaces
    // the older backup by a rename. At every moment `destination` and `backup` each hold a
    // complete file.
    static void ReplaceWithBackup(const std::string& source, const std::string& destination,
                                  const std::string& backup);

    // Moves `path` aside under `path + suffix` (then `.2`, `.3`, ... up to `limit` names;
    // once all are taken the last is replaced), keeping its bytes. Returns the new name.
    static std::string SetAside(const std::string& path, const std::string& suffix, int limit);
    // Removes the temporaries that writes cut short by a crash left in `dir` and in its
    // folders `depth` levels down (never through a link). Only for folders no other process
    // writes in (see InstanceLock). Returns how many.
    static int RemoveLeftoverTemporaries(const std::string& dir, int depth = 0);
    // Links in `dir` or below it (to a few levels, never through a link) that lead outside
    // `dir`, or nowhere: a folder holding one is not safe to write in.
    static std::vector<std::string> ForeignLinks(const std::string& dir);

    // "" when `dir` can hold saved files (it is, or can become, a writable folder), else why not.
    static std::string WritableProblem(const std::string& dir);
    // "" when `dir` is a folder holding at least one packaged file, else what is wrong with it.
    static std::string PackagedDataProblem(const std::string& dir);

    // Writing operations above that failed since start (counted once per call, from any
    // thread): a run that kept nothing can say so at the end.
    static int failedWrites();
    // For a write a caller refuses to make (it would replace a file it could not read).
    static void CountFailedWrite();
    static void ResetFailedWrites();
    // Test seam: the disk holds only this many more bytes (negative: unlimited).
    static void SimulateFreeSpace(long long bytes);
    // Test seam: the next `count` writes keep their first byte changed on disk, as a
    // failing disk may, without an error.
    static void SimulateDamagedWrites(int count);

private:
    static std::string ReadFile(const std::string& path, bool followLinks);
    static void KeepAsBackup(const std::string& file, const std::string& backup);
};

}  // namespace engine
