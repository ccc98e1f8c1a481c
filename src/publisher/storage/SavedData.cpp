/*
 * Keeps key-value texts in an ordered in-memory store, mirrors each change into Prefs and writes
 * the whole store to a padded JSON file. Init loads the first readable copy of the file, works out
 * whether this is a first run, and saves at once. Setters go through Put, which marks the store
 * modified; Update then queues a background save after AUTOSAVE_TIMEOUT. Getters go through
 * Lookup, which falls back to Prefs when the store lacks a key. Init has to come before setters
 * and saves, as both do nothing lasting without a store.
 */
#include "src/publisher/storage/SavedData.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <simdjson.h>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Http.h"
#include "engine/platform/Prefs.h"
#include "sdk/FirebaseAnalytics.h"
#include "src/publisher/storage/MathUtils.h"
#include "src/publisher/storage/SystemUtils.h"

namespace hairsalon {
namespace {

using engine::FileSystem;
using engine::Prefs;

// The dictionary: values by key, remembering the order keys were first added.
struct Pairs {
    // Nothing removes a single entry, so the positions held in `index` stay valid; clearing
    // replaces the whole struct.
    std::vector<std::pair<std::string, std::string>> items;
    std::unordered_map<std::string, size_t> index;

    void Set(const std::string& key, const std::string& value) {
        // items.size() is the position the pair will take if the key is new. An existing key keeps
        // its position and has just its value replaced.
        auto [it, inserted] = index.try_emplace(key, items.size());
        if (inserted) items.emplace_back(key, value);
        else items[it->second].second = value;
    }
    const std::string* Find(const std::string& key) const {
        auto it = index.find(key);
        // The pointer goes into the vector, so a Set that adds a key can invalidate it; copy the
        // value before changing the store.
        return it == index.end() ? nullptr : &items[it->second].second;
    }
};

// Null until Init, as the setters and Save rely on.
std::unique_ptr<Pairs>& pairs() {
    static std::unique_ptr<Pairs> p;
    return p;
}

std::string InFolder(const std::string& folder, const char* name) { return FileSystem::Combine(folder, name); }
std::string MainPath() { return InFolder(FileSystem::DataPath(), SavedData::SAVED_DATA_FILE); }
std::string TempPath() { return InFolder(FileSystem::DataPath(), SavedData::SAVED_DATA_FILE_TEMP); }
std::string BackupPath() { return InFolder(FileSystem::DataPath(), SavedData::SAVED_DATA_FILE_BACKUP); }

void Report(const std::string& message) {
    engine::Log::Warning(message);
    SavedData::SendError(message);
}

// Decimal integer with optional sign and surrounding white space, as int parsing accepts.
std::optional<int> ParseInt(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // std::from_chars does not accept a leading plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used and fit an int: "12a" and "2147483648" both give nullopt.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Up to 15 significant digits, with the device's decimal mark.
std::string DoubleText(double val) {
    if (std::isnan(val)) return "NaN";
    if (std::isinf(val)) return val > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // 0.1 + 0.2 is written as "0.3", and 1e20 as "1E+20".
    std::snprintf(buffer, sizeof buffer, "%.15G", val);
    std::string text = buffer;
    const std::string& mark = MathUtils::DeviceFormat().decimalMark;
    // No group mark is written, so MathUtils::ParseDouble sees a single mark and reads "1,5" and
    // "1.5" alike, even after the device's locale changes.
    if (mark != ".") {
        size_t dot = text.find('.');
        if (dot != std::string::npos) text.replace(dot, 1, mark);
    }
    return text;
}

// Any text is stored as a JSON string literal, so no value can make the file unreadable;
// plain texts come out unchanged.
using engine::AppendJsonString;

// Length as the file's readers count characters (UTF-16 units). Branch-free, so the
// compiler can run it over the whole 100 000-character text in wide steps.
size_t CharCount(const std::string& text) {
    size_t n = 0;
    // UTF-8 continuation bytes (10xxxxxx) add nothing and other bytes add one; a lead byte from
    // 0xF0 up adds a second, for the surrogate pair. A two-byte "é" counts 1, a four-byte emoji 2.
    for (unsigned char c : text) n += static_cast<size_t>((c & 0xC0) != 0x80) + static_cast<size_t>(c >= 0xF0);
    return n;
}

// Three digits of the current millisecond followed by 13 drawn characters, 16 in all.
std::string PlayerId() {
    using namespace std::chrono;
    // A clock before 1970 counts down from it: the millisecond is still three digits.
    auto ms = duration_cast<milliseconds>(engine::Device::now().time_since_epoch()).count() % 1000;
    // The remainder keeps the sign of the dividend: -250 becomes 750.
    if (ms < 0) ms += 1000;
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%03d", static_cast<int>(ms));
    // Not the engine's seedable generator: a fixed --seed must not give every install one id.
    std::random_device device;
    std::uniform_int_distribution<int> draw(48, 83);
    std::string id = prefix;
    for (int i = 0; i < 13; ++i) {
        int c = draw(device);
        // Skips the seven characters between '9' (57) and 'A' (65): 58 becomes 65, 'A', and 83
        // becomes 90, 'Z', so the 36 draws map to 0-9 and A-Z.
        if (c >= 58) c += 7;
        id += static_cast<char>(c);
    }
    return id;
}

// Never negative: a clock set before 1970, or wrapped round past 2262, gives 0.
double SecondsSince1970() {
    using namespace std::chrono;
    return std::max(0.0, duration<double>(engine::Device::now().time_since_epoch()).count());
}

int RoundHalfEven(double seconds) {
    // 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(seconds);  // the default rounding mode sends halves to even
    // Written as a negated "less than" so that NaN lands here too; casting NaN or a too large
    // double to int would be undefined.
    if (!(r < static_cast<double>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    if (r < 0) return 0;
    return static_cast<int>(r);
}

// The file text of any list of pairs, before padding.
template <class List, class KeyValue>
std::string TextOf(const List& list, KeyValue keyValue) {
    std::string text = "{\n\t\"pairs\":[";
    text.reserve(SavedData::PADDED_LENGTH);
    bool first = true;
    for (const auto& item : list) {
        // keyValue returns a tuple of references, so the strings are not copied for each pair.
        const auto& [key, value] = keyValue(item);
        if (!first) text += ',';
        first = false;
        text += "\n\t\t{\n\t\t\t\"k\":";
        AppendJsonString(text, key);
        text += ",\n\t\t\t\"v\":";
        AppendJsonString(text, value);
        text += "\n\t\t}";
    }
    text += "\n\t]\n}";
    return text;
}

// What makes a file a saved-data record: an object whose "pairs" is a list of objects with
// string "k" and "v". Empty when it is one. Runs on the file writer's thread too.
std::string StructureError(const std::string& text) {
    // The elements read below live in the parser's buffers until its next parse, so each thread
    // needs its own; keeping it also reuses those buffers.
    thread_local simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (auto error = parser.parse(simdjson::padded_string(text)).get(root)) return simdjson::error_message(error);
    simdjson::dom::object object;
    if (root.get(object)) return "the file is not a JSON object";
    auto list = object["pairs"];
    // A missing "pairs" passes as an empty record, and below a pair may lack "k" or "v"; only a
    // present field of the wrong type is an error.
    if (list.error() == simdjson::NO_SUCH_FIELD) return "";
    simdjson::dom::array array;
    if (list.get(array)) return "\"pairs\" is not a list";
    for (simdjson::dom::element item : array) {
        simdjson::dom::object pair;
        if (item.get(pair)) return "a pair is not an object";
        for (const char* field : {"k", "v"}) {
            auto value = pair[field];
            if (value.error() == simdjson::NO_SUCH_FIELD) continue;
            std::string_view textValue;
            if (value.get(textValue)) return std::string("\"") + field + "\" of a pair is not a string";
        }
    }
    return "";
}

// Empty when `path` holds a saved-data record, else the report's message.
std::string ValidationError(const std::string& path) {
    if (!FileSystem::Exists(path)) return "SavedData::IsJsonFileValid: saved data doesn't exists";
    try {
        std::string error = StructureError(FileSystem::ReadText(path));
        return error.empty() ? "" : "SavedData::IsJsonFileValid: " + error;
    } catch (const std::exception& e) {
        // Read failures become a message as well, so callers have one kind of result to check.
        return std::string("SavedData::IsJsonFileValid: ") + e.what();
    }
}

// The crash-safe write: flushed temporary file, checked, then renamed over the main file
// keeping the previous one as backup. Runs on the file writer's thread with its own copies.
struct StoreWrite {
    // The paths are worked out before the write is handed over, so running it needs none of
    // SavedData's state.
    std::string folder, main, temp, backup;
    // Shared so that copying this functor does not copy the whole padded text.
    std::shared_ptr<const std::string> bytes;

    // Returns an empty text on success, otherwise the message for the completion callback. The
    // main file is not touched until the temporary one has been read back and checked, so an
    // earlier failure leaves the last good save in place.
    std::string operator()() const {
        try {
            FileSystem::CreateDirectory(folder);
            // Written under a name of its own and renamed into place, so a link planted at
            // the temporary's name is replaced, never written through; the replace below
            // flushes the folder.
            FileSystem::WriteAtomic(temp, *bytes, false);
        } catch (const std::exception& e) {
            return std::string("SavedData::SaveToFile: ") + e.what();
        }
        if (std::string error = ValidationError(temp); !error.empty()) {
            // Nothing was kept: as much a failed write as a full disk.
            FileSystem::CountFailedWrite();
            return error;
        }
        try {
            if (FileSystem::Exists(main)) {
                FileSystem::ReplaceWithBackup(temp, main, backup);
            } else {
                // On the first write there is no previous file to back up; copying leaves the
                // temporary file as a second copy that GetSavedData can fall back to.
                FileSystem::Copy(temp, main);
            }
        } catch (const std::exception& e) {
            return std::string("SavedData::SaveToFile: ") + e.what();
        }
        return "";
    }
};

}  // namespace

// Starts from a fresh store and session fields, so calling it again rereads the file. initialized_
// is set last; code running inside Init must not call HasKey, which would enter Init again.
void SavedData::Init() {
    pairs() = std::make_unique<Pairs>();
    unreadable_file_.clear();
    player_id_.clear();
    has_modifications_ = false;
    session_num_ = 1;
    total_play_time_ = 0;
    first_launch_timestamp_ = 0;
    first_launch_version_code_ = 0;
    error_counter_ = 0;

    const std::string current = FileSystem::DataPath();
    std::string checkPath = InFolder(current, SAVED_DATA_FILE);
    // With no recorded path the current one is the default, so a new install does not count as a
    // moved data folder.
    const std::string recorded = Prefs::GetString(PATH_KEY, current);
    if (recorded != current) {
        sdk::FirebaseAnalytics::LogEvent("saved_data_recovered", {{"error_cause", "data_path_changed"}});
        checkPath = InFolder(recorded, SAVED_DATA_FILE);
        Prefs::SetString(PATH_KEY, current);
    }

    if (FileSystem::Exists(checkPath)) {
        for (const SavedDataParserPair& p : GetSavedData().pairs) pairs()->Set(p.k, p.v);
    }

    // The flag is set at the end of the first Init, so an empty store together with the flag means
    // the file was lost, not that the game is new.
    const bool hadBackup = Prefs::GetString(HAS_BACKUP_KEY, "0") != "0";
    if (pairs()->items.empty() && !hadBackup) {
        first_run_ = true;
        first_launch_timestamp_ = SecondsSince1970();
        first_launch_version_code_ = SystemUtils::ConvertVersionStringToCode(engine::Device::version());
        engine::Log::Info("SavedData doesn't exist, creating new.");
        player_id_ = PlayerId();
        Prefs::SetString(PATH_KEY, current);
    } else {
        first_run_ = false;
        // These getters fall back to Prefs, so the session fields survive a lost file. Save below
        // then puts them back into the new one.
        player_id_ = GetString("player_id", "");
        session_num_ = NextCount(GetInt("session_num", 0));
        total_play_time_ = GetInt("total_play_time", 0);
        first_launch_timestamp_ = GetDouble("first_launch_timestamp", 0);
        first_launch_version_code_ = GetInt("first_launch_version_code", 0);
        if (pairs()->items.empty()) {
            const char* cause = FileSystem::Exists(checkPath) ? "file_parse_failed" : "file_does_not_exist";
            sdk::FirebaseAnalytics::LogEvent("saved_data_recovered", {{"error_cause", cause}});
        } else if (!hadBackup) {
            // The file holds data but the Prefs copy was never completed, so every pair is copied
            // there now.
            for (const auto& [key, value] : pairs()->items) Prefs::SetString(key, value);
        }
    }

    Save();
    // Set after the save, when the store's values are in Prefs; if the process ends before this,
    // the next Init simply copies them again.
    Prefs::SetString(HAS_BACKUP_KEY, "1");
    Prefs::Save();
    initialized_ = true;
}

std::optional<std::string> SavedData::Lookup(const std::string& key) {
    if (pairs()) {
        // The store wins over Prefs. The value is returned as a copy, so later changes to the
        // store cannot affect it.
        if (const std::string* v = pairs()->Find(key)) return *v;
    }
    return Prefs::Find(key);
}

void SavedData::Put(const std::string& key, const std::string& value) {
    if (pairs()) {
        pairs()->Set(key, value);
        // The second copy is what Lookup answers from when the file is lost.
        Prefs::SetString(key, value);
    }
    SetModified();
}

bool SavedData::HasKey(const std::string& key) {
    // Unlike the getters, this opens the store on demand, which can read and write files on the
    // first call.
    if (!initialized_) Init();
    return (pairs() && pairs()->Find(key)) || Prefs::HasKey(key);
}

// Stays at the largest int rather than overflowing, which would be undefined for a signed int.
int SavedData::NextCount(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

void SavedData::SetInt(const std::string& key, int val) { Put(key, std::to_string(val)); }

int SavedData::GetInt(const std::string& key, int default_val) {
    std::optional<std::string> text = Lookup(key);
    if (!text) return default_val;
    if (std::optional<int> v = ParseInt(*text)) return *v;
    // A stored value that is not an integer answers the default instead of failing the caller.
    engine::Log::Info("SavedData::GetInt: value of " + key + " is not an integer: " + *text);
    return default_val;
}

void SavedData::SetDouble(const std::string& key, double val) { Put(key, DoubleText(val)); }

double SavedData::GetDouble(const std::string& key, double default_val) {
    std::optional<std::string> text = Lookup(key);
    return text ? MathUtils::ParseDouble(*text, default_val) : default_val;
}

void SavedData::SetString(const std::string& key, const std::string& val) {
    // Returns before Put, so a call without a store does not even mark it modified.
    if (!pairs()) return;
    Put(key, val);
}

std::string SavedData::GetString(const std::string& key, const std::string& default_val) {
    return Lookup(key).value_or(default_val);
}

std::optional<std::string> SavedData::FindString(const std::string& key) { return Lookup(key); }

void SavedData::SetJSON(const std::string& key, const std::string& val) {
    std::string escaped;
    escaped.reserve(val.size() + 16);
    for (char c : val) {
        // Puts one backslash before each quote: {"a":1} is stored as {\"a\":1}. Backslashes
        // themselves are not doubled.
        if (c == '"') escaped += '\\';
        escaped += c;
    }
    SetString(key, escaped);
}

std::string SavedData::GetJSON(const std::string& key, const std::string& default_val) {
    std::string text = GetString(key, default_val);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Drops the one backslash directly before a quote, which undoes SetJSON exactly: \" is
        // stored as \\" and comes back as \". Text without backslashes before its quotes passes
        // unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') continue;
        out += text[i];
    }
    return out;
}

void SavedData::SetModified() {
    // Later changes do not restart the timer, so a steady stream of changes cannot keep putting
    // off the autosave.
    if (has_modifications_) return;
    has_modifications_ = true;
    time_since_first_modification_ = 0;
}

SavedDataParserPairs SavedData::Snapshot() {
    SavedDataParserPairs out;
    // Before Init the result is an empty list; otherwise it is a copy in the order the keys were
    // first added.
    if (!pairs()) return out;
    out.pairs.reserve(pairs()->items.size());
    for (const auto& [k, v] : pairs()->items) out.pairs.push_back({k, v});
    return out;
}

std::string SavedData::BuildText(const SavedDataParserPairs& record) {
    return TextOf(record.pairs, [](const SavedDataParserPair& p) { return std::tie(p.k, p.v); });
}

std::string SavedData::AddPadding(std::string text) {
    size_t length = CharCount(text);
    if (length < PADDED_LENGTH) {
        text += '\n';
        // The newline takes one of the missing characters, so a text one short gets no spaces.
        // White space after the JSON does not affect parsing; a text already long enough is left
        // alone.
        text.append(PADDED_LENGTH - length - 1, ' ');
    }
    return text;
}

void SavedData::Save() { Write(true); }

void SavedData::SaveInBackground() { Write(false); }

void SavedData::Write(bool now) {
    // Before Init there is no store; writing one now would replace the saved file with nothing.
    if (!pairs()) {
        engine::Log::Info("SavedData::Save: not initialised, nothing saved");
        return;
    }
    // The session fields live outside the store and must be put into it before the text is built,
    // or the file would hold their values from the last save.
    SetString("player_id", player_id_);
    SetInt("session_num", session_num_);
    SetInt("total_play_time", RoundHalfEven(total_play_time_));
    SetDouble("first_launch_timestamp", first_launch_timestamp_);
    SetInt("first_launch_version_code", first_launch_version_code_);
    SaveToFile(TextOf(pairs()->items, [](const auto& item) { return std::tie(item.first, item.second); }), now);
    if (now) Prefs::Save();
    else Prefs::SaveSoon();
    // Cleared last because the setters above mark the store modified; cleared any earlier, each
    // save would lead to another autosave.
    has_modifications_ = false;
}

void SavedData::SaveToFile(const std::string& text, bool now) {
    // While a file that could not be read or set aside is remembered, no file is written until
    // Init or Reset clears the name. Write still saves the Prefs copy.
    if (!unreadable_file_.empty()) {
        engine::FileSystem::CountFailedWrite();
        engine::Log::Warning("SavedData::Save: not saved, to keep the unreadable " + unreadable_file_);
        return;
    }
    StoreWrite write{FileSystem::DataPath(), MainPath(), TempPath(), BackupPath(),
                     std::make_shared<const std::string>(AddPadding(text))};
    auto done = [](const std::string& error) {
        if (!error.empty()) Report(error);
    };
    // Both ways run the same write and callback; the immediate one serves Save, the queued one the
    // autosave.
    if (now) engine::FileWriter::RunNow(write, done);
    else engine::FileWriter::Queue(write, done);
}

bool SavedData::IsJsonFileValid(const std::string& path) {
    const std::string error = ValidationError(path);
    if (error.empty()) return true;
    Report(error);
    return false;
}

SavedDataParserPairs SavedData::ParseText(const std::string& text) {
    return FromJsonText<SavedDataParserPairs>(text);
}

std::optional<SavedDataParserPairs> SavedData::ReadSavedData(const std::string& path) {
    if (!FileSystem::Exists(path)) return std::nullopt;
    const long long size = FileSystem::FileSize(path);
    // Checked before reading, so an oversized file is never pulled into memory.
    if (size > MAX_LOAD_BYTES) {
        SetAsideOversized(path, size);
        return std::nullopt;
    }
    std::string text;
    try {
        text = FileSystem::ReadText(path);
    } catch (const std::exception& e) {
        // Not "no store": the file may hold the child's progress. Keep it and never save over it.
        if (unreadable_file_.empty()) unreadable_file_ = path;
        Report("SavedData::GetSavedData: Failed To read " + path + " " + e.what());
        return std::nullopt;
    }
    try {
        // A file that was read but does not parse gives nullopt without setting unreadable_file_,
        // so unlike a failed read it does not block later saves.
        return ParseText(text);
    } catch (const std::exception& e) {
        Report("SavedData::GetSavedData: Failed To read " + path + " " + e.what());
        return std::nullopt;
    }
}

void SavedData::SetAsideOversized(const std::string& path, long long size) {
    const std::string aside = path + OVERSIZED_SUFFIX;
    std::string message = "SavedData::GetSavedData: " + path + " is " + std::to_string(size) +
                          " bytes, far beyond a saved-data store; not loaded";
    try {
        // Moving the file away frees its path for new saves. If that fails, remembering the path
        // makes SaveToFile refuse to write instead.
        FileSystem::Rename(path, aside);
        message += ", kept as " + aside;
    } catch (const std::exception& e) {
        if (unreadable_file_.empty()) unreadable_file_ = path;
        message += std::string(", and cannot be set aside: ") + e.what();
    }
    engine::Log::Error(message);
    SendError(message);
}

SavedDataParserPairs SavedData::GetSavedData() {
    // Main file first, then the temporary one, then the backup of the save before. The first that
    // parses is taken, even if it holds no pairs; with none, the result is empty.
    for (const std::string& path : {MainPath(), TempPath(), BackupPath()}) {
        if (auto record = ReadSavedData(path)) return std::move(*record);
    }
    return {};
}

void SavedData::SendError(const std::string& message) {
    // Limits the reports between two Inits, so a write that keeps failing cannot send without end.
    // Messages count even when no collection address is set.
    if (error_counter_ >= ERROR_LIMIT) return;
    ++error_counter_;
    const std::string& base = engine::Device::eventCollectionUrl();
    if (base.empty()) return;
    using engine::Http;
    // Trailing slashes are stripped from this copy so that the path added below does not begin
    // with a double slash.
    std::string url = base;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += "/v3/insert/temp_event?title=test&bundle_id=" + Http::Escape(SystemUtils::GetBundleID()) +
           "&param1=saved_data_error_v2&param2=error_message&event_data=" + Http::Escape(message);
    Http::Send(url, engine::HttpOptions{10000, 5000});
}

void SavedData::Clear() {
    try {
        FileSystem::Delete(MainPath());
    } catch (const std::exception& e) {
        // A failed delete is just logged, and the store in memory is emptied all the same. Before
        // Init the store stays null.
        engine::Log::Info(std::string("SavedData::Clear: ") + e.what());
    }
    if (pairs()) *pairs() = Pairs{};
}

void SavedData::Update() {
    const double dt = engine::Time::deltaTime();
    // Play time alone does not mark the store modified; it reaches the file with the next save
    // made for another reason.
    total_play_time_ += dt;
    if (!has_modifications_) return;
    time_since_first_modification_ += dt;
    // The frame only builds the text; the disk work happens on the file writer's thread.
    if (time_since_first_modification_ >= AUTOSAVE_TIMEOUT) SaveInBackground();
}

// Unlike Init, this leaves no store and initialized_ false. Files and Prefs are kept, so the next
// Init loads them as a restarted game would.
void SavedData::Reset() {
    engine::FileWriter::Wait();  // as when a process ends after its last save
    pairs().reset();
    player_id_.clear();
    first_run_ = false;
    session_num_ = 1;
    total_play_time_ = 0;
    first_launch_timestamp_ = 0;
    first_launch_version_code_ = 0;
    initialized_ = false;
    error_counter_ = 0;
    has_modifications_ = false;
    time_since_first_modification_ = 0;
    unreadable_file_.clear();
}

namespace {
// The constant exists so that its initialisation registers the reset when the program loads.
const bool kResetRegistered = engine::ResetRegistry::Register("SavedData", [] { SavedData::Reset(); });
}  // namespace

}  // namespace hairsalon
