/*
 * Appends JSON string literals, scanning the text first to choose between a raw copy and
 * nlohmann's escaping.
 */
#include "engine/core/JsonText.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

void AppendJsonString(std::string& out, std::string_view text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
    if (!plain) {
        // dump adds the quotes itself, and the replace handler keeps invalid UTF-8 from throwing.
        out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

}  // namespace engine
