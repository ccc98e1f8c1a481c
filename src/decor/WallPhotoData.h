#pragma once
// WallPhotoData: one of the salon wall's pictures, a PNG file as bytes. Saved under
// "WallPhotoData" followed by the wall place: 0 is the newest, 2 the oldest.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "src/records/Record.h"

namespace hairsalon {

struct WallPhotoData {
    static constexpr const char* kTypeName = "WallPhotoData";
    static constexpr const char* KEY_PREFIX = "WallPhotoData";

    std::vector<uint8_t> bytes;

    static std::string Key(int place) { return KEY_PREFIX + std::to_string(place); }

    static constexpr auto Fields() { return std::tuple{Field{"bytes", &WallPhotoData::bytes, Range{0, 255}}}; }
};

}  // namespace hairsalon
