/*
 * Exercises a key-value store that lives in static memory and is kept on disk as a padded JSON
 * file, with a temporary and a backup copy beside it and a mirror in the preferences. Most tests
 * follow one path: Init opens the store, setters change memory, Save writes at once or Update
 * writes in the background after a second of frame time, and Restart plays a new process that has
 * to load everything again. In between they damage, remove or replace files and check which copy
 * the values come back from and which recovery event is sent. What reached the disk is read from
 * the files themselves, past the store's memory. The later tests add local servers for the error
 * reports and simulated disk trouble.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <netinet/in.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Http.h"
#include "engine/platform/Prefs.h"
#include "publisher/LocalServer.h"
#include "publisher/LogCapture.h"
#include "sdk/FirebaseAnalytics.h"
#include "src/publisher/storage/MathUtils.h"
#include "src/publisher/storage/SavedData.h"
#include "support/TempFolder.h"

using engine::FileSystem;
using engine::Prefs;
using hairsalon::SavedData;
using hairsalon::SavedDataParserPairs;

namespace {

// Gives each test empty data and preference folders but does not call Init, so a test can set the
// version, the clock or prepared files before the store first opens.
class SavedDataTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        // Fixed separators, so numbers stored as text, such as 0.5, do not depend on the machine
        // that runs the tests.
        hairsalon::MathUtils::SetDeviceFormat({"test", ".", ","});
    }

    // A new process: nothing in memory, then the usual start.
    void Restart() {
        // Only memory is dropped here; the files and preferences stay, so Init has to rebuild the
        // state from them.
        ResetProcess();
        SavedData::Init();
    }

    std::string Main() const { return File(SavedData::SAVED_DATA_FILE); }
    std::string Temp() const { return File(SavedData::SAVED_DATA_FILE_TEMP); }
    std::string Backup() const { return File(SavedData::SAVED_DATA_FILE_BACKUP); }

    // Parses the file afresh on each call, so it shows what a save has written and not what the
    // store holds in memory. The marker for an absent key cannot be mistaken for an empty value.
    std::string ValueIn(const std::string& path, const std::string& key) const {
        for (const auto& p : SavedData::ParseText(FileSystem::ReadText(path)).pairs) {
            if (p.k == key) return p.v;
        }
        return "<missing>";
    }

    // Collects the first parameter of each recovery event in the order sent; an empty result means
    // the store opened without needing a recovery.
    std::vector<std::string> RecoveryCauses() const {
        std::vector<std::string> causes;
        for (const auto& e : sdk::FirebaseAnalytics::events()) {
            if (e.name == "saved_data_recovered") causes.push_back(e.parameters.at(0).second);
        }
        return causes;
    }
};

}  // namespace

TEST_F(SavedDataTest, TextLayoutOfPairsAndOfAnEmptyStore) {
    SavedDataParserPairs pairs{{{"a", "1"}, {"b", "x y"}}};
    EXPECT_EQ(SavedData::BuildText(pairs),
              "{\n\t\"pairs\":["
              "\n\t\t{\n\t\t\t\"k\":\"a\",\n\t\t\t\"v\":\"1\"\n\t\t},"
              "\n\t\t{\n\t\t\t\"k\":\"b\",\n\t\t\t\"v\":\"x y\"\n\t\t}"
              "\n\t]\n}");
    // With no pairs the brackets still stand on separate lines.
    EXPECT_EQ(SavedData::BuildText({}), "{\n\t\"pairs\":[\n\t]\n}");
}

TEST_F(SavedDataTest, PaddingFillsTo100000Characters) {
    struct Case {
        size_t length;
        size_t padded;
    };
    // The text gets a newline and then spaces up to 100000. At 99998 that is the newline and one
    // space, at 99999 the newline alone; from 100000 on the text is returned as it is, without a
    // newline.
    for (Case c : {Case{0, 100000}, Case{99998, 100000}, Case{99999, 100000}, Case{100000, 100000},
                   Case{100001, 100001}}) {
        const std::string padded = SavedData::AddPadding(std::string(c.length, 'x'));
        EXPECT_EQ(padded.size(), c.padded) << c.length;
        if (c.length < 100000) {
            EXPECT_EQ(padded[c.length], '\n');
            // npos means nothing but spaces follows the newline. For 99999 the search starts at
            // the end of the text and gives npos as well.
            EXPECT_EQ(padded.find_first_not_of(' ', c.length + 1), std::string::npos);
        }
    }
    // Characters, not bytes: "é" is one character in two bytes.
    EXPECT_EQ(SavedData::AddPadding("\xC3\xA9").size(), 100001u);
}

TEST_F(SavedDataTest, FreshInstallWritesTheOwnedFactsFirstAndPadsTheFile) {
    // Set before Init, which records the version of the first launch.
    engine::Device::SetVersion("2.10.7");
    SavedData::Init();
    EXPECT_TRUE(SavedData::first_run());
    const std::string text = FileSystem::ReadText(Main());
    EXPECT_EQ(text.size(), 100000u);
    const auto pairs = SavedData::ParseText(text).pairs;
    // Stops the test here if pairs are lacking, since the lines below index the first five.
    ASSERT_GE(pairs.size(), 5u);
    const std::vector<std::string> keys = {pairs[0].k, pairs[1].k, pairs[2].k, pairs[3].k, pairs[4].k};
    EXPECT_EQ(keys, (std::vector<std::string>{"player_id", "session_num", "total_play_time", "first_launch_timestamp",
                                              "first_launch_version_code"}));
    EXPECT_EQ(pairs[0].v, SavedData::player_id());
    EXPECT_EQ(pairs[0].v.size(), 16u);
    EXPECT_EQ(pairs[0].v.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    EXPECT_EQ(pairs[1].v, "1");
    // 2.10.7 becomes 2 * 1000000 + 10 * 1000 + 7 = 2010007, so version codes can be compared as
    // numbers.
    EXPECT_EQ(pairs[4].v, "2010007");
    // The timestamp counts seconds since 1970; 1.7e9 falls in November 2023.
    EXPECT_GT(std::stod(pairs[3].v), 1.7e9);
    EXPECT_EQ(Prefs::GetString(SavedData::HAS_BACKUP_KEY), "1");
    EXPECT_EQ(Prefs::GetString(SavedData::PATH_KEY), data);
    // A first run finds no files either, but that must not be reported as a recovery.
    EXPECT_TRUE(RecoveryCauses().empty());
}

TEST_F(SavedDataTest, RestartRaisesTheSessionAndKeepsEverythingElse) {
    SavedData::Init();
    const std::string id = SavedData::player_id();
    const double firstLaunch = SavedData::first_launch_timestamp();
    SavedData::SetInt("coins", 42);
    SavedData::Save();
    Restart();
    EXPECT_FALSE(SavedData::first_run());
    EXPECT_EQ(SavedData::session_num(), 2);
    EXPECT_EQ(SavedData::player_id(), id);
    // Compared with a tolerance because the number has been through its text form in the file.
    EXPECT_NEAR(SavedData::first_launch_timestamp(), firstLaunch, 1e-3);
    EXPECT_EQ(SavedData::GetInt("coins", 0), 42);
    // No Save comes between the two restarts, so counting to 3 proves that Init itself wrote
    // session 2 to disk.
    Restart();
    EXPECT_EQ(SavedData::session_num(), 3);
}

TEST_F(SavedDataTest, AClockBefore1970OrPastItsRangeGivesAWellFormedIdAndNoNegativeTime) {
    using std::chrono::system_clock;
    const system_clock::time_point clocks[] = {
        system_clock::time_point(std::chrono::milliseconds(-877)),  // 1969-12-31 23:59:59.123
        system_clock::time_point(system_clock::duration(-1)),
        system_clock::time_point::min() + system_clock::duration(1),  // past 2262, wrapped round
        system_clock::time_point(std::chrono::milliseconds(5)),
    };
    for (const auto& clock : clocks) {
        SCOPED_TRACE(clock.time_since_epoch().count());
        // Both folders go, as the id and first launch time of the previous round would otherwise
        // be read back from the file or the preference mirror instead of being made with this
        // clock.
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(prefs);
        // Has to come before Restart, because Init takes the first launch time and makes the id.
        engine::Device::SetClock(clock);
        Restart();
        EXPECT_GE(SavedData::first_launch_timestamp(), 0.0);
        const std::string& id = SavedData::player_id();
        ASSERT_EQ(id.size(), 16u) << id;
        // A remainder taken from a negative time, such as -877, would put a minus sign among these
        // digits and fail here.
        EXPECT_TRUE(std::all_of(id.begin(), id.begin() + 3, [](char c) { return c >= '0' && c <= '9'; })) << id;
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return std::isdigit(c) || std::isupper(c); })) << id;
    }
    // Lets the real clock run again, so the fixed one does not outlast the loop.
    engine::Device::SetClock(std::nullopt);
}

TEST_F(SavedDataTest, ASessionCountAtTheLargestIntStaysThere) {
    SavedData::Init();
    // The file is written by hand with the count already at the largest int; one more would
    // overflow.
    FileSystem::WriteText(Main(), SavedData::AddPadding(SavedData::BuildText(
                                      {{{"player_id", SavedData::player_id()}, {"session_num", "2147483647"}}})));
    Restart();
    EXPECT_EQ(SavedData::session_num(), std::numeric_limits<int>::max());
    // Only the top end is held: a negative count still goes up by one.
    EXPECT_EQ(SavedData::NextCount(-5), -4);
}

TEST_F(SavedDataTest, PlayTimeIsSavedRoundedHalvesToEven) {
    SavedData::Init();
    // The total runs 12.5, 13.5, 13.75. Halves go to the even neighbour, so 12.5 is stored as 12
    // and 13.5 as 14; rounding halves up would have stored 13 first.
    for (auto [seconds, stored] : {std::pair{12.5f, "12"}, std::pair{1.0f, "14"}, std::pair{0.25f, "14"}}) {
        // BeginFrame sets the frame's length, which Update then adds to the play time, so the
        // order matters.
        engine::Time::BeginFrame(seconds);
        SavedData::Update();
        SavedData::Save();
        EXPECT_EQ(ValueIn(Main(), "total_play_time"), stored) << SavedData::total_play_time();
    }
}

TEST_F(SavedDataTest, AutosaveComesOneSecondOfFrameTimeAfterTheFirstChange) {
    SavedData::Init();
    SavedData::SetInt("a", 5);
    EXPECT_EQ(SavedData::GetInt("a", 0), 5);
    EXPECT_EQ(ValueIn(Main(), "a"), "<missing>");
    // Four steps of 0.25 add up to exactly 1 second, as 0.25 has no rounding error in a float:
    // three frames stay below the limit and the fourth reaches it.
    const float step = 0.25f;
    for (int frame = 1; frame <= 3; ++frame) {
        engine::Time::BeginFrame(step);
        SavedData::SetInt("a", 5 + frame);  // later changes do not push the save back
        SavedData::Update();
        EXPECT_EQ(ValueIn(Main(), "a"), "<missing>") << frame;
    }
    engine::Time::BeginFrame(step);
    SavedData::Update();
    EXPECT_GE(engine::FileWriter::pending(), 1);  // the disk work runs off the frame
    // The file may be read only after the writer is done, or the check would race with it.
    engine::FileWriter::Wait();
    // The save takes the value current when it runs, 5 + 3 from the third frame, not the 5 that
    // started the countdown.
    EXPECT_EQ(ValueIn(Main(), "a"), "8");
    EXPECT_FALSE(SavedData::has_modifications());
}

TEST_F(SavedDataTest, TypedValuesReadBack) {
    SavedData::Init();
    SavedData::SetInt("neg", -12);
    SavedData::SetDouble("half", 0.5);
    SavedData::SetDouble("big", 1e20);
    // A decimal comma is read as well as a point, although the format set for these tests uses a
    // point.
    SavedData::SetString("comma", "0,5");
    SavedData::SetString("word", "abc");
    EXPECT_EQ(SavedData::GetString("neg", ""), "-12");
    EXPECT_EQ(SavedData::GetString("half", ""), "0.5");
    // Large numbers are stored in exponent form with a capital E and a sign.
    EXPECT_EQ(SavedData::GetString("big", ""), "1E+20");
    EXPECT_DOUBLE_EQ(SavedData::GetDouble("half", 0), 0.5);
    EXPECT_DOUBLE_EQ(SavedData::GetDouble("comma", 0), 0.5);
    EXPECT_DOUBLE_EQ(SavedData::GetDouble("missing", 3), 3);
    // Not an integer: the caller's default, not a failure.
    EXPECT_EQ(SavedData::GetInt("word", 7), 7);
    // 0.5 is a number but not an integer, so the default comes back instead of 0.
    EXPECT_EQ(SavedData::GetInt("half", 7), 7);
    EXPECT_EQ(SavedData::GetInt("missing", 9), 9);
    EXPECT_TRUE(SavedData::HasKey("word"));
    EXPECT_FALSE(SavedData::HasKey("missing"));
}

TEST_F(SavedDataTest, JsonAndQuotedTextsSurviveSavesAndRestarts) {
    SavedData::Init();
    const std::string json = R"({"name":"Bagel","list":[1,2],"nested":{"q":"a \"b\""}})";
    const std::string quoted = "she said \"hi\" \\ bye\n";
    // The length of 10 takes in the eight characters of the text, the \x01 and the literal's
    // closing zero byte, so a zero inside a value is covered too.
    const std::string plain = "Zo\xc3\xab the bunny \xf0\x9f\x90\xb0", control = std::string("tab\there\x01", 10);
    SavedData::SetJSON("obj", json);
    SavedData::SetString("quoted", quoted);
    SavedData::SetString("plain", plain);
    SavedData::SetString("control", control);
    EXPECT_EQ(SavedData::GetJSON("obj", ""), json);
    EXPECT_EQ(SavedData::GetString("quoted", ""), quoted);
    SavedData::Save();
    EXPECT_EQ(ValueIn(Main(), "quoted"), quoted);  // the save went through
    // Another change and save before the restart, so a save that altered the values it had just
    // written would show.
    SavedData::SetInt("later", 1);
    SavedData::Save();
    Restart();
    EXPECT_EQ(SavedData::GetString("quoted", ""), quoted);
    EXPECT_EQ(SavedData::GetString("plain", ""), plain);
    EXPECT_EQ(SavedData::GetString("control", ""), control);
    // Text outside ASCII is written as it is, not as escapes.
    EXPECT_NE(FileSystem::ReadText(Main()).find(plain), std::string::npos);
    EXPECT_EQ(SavedData::GetInt("later", 0), 1);
    EXPECT_EQ(SavedData::GetJSON("obj", ""), json);
    // Parsing the result shows that the inner quotes kept their own escapes and the value is still
    // valid JSON.
    EXPECT_EQ(nlohmann::json::parse(SavedData::GetJSON("obj", ""))["nested"]["q"], "a \"b\"");
}

TEST_F(SavedDataTest, FilesWrittenWithUnescapedJsonValuesStillRead) {
    // A store file as older builds wrote it: the object's quotes escaped only once.
    FileSystem::CreateDirectory(data);
    FileSystem::WriteText(Main(), SavedData::AddPadding("{\n\t\"pairs\":[\n\t\t{\n\t\t\t\"k\":\"obj\",\n\t\t\t\"v\":\"{\\\"a\\\":1}\"\n\t\t}\n\t]\n}"));
    SavedData::Init();
    EXPECT_EQ(SavedData::GetJSON("obj", ""), R"({"a":1})");
    // Init has written the store back by now, so this start reads the object from the store's own
    // layout.
    Restart();
    EXPECT_EQ(SavedData::GetJSON("obj", ""), R"({"a":1})");
}

TEST_F(SavedDataTest, UnreadableFilesFallBackInOrder) {
    struct Case {
        bool mainOk, tempOk, backupOk;
        std::string expected;
    };
    // Each row spoils one more file in the order they are tried: main, temporary, backup. A later
    // copy counts only when all before it fail.
    const Case cases[] = {
        {true, true, true, "main"},
        {false, true, true, "temp"},
        {false, false, true, "backup"},
        {false, false, false, "<missing>"},
    };
    FileSystem::CreateDirectory(data);
    for (const Case& c : cases) {
        // A bad file is JSON cut off in the middle: it exists and can be read, but does not parse.
        auto write = [&](const std::string& path, bool ok, const std::string& value) {
            FileSystem::WriteText(path, ok ? SavedData::AddPadding(SavedData::BuildText({{{"from", value}}}))
                                           : std::string("{\n\t\"pairs\":[ truncated"));
        };
        write(Main(), c.mainOk, "main");
        write(Temp(), c.tempOk, "temp");
        write(Backup(), c.backupOk, "backup");
        std::string from = "<missing>";
        // GetSavedData is called directly, without Init, so the preference mirror cannot fill in.
        // There is one pair at most, and with none the marker stays.
        for (const auto& p : SavedData::GetSavedData().pairs) from = p.v;
        EXPECT_EQ(from, c.expected);
    }
}

TEST_F(SavedDataTest, LostMainFileIsRebuiltFromThePreferenceMirror) {
    SavedData::Init();
    SavedData::SetInt("coins", 42);
    SavedData::Save();
    SavedData::Save();  // now a backup exists too
    ASSERT_TRUE(FileSystem::Exists(Backup()));
    FileSystem::Delete(Main());
    Restart();
    EXPECT_EQ(RecoveryCauses(), (std::vector<std::string>{"file_does_not_exist"}));
    EXPECT_EQ(SavedData::GetInt("coins", 0), 42);
    // The count went from 1 to 2, so the loss is treated as a returning player and not as a fresh
    // install.
    EXPECT_EQ(SavedData::session_num(), 2);
}

TEST_F(SavedDataTest, AllFilesUnreadableIsReportedAsParseFailure) {
    SavedData::Init();
    SavedData::SetInt("coins", 42);
    SavedData::Save();
    // The files are there but hold no JSON, which gives another cause than a main file that is
    // gone.
    for (const std::string& path : {Main(), Temp(), Backup()}) FileSystem::WriteText(path, "not json");
    Restart();
    EXPECT_EQ(RecoveryCauses(), (std::vector<std::string>{"file_parse_failed"}));
    EXPECT_EQ(SavedData::GetInt("coins", 0), 42);
}

TEST_F(SavedDataTest, WithEveryStoreFileBadTheIdAndSessionComeFromWhicheverPreferenceCopySurvives) {
    for (bool preferenceFileBad : {false, true}) {
        SCOPED_TRACE(preferenceFileBad ? "preference file bad too: its backup" : "preference file");
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(prefs);
        Restart();
        const std::string id = SavedData::player_id();
        SavedData::SetInt("coins", 42);
        SavedData::Save();  // as at quit
        Restart();
        // Writes the preferences once more, so their backup holds an older copy than the
        // preference file itself.
        SavedData::Save();
        ASSERT_EQ(SavedData::session_num(), 2);
        for (const std::string& path : {Main(), Temp(), Backup()}) FileSystem::WriteText(path, "not json");
        const std::string preferenceFile = prefs + "/" + Prefs::kFileName;
        // Cut-off JSON, which leaves the preference backup as the last copy that can be read.
        if (preferenceFileBad) FileSystem::WriteText(preferenceFile, "{\"player_id\":");
        // Init adds one to the count it finds: 2 in the good preference file gives 3, while 1 in
        // its backup gives 2.
        Restart();
        EXPECT_FALSE(SavedData::first_run());
        EXPECT_EQ(SavedData::player_id(), id);
        // The preference backup is the copy before the last preference save, made before this
        // session's count was written: one session behind, never a new player.
        EXPECT_EQ(SavedData::session_num(), preferenceFileBad ? 2 : 3);
        EXPECT_EQ(SavedData::GetInt("coins", 0), 42);
        // The damaged file is kept under another name with its content unchanged, so the evidence
        // is not lost.
        if (preferenceFileBad) {
            EXPECT_EQ(FileSystem::ReadText(preferenceFile + Prefs::kCorruptSuffix), "{\"player_id\":");
        }
    }
}

TEST_F(SavedDataTest, LosingTheWholeDataFolderKeepsThePreferenceMirror) {
    SavedData::Init();
    SavedData::SetInt("coins", 42);
    SavedData::Save();
    // Main file, temporary and backup go together, so only the preferences can tell this start
    // from a fresh install.
    std::filesystem::remove_all(data);
    Restart();
    EXPECT_EQ(RecoveryCauses(), (std::vector<std::string>{"file_does_not_exist"}));
    EXPECT_EQ(SavedData::GetInt("coins", 0), 42);
    EXPECT_EQ(SavedData::session_num(), 2);
}

TEST_F(SavedDataTest, ChangedDataFolderIsReported) {
    SavedData::Init();
    SavedData::SetInt("coins", 42);
    SavedData::Save();
    const std::string moved = root + "/moved";
    FileSystem::SetDataPath(moved);
    Restart();
    // The changed path is reported first; then the new folder yields no store that can be read,
    // which gives the second event.
    EXPECT_EQ(RecoveryCauses(), (std::vector<std::string>{"data_path_changed", "file_parse_failed"}));
    // The new folder is now the remembered one.
    EXPECT_EQ(Prefs::GetString(SavedData::PATH_KEY), moved);
    EXPECT_EQ(SavedData::GetInt("coins", 0), 42);
}

TEST_F(SavedDataTest, ClearDeletesOnlyTheMainFileAndTheMemory) {
    SavedData::Init();
    SavedData::SetInt("coins", 1);
    SavedData::Save();
    // The second save is the one that leaves a backup, which Clear has to spare.
    SavedData::Save();
    SavedData::Clear();
    EXPECT_FALSE(FileSystem::Exists(Main()));
    EXPECT_TRUE(FileSystem::Exists(Backup()));
    EXPECT_EQ(SavedData::GetInt("coins", 0), 1);  // the preference mirror still has it
    // Clear does not shut the store: the next save creates the main file again.
    SavedData::Save();
    EXPECT_TRUE(FileSystem::Exists(Main()));
}

TEST_F(SavedDataTest, ValidationKeepsTheMainFileWhenTheWrittenCopyIsBad) {
    SavedData::Init();
    SavedData::SetInt("coins", 1);
    SavedData::Save();
    const std::string before = FileSystem::ReadText(Main());
    EXPECT_FALSE(SavedData::IsJsonFileValid(File("nothing.json")));
    // The closing brace is left out, so the text does not parse.
    FileSystem::WriteText(Temp(), "{\"pairs\":[{\"k\":1}]");
    EXPECT_FALSE(SavedData::IsJsonFileValid(Temp()));
    EXPECT_EQ(FileSystem::ReadText(Main()), before);
    // Each failed check adds one: the absent file and the cut-off one make 2.
    EXPECT_EQ(SavedData::error_counter(), 2);
}

TEST_F(SavedDataTest, ASaveWhoseWrittenCopyFailsItsCheckIsAFailedWriteAndAWarning) {
    SavedData::Init();
    SavedData::SetInt("coins", 1);
    SavedData::Save();
    const std::string before = FileSystem::ReadText(Main());
    // Save and the background save have to end alike: main file untouched, one failed write
    // counted, one warning logged.
    for (bool now : {true, false}) {
        SCOPED_TRACE(now ? "Save" : "autosave");
        // A new capture for each round, so a warning from the first cannot satisfy the check in
        // the second.
        testing_support::LogCapture log;
        // The counter runs on through both rounds, so each compares with its own starting value.
        const int failed = FileSystem::failedWrites();
        SavedData::SetInt("coins", 2);
        FileSystem::SimulateDamagedWrites(1);
        if (now) {
            SavedData::Save();
        } else {
            // Called directly, which spares the test the second of frame time that Update would
            // wait for.
            SavedData::SaveInBackground();
            engine::FileWriter::Wait();
        }
        FileSystem::SimulateDamagedWrites(0);
        // The written copy is checked before it replaces the main file, so the old text with 1
        // coin is still there.
        EXPECT_EQ(FileSystem::ReadText(Main()), before);
        EXPECT_EQ(FileSystem::failedWrites(), failed + 1);
        EXPECT_TRUE(std::any_of(log.warnings.begin(), log.warnings.end(), [](const std::string& line) {
            return line.starts_with("SavedData::IsJsonFileValid: ");
        })) << "no warning";
    }
}

namespace {

// The event-collection server, recording every query it gets.
struct CollectionServer : testing_support::LocalServer {
    // One entry per request, each a list of pairs in the order sent. The handler runs on the
    // server's threads while the test reads, hence the mutex.
    std::vector<std::vector<std::pair<std::string, std::string>>> queries;
    std::mutex mutex;
    CollectionServer() {
        server.Get("/v3/insert/temp_event", [this](const httplib::Request& req, httplib::Response& res) {
            std::vector<std::pair<std::string, std::string>> query;
            // Keys in the order they were sent (the parsed map is sorted).
            std::string target = req.target.substr(req.target.find('?') + 1);
            size_t start = 0;
            // Splits at each & and only then decodes, so an escaped & inside a value (%26) does
            // not cut it in two.
            while (start <= target.size()) {
                size_t amp = target.find('&', start);
                std::string part = target.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
                size_t eq = part.find('=');
                // Splits at the first =, so later ones stay in the value. The true also turns a
                // plus sign into a space.
                query.emplace_back(part.substr(0, eq), httplib::detail::decode_url(part.substr(eq + 1), true));
                if (amp == std::string::npos) break;
                start = amp + 1;
            }
            // The parsing works on local data, so the lock is held only for the shared list.
            std::lock_guard lock(mutex);
            queries.push_back(query);
            res.set_content("ok", "text/plain");
        });
        // Starts last, once the handler is in place, so no request can arrive before it.
        Start();
    }
    size_t count() {
        std::lock_guard lock(mutex);
        return queries.size();
    }
};

// Drives requests until none is pending, or gives up after 1000 turns of 2 ms, about two seconds.
// It does not report which, so callers check what the server received.
void PumpHttp() {
    for (int i = 0; i < 1000 && engine::Http::pendingCount() > 0; ++i) {
        engine::Http::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace

TEST_F(SavedDataTest, ErrorReportsReachTheServerAtMostFiveTimesASession) {
    CollectionServer collector;
    engine::Device::SetEventCollectionUrl(collector.Url());
    // The leading "air." is not sent: the expected bundle_id below begins with com.
    engine::Device::SetBundleId("air.com.pellimo.salon");
    SavedData::Init();
    // Eight reports are made and the first five go out, so number 0 is certain to be among them.
    for (int i = 0; i < 8; ++i) SavedData::SendError("bad & \"broken\" #" + std::to_string(i));
    PumpHttp();
    ASSERT_EQ(collector.count(), 5u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"title", "test"},
        {"bundle_id", "com.pellimo.salon"},
        {"param1", "saved_data_error_v2"},
        {"param2", "error_message"},
        {"event_data", "bad & \"broken\" #0"},
    };
    // Reports travel in parallel, so the server may see them in any order.
    EXPECT_NE(std::find(collector.queries.begin(), collector.queries.end(), expected), collector.queries.end());
    Restart();  // a new session may report again
    SavedData::SendError("again");
    PumpHttp();
    // The five from before plus the one from the new session.
    EXPECT_EQ(collector.count(), 6u);
}

TEST_F(SavedDataTest, AnUnreachableOrSilentServerCostsNothing) {
    // Refusing: a port nobody listens on. Silent: accepts and never answers.
    int refusedPort;
    {
        // The server is destroyed at the end of the block, which leaves a port number that was
        // just in use and now has no listener.
        testing_support::LocalServer gone;
        gone.Start();
        refusedPort = gone.port;
    }
    // Nothing ever calls accept: the system completes the connection from the listen backlog, so a
    // request gets connected and then waits for an answer.
    int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one; getsockname then reads it back for the
    // loop.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(silent, 8), 0);
    socklen_t len = sizeof addr;
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&addr), &len);

    for (int port : {refusedPort, static_cast<int>(ntohs(addr.sin_port))}) {
        // Each round begins as a new process, so requests and session counters of the previous one
        // do not carry over.
        ResetProcess();
        engine::Device::SetEventCollectionUrl("http://127.0.0.1:" + std::to_string(port));
        SavedData::Init();
        SavedData::SendError("nobody hears this");
        SavedData::SetInt("coins", 3);
        // A frame of one whole second makes the autosave due at the next Update.
        engine::Time::BeginFrame(1.0f);
        engine::Http::Update();
        SavedData::Update();  // the autosave is not held up by the report
        engine::FileWriter::Wait();
        EXPECT_EQ(ValueIn(Main(), "coins"), "3");
    }
    // Comes before the close, so requests still waiting on the silent socket are ended while it is
    // open.
    engine::Http::Shutdown();
    ::close(silent);
}


TEST_F(SavedDataTest, AMainFileThatCannotBeReadIsKeptAndNeverSavedOver) {
    enum class How { Directory, NoPermission };
    for (How how : {How::Directory, How::NoPermission}) {
        SCOPED_TRACE(how == How::Directory ? "directory" : "mode 000");
        if (how == How::NoPermission && ::geteuid() == 0) continue;  // root reads anything
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(prefs);
        Restart();
        SavedData::SetInt("coins", 42);
        SavedData::Save();
        SavedData::Save();  // a backup with the coins
        std::string kept = "a directory";
        if (how == How::Directory) {
            FileSystem::Delete(Main());
            // The folder inside keeps the directory from being empty, so it cannot be removed or
            // replaced as an empty one could.
            FileSystem::CreateDirectory(Main() + "/inside");
        } else {
            // Read while the permissions still allow it, for the comparison at the end.
            kept = FileSystem::ReadText(Main());
            ::chmod(Main().c_str(), 0);
        }
        Restart();
        EXPECT_EQ(SavedData::unreadable_file(), Main());
        EXPECT_EQ(SavedData::GetInt("coins", 0), 42);  // from the backup
        // Taken after Restart, since Init may already have had failed writes of its own.
        const int failed = FileSystem::failedWrites();
        SavedData::SetInt("coins", 7);
        SavedData::Save();
        // Asks only for more failures than before, as one save may try more than one write.
        EXPECT_GT(FileSystem::failedWrites(), failed);
        EXPECT_EQ(SavedData::GetInt("coins", 0), 7);  // play goes on in memory
        if (how == How::Directory) {
            // The entry inside is still there, so the directory was neither deleted nor replaced.
            EXPECT_TRUE(FileSystem::IsDirectory(Main() + "/inside"));
        } else {
            ::chmod(Main().c_str(), 0644);
            EXPECT_EQ(FileSystem::ReadText(Main()), kept);
        }
    }
}

TEST_F(SavedDataTest, AHugeFileIsSetAsideInsteadOfLoaded) {
    SavedData::Init();
    SavedData::SetInt("coins", 42);
    SavedData::Save();
    SavedData::Save();
    SavedDataParserPairs huge;
    for (int i = 0; i < 40000; ++i) huge.pairs.push_back({"key_" + std::to_string(i), "value_" + std::to_string(i)});
    const std::string hugeText = SavedData::BuildText(huge);
    // Guards the setup: if the limit were raised above this text, the file would load normally and
    // the checks below would mean nothing.
    ASSERT_GT(static_cast<long long>(hugeText.size()), SavedData::MAX_LOAD_BYTES);
    FileSystem::WriteText(Main(), hugeText);
    Restart();
    // None of the huge file's pairs may reach memory; the coins come from a copy made earlier.
    EXPECT_FALSE(SavedData::HasKey("key_1"));
    EXPECT_EQ(SavedData::GetInt("coins", 0), 42);
    // The whole file is moved aside under the suffix, with nothing cut off.
    EXPECT_EQ(FileSystem::ReadText(Main() + SavedData::OVERSIZED_SUFFIX), hugeText);
    // A main file of normal padded size has taken its place.
    EXPECT_EQ(FileSystem::FileSize(Main()), static_cast<long long>(SavedData::PADDED_LENGTH));
}

TEST_F(SavedDataTest, AFullDiskLeavesTheFilesAsTheyWereWithoutTemporaries) {
    SavedData::Init();
    SavedData::SetInt("coins", 1);
    SavedData::Save();
    SavedData::Save();
    const std::string before = FileSystem::ReadText(Main());
    // Listed after two saves, so the backup is already among the names.
    const auto names = FilesIn(data);
    // No space at all, room for a part, and one byte less than the 100000 the padded file needs.
    for (long long space : {0LL, 5000LL, 99999LL}) {
        SCOPED_TRACE(space);
        // Gives 2, 5002 and 100001, each different from the stored 1, so a save that got through
        // would change the main file.
        SavedData::SetInt("coins", static_cast<int>(space) + 2);
        FileSystem::SimulateFreeSpace(space);
        SavedData::Save();
        // Lifts the limit again before the files are checked and the next round begins.
        FileSystem::SimulateFreeSpace(-1);
        EXPECT_EQ(FileSystem::ReadText(Main()), before);
        // The same names as before, so a write that broke off leaves no partial file behind.
        EXPECT_EQ(FilesIn(data), names);
    }
}
