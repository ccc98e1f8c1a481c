#pragma once
// PhotoData: one album slot's photo, the complete PNG file (24-bit RGB) as bytes. Saved as a
// game data file under "PhotoData" followed by the slot's number (0-based).
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "src/records/Record.h"

namespace hairsalon {

struct PhotoData {
    static constexpr const char* kTypeName = "PhotoData";
    static constexpr const char* KEY_PREFIX = "PhotoData";

    std::vector<uint8_t> bytes;

    static std::string Key(int slot) { return KEY_PREFIX + std::to_string(slot); }

    static constexpr auto Fields() { return std::tuple{Field{"bytes", &PhotoData::bytes, Range{0, 255}}}; }
};

}  // namespace hairsalon
