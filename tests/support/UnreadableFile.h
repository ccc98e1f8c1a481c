#pragma once
// UnreadableFile: a saved file that exists but cannot be read, in the two ways a test can
// make one: a folder in its place (works for every user) or a file of mode 000 (only for a
// user without the right to bypass it, so not for root).
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

enum class Unreadable { Folder, NoPermission };

inline const char* Name(Unreadable kind) { return kind == Unreadable::Folder ? "Folder" : "NoPermission"; }

// False when this kind cannot be made here: the test skips it.
inline bool CanMakeUnreadable(Unreadable kind) { return kind == Unreadable::Folder || ::geteuid() != 0; }

// Puts the unreadable file at `path` (its folders are created); a mode-000 file holds `bytes`.
inline void MakeUnreadable(Unreadable kind, const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (kind == Unreadable::Folder) {
        std::filesystem::create_directories(path);
        return;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    ::chmod(path.c_str(), 0);
}

// What a test checks afterwards: the folder is still there, or the file still holds `bytes`.
inline bool StillAsMade(Unreadable kind, const std::string& path, const std::string& bytes) {
    if (kind == Unreadable::Folder) return std::filesystem::is_directory(path);
    ::chmod(path.c_str(), 0600);
    std::string got;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) got.append(buffer, n);
        std::fclose(f);
    }
    ::chmod(path.c_str(), 0);
    return got == bytes;
}

}  // namespace testing_support
