#pragma once
// AdLocationKeyword: the name of a place in the game where an ad may be requested.
// Immutable; two keywords are equal when their strings are.
#include <string>

namespace hairsalon {

class AdLocationKeyword {
public:
    explicit AdLocationKeyword(std::string keyword) : keyword_(std::move(keyword)) {}

    const std::string& getKeyword() const { return keyword_; }
    bool operator==(const AdLocationKeyword& other) const { return keyword_ == other.keyword_; }

private:
    std::string keyword_;
};

}  // namespace hairsalon
