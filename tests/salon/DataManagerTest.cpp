#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <tuple>
#include <vector>

#include <atomic>
#include <thread>

#include "engine/platform/FileSystem.h"
#include "engine/platform/FileWriter.h"
#include "publisher/LogCapture.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/RecordChecksum.h"
#include "src/salon/state/StringEnvelope.h"
#include "support/TempFolder.h"
#include "support/UnreadableFile.h"

using engine::FileSystem;
using hairsalon::DataFileError;
using hairsalon::DataManager;
using hairsalon::Field;
using hairsalon::RecordChecksum;
using hairsalon::StringEnvelope;
using testing_support::Unreadable;

namespace {

struct Point {
    float x = 0;
    float y = 0;
    static constexpr auto Fields() { return std::tuple{Field{"x", &Point::x}, Field{"y", &Point::y}}; }
};

// A record shaped like the game's: numbers, a flag, a text, lists and nested records.
struct Player {
    static constexpr const char* kTypeName = "Player";
    int coins = 100;
    bool tutorialDone = false;
    std::string name = "guest";
    std::vector<int> stars;
    std::vector<Point> points;
    Point anchor{1.5f, 2};
    static constexpr auto Fields() {
        return std::tuple{Field{"coins", &Player::coins},   Field{"tutorialDone", &Player::tutorialDone},
                          Field{"name", &Player::name},     Field{"stars", &Player::stars},
                          Field{"points", &Player::points}, Field{"anchor", &Player::anchor}};
    }
};

class DataManagerTest : public testing_support::TempFolder {
protected:
    // The saved file, once the saves made so far have reached it.
    std::string SavedFile(const std::string& key) const {
        DataManager::Flush();
        return data + "/Data/Player/" + key + ".data";
    }
    std::string Folder() const { return data + "/Data/Player"; }
    std::string DefaultFile(const std::string& key) const { return assets + "/Player/" + key + ".json"; }
    void WriteDefault(const std::string& key, const std::string& text) const {
        FileSystem::CreateDirectory(assets + "/Player");
        FileSystem::WriteText(DefaultFile(key), text);
    }
};

}  // namespace

TEST_F(DataManagerTest, SavedFileIsTheEnvelopedCompactJsonInDeclaredOrder) {
    Player p;
    p.coins = 7;
    p.stars = {3, 1};
    p.points = {{0.1f, -2}};
    DataManager::SaveData("player_data", p);
    const std::string text =
        R"({"coins":7,"tutorialDone":false,"name":"guest","stars":[3,1],"points":[{"x":0.1,"y":-2.0}],"anchor":{"x":1.5,"y":2.0}})";
    ASSERT_TRUE(FileSystem::Exists(SavedFile("player_data")));
    // The text carries its checksum as one more member, which any record reader passes over.
    const std::string stored = StringEnvelope::Decode(FileSystem::ReadText(SavedFile("player_data")));
    EXPECT_EQ(stored, RecordChecksum::Seal(text));
    EXPECT_EQ(stored.substr(text.size() - 1, 14), R"(,"_checksum":")");
    EXPECT_EQ(hairsalon::FromJsonText<Player>(stored).coins, 7);
    EXPECT_EQ(FilesIn(Folder()), (std::vector<std::string>{"player_data.data"}));  // no temporaries
    // A second save keeps the first as the previous record.
    DataManager::SaveData("player_data", p);
    DataManager::Flush();
    EXPECT_EQ(FilesIn(Folder()), (std::vector<std::string>{"player_data.data", "player_data.data.backup"}));

    auto back = DataManager::LoadData<Player>("player_data");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->coins, 7);
    EXPECT_EQ(back->stars, (std::vector<int>{3, 1}));
    ASSERT_EQ(back->points.size(), 1u);
    EXPECT_FLOAT_EQ(back->points[0].x, 0.1f);
    EXPECT_FLOAT_EQ(back->anchor.x, 1.5f);
}

