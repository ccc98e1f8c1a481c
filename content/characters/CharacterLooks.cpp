/*
 * Turns the built-in JSON text into the roster of character looks and keeps it for the rest of the
 * run. The first call to an accessor parses the text, rewrites colour strings as channel objects,
 * converts each entry to a look and then writes that look back to JSON to see what was lost. Looks
 * and problems come from that single load and live in one constant table, so the accessors hand
 * out references and pointers into it. The enum and field lists near the top drive both directions
 * of the conversion, so a new field or choice has to be added there too.
 */
#include "content/characters/CharacterLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "content/characters/CharacterLooksText.h"
#include "engine/core/Log.h"
#include "src/records/RecordValues.h"

namespace content {

using L = CharacterLook;
using json = nlohmann::json;

// How the table names each choice.
NLOHMANN_JSON_SERIALIZE_ENUM(L::Ears, {{L::Ears::Long, "long"}, {L::Ears::Pointed, "pointed"}, {L::Ears::Round, "round"},
                                       {L::Ears::Floppy, "floppy"}, {L::Ears::Side, "side"}})
NLOHMANN_JSON_SERIALIZE_ENUM(L::Horns, {{L::Horns::None, "none"}, {L::Horns::Ossicones, "ossicones"}, {L::Horns::Cow, "cow"}})
NLOHMANN_JSON_SERIALIZE_ENUM(L::Muzzle, {{L::Muzzle::None, "none"}, {L::Muzzle::Snout, "snout"}, {L::Muzzle::Round, "round"},
                                         {L::Muzzle::Long, "long"}, {L::Muzzle::FaceDisc, "faceDisc"}, {L::Muzzle::Mane, "mane"}})
NLOHMANN_JSON_SERIALIZE_ENUM(L::Marks, {{L::Marks::None, "none"}, {L::Marks::EyePatches, "eyePatches"}, {L::Marks::Spots, "spots"},
                                        {L::Marks::Patches, "patches"}, {L::Marks::Blaze, "blaze"}, {L::Marks::Cheeks, "cheeks"}})
NLOHMANN_JSON_SERIALIZE_ENUM(L::Nose, {{L::Nose::Button, "button"}, {L::Nose::Heart, "heart"}, {L::Nose::Big, "big"},
                                       {L::Nose::Nostrils, "nostrils"}, {L::Nose::Dog, "dog"}})
NLOHMANN_JSON_SERIALIZE_ENUM(L::Mouth, {{L::Mouth::Teeth, "teeth"}, {L::Mouth::Cat, "cat"}, {L::Mouth::Smile, "smile"},
                                        {L::Mouth::Wide, "wide"}})
NLOHMANN_JSON_SERIALIZE_ENUM(L::Tail, {{L::Tail::Puff, "puff"}, {L::Tail::Thin, "thin"}, {L::Tail::Long, "long"}, {L::Tail::Tuft, "tuft"},
                                       {L::Tail::Bushy, "bushy"}, {L::Tail::Curl, "curl"}, {L::Tail::Pom, "pom"}, {L::Tail::Dog, "dog"},
                                       {L::Tail::None, "none"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Outfit::Pattern, {{Outfit::Pattern::None, "none"}, {Outfit::Pattern::Dots, "dots"},
                                               {Outfit::Pattern::Stars, "stars"}, {Outfit::Pattern::Stripes, "stripes"},
                                               {Outfit::Pattern::Scales, "scales"}, {Outfit::Pattern::Rainbow, "rainbow"},
                                               {Outfit::Pattern::Buttons, "buttons"}, {Outfit::Pattern::Flowers, "flowers"},
                                               {Outfit::Pattern::Panel, "panel"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Outfit::Collar, {{Outfit::Collar::None, "none"}, {Outfit::Collar::Ermine, "ermine"},
                                              {Outfit::Collar::Shells, "shells"}, {Outfit::Collar::Scarf, "scarf"},
                                              {Outfit::Collar::Ruff, "ruff"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Outfit::Hat, {{Outfit::Hat::None, "none"}, {Outfit::Hat::RainHat, "rainHat"}, {Outfit::Hat::SunHat, "sunHat"},
                                           {Outfit::Hat::Witch, "witch"}, {Outfit::Hat::Crown, "crown"}, {Outfit::Hat::Tiara, "tiara"},
                                           {Outfit::Hat::Bandana, "bandana"}, {Outfit::Hat::Tricorn, "tricorn"}, {Outfit::Hat::Shell, "shell"},
                                           {Outfit::Hat::Antenna, "antenna"}, {Outfit::Hat::Horn, "horn"},
                                           {Outfit::Hat::HornFlowers, "hornFlowers"}})

// Each part of a look reads its fields by name; a field the table leaves out keeps its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(L::Head, radius, squash, y, cheeks, tufts)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(L::EarShape, style, x, y, width, height, lean, darkTips, dark, fluffy, swing)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(L::Face, eyeX, eyeY, eyeSize, noseY, noseSize, mouthY, muzzle, muzzleWidth,
                                                muzzleHeight, muzzleY, marks, nose, mouth, whiskers)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(L::Body, width, height, y, neck, armLength, tail, darkArms, bodyMarks)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(L::Hair, backStrands, frontStrands, backRadius, frontRadius, rootSquash,
                                                backFrom, backTo, frontFrom, frontTo, parting, scale, backAnchors, bangAnchors,
                                                sideAnchors, bangTo, lockFrom, textureType, textureLength, scalpReach,
                                                hairlineTop, hairlineDrop)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Outfit, dress, main, second, trim, pattern, collar, hat)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CharacterLook, name, animal, about, fur, light, marks, innerEar, nose, eye,
                                                cheek, hairColor, head, ears, horns, face, body, hair, everyday, winPosition,
                                                winScale)

namespace {

// The table writes colours as "#rrggbb" (or "#rrggbbaa"); values read them as channels.
void ExpandColours(json& j) {
    // Children are taken by reference, so each one is rewritten in place. The walk does not know
    // which field it is in: a string of exactly the colour form becomes an object wherever it
    // stands.
    if (j.is_object() || j.is_array()) {
        for (json& child : j) ExpandColours(child);
        return;
    }
    if (!j.is_string()) return;
    const std::string& s = j.get_ref<const std::string&>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    int used = 0;
    // Strings of other lengths can't be colours and stay as they are, which is how names and
    // choices pass through untouched.
    if (s.size() != 7 && s.size() != 9) return;
    // The %n count proves that all six digits were consumed, since %2x also accepts a single
    // digit. "#ff8000" gives 255, 128, 0 with 7 characters used, and alpha keeps its 255.
    if (std::sscanf(s.c_str(), "#%2x%2x%2x%n", &r, &g, &b, &used) != 3 || used != 7) return;
    if (s.size() == 9 && std::sscanf(s.c_str() + 7, "%2x", &a) != 1) return;
    // `s` refers to the string inside `j`, so this assignment ends its life. The channels must be
    // parsed before it and `s` must not be read after it.
    j = {{"r", r}, {"g", g}, {"b", b}, {"a", a}};
}

// Where `written` says something `read` does not say back: a misspelt field or choice.
void Compare(const json& written, const json& read, const std::string& path, std::vector<std::string>& problems) {
    // The check runs one way, from what the table wrote. A field the table leaves out is not
    // reported, although the look then holds its default.
    if (written.is_object()) {
        for (auto it = written.begin(); it != written.end(); ++it) {
            // The path grows with each level, so a misspelt field inside a head is reported as
            // "name/head/field".
            if (!read.is_object() || !read.contains(it.key())) problems.push_back(path + "/" + it.key() + ": not a field");
            else Compare(it.value(), read[it.key()], path + "/" + it.key(), problems);
        }
    } else if (written.is_number() && read.is_number()) {
        // Lengths pass through float and come back slightly changed: 0.97 returns as about
        // 0.97000003, well inside the tolerance. A 2.7 written for an int field returns as 2 and
        // is reported.
        if (std::fabs(written.get<double>() - read.get<double>()) > 1e-5) problems.push_back(path + ": read as " + read.dump());
    } else if (written != read) {
        // An unknown choice doesn't throw: the enum conversion falls back to the first pair in its
        // list. A misspelt muzzle therefore reads back as "none", and this comparison is what
        // reveals it.
        problems.push_back(path + ": " + written.dump() + " reads as " + read.dump());
    }
}

struct Table {
    std::vector<CharacterLook> looks;
    std::vector<std::string> problems;
};

// A JSON exception ends the load at the entry that raised it. Looks already stored stay in the
// table, later entries are missing, and the message joins the problems.
Table Read() {
    Table t;
    try {
        json doc = json::parse(CharacterLooksText());
        // This must run before any entry is converted, and it also lets Compare match colours
        // channel by channel instead of setting text against an object.
        ExpandColours(doc);
        for (const json& entry : doc) {
            CharacterLook look = entry.get<CharacterLook>();
            // The comparison needs the look and its name, so it comes before the move below.
            Compare(entry, json(look), look.name, t.problems);
            t.looks.push_back(std::move(look));
        }
    } catch (const json::exception& e) {
        t.problems.push_back(std::string("CharacterLooks.json: ") + e.what());
    }
    for (const std::string& p : t.problems) engine::Log::Error("CharacterLooks.json: " + p);
    return t;
}

// The local static is built once, on first use, and is const afterwards. Pointers and references
// into it therefore stay valid until the program shuts down.
const Table& TheTable() {
    static const Table table = Read();
    return table;
}

}  // namespace

const std::vector<CharacterLook>& CharacterLooks() { return TheTable().looks; }

// Asking for the problems is enough to trigger the load, so no look has to be requested first.
const std::vector<std::string>& CharacterLookProblems() { return TheTable().problems; }

// A linear, case-sensitive search. If two entries shared a name, the earlier one would be
// returned.
const CharacterLook* FindCharacterLook(std::string_view name) {
    const auto& looks = CharacterLooks();
    auto it = std::find_if(looks.begin(), looks.end(), [name](const CharacterLook& l) { return l.name == name; });
    return it == looks.end() ? nullptr : &*it;
}

}  // namespace content
