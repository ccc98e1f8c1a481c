#pragma once
// CharacterRoster: the twelve customers by their fixed names, in the roster's order. Each
// name is also the name of the character's template ("Characters/<name>"), of her hair
// records and of her accessories record.
#include <string>
#include <string_view>
#include <vector>

namespace hairsalon {

class CharacterRoster {
public:
    static const std::vector<std::string>& Names();
    static bool Has(std::string_view name);
    // "Gwen, Abby, ...": the names for a message.
    static std::string List();
};

}  // namespace hairsalon