TEST_F(DataManagerTest, MissingMembersTakeDefaultsAndUnknownOnesAreIgnored) {
    WriteDefault("partial", R"({"stars":[2],"unknown":{"deep":[1,2]},"name":null})");
    auto p = DataManager::LoadData<Player>("partial");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->coins, 100);
    EXPECT_EQ(p->name, "guest");
    EXPECT_EQ(p->stars, (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(p->anchor.x, 1.5f);
}

TEST_F(DataManagerTest, NeverSavedWithoutDefaultIsNoneAndCreatesNothing) {
    EXPECT_FALSE(DataManager::LoadData<Player>("nobody"));
    EXPECT_FALSE(FileSystem::Exists(data + "/Data"));
}

TEST_F(DataManagerTest, PackagedDefaultServesUntilTheFirstSave) {
    WriteDefault("Bagel_Hair", R"({"coins":5})");
    EXPECT_EQ(DataManager::LoadData<Player>("Bagel_Hair")->coins, 5);
    Player p;
    p.coins = 9;
    DataManager::SaveData("Bagel_Hair", p);
    EXPECT_EQ(DataManager::LoadData<Player>("Bagel_Hair")->coins, 9);
    EXPECT_EQ(FileSystem::ReadText(DefaultFile("Bagel_Hair")), R"({"coins":5})");
}

TEST_F(DataManagerTest, FilesFromBeforeChecksumsStillLoad) {
    FileSystem::CreateDirectory(Folder());
    FileSystem::WriteText(SavedFile("old"), StringEnvelope::Encode(R"({"coins":42})"));
    EXPECT_EQ(DataManager::LoadData<Player>("old")->coins, 42);
}

TEST_F(DataManagerTest, EmptySavedFileIsNoneEvenWithADefault) {
    WriteDefault("k", R"({"coins":5})");
    FileSystem::CreateDirectory(data + "/Data/Player");
    FileSystem::WriteText(SavedFile("k"), hairsalon::StringEnvelope::Encode(""));
    EXPECT_FALSE(DataManager::LoadData<Player>("k"));
}

class DataManagerUnreadableTest : public DataManagerTest, public testing::WithParamInterface<Unreadable> {};

TEST_P(DataManagerUnreadableTest, AFileThatCannotBeReadIsKeptAndNotSavedOver) {
    if (!testing_support::CanMakeUnreadable(GetParam())) GTEST_SKIP() << "root reads a file of mode 000";
    Player p;
    p.coins = 1234;
    DataManager::SaveData("k", p);
    const std::string bytes = FileSystem::ReadText(SavedFile("k"));
    WriteDefault("k", R"({"coins":5})");
    std::filesystem::remove(SavedFile("k"));
    testing_support::MakeUnreadable(GetParam(), SavedFile("k"), bytes);

    // Not "no record", and not the packaged default either.
    EXPECT_THROW(DataManager::LoadData<Player>("k"), hairsalon::DataFileUnreadableError);
    const int failedBefore = FileSystem::failedWrites();
    EXPECT_THROW(DataManager::SaveData("k", Player{}), DataFileError);
    EXPECT_EQ(FileSystem::failedWrites(), failedBefore + 1);  // a headless run then exits non-zero
    EXPECT_TRUE(testing_support::StillAsMade(GetParam(), SavedFile("k"), bytes));
    EXPECT_FALSE(FileSystem::Exists(SavedFile("k") + ".corrupt"));
    DataManager::SaveData("other", p);  // other keys save as usual
    // A key never read this run is not saved over either.
    testing_support::MakeUnreadable(GetParam(), SavedFile("unread"), bytes);
    EXPECT_THROW(DataManager::SaveData("unread", Player{}), DataFileError);
    EXPECT_TRUE(testing_support::StillAsMade(GetParam(), SavedFile("unread"), bytes));

    // Once it reads again, it saves again.
    std::filesystem::remove_all(SavedFile("k"));
    FileSystem::WriteText(SavedFile("k"), bytes);
    EXPECT_EQ(DataManager::LoadData<Player>("k")->coins, 1234);
    DataManager::SaveData("k", Player{});
    EXPECT_EQ(DataManager::LoadData<Player>("k")->coins, 100);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DataManagerUnreadableTest,
                         testing::Values(Unreadable::Folder, Unreadable::NoPermission),
                         [](const auto& info) { return std::string(testing_support::Name(info.param)); });

TEST_F(DataManagerTest, DamagedFilesWithoutAPreviousCopyGiveAClearErrorAndAreEachKeptAside) {
    FileSystem::CreateDirectory(Folder());
    const std::string cases[] = {"garbage", StringEnvelope::Encode("{\"coins\":"), StringEnvelope::Encode("{\"name\":7}"),
                                 StringEnvelope::Encode("[1,2]"), StringEnvelope::Encode(R"({"coins":5,"_checksum":"00000000"})")};
    int copies = 0;
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        FileSystem::WriteText(SavedFile("bad"), bytes);
        try {
            DataManager::LoadData<Player>("bad");
            ADD_FAILURE() << "loaded " << bytes;
        } catch (const DataFileError& e) {
            EXPECT_NE(std::string(e.what()).find("bad"), std::string::npos) << e.what();
        }
        // Every damaged file keeps its bytes under a name of its own; none is overwritten.
        ++copies;
        const std::string aside = SavedFile("bad") + ".corrupt" + (copies == 1 ? "" : "." + std::to_string(copies));
        EXPECT_EQ(FileSystem::ReadText(aside), bytes);
        EXPECT_FALSE(FileSystem::Exists(SavedFile("bad")));
    }
}

