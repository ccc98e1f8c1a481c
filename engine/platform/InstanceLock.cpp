/*
 * Guards a folder with an advisory flock on a file inside it, and keeps the open descriptors in
 * one list. Acquire makes the folder, opens and checks the file, compares it with the locks
 * already held, and only then asks the system. ReleaseAll closes the descriptors, which drops the
 * locks; a mutex covers the list in both.
 */
#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

// Device and inode identify the file itself, whatever path led to it. The descriptor stays open as
// long as the lock is wanted.
struct HeldLock {
    int fd;
    dev_t device;
    ino_t inode;
};

std::mutex mutex;
std::vector<HeldLock>& held() {
    static std::vector<HeldLock> locks;
    return locks;
}

}  // namespace

InstanceLock::Result InstanceLock::Acquire(const std::string& dir, std::string& problem) {
    problem.clear();
    try {
        FileSystem::CreateDirectory(dir);
    } catch (const FileError& e) {
        problem = e.what();
        return Result::Unavailable;
    }
    const std::string path = FileSystem::Combine(dir, kFileName);
    // Opening an existing lock file writes nothing, so a game that finds the lock taken
    // leaves the folder exactly as it was.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot open " + path + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        problem = path + " is not a regular file";
        return Result::Unavailable;
    }
    std::lock_guard guard(mutex);
    for (const HeldLock& lock : held()) {
        if (lock.device == st.st_dev && lock.inode == st.st_ino) {
            ::close(fd);  // a second lock on it from here would shut ourselves out
            return Result::Held;
        }
    }
    // LOCK_NB answers EWOULDBLOCK at once when another process has the lock, instead of waiting
    // for it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            problem = dir + " is in use by another running game";
            return Result::InUse;
        }
        problem = "cannot lock " + path + ": " + std::strerror(err);
        return Result::Unavailable;
    }
    held().push_back({fd, st.st_dev, st.st_ino});
    return Result::Held;
}

void InstanceLock::ReleaseAll() {
    std::lock_guard guard(mutex);
    for (const HeldLock& lock : held()) ::close(lock.fd);
    held().clear();
}

}  // namespace engine
