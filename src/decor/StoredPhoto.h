#pragma once
// StoredPhoto: a photo kept in a game data file (PhotoData, WallPhotoData) on its way to the
// screen. The record is read on the calling frame and its PNG decoded in the background,
// shrunk to the width it is shown at. A record that cannot be read, or holds no whole PNG,
// leaves the place empty with a log line. Its bytes are kept: a damaged file is set aside by
// the data files (with the previous record shown when there is one), a record whose PNG is
// broken stays as it is; only a new photo placed there writes that record again.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "src/records/Record.h"
#include "src/salon/state/DataManager.h"

namespace engine {
class PngJob;
class Texture;
}  // namespace engine

namespace hairsalon {

class StoredPhoto {
public:
    enum class State { Missing, Loading, Ready, Broken };

    // The largest photo record read: a 1920 x 1080 picture's PNG, even one that hardly
    // compresses, written as numbers (the game's records are otherwise kept far smaller).
    static constexpr long long MAX_RECORD_BYTES = 32ll << 20;

    // Reads the record under `key` and starts decoding it; `displayWidth` > 0 shrinks the
    // picture to at most that many pixels across.
    template <NamedRecord T>
    void Load(const std::string& key, int displayWidth) {
        *this = StoredPhoto{};
        what_ = std::string(T::kTypeName) + " \"" + key + "\"";
        std::vector<uint8_t> png;
        try {
            // The text as the game writes it reads at a glance; anything else goes the long way.
            const auto read = [&png](const std::string& text) {
                if (!ReadWrittenBytes(text, png)) png = FromJsonText<T>(text).bytes;
            };
            if (!DataManager::LoadText(T::kTypeName, key, read, MAX_RECORD_BYTES)) return;
        } catch (const std::exception& e) {
            Fail(e.what());
            return;
        }
        StartDecoding(std::move(png), displayWidth);
    }

    // While loading: true on the frame the decoding has finished (Ready, or Broken and logged).
    bool Poll();
    // Blocks until the decoding has finished (tests, quitting).
    void Wait();
    // A photo that is already known: its PNG file and its picture.
    void SetReady(std::vector<uint8_t> png, std::shared_ptr<engine::Texture> picture);

    State state() const { return state_; }
    bool ready() const { return state_ == State::Ready; }
    // The decoded picture, when ready.
    const std::shared_ptr<engine::Texture>& picture() const { return picture_; }
    // The record's PNG file, when ready (for moving it to another record without encoding it again).
    const std::vector<uint8_t>& png() const { return png_; }

    // Stores a PNG file as a T under `key`. False, with a log line, when it cannot be written.
    template <NamedRecord T>
    static bool Save(const std::string& key, std::vector<uint8_t> png) {
        try {
            T record;
            record.bytes = std::move(png);
            DataManager::SaveData(key, record);
            return true;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("StoredPhoto: cannot save ") + T::kTypeName + " \"" + key + "\": " + e.what());
            return false;
        }
    }

    // Reads the text `{"bytes":[n,n,...]}` exactly as a record of bytes is written (no spaces,
    // every number 0 to 255) into `out`; false for any other text. A photo record's text is
    // about a megabyte of numbers, which the general reader takes tens of milliseconds over.
    static bool ReadWrittenBytes(std::string_view text, std::vector<uint8_t>& out);

private:
    void StartDecoding(std::vector<uint8_t> png, int displayWidth);
    void Fail(const std::string& why);

    std::string what_;
    State state_ = State::Missing;
    std::shared_ptr<engine::PngJob> job_;
    std::shared_ptr<engine::Texture> picture_;
    std::vector<uint8_t> png_;
};

}  // namespace hairsalon
