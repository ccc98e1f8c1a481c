// The bytes are a program of file operations on a few names in a folder of the fuzzer's own:
// links planted at file and temporary names (to a file outside the folder, or to nothing),
// named pipes and folders in the way, atomic writes, plain writes, replaces with backup,
// copies, set-asides, and a second writer thread on the same names. Whatever the order:
// nothing outside the folder is written or created, no operation waits on a pipe, and every
// regular file under the names holds exactly one of the texts written, whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

namespace {

using engine::FileError;
using engine::FileSystem;

constexpr const char* kNames[] = {"main", "backup", "temp", "main.tmp", "backup.tmp", "plain", "main.corrupt"};
constexpr int kNameCount = sizeof kNames / sizeof kNames[0];

struct Place {
    std::string root, dir, victim, nowhere;
};

// Never destroyed: the clean-up at exit still needs it.
const Place& place() {
    static const Place& p = *new Place([] {
        // In memory where there is such a folder: every write flushes, and a disk is slow at that.
        const std::filesystem::path parent = engine::FileSystem::IsDirectory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (parent / "file-system-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        Place made{pattern, pattern + "/data", pattern + "/victim", pattern + "/nowhere"};
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(place().root, ec);
        });
        FileSystem::WriteText(made.victim, "someone else's");
        return made;
    }());
    return p;
}

std::string At(int i) { return place().dir + "/" + kNames[i % kNameCount]; }

// Texts differ in length as well as content, so a cut or a mix never equals one of them.
std::string Text(int writer, int n) { return std::string(static_cast<size_t>(1 + (n * 131 + writer * 17) % 3000), static_cast<char>('a' + writer * 8 + n % 8)); }

void Attempt(const std::function<void()>& op) {
    try {
        op();
    } catch (const FileError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetPrintLevel(engine::LogLevel::Error), true);
    (void)quiet;
    const Place& p = place();
    std::error_code ec;
    std::filesystem::remove_all(p.dir, ec);
    std::filesystem::create_directories(p.dir);

    std::set<std::string> written;
    for (int w = 0; w < 2; ++w)
        for (int n = 0; n < 64; ++n) written.insert(Text(w, n));
    std::atomic<bool> stop{false};
    std::thread second;
    int n = 0;
    for (size_t i = 0; i + 1 < size && i < 256; i += 2, ++n) {
        const int a = data[i + 1] & 0x0F, b = data[i + 1] >> 4;
        switch (data[i] % 11) {
            case 0: (void)::symlink(p.victim.c_str(), At(a).c_str()); break;
            case 1: (void)::symlink(p.nowhere.c_str(), At(a).c_str()); break;
            case 2: (void)::mkfifo(At(a).c_str(), 0644); break;
            case 3: (void)::mkdir(At(a).c_str(), 0755); break;
            case 4: Attempt([&] { FileSystem::WriteAtomic(At(a), Text(0, n % 64)); }); break;
            case 5: Attempt([&] { FileSystem::WriteText(At(a), Text(0, n % 64)); }); break;
            case 6: Attempt([&] { FileSystem::ReplaceWithBackup(At(2), At(0), At(1)); }); break;
            case 7: Attempt([&] { FileSystem::Copy(At(a), At(b)); }); break;
            case 8: Attempt([&] { FileSystem::SetAside(At(a), ".corrupt", 2); }); break;
            case 9: Attempt([&] { (void)FileSystem::ReadText(At(a)); }); break;
            case 10:
                if (!second.joinable()) {
                    second = std::thread([&stop, a] {
                        for (int k = 0; k < 64 && !stop; ++k) {
                            Attempt([&] { FileSystem::WriteAtomic(At(2), Text(1, k)); });
                            Attempt([&] { FileSystem::ReplaceWithBackup(At(2), At(0), At(1)); });
                            Attempt([&] { FileSystem::WriteAtomic(At(a), Text(1, k)); });
                        }
                    });
                }
                break;
        }
    }
    stop = true;
    if (second.joinable()) second.join();

    if (FileSystem::ReadText(p.victim) != "someone else's") std::abort();
    struct stat st {};
    if (::lstat(p.nowhere.c_str(), &st) == 0) std::abort();
    for (const auto& e : std::filesystem::directory_iterator(p.dir, ec)) {
        std::error_code typeError;
        if (e.symlink_status(typeError).type() != std::filesystem::file_type::regular) continue;
        // Plain writes truncate in place, so a second writer may cut one short; every other
        // name is only ever renamed into place whole.
        if (e.path().filename() == "plain") continue;
        const std::string text = FileSystem::ReadText(e.path().string());
        if (!text.empty() && !written.count(text)) std::abort();
    }
    return 0;
}
