#pragma once
// SavedDataParserPair: one key-value pair as read from the saved-data file.
#include <string>
#include <tuple>

#include "src/records/Record.h"

namespace hairsalon {

struct SavedDataParserPair {
    std::string k;
    std::string v;

    static constexpr auto Fields() {
        return std::tuple{Field{"k", &SavedDataParserPair::k}, Field{"v", &SavedDataParserPair::v}};
    }
};

}  // namespace hairsalon