// Each kind of damage to the saved file, with the previous record beside it: the previous
// record loads, the damaged bytes are kept aside, an error says where the record came from,
// and the next save does not touch the previous record.
TEST_F(DataManagerTest, ADamagedFileGivesThePreviousRecord) {
    Player previous, latest;
    previous.coins = 500;
    latest.coins = 999;
    DataManager::SaveData("k", previous);
    DataManager::SaveData("k", latest);
    const std::string good = FileSystem::ReadText(SavedFile("k"));
    const std::string previousBytes = FileSystem::ReadText(SavedFile("k") + DataManager::BACKUP_SUFFIX);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string flippedMoney = good;
    flippedMoney[good.find("999")] ^= 0x01;  // "999" -> "899"
    std::string flippedKey = good;
    flippedKey[good.find("coins") + 1] ^= 0x04;  // "coins" -> "ckins": the coins would read as their default
    const Case cases[] = {
        {"a byte appended", good + "x"},
        {"the last byte cut off", good.substr(0, good.size() - 1)},
        {"half cut off", good.substr(0, good.size() / 2)},
        {"a bit flipped in a number", flippedMoney},
        {"a bit flipped in a name", flippedKey},
        {"emptied", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileSystem::WriteText(SavedFile("k"), c.bytes);
        FileSystem::WriteText(SavedFile("k") + DataManager::BACKUP_SUFFIX, previousBytes);
        testing_support::LogCapture log;
        EXPECT_EQ(DataManager::LoadData<Player>("k")->coins, 500);
        EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
            return line.find("recovered from its previous copy") != std::string::npos;
        }));
        EXPECT_FALSE(FileSystem::Exists(SavedFile("k")));
        DataManager::SaveData("k", latest);
        EXPECT_EQ(FileSystem::ReadText(SavedFile("k") + DataManager::BACKUP_SUFFIX), previousBytes);
        EXPECT_EQ(DataManager::LoadData<Player>("k")->coins, 999);
    }
    // The damaged copies: one each, up to the limit (the newest then replaces the last).
    int corrupt = 0;
    for (const std::string& name : FilesIn(Folder())) corrupt += name.find(".corrupt") != std::string::npos;
    EXPECT_EQ(corrupt, 6);
}

