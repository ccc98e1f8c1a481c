#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <random>
#include <system_error>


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

std::atomic<int> failedWriteCount{0};
std::atomic<long long> simulatedFreeSpace{-1};
std::atomic<int> simulatedDamagedWrites{0};

thread_local int writeDepth = 0;

// Runs one writing operation, counting it once when it fails (nested calls count as one).
template <class F>
void CountingFailure(F&& operation) {
    int& depth = writeDepth;
    ++depth;
    try {
        operation();
    } catch (...) {
        if (--depth == 0) ++failedWriteCount;
        throw;
    }
    --depth;
}

// Bytes a write may still put on the simulated disk.
size_t Room(size_t wanted) {
    long long space = simulatedFreeSpace.load();
    if (space < 0) return wanted;
    size_t allowed = std::min<size_t>(wanted, static_cast<size_t>(space));
    simulatedFreeSpace -= static_cast<long long>(allowed);
    return allowed;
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
    std::string damaged;
    if (!text.empty() && simulatedDamagedWrites.load() > 0 && simulatedDamagedWrites.fetch_sub(1) > 0) {
        damaged = text;
        damaged[0] = static_cast<char>(damaged[0] ^ 0x20);
        text = damaged;
    }
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        size_t room = Room(left);
        if (room == 0) Fail("cannot write", path, ENOSPC);
        ssize_t n = ::write(fd, p, room);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
}

void RequireRegular(int fd, const std::string& path, std::string_view what) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) Fail(what, path);
    if (S_ISDIR(st.st_mode)) Fail(what, path, EISDIR);
    if (!S_ISREG(st.st_mode)) throw FileError(std::string(what) + " " + path + ": not a regular file");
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

constexpr const char* kTempMark = ".tmp";
constexpr size_t kTempSuffixLength = 6;

// Random letters and digits for a temporary's name. Two writers that draw the same name
// (a forked child shares the generator's state) are kept apart by the exclusive create.
std::string RandomSuffix() {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 rng{std::random_device{}()};
    std::string out(kTempSuffixLength, 'x');
    uint64_t bits = rng() ^ (static_cast<uint64_t>(::getpid()) << 32);
    for (char& c : out) {
        c = kChars[bits % (sizeof kChars - 1)];
        bits /= sizeof kChars - 1;
    }
    return out;
}

// "<path>.tmp.XXXXXX", the name a write in progress has.
bool IsTemporaryName(std::string_view name) {
    if (name.ends_with(kTempMark)) return name.size() > std::string_view(kTempMark).size();  // older builds
    if (name.size() < kTempSuffixLength + 6) return false;
    std::string_view suffix = name.substr(name.size() - kTempSuffixLength);
    std::string_view mark = name.substr(name.size() - kTempSuffixLength - 5, 5);
    return mark == ".tmp." && std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A new file beside `path` that nothing else has opened: created exclusively, so neither a
// leftover nor a link planted under the same name is ever written through.
struct Temporary {
    std::string name;
    int fd = -1;
};

Temporary CreateTemporary(const std::string& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = path + kTempMark + "." + RandomSuffix();
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return {std::move(name), fd};
        if (errno != EEXIST) Fail("cannot create", name);
    }
    Fail("cannot create a temporary for", path, EEXIST);
}

// The text in a flushed new temporary beside `path`; nothing is left when it fails.
Temporary WriteTemporary(const std::string& path, std::string_view text) {
    Temporary temp = CreateTemporary(path);
    Fd fd(temp.fd);
    try {
        WriteAll(fd.get(), text, temp.name);
        if (::fsync(fd.get()) != 0) Fail("cannot flush", temp.name);
        if (::close(fd.release()) != 0) Fail("cannot close", temp.name);
    } catch (const FileError&) {
        ::unlink(temp.name.c_str());
        throw;
    }
    temp.fd = -1;
    return temp;
}

}  // namespace

