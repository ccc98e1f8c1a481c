#pragma once
// SavedDataParserPairs: the whole saved-data file as read back, pairs in file order.
#include <tuple>
#include <vector>

#include "src/publisher/storage/SavedDataParserPair.h"

namespace hairsalon {

struct SavedDataParserPairs {
    std::vector<SavedDataParserPair> pairs;

    static constexpr auto Fields() { return std::tuple{Field{"pairs", &SavedDataParserPairs::pairs}}; }
};

}  // namespace hairsalon
