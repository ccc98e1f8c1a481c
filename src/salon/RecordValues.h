/*
 * Two adl_serializer specialisations let nlohmann::json convert the engine's colour and vector
 * types. Writing replaces the target with a fresh object holding each member. Reading goes through
 * a small lambda per member that changes the output only when the member is present and not null,
 * so a value set beforehand survives. Anything but an object throws type error 302 before the
 * output is touched.
 */
#pragma once
// RecordValues: how engine values inside saved records read and write as JSON.
//   Color32  {"r":255,"g":128,"b":0,"a":255}   channels 0..255; out-of-range numbers clamp
//   Vec3     {"x":0.5,"y":1,"z":0}             floats in their shortest form
// A missing member keeps the value's default (alpha 255, coordinates 0).
#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Color32.h"
#include "engine/core/Vec3.h"
#include "src/salon/Record.h"

template <>
struct nlohmann::adl_serializer<engine::Color32> {
    template <class J>
    static void to_json(J& j, const engine::Color32& c) {
        j = J::object();
        j["r"] = c.r;
        j["g"] = c.g;
        j["b"] = c.b;
        j["a"] = c.a;
    }
    template <class J>
    static void from_json(const J& j, engine::Color32& c) {
        if (!j.is_object()) {
            throw nlohmann::json::type_error::create(302, std::string("colour must be object, but is ") + j.type_name(),
                                                     nullptr);
        }
        auto channel = [&](const char* name, uint8_t& out) {
            auto it = j.find(name);
            if (it == j.end() || it->is_null()) return;
            // Clamping happens on the double, before narrowing, because casting an out-of-range
            // double to uint8_t is undefined. So 300 gives 255, -5 gives 0, and 127.9 is cut to
            // 127. A string here throws.
            out = static_cast<uint8_t>(std::clamp(it->template get<double>(), 0.0, 255.0));
        };
        channel("r", c.r);
        channel("g", c.g);
        channel("b", c.b);
        channel("a", c.a);
    }
};

template <>
struct nlohmann::adl_serializer<engine::Vec3> {
    template <class J>
    static void to_json(J& j, const engine::Vec3& v) {
        using hairsalon::record_detail::ShortFloat;
        j = J::object();
        j["x"] = ShortFloat(v.x);
        j["y"] = ShortFloat(v.y);
        j["z"] = ShortFloat(v.z);
    }
    template <class J>
    static void from_json(const J& j, engine::Vec3& v) {
        if (!j.is_object()) {
            throw nlohmann::json::type_error::create(302, std::string("vector must be object, but is ") + j.type_name(),
                                                     nullptr);
        }
        // Coordinates are not clamped. Members are stored one by one, so if y throws, x has
        // already been changed.
        auto axis = [&](const char* name, float& out) {
            auto it = j.find(name);
            if (it != j.end() && !it->is_null()) out = it->template get<float>();
        };
        axis("x", v.x);
        axis("y", v.y);
        axis("z", v.z);
    }
};
