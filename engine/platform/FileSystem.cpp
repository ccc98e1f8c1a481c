#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/platform/Prefs.h"

namespace engine {
namespace {

std::string& dataPath() {
    static std::string path = FileSystem::DefaultDataPath();
    return path;
}

std::string& assetsPath() {
    static std::string path = "assets";
    return path;
}

[[noreturn]] void Fail(std::string_view what, const std::string& path, int err = errno) {
    throw FileError(std::string(what) + " " + path + ": " + std::strerror(err));
}

// Closes on every path out, so a failed write never leaks the descriptor.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view text, const std::string& path) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
}

std::string ParentOf(const std::string& path) {
    std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

// A rename is only durable once the folder entry itself reaches the disk.
void SyncDirectory(const std::string& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

void FileSystem::SetDataPath(std::string path) {
    dataPath() = std::move(path);
    Prefs::Reload();
}

const std::string& FileSystem::DataPath() { return dataPath(); }

void FileSystem::SetAssetsPath(std::string path) { assetsPath() = std::move(path); }

const std::string& FileSystem::AssetsPath() { return assetsPath(); }

std::string FileSystem::DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return Combine(xdg, "hairsalon");
    const char* home = std::getenv("HOME");
    return Combine(Combine(home && *home ? home : ".", ".local/share"), "hairsalon");
}

std::string FileSystem::Combine(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    std::string out(a);
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

bool FileSystem::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool FileSystem::IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FileSystem::ReadText(const std::string& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) Fail("cannot open", path);
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0 && S_ISDIR(st.st_mode)) Fail("cannot read", path, EISDIR);
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot read", path);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

void FileSystem::WriteText(const std::string& path, std::string_view text, bool durable) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) Fail("cannot create", path);
    WriteAll(fd.get(), text, path);
    if (durable && ::fsync(fd.get()) != 0) Fail("cannot flush", path);
    if (::close(fd.release()) != 0) Fail("cannot close", path);
}

void FileSystem::WriteAtomic(const std::string& path, std::string_view text) {
    const std::string temp = path + ".tmp";
    WriteText(temp, text, true);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        Fail("cannot replace", path, err);
    }
    SyncDirectory(ParentOf(path));
}

void FileSystem::Copy(const std::string& from, const std::string& to) {
    // Atomic too: a copy cut short by a crash must not leave a half file under the new name.
    WriteAtomic(to, ReadText(from));
}

void FileSystem::Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("cannot delete", path);
}

void FileSystem::CreateDirectory(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec && !IsDirectory(path)) Fail("cannot create folder", path, ec.value());
}

void FileSystem::ReplaceWithBackup(const std::string& source, const std::string& destination,
                                   const std::string& backup) {
    if (!Exists(source)) Fail("cannot replace with", source, ENOENT);
    Delete(backup);
    if (Exists(destination) && ::link(destination.c_str(), backup.c_str()) != 0) {
        Copy(destination, backup);
    }
    if (::rename(source.c_str(), destination.c_str()) != 0) Fail("cannot replace", destination);
    SyncDirectory(ParentOf(destination));
}

}  // namespace engine