// In memory where the system has such a folder: the case below sets a file aside, with a
// flushed rename, once for every bit of a record.
class DataManagerInMemoryTest : public DataManagerTest {
protected:
    void SetUp() override {
        SetUpIn(FileSystem::IsDirectory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                    : std::filesystem::temp_directory_path());
    }
};

// Every single bit of a saved record flipped in turn: what loads is the saved record or the
// previous one, never a changed one and never an error.
TEST_F(DataManagerInMemoryTest, NoFlippedBitChangesWhatLoads) {
    Player previous, latest;
    previous.coins = 500;
    previous.stars = {1};
    latest.coins = 999;
    latest.stars = {3, 2};
    DataManager::SaveData("k", previous);
    DataManager::SaveData("k", latest);
    const std::string good = FileSystem::ReadText(SavedFile("k"));
    const std::string previousBytes = FileSystem::ReadText(SavedFile("k") + DataManager::BACKUP_SUFFIX);
    // The checksum member itself: a flip there may leave the record's own text intact.
    const size_t memberAt = good.find(R"(,"_checksum":")"), memberEnd = memberAt + 14 + 8;
    for (size_t bit = 0; bit < good.size() * 8; ++bit) {
        std::string damaged = good;
        damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
        FileSystem::WriteText(SavedFile("k"), damaged);
        FileSystem::WriteText(SavedFile("k") + DataManager::BACKUP_SUFFIX, previousBytes);
        std::optional<Player> p;
        ASSERT_NO_THROW(p = DataManager::LoadData<Player>("k")) << "bit " << bit;
        ASSERT_TRUE(p) << "bit " << bit;
        const bool inMember = bit / 8 >= memberAt && bit / 8 < memberEnd;
        const bool isLatest = p->coins == 999 && p->stars == latest.stars;
        ASSERT_TRUE((p->coins == 500 && p->stars == previous.stars) || (inMember && isLatest))
            << "bit " << bit << " of " << good.size() * 8 << " loaded " << p->coins << " coins";
    }
}

TEST_F(DataManagerTest, AFileFarTooBigIsSetAsideUnreadAndThePreviousRecordLoads) {
    Player p;
    p.coins = 321;
    DataManager::SaveData("k", p);
    DataManager::SaveData("k", p);
    std::filesystem::resize_file(SavedFile("k"), DataManager::MAX_LOAD_BYTES + 1);
    EXPECT_EQ(DataManager::LoadData<Player>("k")->coins, 321);
    EXPECT_EQ(FileSystem::FileSize(SavedFile("k") + DataManager::OVERSIZED_SUFFIX), DataManager::MAX_LOAD_BYTES + 1);
}

TEST_F(DataManagerTest, AnUnreadableFileWithAPreviousCopyLoadsThatAndIsStillNotSavedOver) {
    Player p;
    p.coins = 77;
    DataManager::SaveData("k", p);
    DataManager::SaveData("k", p);
    const std::string bytes = FileSystem::ReadText(SavedFile("k"));
    std::filesystem::remove(SavedFile("k"));
    testing_support::MakeUnreadable(Unreadable::Folder, SavedFile("k"), bytes);
    EXPECT_EQ(DataManager::LoadData<Player>("k")->coins, 77);
    EXPECT_THROW(DataManager::SaveData("k", Player{}), DataFileError);
    EXPECT_TRUE(testing_support::StillAsMade(Unreadable::Folder, SavedFile("k"), bytes));
}

// The frame hands the bytes over and goes on; the disk work waits for the writer.
TEST_F(DataManagerTest, SavesDoNotWaitForTheDiskAndLoadsSeeThem) {
    std::atomic<bool> release{false};
    engine::FileWriter::Queue([&release] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::string();
    });
    Player p;
    p.coins = 3;
    DataManager::SaveData("k", p);  // returns although the writer is held up
    EXPECT_FALSE(FileSystem::Exists(data + "/Data/Player/k.data"));
    release = true;
    EXPECT_EQ(DataManager::LoadData<Player>("k")->coins, 3);
}

