#pragma once
// Record: how a saved record declares its fields, once.
//
//   struct Player {
//       static constexpr const char* kTypeName = "Player";   // folder name, the class name exactly
//       int coins = 0;
//       std::vector<int> stars;
//       static constexpr auto Fields() {
//           return std::tuple{Field{"coins", &Player::coins}, Field{"stars", &Player::stars}};
//       }
//   };
//
// Such a type converts to and from JSON with its members in declared order; a member missing
// from the text (or null) keeps the record's default, and members the record does not declare
// are ignored. Nested records and lists of records work the same way. Float fields are written
// in their shortest form (0.1, not 0.10000000149011612).
#include <concepts>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace hairsalon {

template <class C, class M>
struct Field {
    const char* name;
    M C::*member;
};
template <class C, class M>
Field(const char*, M C::*) -> Field<C, M>;

template <class T>
concept Record = requires { T::Fields(); };

template <class T>
concept NamedRecord = Record<T> && requires {
    { T::kTypeName } -> std::convertible_to<const char*>;
};

namespace record_detail {

// The double nearest to the float's shortest decimal form, so the text shows that form.
double ShortFloat(float value);

template <class J, class M>
J ToValue(const M& value) {
    if constexpr (std::is_same_v<M, float>) {
        return J(ShortFloat(value));
    } else if constexpr (std::is_same_v<M, std::vector<float>>) {
        J array = J::array();
        for (float v : value) array.push_back(ShortFloat(v));
        return array;
    } else {
        return J(value);
    }
}

template <class J, Record T>
void WriteRecord(J& j, const T& record) {
    j = J::object();
    std::apply([&](const auto&... f) { ((j[f.name] = ToValue<J>(record.*(f.member))), ...); }, T::Fields());
}

template <class J, Record T>
void ReadRecord(const J& j, T& record) {
    if (!j.is_object()) {
        throw nlohmann::json::type_error::create(302, std::string("type must be object, but is ") + j.type_name(),
                                                 nullptr);
    }
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    auto it = j.find(f.name);
                    if (it != j.end() && !it->is_null()) it->get_to(record.*(f.member));
                }(),
                ...);
        },
        T::Fields());
}

}  // namespace record_detail

// The compact JSON text of a record.
template <Record T>
std::string ToJsonText(const T& record) {
    nlohmann::ordered_json j = record;
    return j.dump();
}

// A record built from JSON text; throws nlohmann::json::exception on malformed text.
template <Record T>
T FromJsonText(const std::string& text) {
    return nlohmann::ordered_json::parse(text).get<T>();
}

}  // namespace hairsalon

// Every record converts through its field list, whatever namespace it is declared in.
template <hairsalon::Record T>
struct nlohmann::adl_serializer<T, void> {
    template <class J>
    static void to_json(J& j, const T& record) {
        hairsalon::record_detail::WriteRecord(j, record);
    }
    template <class J>
    static void from_json(const J& j, T& record) {
        hairsalon::record_detail::ReadRecord(j, record);
    }
};
