/*
 * Turns the text of an ad scenario into settings and holds the one scenario in force. Text without
 * "=" is looked up by Preset; other text is cut at commas by Parse, and Apply picks the range
 * check that fits each key. Parse fills a local copy, so refused text changes nothing in force,
 * and a good result takes effect only once it is given to SetCurrent.
 */
#include "sdk/AdScenario.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <string_view>

#include "engine/core/ResetRegistry.h"

namespace sdk {
namespace {

AdScenario& current() {
    static AdScenario s;
    return s;
}

// The lambda assigns over the object instead of replacing it, so references handed out by Current
// stay valid and show the defaults after a reset.
const bool kResetRegistered = engine::ResetRegistry::Register("AdScenario", [] { current() = AdScenario{}; });

std::optional<AdScenario> Preset(std::string_view name) {
    AdScenario s;
    if (name == "good") return s;
    // Each preset names only what differs from the defaults. With "errors", of 10 requests about 3
    // fill and the other 7 all fail with an error, because error is a share of the unfilled ones.
    if (name == "nofill") s.fill = 0;
    else if (name == "slow") s.load = 8;
    else if (name == "errors") s.fill = 0.3, s.error = 1, s.show_error = 0.3;
    else if (name == "timeouts") s.fill = 0.3, s.error = 1, s.error_message = "TIMEOUT_ERROR";
    else if (name == "early") s.watch = 0;
    else if (name == "silent") s.silent = 1;
    else if (name == "stuck") s.stuck = 1;
    else if (name == "disorder") s.disorder = 1, s.reward_frames = 1;
    else if (name == "late-reward") s.disorder = 1, s.reward_frames = 3;
    else return std::nullopt;
    return s;
}

bool Number(std::string_view text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up, so "0.5x" is refused. from_chars also reads "inf" and "nan",
    // and a NaN would pass the callers' range comparisons, hence the finite check.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool Share(std::string_view text, double& field) {
    double v = 0;
    if (!Number(text, v) || v < 0 || v > 1) return false;
    field = v;
    return true;
}

bool Seconds(std::string_view text, double& field) {
    double v = 0;
    if (!Number(text, v) || v < 0 || v > 3600) return false;
    field = v;
    return true;
}

// A number outside the range is still written to out, so callers use it only after a true result.
bool Whole(std::string_view text, long long low, long long high, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

bool Word(std::string_view text) {
    if (text.empty() || text.size() > 64) return false;
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// One "key=value"; false when the key is unknown or the value out of its range.
bool Apply(AdScenario& s, std::string_view key, std::string_view value) {
    long long whole = 0;
    if (key == "fill") return Share(value, s.fill);
    if (key == "load") return Seconds(value, s.load);
    if (key == "error") return Share(value, s.error);
    if (key == "show") return Seconds(value, s.show);
    if (key == "watch") return Share(value, s.watch);
    if (key == "show_error") return Share(value, s.show_error);
    if (key == "silent") return Share(value, s.silent);
    if (key == "stuck") return Share(value, s.stuck);
    if (key == "disorder") return Share(value, s.disorder);
    if (key == "reward_frames") {
        if (!Whole(value, 0, 600, whole)) return false;
        s.reward_frames = static_cast<int>(whole);
        return true;
    }
    if (key == "seed") {
        // The upper bound is the largest uint32_t, so the cast below loses nothing.
        if (!Whole(value, 0, 4294967295LL, whole)) return false;
        s.seed = static_cast<uint32_t>(whole);
        return true;
    }
    if (key == "error_message") {
        if (!Word(value)) return false;
        s.error_message = std::string(value);
        return true;
    }
    return false;
}

}  // namespace

std::optional<AdScenario> AdScenario::Parse(const std::string& text, std::string& error) {
    if (text.find('=') == std::string::npos) {
        if (auto preset = Preset(text)) return preset;
        error = "unknown ad scenario \"" + text + "\"";
        return std::nullopt;
    }
    // Keys left out keep their defaults, and a key given twice keeps its last value.
    AdScenario s;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        // A single trailing comma leaves rest empty and ends the loop, while "fill=0.5,,load=2"
        // yields an empty entry, which is refused.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const size_t eq = item.find('=');
        if (eq == std::string_view::npos || !Apply(s, item.substr(0, eq), item.substr(eq + 1))) {
            error = "bad ad scenario entry \"" + std::string(item) + "\"";
            return std::nullopt;
        }
    }
    return s;
}

const AdScenario& AdScenario::Current() { return current(); }

void AdScenario::SetCurrent(const AdScenario& scenario) { current() = scenario; }

}  // namespace sdk
