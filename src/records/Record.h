#pragma once
// Record: how a saved record declares its fields, once.
//
//   struct Player {
//       static constexpr const char* kTypeName = "Player";   // folder name, the class name exactly
//       int coins = 0;
//       std::vector<int> stars;
//       static constexpr auto Fields() {
//           return std::tuple{Field{"coins", &Player::coins, Range{0}},
//                             Field{"stars", &Player::stars, Range{0, 3}}};
//       }
//   };
//
// Such a type converts to and from JSON with its members in declared order; a member missing
// from the text (or null) keeps the record's default, and members the record does not declare
// are ignored. Nested records and lists of records work the same way. Float fields are written
// in their shortest form (0.1, not 0.10000000149011612).
//
// Numbers never break a record: a number (or each entry of a list of numbers) is read into
// its field's Range and its type's, clamped to the nearest end; a null or non-number entry
// reads as its default (the record's for a field, Range::entry for a list entry). NaN and
// infinity are never written: the default is written instead. Each adjustment is logged once
// per field as "<type>.<field>: ...". Other kinds of value (texts, flags, lists, nested
// records) that do not match their field still make the text unreadable.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace hairsalon {

// Where a number field's values (every entry, for a list of numbers) must lie.
struct Range {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    // What a list entry without a number reads as (and a non-finite entry is written as).
    double entry = 0;
};

template <class C, class M>
struct Field {
    const char* name;
    M C::*member;
    Range range{};
};
template <class C, class M>
Field(const char*, M C::*) -> Field<C, M>;
template <class C, class M>
Field(const char*, M C::*, Range) -> Field<C, M>;

template <class T>
concept Record = requires { T::Fields(); };

template <class T>
concept NamedRecord = Record<T> && requires {
    { T::kTypeName } -> std::convertible_to<const char*>;
};

namespace record_detail {

// The double nearest to the float's shortest decimal form, so the text shows that form.
double ShortFloat(float value);

// What reading or writing one field had to change.
struct Adjustments {
    int clamped = 0;    // numbers outside the range, read as its nearest end
    int defaulted = 0;  // null or non-number entries, read as their default
    int nonFinite = 0;  // NaN or infinity, written as the default
};
// Logs the field's adjustments, when there were any.
void Report(const char* type, const char* field, const Adjustments& adjustments);

template <class T>
constexpr const char* TypeName() {
    if constexpr (NamedRecord<T>) {
        return T::kTypeName;
    } else {
        return "record";
    }
}

template <class M>
concept Number = std::is_arithmetic_v<M> && !std::is_same_v<M, bool> &&
                 (std::is_floating_point_v<M> || sizeof(M) <= 4);  // every integer exact in a double

// How one value of type M reads and writes. Values that are not numbers are strict.
template <class M>
struct ValueIo {
    template <class J>
    static void Read(const J& j, M& out, const Range&, Adjustments&) {
        j.get_to(out);
    }
    template <class J>
    static J Write(const M& value, const M&, const Range&, Adjustments&) {
        return J(value);
    }
    static M EntryDefault(const Range&) { return M{}; }
};

template <Number M>
struct ValueIo<M> {
    // The field's range within the type's own.
    static std::pair<double, double> Bounds(const Range& r) {
        double lo = std::max(r.min, static_cast<double>(std::numeric_limits<M>::lowest()));
        double hi = std::min(r.max, static_cast<double>(std::numeric_limits<M>::max()));
        if constexpr (std::is_integral_v<M>) {
            lo = std::ceil(lo);
            hi = std::floor(hi);
        }
        return {lo, hi};
    }
    // `out` keeps its value unless `j` holds a number.
    template <class J>
    static void Read(const J& j, M& out, const Range& r, Adjustments& a) {
        if (!j.is_number() || (j.is_number_float() && std::isnan(j.template get<double>()))) {
            ++a.defaulted;
            return;
        }
        const double value = j.template get<double>();
        const auto [lo, hi] = Bounds(r);
        const double kept = std::clamp(value, lo, hi);
        if (kept != value) ++a.clamped;
        out = static_cast<M>(kept);  // in range: truncation towards zero, never undefined
    }
    template <class J>
    static J Write(M value, M fallback, const Range&, Adjustments& a) {
        if constexpr (std::is_floating_point_v<M>) {
            if (!std::isfinite(value)) {
                ++a.nonFinite;
                value = std::isfinite(fallback) ? fallback : M{0};
            }
            if constexpr (std::is_same_v<M, float>) return J(ShortFloat(value));
        }
        return J(value);
    }
    static M EntryDefault(const Range& r) {
        const auto [lo, hi] = Bounds(r);
        return static_cast<M>(std::clamp(r.entry, lo, hi));
    }
};

template <class J, Record T>
void WriteRecord(J& j, const T& record);
template <class J, Record T>
void ReadRecord(const J& j, T& record);

template <Record M>
struct ValueIo<M> {
    template <class J>
    static void Read(const J& j, M& out, const Range&, Adjustments&) {
        ReadRecord(j, out);
    }
    template <class J>
    static J Write(const M& value, const M&, const Range&, Adjustments&) {
        J j;
        WriteRecord(j, value);
        return j;
    }
    static M EntryDefault(const Range&) { return M{}; }
};

template <class E>
struct ValueIo<std::vector<E>> {
    template <class J>
    static void Read(const J& j, std::vector<E>& out, const Range& r, Adjustments& a) {
        if (!j.is_array()) {
            throw nlohmann::json::type_error::create(302, std::string("type must be array, but is ") + j.type_name(),
                                                     nullptr);
        }
        out.clear();
        out.reserve(j.size());
        for (const auto& entry : j) {
            E value = ValueIo<E>::EntryDefault(r);
            ValueIo<E>::Read(entry, value, r, a);
            out.push_back(std::move(value));
        }
    }
    template <class J>
    static J Write(const std::vector<E>& values, const std::vector<E>&, const Range& r, Adjustments& a) {
        J array = J::array();
        const E fallback = ValueIo<E>::EntryDefault(r);
        for (const E& v : values) array.push_back(ValueIo<E>::template Write<J>(v, fallback, r, a));
        return array;
    }
    static std::vector<E> EntryDefault(const Range&) { return {}; }
};

template <class J, Record T>
void WriteRecord(J& j, const T& record) {
    static const T defaults{};
    j = J::object();
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    using M = std::remove_cvref_t<decltype(record.*(f.member))>;
                    Adjustments a;
                    j[f.name] = ValueIo<M>::template Write<J>(record.*(f.member), defaults.*(f.member), f.range, a);
                    Report(TypeName<T>(), f.name, a);
                }(),
                ...);
        },
        T::Fields());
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
                    using M = std::remove_cvref_t<decltype(record.*(f.member))>;
                    auto it = j.find(f.name);
                    if (it == j.end()) return;
                    Adjustments a;
                    if (it->is_null()) {
                        ++a.defaulted;
                    } else {
                        ValueIo<M>::Read(*it, record.*(f.member), f.range, a);
                    }
                    Report(TypeName<T>(), f.name, a);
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
