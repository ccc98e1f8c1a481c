/*
 * Holds the fixed list of character names and answers questions about it; Has and List both read
 * the list from Names.
 */
#include "src/salon/state/CharacterRoster.h"

#include <algorithm>

namespace hairsalon {

const std::vector<std::string>& CharacterRoster::Names() {
    static const std::vector<std::string> names = {"Gwen",   "Abby",  "Yuki", "Jade", "Ash",  "Gabriello",
                                                   "Daisy",  "Maggie", "Lu",  "Pearl", "Amy", "Bagel"};
    return names;
}

bool CharacterRoster::Has(std::string_view name) {
    // The match is exact, letter case included: "Gwen" is found, "gwen" is not.
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string CharacterRoster::List() {
    std::string list;
    // The list is empty only before the first name, so no separator leads or trails.
    for (const std::string& n : Names()) list += (list.empty() ? "" : ", ") + n;
    return list;
}

}  // namespace hairsalon