TEST_F(DataManagerTest, KeysThatWouldLeaveTheirFolderAreRefused) {
    const std::string keys[] = {"", ".", "..", "../x", "a/b", "a\\b", "x..y", std::string("a\0b", 3)};
    for (const std::string& key : keys) {
        EXPECT_THROW(DataManager::SaveData(key, Player{}), std::invalid_argument) << key;
        EXPECT_THROW(DataManager::LoadData<Player>(key), std::invalid_argument) << key;
    }
    EXPECT_FALSE(FileSystem::Exists(data + "/Data/Player"));
}

TEST_F(DataManagerTest, AuthoringSavesPackagedDefaultsAndLoadsOnlyThose) {
    Player saved;
    saved.coins = 1;
    DataManager::SaveData("TestHairstyleData", saved);  // a device save first
    DataManager::SetAuthoringEnvironment(true);
    EXPECT_FALSE(DataManager::LoadData<Player>("TestHairstyleData"));  // the .data file is ignored
    Player authored;
    authored.coins = 2;
    DataManager::SaveData("TestHairstyleData", authored);
    EXPECT_EQ(FileSystem::ReadText(DefaultFile("TestHairstyleData")).substr(0, 11), R"({"coins":2,)");
    EXPECT_EQ(DataManager::LoadData<Player>("TestHairstyleData")->coins, 2);
    DataManager::SetAuthoringEnvironment(false);
    EXPECT_EQ(DataManager::LoadData<Player>("TestHairstyleData")->coins, 1);
}

// The text is made on the writer's thread; what making it reports is logged on this one.
TEST_F(DataManagerTest, WhatMakingTheTextReportsIsLoggedOnceTheSaveIsDone) {
    Player p;
    p.anchor.x = std::numeric_limits<float>::quiet_NaN();
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::string> warnings;
    bool elsewhere = false;
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Warning) warnings.push_back(line);
        elsewhere = elsewhere || std::this_thread::get_id() != main;
    });
    DataManager::SaveData("k", p);
    EXPECT_FLOAT_EQ(DataManager::LoadData<Player>("k")->anchor.x, 0.0f);
    engine::Log::RemoveListener(listener);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("non-finite"), std::string::npos) << warnings[0];
    EXPECT_FALSE(elsewhere);
}

// The text is made on the writer's thread now, so a record it cannot be made of (a name that
// is not UTF-8) must still count as a failed save, the saved one kept.
TEST_F(DataManagerTest, ARecordWhoseTextCannotBeMadeIsAFailedSaveAndTheSavedOneStays) {
    Player p;
    p.coins = 7;
    DataManager::SaveData("k", p);
    DataManager::Flush();
    const int failed = FileSystem::failedWrites();
    std::vector<std::string> errors;
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    p.coins = 8;
    p.name = "\xff\xfe";
    DataManager::SaveData("k", p);
    DataManager::Flush();
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(FileSystem::failedWrites(), failed + 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("its text could not be made"), std::string::npos) << errors[0];
    EXPECT_EQ(DataManager::LoadData<Player>("k")->coins, 7);
}

TEST_F(DataManagerTest, FailingWritesAreLoggedAsErrorsAndCounted) {
    FileSystem::CreateDirectory(data);
    FileSystem::WriteText(data + "/Data", "a file where the folder should be");
    const int failed = FileSystem::failedWrites();
    std::vector<std::string> errors;
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    DataManager::SaveData("player_data", Player{});
    DataManager::Flush();
    engine::Log::RemoveListener(listener);
    EXPECT_GT(FileSystem::failedWrites(), failed);  // a headless run then exits non-zero
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("DataManager: cannot save"), std::string::npos) << errors[0];
}