void FileSystem::SetDataPath(std::string path) {
    dataPath() = std::move(path);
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

long long FileSystem::FileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

std::string FileSystem::ReadText(const std::string& path) { return ReadFile(path, true); }

std::string FileSystem::ReadFile(const std::string& path, bool followLinks) {
    // Non-blocking open: a named pipe without a writer must not hold the frame.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW)));
    if (fd.get() < 0) Fail("cannot open", path);
    RequireRegular(fd.get(), path, "cannot read");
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
    CountingFailure([&] {
        Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (fd.get() < 0) Fail("cannot create", path);
        RequireRegular(fd.get(), path, "cannot write");
        try {
            WriteAll(fd.get(), text, path);
            if (durable && ::fsync(fd.get()) != 0) Fail("cannot flush", path);
            if (::close(fd.release()) != 0) Fail("cannot close", path);
        } catch (const FileError&) {
            ::unlink(path.c_str());
            throw;
        }
    });
}

void FileSystem::WriteAtomic(const std::string& path, std::string_view text, bool syncFolder) {
    CountingFailure([&] {
        Temporary temp = WriteTemporary(path, text);
        // A rename replaces whatever is at `path`, a link included, without following it.
        if (::rename(temp.name.c_str(), path.c_str()) != 0) {
            int err = errno;
            ::unlink(temp.name.c_str());
            Fail("cannot replace", path, err);
        }
        if (syncFolder) SyncDirectory(ParentOf(path));
    });
}

void FileSystem::WriteWithBackup(const std::string& path, std::string_view text, const std::string& backup) {
    CountingFailure([&] {
        Temporary temp = WriteTemporary(path, text);
        try {
            ReplaceWithBackup(temp.name, path, backup);
        } catch (const FileError&) {
            ::unlink(temp.name.c_str());
            throw;
        }
    });
}

void FileSystem::Copy(const std::string& from, const std::string& to) {
    // Atomic too: a copy cut short by a crash must not leave a half file under the new name.
    // A link in the source's place is not copied from: its target may be anyone's file.
    CountingFailure([&] { WriteAtomic(to, ReadFile(from, false)); });
}

void FileSystem::Rename(const std::string& from, const std::string& to) {
    CountingFailure([&] {
        if (::rename(from.c_str(), to.c_str()) != 0) Fail("cannot rename " + from + " to", to);
        SyncDirectory(ParentOf(to));
    });
}

void FileSystem::Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("cannot delete", path);
}

void FileSystem::CreateDirectory(const std::string& path) {
    CountingFailure([&] {
        if (path.empty()) Fail("cannot create folder", "\"\"", ENOENT);
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (ec && !IsDirectory(path)) Fail("cannot create folder", path, ec.value());
        if (!IsDirectory(path)) Fail("cannot create folder", path, ENOTDIR);
    });
}

void FileSystem::ReplaceWithBackup(const std::string& source, const std::string& destination,
                                   const std::string& backup) {
    CountingFailure([&] {
        if (!Exists(source)) Fail("cannot replace with", source, ENOENT);
        // Only a file of ours is worth keeping; a link found in its place is just replaced.
        struct stat st {};
        if (::lstat(destination.c_str(), &st) == 0 && S_ISREG(st.st_mode)) KeepAsBackup(destination, backup);
        if (::rename(source.c_str(), destination.c_str()) != 0) Fail("cannot replace", destination);
        SyncDirectory(ParentOf(destination));
    });
}

// A second name for `file`, renamed over the old backup: the old backup stays until the new
// one takes its place.
void FileSystem::KeepAsBackup(const std::string& file, const std::string& backup) {
    // A name of its own: link() never replaces what is there, so a second writer's or a
    // planted name only makes us draw another.
    std::string fresh;
    int err = EEXIST;
    for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
        fresh = backup + kTempMark + "." + RandomSuffix();
        err = ::link(file.c_str(), fresh.c_str()) == 0 ? 0 : errno;
    }
    if (err != 0) {
        Copy(file, backup);  // no hard links here: an atomic copy also renames over
        return;
    }
    if (::rename(fresh.c_str(), backup.c_str()) != 0) {
        int err = errno;
        ::unlink(fresh.c_str());
        Fail("cannot keep backup", backup, err);
    }
    // A rename between two names of one file does nothing: the backup was this file already.
    ::unlink(fresh.c_str());
}

