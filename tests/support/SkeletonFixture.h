#pragma once
// A one-bone skeleton holding named animations of given lengths, stored in
// Resources under `name` for a SkeletonAnimation to load.
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"

namespace testing_support {

// `anims`: base name, count, seconds; gives base_01 .. base_NN, or the plain name for a count of 0.
inline void AddTestSkeleton(const std::string& name, const std::vector<std::tuple<std::string, int, float>>& anims) {
    std::string doc = R"({"bones": [{"name": "root"}], "animations": [)";
    bool first = true;
    for (const auto& [base, count, seconds] : anims) {
        for (int i = count > 0 ? 1 : 0; i <= count; ++i) {
            std::string n = base;
            if (count > 0) {
                n += i < 10 ? "_0" : "_";
                n += std::to_string(i);
            }
            if (!first) doc += ",";
            first = false;
            doc += R"({"name": ")" + n + R"(", "duration": )" + std::to_string(seconds) +
                   R"(, "bones": {"root": {"rotate": [{"time": 0, "value": 0}, {"time": )" + std::to_string(seconds) +
                   R"(, "value": 10}]}}})";
        }
    }
    doc += "]}";
    engine::Resources::Add<engine::TextAsset>(name, std::make_shared<engine::TextAsset>(engine::TextAsset{doc}));
}

}  // namespace testing_support
