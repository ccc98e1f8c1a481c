#pragma once
// RecordValues: how engine values inside saved records read and write as JSON.
//   Color32  {"r":255,"g":128,"b":0,"a":255}   channels 0..255; out-of-range numbers clamp
//   Vec3     {"x":0.5,"y":1,"z":0}             floats in their shortest form, never NaN or infinity
//   Vec2     {"x":0.5,"y":1}                   the same, in the plane
// A missing, null or non-number member keeps the value's default (alpha 255, coordinates 0);
// an entry that is not an object at all reads as the default value. Like numbers (Record.h),
// these never make a record unreadable.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "src/records/Record.h"

namespace hairsalon::record_detail {

// The members of an object value, each read or written as a number.
template <class Value, class Member, size_t N>
struct ObjectValueIo {
    template <class J>
    static void Read(const J& j, Value& out, const std::pair<const char*, Member Value::*> (&members)[N],
                     Adjustments& a) {
        if (!j.is_object()) {
            ++a.defaulted;
            return;
        }
        for (const auto& [name, member] : members) {
            auto it = j.find(name);
            if (it != j.end()) ValueIo<Member>::Read(*it, out.*member, Range{}, a);
        }
    }
    template <class J>
    static J Write(const Value& value, const std::pair<const char*, Member Value::*> (&members)[N], Adjustments& a) {
        J j = J::object();
        for (const auto& [name, member] : members)
            j[name] = ValueIo<Member>::template Write<J>(value.*member, Member{}, Range{}, a);
        return j;
    }
};

template <>
struct ValueIo<engine::Color32> {
    using Channels = ObjectValueIo<engine::Color32, uint8_t, 4>;
    static constexpr std::pair<const char*, uint8_t engine::Color32::*> kChannels[4] = {
        {"r", &engine::Color32::r}, {"g", &engine::Color32::g}, {"b", &engine::Color32::b}, {"a", &engine::Color32::a}};
    template <class J>
    static void Read(const J& j, engine::Color32& out, const Range&, Adjustments& a) {
        Channels::Read(j, out, kChannels, a);
    }
    template <class J>
    static J Write(const engine::Color32& c, const engine::Color32&, const Range&, Adjustments& a) {
        return Channels::template Write<J>(c, kChannels, a);
    }
    static engine::Color32 EntryDefault(const Range&) { return {}; }
};

template <>
struct ValueIo<engine::Vec3> {
    using Axes = ObjectValueIo<engine::Vec3, float, 3>;
    static constexpr std::pair<const char*, float engine::Vec3::*> kAxes[3] = {
        {"x", &engine::Vec3::x}, {"y", &engine::Vec3::y}, {"z", &engine::Vec3::z}};
    template <class J>
    static void Read(const J& j, engine::Vec3& out, const Range&, Adjustments& a) {
        Axes::Read(j, out, kAxes, a);
    }
    template <class J>
    static J Write(const engine::Vec3& v, const engine::Vec3&, const Range&, Adjustments& a) {
        return Axes::template Write<J>(v, kAxes, a);
    }
    static engine::Vec3 EntryDefault(const Range&) { return {}; }
};

template <>
struct ValueIo<engine::Vec2> {
    using Axes = ObjectValueIo<engine::Vec2, float, 2>;
    static constexpr std::pair<const char*, float engine::Vec2::*> kAxes[2] = {{"x", &engine::Vec2::x},
                                                                               {"y", &engine::Vec2::y}};
    template <class J>
    static void Read(const J& j, engine::Vec2& out, const Range&, Adjustments& a) {
        Axes::Read(j, out, kAxes, a);
    }
    template <class J>
    static J Write(const engine::Vec2& v, const engine::Vec2&, const Range&, Adjustments& a) {
        return Axes::template Write<J>(v, kAxes, a);
    }
    static engine::Vec2 EntryDefault(const Range&) { return {}; }
};

}  // namespace hairsalon::record_detail

// The same rules for these values outside records.
template <class Value>
    requires std::same_as<Value, engine::Color32> || std::same_as<Value, engine::Vec3> ||
             std::same_as<Value, engine::Vec2>
struct nlohmann::adl_serializer<Value, void> {
    template <class J>
    static void to_json(J& j, const Value& v) {
        hairsalon::record_detail::Adjustments a;
        j = hairsalon::record_detail::ValueIo<Value>::template Write<J>(v, Value{}, hairsalon::Range{}, a);
    }
    template <class J>
    static void from_json(const J& j, Value& v) {
        hairsalon::record_detail::Adjustments a;
        hairsalon::record_detail::ValueIo<Value>::Read(j, v, hairsalon::Range{}, a);
    }
};
