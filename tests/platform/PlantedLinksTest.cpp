// Writes never go through a link planted in the data folder, whatever name it takes, and
// two writers on one file each leave a whole file of their own.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "support/TempFolder.h"

using engine::FileError;
using engine::FileSystem;

namespace {

// Adds a file outside the data folder that every planted link can point at. File is made public
// because the case lambdas reach it through a PlantedLinksTest reference, which protected access
// from the derived test class does not allow.
class PlantedLinksTest : public testing_support::TempFolder {
public:
    using TempFolder::File;

protected:
    // The victim lies in the root, beside the data folder, so emptying the data folder between
    // cases leaves it alone.
    void SetUp() override {
        TempFolder::SetUp();
        FileSystem::CreateDirectory(data);
        victim = root + "/victim";
        FileSystem::WriteText(victim, "precious");
    }
    void Plant(const std::string& name, const std::string& target) {
        // A failed assertion here returns only from this helper; the calling test goes on.
        ASSERT_EQ(::symlink(target.c_str(), File(name).c_str()), 0) << name;
    }
    std::string victim;
};

}  // namespace

TEST_F(PlantedLinksTest, NoWriteFollowsALinkAtATemporaryOrATargetName) {
    struct Case {
        const char* name;
        std::vector<const char*> links;  // names planted, each pointing at the victim
        std::function<void(PlantedLinksTest&)> write;
        // Replacing the link is fine because a rename acts on the name itself, while opening the
        // name for a plain write would lead to the target.
        bool refused;  // the write fails instead of replacing the link
    };
    const Case cases[] = {
        {"atomic write, link at its old temporary name", {"main.tmp"},
         [](PlantedLinksTest& t) { FileSystem::WriteAtomic(t.File("main"), "new"); }, false},
        {"atomic write over a link", {"main"},
         [](PlantedLinksTest& t) { FileSystem::WriteAtomic(t.File("main"), "new"); }, false},
        {"copy to a link", {"main"},
         [](PlantedLinksTest& t) {
             FileSystem::WriteText(t.File("source"), "new");
             FileSystem::Copy(t.File("source"), t.File("main"));
         },
         false},
        {"plain write to a link", {"main"}, [](PlantedLinksTest& t) { FileSystem::WriteText(t.File("main"), "new"); },
         true},
        {"replace, links at the backup and its old temporary", {"backup", "backup.tmp"},
         [](PlantedLinksTest& t) {
             FileSystem::WriteText(t.File("main"), "old");
             FileSystem::WriteText(t.File("temp"), "new");
             FileSystem::ReplaceWithBackup(t.File("temp"), t.File("main"), t.File("backup"));
         },
         false},
        {"copy from a link", {"source"}, [](PlantedLinksTest& t) { FileSystem::Copy(t.File("source"), t.File("main")); },
         true},
        {"replace a link", {"main"},
         [](PlantedLinksTest& t) {
             FileSystem::WriteText(t.File("temp"), "new");
             // Main is a link here, so moving it to the backup name would keep a link where a
             // later restore expects a file.
             FileSystem::ReplaceWithBackup(t.File("temp"), t.File("main"), t.File("backup"));
             EXPECT_FALSE(std::filesystem::is_symlink(t.File("backup")));  // a link is not kept
         },
         false},
        {"set aside onto a link", {"main.corrupt"},
         [](PlantedLinksTest& t) {
             // The name for the set-aside copy is already taken by a link, which must not lead the
             // data to the victim.
             FileSystem::WriteText(t.File("main"), "new");
             FileSystem::SetAside(t.File("main"), ".corrupt", 3);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty folder, so links and files of the case before cannot
        // affect it.
        std::filesystem::remove_all(data);
        FileSystem::CreateDirectory(data);
        // The links are planted before the write runs, so it meets them already in place.
        for (const char* link : c.links) Plant(link, victim);
        if (c.refused) {
            EXPECT_THROW(c.write(*this), FileError);
        } else {
            EXPECT_NO_THROW(c.write(*this));
        }
        // Checked after refused and accepted writes alike: whatever happens to the link, its
        // target keeps its text.
        EXPECT_EQ(FileSystem::ReadText(victim), "precious");
    }
    // A link to a missing file outside creates nothing there.
    std::filesystem::remove_all(data);
    FileSystem::CreateDirectory(data);
    // Opening a dangling link with permission to create would make the file it names, so here the
    // sign of a followed link is a new file, not a changed one.
    Plant("main.tmp", root + "/created");
    Plant("main", root + "/created");
    FileSystem::WriteAtomic(File("main"), "new");
    EXPECT_FALSE(FileSystem::Exists(root + "/created"));
    EXPECT_EQ(FileSystem::ReadText(File("main")), "new");
}

TEST_F(PlantedLinksTest, ForeignLinksNamesLinksThatLeadOutOfTheFolder) {
    FileSystem::CreateDirectory(File("Data/Player"));
    FileSystem::WriteText(File("inside"), "x");
    Plant("to_inside", File("inside"));
    // A relative target is resolved from the link's own folder, so this one stays inside and
    // "../victim" below leads out.
    Plant("relative_inside", "inside");
    Plant("Data/to_folder", File("Data/Player"));
    EXPECT_TRUE(FileSystem::ForeignLinks(data).empty());

    Plant("Data/Player/player_data.data", victim);
    Plant("relative_out", "../victim");
    Plant("dangling_out", root + "/nothing");
    // A link to itself never resolves to a place inside the folder, so it is reported with the
    // others.
    Plant("loop", File("loop"));
    std::vector<std::string> foreign = FileSystem::ForeignLinks(data);
    std::sort(foreign.begin(), foreign.end());
    // The exact count shows that the three links leading inside are still left out.
    EXPECT_EQ(foreign.size(), 4u);
    for (const char* name : {"Data/Player/player_data.data", "relative_out", "dangling_out", "loop"}) {
        // Only the end of each path is compared, so the test does not depend on how the front part
        // is written.
        EXPECT_NE(std::find_if(foreign.begin(), foreign.end(), [&](const std::string& f) { return f.ends_with(name); }),
                  foreign.end())
            << name;
    }
    // The folder itself may be reached through a link.
    std::filesystem::remove_all(data);
    FileSystem::CreateDirectory(root + "/real");
    // Now data itself is a link to a real folder, and links are judged only below that starting
    // point. A missing folder gives an empty list as well.
    ASSERT_EQ(::symlink((root + "/real").c_str(), data.c_str()), 0);
    EXPECT_TRUE(FileSystem::ForeignLinks(data).empty());
    EXPECT_TRUE(FileSystem::ForeignLinks(root + "/missing").empty());
}

TEST_F(PlantedLinksTest, SetAsideKeepsEveryCopyUpToTheLimitThenReplacesTheLast) {
    for (int i = 1; i <= 4; ++i) {
        FileSystem::WriteText(File("f"), "v" + std::to_string(i));
        // The names run f.corrupt, f.corrupt.2, f.corrupt.3, and the fourth call gets min(4, 3) =
        // 3 again. So v4 replaces v3, while the first two copies stay.
        EXPECT_EQ(FileSystem::SetAside(File("f"), ".corrupt", 3), File(i == 1 ? "f.corrupt" : "f.corrupt." + std::to_string(std::min(i, 3))));
    }
    EXPECT_FALSE(FileSystem::Exists(File("f")));
    EXPECT_EQ(FileSystem::ReadText(File("f.corrupt")), "v1");
    EXPECT_EQ(FileSystem::ReadText(File("f.corrupt.2")), "v2");
    EXPECT_EQ(FileSystem::ReadText(File("f.corrupt.3")), "v4");
}

TEST_F(PlantedLinksTest, TwoWritersOnOneFileEachLeaveAWholeFileOfTheirOwn) {
    // Sizes differ so that a mix or a cut shows.
    auto content = [](int writer, int n) { return std::string(1000 + (n * 977 + writer * 4099) % 60000, 'a' + writer); };
    // The first letter tells the writer, then the text must equal one of its 400 possible contents
    // in full. An empty file is not whole either.
    auto whole = [&](const std::string& text) {
        if (text.empty()) return false;
        const int writer = text[0] - 'a';
        if (writer < 0 || writer > 1) return false;
        for (int n = 0; n < 400; ++n)
            if (text == content(writer, n)) return true;
        return false;
    };
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    // Main exists before the threads start, so the first replacement already has a file to move to
    // the backup.
    FileSystem::WriteAtomic(File("main"), content(0, 0));
    // Each writer has a temp file of its own, while main, backup and plain are shared, so the
    // races are on those three.
    auto writer = [&](int w) {
        for (int n = 0; n < 400 && !stop; ++n) {
            try {
                FileSystem::WriteAtomic(File("temp" + std::to_string(w)), content(w, n));
                FileSystem::ReplaceWithBackup(File("temp" + std::to_string(w)), File("main"), File("backup"));
                FileSystem::WriteAtomic(File("plain"), content(w, n));
            } catch (const FileError&) {
                // The error is counted here because an exception leaving a thread function would
                // end the whole process.
                ++failures;
            }
        }
    };
    std::thread a(writer, 0), b(writer, 1);
    int checks = 0;
    for (; checks < 2000; ++checks) {
        for (const char* name : {"main", "backup", "plain"}) {
            // The plain and backup files may not exist yet in the first rounds.
            if (!FileSystem::Exists(File(name))) continue;
            std::string text;
            try {
                text = FileSystem::ReadText(File(name));
            } catch (const FileError&) {
                continue;  // renamed away between the check and the read
            }
            if (!whole(text)) {
                stop = true;
                ADD_FAILURE() << name << " holds " << text.size() << " bytes of no single write";
                break;
            }
        }
        // The break above leaves only the loop over names, so the outer loop needs its own way
        // out.
        if (stop) break;
    }
    // Set before joining, so writers still busy when the checks are over finish their current
    // round and stop.
    stop = true;
    a.join();
    b.join();
    // Losing a race must not show as an error to either writer.
    EXPECT_EQ(failures.load(), 0);
    // With both threads joined, no temporary may be left under any name.
    for (const std::string& name : FilesIn(data)) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}
