#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "publisher/TempDataFolder.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/StringEnvelope.h"
#include "support/UnreadableFile.h"

using engine::FileSystem;
using hairsalon::DataFileError;
using hairsalon::DataManager;
using hairsalon::Field;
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

class DataManagerTest : public testing_support::TempDataFolder {
protected:
    std::string SavedFile(const std::string& key) const { return data + "/Data/Player/" + key + ".data"; }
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
    EXPECT_EQ(FileSystem::ReadText(SavedFile("player_data")), hairsalon::StringEnvelope::Encode(text));
    EXPECT_FALSE(FileSystem::Exists(SavedFile("player_data") + ".tmp"));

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

TEST_F(DataManagerTest, CorruptSavedFilesGiveAClearErrorAndStayOnDisk) {
    FileSystem::CreateDirectory(data + "/Data/Player");
    const std::string cases[] = {"garbage", hairsalon::StringEnvelope::Encode("{\"coins\":"),
                                 hairsalon::StringEnvelope::Encode("{\"name\":7}"),
                                 hairsalon::StringEnvelope::Encode("[1,2]")};
    for (const std::string& bytes : cases) {
        FileSystem::WriteText(SavedFile("bad"), bytes);
        try {
            DataManager::LoadData<Player>("bad");
            ADD_FAILURE() << "loaded " << bytes;
        } catch (const DataFileError& e) {
            EXPECT_NE(std::string(e.what()).find("bad"), std::string::npos) << e.what();
        }
        EXPECT_EQ(FileSystem::ReadText(SavedFile("bad")), bytes);
    }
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

TEST_F(DataManagerTest, FailingWritesReachTheCaller) {
    FileSystem::CreateDirectory(data);
    FileSystem::WriteText(data + "/Data", "a file where the folder should be");
    EXPECT_THROW(DataManager::SaveData("player_data", Player{}), DataFileError);
}