std::string FileSystem::SetAside(const std::string& path, const std::string& suffix, int limit) {
    std::string aside;
    CountingFailure([&] {
        for (int n = 1; n <= std::max(limit, 1); ++n) {
            aside = path + suffix + (n == 1 ? "" : "." + std::to_string(n));
            struct stat st {};
            if (::lstat(aside.c_str(), &st) != 0 && errno == ENOENT) break;
        }
        // Over a link or a leftover under that name, never through it.
        if (::rename(path.c_str(), aside.c_str()) != 0) Fail("cannot set aside " + path + " as", aside);
        SyncDirectory(ParentOf(path));
    });
    return aside;
}

int FileSystem::RemoveLeftoverTemporaries(const std::string& dir, int depth) {
    using std::filesystem::file_type;
    int removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::error_code typeError;
        const file_type type = it->symlink_status(typeError).type();
        if (typeError) continue;
        if (type == file_type::directory) {
            if (depth > 0) removed += RemoveLeftoverTemporaries(it->path().string(), depth - 1);
            continue;
        }
        if (type != file_type::regular && type != file_type::symlink) continue;
        if (IsTemporaryName(it->path().filename().string()) && ::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::vector<std::string> FileSystem::ForeignLinks(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<std::string> foreign;
    std::error_code ec;
    const fs::path root = fs::canonical(dir, ec);
    if (ec) return foreign;
    // The game's files lie at most two folders down (Data/<type>/<key>.data); a little more
    // depth costs nothing, an endless folder is not searched to its end.
    constexpr int kMaxDepth = 4;
    constexpr int kMaxEntries = 100000;
    int seen = 0;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator() && seen < kMaxEntries; it.increment(ec), ++seen) {
        if (it.depth() >= kMaxDepth) it.disable_recursion_pending();
        std::error_code typeError;
        if (!it->is_symlink(typeError)) continue;
        // Where the link leads, as far as that exists (a link to a missing file leads there too).
        std::error_code resolveError;
        fs::path target = fs::read_symlink(it->path(), resolveError);
        if (!resolveError && target.is_relative()) target = it->path().parent_path() / target;
        if (!resolveError) target = fs::weakly_canonical(target, resolveError);
        if (!resolveError && fs::is_symlink(fs::symlink_status(target))) resolveError = std::make_error_code(std::errc::too_many_symbolic_link_levels);
        const bool inside = !resolveError && std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first == root.end();
        if (!inside) foreign.push_back(it->path().string());
    }
    return foreign;
}

std::string FileSystem::WritableProblem(const std::string& dir) {
    if (dir.empty()) return "no folder given";
    // Missing: the nearest existing ancestor must be a writable folder.
    std::string at = dir;
    if (!Exists(at)) {
        std::filesystem::path p = std::filesystem::absolute(dir);
        while (p.has_parent_path() && p != p.parent_path() && !Exists(p.string())) p = p.parent_path();
        at = p.string();
    }
    if (!IsDirectory(at)) return at + " is not a folder";
    if (::access(at.c_str(), W_OK | X_OK) != 0) return at + " is not writable: " + std::strerror(errno);
    return "";
}

std::string FileSystem::PackagedDataProblem(const std::string& dir) {
    if (!IsDirectory(dir)) return dir + " is not a folder: nothing packaged is found";
    // Default records are optional (built-in defaults stand in for each one missing); a
    // folder with no file at all is the wrong folder.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) return "";
    }
    return dir + " holds no file: no packed configuration, no default records";
}

int FileSystem::failedWrites() { return failedWriteCount.load(); }

void FileSystem::CountFailedWrite() { ++failedWriteCount; }

void FileSystem::ResetFailedWrites() { failedWriteCount = 0; }

void FileSystem::SimulateFreeSpace(long long bytes) { simulatedFreeSpace = bytes; }

void FileSystem::SimulateDamagedWrites(int count) { simulatedDamagedWrites = count; }

}  // namespace engine
